import QtQuick
import Lumento

// A translucent cover over its parent while something longer runs: turning arcs
// (busy), a check mark (success, gone after a second) or a cross (failure). It takes
// left clicks (or the buttons a user names) and wheel turns so that nothing underneath
// reacts, but passes pointer moves on. Items declared inside an instance lie above all of it.
Rectangle {
    id: working_top

    property bool animationRunning: true
    property real customScaling: 1
    // the mouse buttons that stop here
    property int acceptedButtons: Qt.LeftButton
    // see-through by default; an opaque cover hides a page whose text would run
    // through the arcs
    property color cover: "#44000000"
    property color arcColour: "#ffffff"

    signal successHidden()

    anchors.fill: parent
    color: cover
    opacity: 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // the next show fades its picture in from nothing
    onOpacityChanged: {
        if (opacity === 0) {
            exportbusy.opacity = 0
            exportfailure.opacity = 0
            exportsuccess.opacity = 0
        }
    }

    function showBusy() {
        exportbusy.opacity = 1
        exportfailure.opacity = 0
        exportsuccess.opacity = 0
        opacity = 1
    }

    function showSuccess() {
        exportbusy.opacity = 0
        exportfailure.opacity = 0
        exportsuccess.opacity = 1
        opacity = 1
    }

    function showFailure(keep) {
        exportbusy.opacity = 0
        exportfailure.opacity = 1
        exportsuccess.opacity = 0
        if (keep !== true)
            failuretimer.restart()
        opacity = 1
    }

    function hide() {
        opacity = 0
    }

    function _timedOut() {
        exportfailure.opacity = 0
        exportsuccess.opacity = 0
        opacity = 0
        hide()
        successHidden()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: working_top.acceptedButtons
        onWheel: (wheel) => { wheel.accepted = true }
        onPositionChanged: (mouse) => {
            const top = LMGlobalItems.toplevelItem
            const p = top !== null ? mapToItem(top, mouse.x, mouse.y) : Qt.point(mouse.x, mouse.y)
            LMCNotify.mouseMove(p.x, p.y)
        }
    }

    Item {
        id: exportbusy
        objectName: "exportbusy"
        anchors.fill: parent
        opacity: 1
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        Repeater {
            model: 3
            Canvas {
                id: arc
                required property int index
                readonly property real side: (206 - 25 * index) * working_top.customScaling
                width: side
                height: side
                x: (exportbusy.width - width) / 2
                y: (exportbusy.height - height) / 2
                onSideChanged: requestPaint()
                readonly property color colour: working_top.arcColour
                onColourChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = arc.colour
                    ctx.lineWidth = 3
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 3, 0, 3.14, false)
                    ctx.stroke()
                }
                RotationAnimator on rotation {
                    objectName: "arcturn"
                    from: arc.index % 2 === 1 ? 360 : 0
                    to: arc.index % 2 === 1 ? 0 : 360
                    duration: 2000 - 200 * arc.index
                    loops: Animation.Infinite
                    running: working_top.visible && working_top.animationRunning
                }
            }
        }
    }

    Image {
        id: exportsuccess
        objectName: "exportsuccess"
        width: 200 * working_top.customScaling
        height: width
        x: (working_top.width - width) / 2
        y: (working_top.height - height) / 2
        sourceSize: Qt.size(width, height)
        source: "image://svg/:/" + LMCLook.iconShade + "/checkmark.svg"
        opacity: 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        Timer {
            objectName: "successtimer"
            interval: 1000
            running: exportsuccess.visible
            onTriggered: working_top._timedOut()
        }
    }

    Image {
        id: exportfailure
        objectName: "exportfailure"
        width: 125 * working_top.customScaling
        height: width
        x: (working_top.width - width) / 2
        y: (working_top.height - height) / 2
        sourceSize: Qt.size(width, height)
        source: "image://svg/:/" + LMCLook.iconShade + "/x.svg"
        opacity: 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        Timer {
            id: failuretimer
            objectName: "failuretimer"
            interval: 1000
            onTriggered: working_top._timedOut()
        }
    }
}
