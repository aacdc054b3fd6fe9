import QtQuick
import QtQuick.Controls
import Lumento

// The status info's frame: places, publishes and fades the column of its boxes along the top edge.
// The column holds the items box, the active filter and the viewer-mode switch. It rests
// at one of three places, keeps clear of the window buttons, hides by one of three modes
// and can be dragged by hand or used to move the window.
Item {
    id: statusinfo_top

    property var info: LMCSettings.interfaceStatusInfoList
    property int distanceFromEdge: 20
    property bool hideAtStartup: true
    property alias nearTopEdge: visibility.nearTopEdge
    property var menuItem: menuloader.item
    // set by the drag areas while they drag, so that the move is not animated
    property bool dragActive: false

    readonly property alias autoHide: visibility.autoHide
    readonly property alias autoHideTopEdge: visibility.autoHideTopEdge
    readonly property alias visibilityMode: visibility.mode
    readonly property alias triggerHeight: visibility.triggerHeight
    readonly property real cornerRadius: LMCScriptsConfig.isQtAtLeast6_5() ? 0 : 5

    // the parts the tests and the neighbours look at
    readonly property alias itemsBox: maincontainer
    readonly property alias filterBox: filterbox
    readonly property alias viewerModeBox: viewermode
    readonly property alias castingIndicator: casting
    readonly property alias hideTimer: visibility.hideTimer
    readonly property alias itemsRepeater: maincontainer.repeater

    // Whether the picture on screen is the current file's. While a new file loads the
    // old picture stays, and its resolution, zoom and rotation are not told under the
    // new name.
    readonly property bool showsCurrentPicture: LMCConstants.currentImageSource === LMCFileFolderModel.currentFileNoDelay
    readonly property string notYetKnown: "\u2026"

    width: col.width
    height: col.height

    x: computeDefaultX()

    states: [
        State { name: "visible" },
        State { name: "hidden" }
    ]
    state: visibility.current

    onStateChanged: {
        if (state === "visible") {
            bindYToRest()
        } else {
            y = Qt.binding(() => -(statusinfo_top.height + statusinfo_top.distanceFromEdge))
            if (menuItem)
                menuItem.dismiss()
        }
    }

    opacity: (!(LMCConstants.slideshowRunning && LMCSettings.slideshowHideLabels)
              && !LMCConstants.faceTaggingMode
              && LMCSettings.interfaceStatusInfoShow
              && !hideAtStartup) ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on y {
        enabled: (statusinfo_top.autoHide || statusinfo_top.autoHideTopEdge)
                 && !LMCSettings.generalDisableAllAnimations && !statusinfo_top.dragActive
        NumberAnimation { duration: 200 }
    }

    // a drag moves the item from outside QML, which leaves the bindings in place: the
    // place reached must stay, so the bindings go when the drag begins
    onDragActiveChanged: {
        if (dragActive) {
            x = x
            y = y
        }
    }

    function setState(s) {
        visibility.setState(s)
    }

    function computeDefaultX() {
        const W = LMCConstants.availableWidth
        const pos = LMCSettings.interfaceStatusInfoPosition
        if (pos === "right")
            return W - width - 2 * distanceFromEdge
        if (pos === "center")
            return (W - width) / 2
        return 2 * distanceFromEdge
    }

    // Down by the buttons' height and 20 when the right end comes within 20 px of
    // them. Without buttons on screen (an empty rectangle) there is nothing to avoid.
    function computeYOffset() {
        const B = LMCConstants.windowButtonsCurrentRect
        if (LMCConstants.statusInfoMovedManually || !LMCSettings.interfaceWindowButtonsShow
                || B.width <= 0 || B.height <= 0) {
            LMCConstants.statusInfoMovedDown = false
            return 0
        }
        if (x + width >= B.x - 20) {
            LMCConstants.statusInfoMovedDown = true
            return B.height + 20
        }
        LMCConstants.statusInfoMovedDown = false
        return 0
    }

    function bindXToWindow() {
        x = Qt.binding(() => statusinfo_top.computeDefaultX())
    }

    // The resting place follows the window buttons: they are built after the status
    // info, and a status info moved to the right reaches them only afterwards.
    function bindYToRest() {
        y = Qt.binding(() => statusinfo_top.distanceFromEdge + statusinfo_top.computeYOffset())
    }

    function publishRect() {
        LMCConstants.statusInfoCurrentRect = Qt.rect(Math.round(x), Math.round(y), Math.round(width), Math.round(height))
    }
    onXChanged: publishRect()
    onYChanged: publishRect()
    onWidthChanged: publishRect()
    onHeightChanged: publishRect()
    onVisibleChanged: LMCConstants.statusinfoIsVisible = visible

    function clampToWindow() {
        if (LMCConstants.statusInfoMovedManually)
            x = Math.min(LMCConstants.availableWidth - width, Math.max(0, x))
        else
            bindYToRest()
    }

    // the empty value first, so that choosing the current position still resets
    function choosePosition(pos) {
        LMCSettings.interfaceStatusInfoPosition = ""
        LMCSettings.interfaceStatusInfoPosition = pos
    }

    function checkViewerModeFile() {
        viewermode.checkFile()
    }

    function switchViewerMode() {
        viewermode.switchMode()
    }

    Component.onCompleted: {
        bindYToRest()
        publishRect()
        LMCConstants.statusinfoIsVisible = visible
        fadeIn.start()
    }

    Timer {
        id: fadeIn
        interval: 200
        onTriggered: statusinfo_top.hideAtStartup = false
    }

    LMStatusInfoModernVisibility {
        id: visibility
        menuOpen: statusinfo_top.menuItem !== null && statusinfo_top.menuItem.visible
    }

    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() {
            statusinfo_top.clampToWindow()
        }
        function onAvailableHeightChanged() {
            if (LMCConstants.statusInfoMovedManually)
                statusinfo_top.y = Math.min(LMCConstants.availableHeight - statusinfo_top.height, Math.max(0, statusinfo_top.y))
        }
    }

    Connections {
        target: LMCSettings
        function onInterfaceStatusInfoPositionChanged() {
            LMCConstants.statusInfoMovedManually = false
            statusinfo_top.bindXToWindow()
            statusinfo_top.bindYToRest()
        }
    }

    LMShadowEffect {
        masterItem: statusinfo_top
    }

    // beneath everything: keeps presses from the image, opens the menu
    MouseArea {
        id: bgmouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onPressed: (mouse) => {
            if (mouse.button === Qt.RightButton && statusinfo_top.menuItem)
                statusinfo_top.menuItem.popup(statusinfo_top, mouse.x, mouse.y)
        }
    }

    Column {
        id: col
        spacing: 10

        LMStatusInfoModernItemsBox {
            id: maincontainer
            statusinfo: statusinfo_top
        }

        LMStatusInfoModernFilterBox {
            id: filterbox
            statusinfo: statusinfo_top
        }

        LMStatusInfoModernViewerMode {
            id: viewermode
            statusinfo: statusinfo_top
        }
    }

    // beside the column while a device is connected for casting
    LMStatusInfoModernCasting {
        id: casting
        statusinfo: statusinfo_top
        x: col.width + 10
        y: (maincontainer.height - height) / 2
    }

    // a resting finger opens the menu
    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 1
        property point touchPos: Qt.point(-1, -1)
        onPressed: (touchPoints) => {
            touchPos = Qt.point(touchPoints[0].x, touchPoints[0].y)
            touchShowMenu.restart()
        }
        onUpdated: (touchPoints) => {
            const dx = touchPoints[0].x - touchPos.x
            const dy = touchPoints[0].y - touchPos.y
            if (Math.sqrt(dx * dx + dy * dy) > 50)
                touchShowMenu.stop()
        }
        onReleased: touchShowMenu.stop()
        Timer {
            id: touchShowMenu
            interval: 1000
            onTriggered: {
                if (statusinfo_top.menuItem)
                    statusinfo_top.menuItem.popup(statusinfo_top, parent.touchPos.x, parent.touchPos.y)
            }
        }
    }

    Loader {
        id: menuloader
        asynchronous: true
        sourceComponent: Component {
            LMStatusInfoModernMenu {
                statusinfo: statusinfo_top
            }
        }
    }
}
