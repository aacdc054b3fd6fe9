import QtQuick
import QtQuick.Controls
import Lumento

// The main menu of the modern interface: a panel behind the left or right window
// edge that slides in when the pointer reaches that edge, or fills a window of its
// own. It stores its size and place in the settings and carries the command sections.
Rectangle {
    id: mainmenu_top

    property string elementId: "MainMenu"
    property bool setVisible: false
    readonly property var visiblePos: state === "left" ? [gap, ruleY()]
                                    : (state === "right" ? [LMCConstants.availableWidth - width - gap, ruleY()] : [0, 0])
    readonly property var invisiblePos: state === "left" ? [-width, ruleY()]
                                      : (state === "right" ? [LMCConstants.availableWidth, ruleY()] : [0, 0])
    readonly property int hotAreaSize: LMCSettings.interfaceHotEdgeSize * 5
    readonly property rect hotArea: state === "left" ? Qt.rect(0, 0, hotAreaSize, LMCConstants.availableHeight)
                                  : (state === "right" ? Qt.rect(LMCConstants.availableWidth - hotAreaSize, 0, hotAreaSize, LMCConstants.availableHeight)
                                                       : Qt.rect(0, 0, 0, 0))
    readonly property bool windowSizeOkay: (state !== "left" && state !== "right")
                                           || (LMCConstants.availableWidth > 500 && LMCConstants.availableHeight > 500)
    readonly property bool isPopout: LMCSettings.interfacePopoutMainMenu || LMCWindowGeometry.mainmenuForcePopout
    property int gap: 40
    // The status info's bottom edge, kept free above a left panel, while the status
    // info rests where it was put by the program; one dragged by hand is no guide.
    readonly property int statusinfoOffset: (LMCConstants.statusinfoIsVisible && state === "left"
                                             && !LMCConstants.statusInfoMovedManually)
                                            ? LMCConstants.statusInfoCurrentRect.y + LMCConstants.statusInfoCurrentRect.height : 0
    readonly property size elementSize: LMCSettings.mainmenuElementSize
    property int parentWidth: 0
    property int parentHeight: 0
    property bool animateResize: false
    property bool ignoreMouseMoveShortly: false
    readonly property int ignoreBottomMotion: (LMCConstants.currentImageIsMotionPhoto && LMCSettings.filetypesMotionPhotoPlayPause) ? 100 : 0
    readonly property bool anythingLoaded: LMCFileFolderModel.countMainView > 0
    readonly property int colwidth: width - 20
    property int normalEntryHeight: 20
    property var menuItem: null
    property int cacheAvailableWidth: 0
    property int cacheAvailableHeight: 0
    // the height mode the geometry follows; it takes a new setting only after the
    // panel has fixed its current place and height
    property bool heightDynamic: true

    // parts the tests and the pop-out window reach
    readonly property alias dragStrip: dragmouse
    readonly property Item bottomHandle: handles.bottomHandle
    readonly property Item rightHandle: handles.rightHandle
    readonly property Item leftHandle: handles.leftHandle
    readonly property alias popinIcon: popinpopout
    readonly property alias content: flickable
    readonly property Timer hideTimer: visibility.hideTimer

    // "Reset size to default" in its own window: the window takes the stored size
    signal sizeResetToDefault()

    states: [
        State {
            name: "popout"
            PropertyChanges { target: mainmenu_top; setVisible: true }
        },
        State { name: "left" },
        State { name: "right" },
        State {
            name: "disabled"
            PropertyChanges { target: mainmenu_top; setVisible: false }
        }
    ]
    state: isPopout ? "popout"
                    : (LMCSettings.interfaceEdgeLeftAction === "mainmenu" ? "left"
                                                                          : (LMCSettings.interfaceEdgeRightAction === "mainmenu" ? "right" : "disabled"))

    // ---- geometry

    function ruleWidth() {
        if (state === "popout")
            return parentWidth
        // never wider than the window leaves room for, whatever was stored
        return Math.max(400, Math.min(LMCConstants.availableWidth - 2 * gap, elementSize.width))
    }

    function ruleHeight() {
        if (state === "popout")
            return parentHeight
        if (heightDynamic)
            return Math.max(200, LMCConstants.availableHeight - 2 * gap - statusinfoOffset)
        return Math.min(LMCConstants.availableHeight, elementSize.height)
    }

    // the top of the shown or hidden panel
    function ruleY() {
        if (state !== "left" && state !== "right")
            return 0
        if (heightDynamic)
            return gap + statusinfoOffset
        return Math.max(0, Math.min(LMCConstants.availableHeight - height, LMCSettings.mainmenuElementPosition.y))
    }

    x: setVisible ? visiblePos[0] : invisiblePos[0]
    y: ruleY()
    width: ruleWidth()
    height: ruleHeight()

    color: palette.base
    radius: LMCScriptsConfig.isQtAtLeast6_5() ? 0 : 5

    opacity: (setVisible && windowSizeOkay) ? 1 : 0
    visible: opacity > 0
    onOpacityChanged: LMCConstants.mainmenuOpacity = opacity

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on x {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation {
            // the left edge follows the pointer while it is dragged
            duration: (mainmenu_top.state === "right" && handles.leftHandle.pressed && !mainmenu_top.animateResize) ? 0 : 200
        }
    }

    onSetVisibleChanged: {
        if (!setVisible && menuItem)
            menuItem.dismiss()
    }
    onAnimateResizeChanged: {
        if (animateResize)
            resetAnimateResize.restart()
    }

    // ---- operations and verbs

    // A window too small for the panel gives the main menu a window of its own, made
    // once the small size is known: a request that comes before that waits for it.
    function _rememberRequest() {
        if (setVisible && !windowSizeOkay && !isPopout)
            LMCConstants.mainmenuShowWhenReady = 1
    }
    function showMainMenu() {
        setVisible = true
        _rememberRequest()
    }
    function hideMainMenu() { setVisible = false }
    function toggle() {
        setVisible = !setVisible
        _rememberRequest()
    }
    function forceVisible(val) { visibility.force(val) }
    function handleMouseMove(posx, posy) { visibility.handleMouseMove(posx, posy) }

    LMMainMenuModernVisibility {
        id: visibility
        panel: mainmenu_top
    }

    // "Adjust height dynamically", however the setting changes
    Connections {
        target: LMCSettings
        function onMainmenuElementHeightDynamicChanged() {
            mainmenu_top.applyHeightDynamic(LMCSettings.mainmenuElementHeightDynamic)
        }
    }

    function applyHeightDynamic(on) {
        animateResize = true
        if (on) {
            heightDynamic = true
            y = Qt.binding(() => mainmenu_top.ruleY())
            if (!isPopout)
                height = Qt.binding(() => mainmenu_top.ruleHeight())
            LMCSettings.mainmenuElementHeightDynamic = true
        } else {
            const curY = y
            const curH = height
            y = curY
            if (!isPopout)
                height = curH
            LMCSettings.mainmenuElementPosition = Qt.point(LMCSettings.mainmenuElementPosition.x, curY)
            if (!isPopout)
                LMCSettings.mainmenuElementSize = Qt.size(elementSize.width, curH)
            heightDynamic = false
            LMCSettings.mainmenuElementHeightDynamic = false
        }
    }

    function resetSizeToDefault() {
        LMCSettings.mainmenuElementSize = LMCSettings.getDefaultForMainmenuElementSize()
        LMCSettings.mainmenuElementPosition = LMCSettings.getDefaultForMainmenuElementPosition()
        animateResize = true
        y = Qt.binding(() => mainmenu_top.ruleY())
        width = Qt.binding(() => mainmenu_top.ruleWidth())
        if (!isPopout)
            height = Qt.binding(() => mainmenu_top.ruleHeight())
        heightDynamic = true
        LMCSettings.mainmenuElementHeightDynamic = true
        // in its own window the panel fills the window: the window takes the size
        if (isPopout)
            sizeResetToDefault()
    }

    Component.onCompleted: {
        heightDynamic = LMCSettings.mainmenuElementHeightDynamic
        if (isPopout) {
            opacity = 1
            LMCConstants.mainmenuOpacity = 1
        }
        if (LMCConstants.mainmenuShowWhenReady) {
            // in its own window the window takes the request, once this panel is made
            if (!isPopout)
                LMCConstants.mainmenuShowWhenReady = 0
            visibility.force(true)
        }
        cacheAvailableWidth = LMCConstants.availableWidth
        cacheAvailableHeight = LMCConstants.availableHeight
    }

    Timer {
        id: resetAnimateResize
        interval: 250
        onTriggered: mainmenu_top.animateResize = false
    }
    Timer {
        id: saveXY
        interval: 200
        onTriggered: LMCSettings.mainmenuElementPosition = Qt.point(Math.round(mainmenu_top.x), Math.round(mainmenu_top.y))
    }

    onYChanged: {
        if (dragmouse.drag.active)
            saveXY.restart()
    }

    LMShadowEffect {
        masterItem: mainmenu_top
    }

    // ---- children, bottom to top

    MouseArea {
        id: bgmouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
        onPressed: (mouse) => {
            if (mouse.button === Qt.RightButton && mainmenu_top.menuItem)
                mainmenu_top.menuItem.popup(mainmenu_top, mouse.x, mouse.y)
        }
    }

    // the context menu; its long-touch area lies below the drag strip and the sections
    LMMainMenuModernMenu {
        panel: mainmenu_top
    }

    MouseArea {
        id: dragmouse
        width: parent.width
        height: 20
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: mainmenu_top.isPopout ? Qt.ArrowCursor : Qt.SizeAllCursor
        drag.target: mainmenu_top.isPopout ? undefined : mainmenu_top
        drag.axis: Drag.YAxis
        drag.minimumY: 0
        drag.maximumY: LMCConstants.availableHeight - mainmenu_top.height
        // the dragged place stays until the context menu asks for the rule again
        drag.onActiveChanged: {
            if (drag.active)
                mainmenu_top.y = mainmenu_top.y
        }
        onWheel: (wheel) => { wheel.accepted = true }
    }

    LMMainMenuModernSections {
        id: flickable
        panel: mainmenu_top
        x: 10
        y: 20
        width: parent.width - 20
        height: parent.height - 30
    }

    LMMainMenuModernHandles {
        id: handles
        panel: mainmenu_top
    }

    // ---- pop-in and pop-out

    LMPopoutIcon {
        id: popinpopout
        visible: !LMCWindowGeometry.mainmenuForcePopout
        poppedOut: LMCSettings.interfacePopoutMainMenu
        onClicked: mainmenu_top.flipPopout()
    }

    function flipPopout() {
        if (!LMCSettings.interfacePopoutMainMenu) {
            LMCSettings.interfacePopoutMainMenu = true
        } else {
            const win = LMGlobalItems.allPopouts[elementId]
            if (win)
                win.close()
        }
        LMCScriptsShortcuts.executeInternalCommand("__showMainMenu")
    }
}
