import QtQuick
import Lumento
import "LMThumbnailsMath.js" as LMTM
import "../image/LMImageMath.js" as LMMath

// The thumbnail bar: docked at the edge the edge settings choose, shown by the hot band
// along that edge, by the verbs for "thumbnails" or held by the visibility mode. It
// publishes its size and opacity for the image view and the start screens.
Rectangle {
    id: thumbnails_top

    readonly property int availW: LMCConstants.availableWidth
    readonly property int availH: LMCConstants.availableHeight

    state: LMTM.barState(LMCSettings.interfaceEdgeBottomAction, LMCSettings.interfaceEdgeLeftAction,
                         LMCSettings.interfaceEdgeRightAction, LMCSettings.interfaceEdgeTopAction)
    // the states only name the edge; the geometry below follows it
    states: [
        State { name: "bottom" }, State { name: "left" }, State { name: "right" },
        State { name: "top" }, State { name: "disabled" }
    ]

    readonly property int effectiveThumbnailSize: LMTM.tileSize(LMCSettings.thumbnailsSize)
    readonly property int effectiveThumbnailLiftup: LMTM.liftup(LMCSettings.thumbnailsHighlightAnimation,
                                                                LMCSettings.thumbnailsHighlightAnimationLiftUp)
    readonly property int extraSpacing: LMTM.extraSpacing(effectiveThumbnailLiftup)
    readonly property int hotAreaSize: 5 * LMCSettings.interfaceHotEdgeSize
    readonly property var geometry: LMTM.barGeometry(state, availW, availH,
                                                     effectiveThumbnailSize + extraSpacing, hotAreaSize)
    readonly property rect hotArea: geometry.hot
    readonly property point visiblePos: geometry.visible
    readonly property point invisiblePos: geometry.invisible
    readonly property bool windowSizeOkay: geometry.sizeOkay

    // The image view's own rule, against its default scale without the bar's room:
    // deciding against the reserved one, the bar and the view would flip each other.
    readonly property bool holdVisible: LMMath.holdThumbnails(LMCSettings.thumbnailsVisibility,
                                                              LMCConstants.currentImageScale,
                                                              LMCConstants.currentImageUnreservedDefaultScale)
    property bool setVisible: false
    readonly property int ignoreRightMotion: state === "bottom" && LMCConstants.currentImageIsMotionPhoto
                                             && LMCSettings.filetypesMotionPhotoPlayPause ? 150 : 0
    property bool ignoreMouseMoveShortly: false
    property int cacheAvailableWidth: 0
    property int cacheAvailableHeight: 0

    readonly property bool shown: setVisible || holdVisible
    readonly property alias strip: view
    readonly property alias menu: contextmenu
    readonly property bool menuOpen: contextmenu.opened

    width: geometry.width
    height: geometry.height
    x: shown ? visiblePos.x : invisiblePos.x
    y: shown ? visiblePos.y : invisiblePos.y
    opacity: shown && windowSizeOkay ? 1 : 0
    visible: opacity > 0
    color: palette.base
    radius: 0

    Behavior on x {
        enabled: !thumbnails_top.holdVisible && !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on y {
        enabled: !thumbnails_top.holdVisible && !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    onStateChanged: {
        if (state === "disabled")
            setVisible = false
    }
    onSetVisibleChanged: {
        if (!setVisible)
            contextmenu.dismiss()
    }

    readonly property int publishedWidth: windowSizeOkay ? width : 0
    readonly property int publishedHeight: windowSizeOkay ? height : 0
    onPublishedWidthChanged: LMCConstants.thumbnailsBarWidth = publishedWidth
    onPublishedHeightChanged: LMCConstants.thumbnailsBarHeight = publishedHeight
    onOpacityChanged: LMCConstants.thumbnailsBarOpacity = opacity

    Component.onCompleted: {
        cacheAvailableWidth = availW
        cacheAvailableHeight = availH
        LMCConstants.thumbnailsBarWidth = publishedWidth
        LMCConstants.thumbnailsBarHeight = publishedHeight
        LMCConstants.thumbnailsBarOpacity = opacity
    }

    LMShadowEffect {
        masterItem: thumbnails_top
        // Covered, it is not seen; blurred again at every move or new size of the
        // tiles, it would slow down what covers it.
        visible: thumbnails_top.visible && !LMCConstants.modalCoversWindow
        z: thumbnails_top.z - 1
    }

    // The pointer moves of the image view and the start screens, in the coordinates
    // of the window's content item.
    function handleMouseMove(x, y) {
        if (ignoreMouseMoveShortly || LMCConstants.modalWindowOpen || contextmenu.opened)
            return
        if (LMCConstants.slideshowRunning || LMCConstants.faceTaggingMode) {
            setVisible = false
            return
        }
        if (setVisible) {
            if (LMTM.farOutside(thumbnails_top.x, thumbnails_top.y, width, height, x, y))
                setVisible = false
        } else if (LMTM.inHotArea(state, hotArea, x, y, ignoreRightMotion)) {
            setVisible = true
        }
    }

    function handleVerb(what, args) {
        if (args === undefined || args === null || args.length === 0 || args[0] !== "thumbnails")
            return
        if (what === "show") {
            setVisible = !setVisible
        } else if (what === "forceshow" || what === "forcehide") {
            ignoreMouseMoveShortly = true
            setVisible = what === "forceshow"
            resetIgnoreMouseMoveShortly.restart()
        }
    }

    Connections {
        target: LMCNotify
        function onMouseMove(x, y) { thumbnails_top.handleMouseMove(x, y) }
        function onMouseWindowExit() { hideElementWithDelay.restart() }
        function onMouseWindowEnter() { hideElementWithDelay.stop() }
        function onCloseAllContextMenus() { contextmenu.dismiss() }
        function onLoaderPassOn(what, args) { thumbnails_top.handleVerb(what, args) }
    }

    // Only real changes of the area hide the bar: components re-announce the width to
    // make others read it again.
    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() {
            if (LMCConstants.availableWidth !== thumbnails_top.cacheAvailableWidth)
                thumbnails_top.setVisible = false
            thumbnails_top.cacheAvailableWidth = LMCConstants.availableWidth
        }
        function onAvailableHeightChanged() {
            if (LMCConstants.availableHeight !== thumbnails_top.cacheAvailableHeight)
                thumbnails_top.setVisible = false
            thumbnails_top.cacheAvailableHeight = LMCConstants.availableHeight
        }
    }

    Timer {
        id: hideElementWithDelay
        interval: 1000
        onTriggered: thumbnails_top.setVisible = false
    }
    readonly property alias hideTimer: hideElementWithDelay

    Timer {
        id: resetIgnoreMouseMoveShortly
        interval: 250
        onTriggered: thumbnails_top.ignoreMouseMoveShortly = false
    }

    // Every button is taken here, so no press on the bar reaches the image beneath;
    // the tiles take only the left one, so a right click on a tile arrives here too.
    MouseArea {
        id: barmouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: (mouse) => {
            if (mouse.button !== Qt.RightButton)
                return
            LMCConstants.thumbnailsMenuReloadIndex = view.highlightIndex
            contextmenu.popup()
        }
    }

    LMTextXL {
        objectName: "emptytext"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.weight: LMCLook.fontWeightBold
        color: palette.disabled.text
        text: qsTranslate("thumbnails", "No file loaded")
        visible: LMCFileFolderModel.countMainView === 0
    }

    LMThumbnailsStrip {
        id: view
        bar: thumbnails_top
    }

    LMHorizontalScrollBar {
        id: scrollbar_top
        parent: thumbnails_top.state === "top" ? thumbnails_top : null
        visible: thumbnails_top.state === "top"
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.top: parent ? parent.top : undefined
        anchors.topMargin: (thumbnails_top.effectiveThumbnailLiftup - height) / 2
    }
    LMVerticalScrollBar {
        id: scrollbar_left
        parent: thumbnails_top.state === "left" ? thumbnails_top : null
        visible: thumbnails_top.state === "left"
        anchors.top: parent ? parent.top : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.left: parent ? parent.left : undefined
        anchors.leftMargin: (thumbnails_top.effectiveThumbnailLiftup - width) / 2
    }
    LMVerticalScrollBar {
        id: scrollbar_right
        parent: thumbnails_top.state === "right" ? thumbnails_top : null
        visible: thumbnails_top.state === "right"
        anchors.top: parent ? parent.top : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: (thumbnails_top.effectiveThumbnailLiftup - width) / 2
    }
    readonly property var scrollbarTop: scrollbar_top
    readonly property var scrollbarLeft: scrollbar_left
    readonly property var scrollbarRight: scrollbar_right

    // Above the strip and its tiles, so the wheel scrolls the whole bar, margins
    // included, by the strip's own rule; it takes no button and no hover.
    MouseArea {
        id: wheelarea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: false
        onWheel: (wheel) => wheel.accepted = view.wheelStep(wheel.angleDelta.x, wheel.angleDelta.y)
    }

    LMThumbnailsMenu {
        id: contextmenu
        bar: thumbnails_top
    }
}
