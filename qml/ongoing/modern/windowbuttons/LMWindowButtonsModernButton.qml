import QtQuick
import Lumento

// One window button: its icon, a click that acts and a long touch that opens the row's menu.
Image {
    id: btn

    // the row of window buttons, for the size, the icon source and the menu
    required property Item buttons

    property string iconFile: ""
    property string tip: ""
    property bool buttonEnabled: true
    property bool followEnabledForMouse: false
    property real restOpacity: 0.8
    readonly property bool hovered: mouse.containsMouse
    property var action: () => {}

    width: buttons.buttonSize
    height: buttons.buttonSize
    sourceSize: Qt.size(width, height)
    mipmap: true
    smooth: true
    source: buttons.iconSourcePrefix + ":/" + LMCLook.iconShade + "/" + iconFile
    opacity: hovered ? 1 : restOpacity
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // Made under a resting pointer, the area takes the pointer for its own, and keeps
    // it, lit and with its tool tip, after the row has moved it away: nothing tells it
    // that the pointer is no longer over it. Shown again, it asks where the pointer is.
    function recheckHover() {
        if (!mouse.containsMouse)
            return
        mouse.visible = false
        mouse.visible = true
    }

    Connections {
        target: btn.buttons
        function onXChanged() { Qt.callLater(btn.recheckHover) }
    }

    // a tip taken away (its element opened) goes at once
    onTipChanged: if (tip === "") mouse.closeTooltip()

    function executeClick(button) {
        if (button === Qt.LeftButton)
            action()
        else if (button === Qt.RightButton && buttons.menuItem !== null)
            buttons.menuItem.popup()
    }

    LMMouseArea {
        id: mouse
        objectName: "buttonarea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        enabled: btn.followEnabledForMouse ? (btn.buttonEnabled && btn.opacity > 0) : true
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        text: btn.tip
        onClicked: (m) => btn.executeClick(m.button)
    }

    MultiPointTouchArea {
        id: toucharea
        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 1
        enabled: btn.followEnabledForMouse ? btn.buttonEnabled : true
        property point touchPos: Qt.point(0, 0)
        onPressed: (points) => {
            touchPos = Qt.point(points[0].x, points[0].y)
            touchShowMenu.restart()
        }
        onUpdated: (points) => {
            const p = points[0]
            if (Math.sqrt(Math.pow(p.x - touchPos.x, 2) + Math.pow(p.y - touchPos.y, 2)) > 50)
                touchShowMenu.stop()
        }
        onReleased: {
            touchShowMenu.stop()
            if (!btn.buttons.menuOpen)
                btn.executeClick(Qt.LeftButton)
        }
        Timer {
            id: touchShowMenu
            interval: 1000
            onTriggered: {
                if (btn.buttons.menuItem !== null)
                    btn.buttons.menuItem.popup(toucharea.mapToItem(btn.buttons, toucharea.touchPos))
            }
        }
    }
}
