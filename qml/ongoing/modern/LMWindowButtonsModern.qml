import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Lumento

// The row of window buttons in the top right corner: its place, its visibility states and its menu.
// The main copy publishes its rectangle; the copy above modal pop-ups (visibleAlways)
// holds only the entries marked for it.
Item {
    id: wb_top

    property int distanceFromEdge: 5
    property bool hideAtStartup: true
    property bool nearTopEdge: false
    property bool visibleAlways: false
    property string iconSourcePrefix: LMCSettings.interfaceWindowButtonsFollowAccentColor
                                      ? ("image://svgcolor/" + palette.base.toString() + ":://::") : "image://svg/"
    property var menuItem: menuloader.item
    readonly property int buttonSize: 3 * LMCSettings.interfaceWindowButtonsSize
    readonly property bool menuOpen: menuItem !== null && menuItem.opened
    readonly property alias row: row

    width: row.width
    height: row.height
    x: LMCConstants.availableWidth - width - distanceFromEdge
    y: state === "visible" ? distanceFromEdge : -height

    visible: !(LMCConstants.slideshowRunning && LMCSettings.slideshowHideWindowButtons)
             && LMCSettings.interfaceWindowButtonsShow && opacity > 0 && !LMCConstants.faceTaggingMode
    opacity: hideAtStartup ? 0 : 1

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on y {
        enabled: !LMCSettings.generalDisableAllAnimations
                 && (LMCSettings.interfaceWindowButtonsAutoHide || LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
        NumberAnimation { duration: 200 }
    }

    // follows the settings until a pointer move, the countdown or a message box assigns it
    state: (!LMCSettings.interfaceWindowButtonsAutoHide && LMCSettings.interfaceWindowButtonsShow) ? "visible" : "hidden"
    states: [
        State { name: "visible" },
        State { name: "hidden" }
    ]
    onStateChanged: {
        if (state === "hidden" && menuItem !== null)
            menuItem.dismiss()
    }

    onXChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.x = x
    onYChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.y = y
    onWidthChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.width = width
    onHeightChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.height = height

    function handleMouseMove(posy) {
        if ((!LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge) || LMCConstants.modalWindowOpen) {
            resetAutoHide.stop()
            state = "visible"
            nearTopEdge = true
            return
        }
        const trigger = LMCSettings.interfaceHotEdgeSize * 5 * (LMCSettings.interfaceEdgeTopAction !== "" ? 2 : 1)
        if (!LMCSettings.interfaceWindowButtonsAutoHideTopEdge || posy < trigger)
            state = "visible"
        nearTopEdge = posy < trigger
        if (!nearTopEdge && (!resetAutoHide.running || LMCSettings.interfaceWindowButtonsAutoHide))
            resetAutoHide.restart()
    }

    Timer {
        id: fadeIn
        interval: 200
        onTriggered: wb_top.hideAtStartup = false
    }

    Timer {
        id: resetAutoHide
        interval: 500 + LMCSettings.interfaceWindowButtonsAutoHideTimeout
        onTriggered: {
            if ((!wb_top.nearTopEdge || !LMCSettings.interfaceWindowButtonsAutoHideTopEdge) && !wb_top.menuOpen)
                wb_top.state = "hidden"
        }
    }

    Connections {
        target: LMCNotify
        function onMouseMove(posx, posy) {
            wb_top.handleMouseMove(posy)
        }
    }

    Connections {
        target: LMCConstants
        function onModalWindowOpenChanged() {
            if (LMCConstants.modalWindowOpen)
                wb_top.state = "visible"
        }
    }

    Component.onCompleted: {
        if (!visibleAlways) {
            LMCConstants.windowButtonsCurrentRect = Qt.rect(x, y, width, height)
        }
        fadeIn.start()
    }

    // beneath the buttons: a right click between them opens the menu, nothing passes
    LMMouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton && wb_top.menuItem !== null)
                wb_top.menuItem.popup()
        }
    }

    Row {
        id: row
        spacing: 2
        property var entries: LMCSettings.interfaceWindowButtonsItems

        Repeater {
            model: row.entries
            LMWindowButtonsModernCell {
                buttons: wb_top
            }
        }
    }

    Loader {
        id: menuloader
        asynchronous: true
        sourceComponent: LMWindowButtonsModernMenu {}
    }
}
