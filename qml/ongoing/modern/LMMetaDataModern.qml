import QtQuick
import QtQuick.Controls
import Lumento

// The metadata panel: file name, star rating and metadata rows of the current file.
// It waits behind an edge, floats over the image or fills a window of its own.
Rectangle {
    id: metadata_top

    property bool setVisible: false
    property var visiblePos: [0, 0]
    property var invisiblePos: [0, 0]
    property int hotAreaSize: LMCSettings.interfaceHotEdgeSize * 5
    property rect hotArea: Qt.rect(0, 0, 0, 0)
    property bool windowSizeOkay: true
    property bool isPopout: LMCSettings.interfacePopoutMetadata || LMCWindowGeometry.metadataForcePopout
    property int gap: 40
    // room for the status info above a left panel, unless it was moved by hand
    property int statusinfoOffset: (LMCConstants.statusinfoIsVisible && state === "left" && !LMCConstants.statusInfoMovedManually)
                                   ? LMCConstants.statusInfoCurrentRect.y + LMCConstants.statusInfoCurrentRect.height : 0
    property bool animateResize: false
    property int parentWidth: 0
    property int parentHeight: 0

    property bool ignoreMouseMoveShortly: false
    property int cacheAvailableWidth: 0
    property int cacheAvailableHeight: 0
    property var menuItem: null
    readonly property bool inPopoutState: state === "popout"
    readonly property alias content: content

    signal sizeResetToDefault()

    // the keys and names of the labels the context menu can show or hide
    readonly property var labels: menu.labels

    // the stored height a handle may leave: something to grab, and the handle on screen
    function clampStoredHeight(h) {
        return Math.max(200, Math.min(LMCConstants.availableHeight, Math.round(h)))
    }
    // the stored width: wide enough to read, never more than the window leaves
    function shownWidth() {
        return Math.max(300, Math.min(LMCConstants.availableWidth - 2 * gap, LMCSettings.metadataElementSize.width))
    }
    function dynamicHeight() {
        return Math.max(200, LMCConstants.availableHeight - 2 * gap - statusinfoOffset)
    }
    function storedHeight() {
        return Math.min(LMCConstants.availableHeight, LMCSettings.metadataElementSize.height)
    }
    function clampTo(v, upper) {
        return Math.max(0, Math.min(upper, v))
    }
    function storedY() {
        return clampTo(LMCSettings.metadataElementPosition.y, LMCConstants.availableHeight - height)
    }
    function edgeY() {
        return LMCSettings.metadataElementHeightDynamic ? gap : storedY()
    }
    function yRule() {
        return (LMCSettings.metadataElementHeightDynamic ? statusinfoOffset : 0) + (setVisible ? visiblePos[1] : invisiblePos[1])
    }
    function heightRule() {
        if (inPopoutState)
            return parentHeight
        return LMCSettings.metadataElementHeightDynamic ? dynamicHeight() : storedHeight()
    }
    function bindY() { y = Qt.binding(() => yRule()) }
    function bindHeight() { height = Qt.binding(() => heightRule()) }
    function bindWidth() { width = Qt.binding(() => inPopoutState ? parentWidth : shownWidth()) }

    x: setVisible ? visiblePos[0] : invisiblePos[0]
    y: yRule()
    width: inPopoutState ? parentWidth : shownWidth()
    height: heightRule()

    opacity: (setVisible && windowSizeOkay) ? 1 : 0
    visible: opacity > 0
    color: palette.base
    radius: LMCScriptsConfig.isQtAtLeast6_5() ? 0 : 5

    onOpacityChanged: LMCConstants.metadataOpacity = opacity
    onSetVisibleChanged: {
        if (!setVisible && menuItem !== null)
            menuItem.dismiss()
        if (heading.yHeldByDrag) {
            heading.yHeldByDrag = false
            bindY()
        }
    }
    onAnimateResizeChanged: {
        if (animateResize)
            resetAnimateResize.restart()
    }

    Behavior on x {
        enabled: !LMCSettings.generalDisableAllAnimations && !heading.dragActive
        NumberAnimation {
            duration: (handles.leftEdgeDragged && !metadata_top.animateResize) ? 0 : 200
        }
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    state: isPopout ? "popout"
                    : (LMCSettings.metadataElementFloating ? "floating"
                       : (LMCSettings.interfaceEdgeLeftAction === "metadata" ? "left"
                          : (LMCSettings.interfaceEdgeRightAction === "metadata" ? "right" : "disabled")))

    states: [
        State {
            name: "left"
            PropertyChanges {
                target: metadata_top
                visiblePos: [metadata_top.gap, metadata_top.edgeY()]
                invisiblePos: [-metadata_top.width, metadata_top.edgeY()]
                hotArea: Qt.rect(0, 0, metadata_top.hotAreaSize, LMCConstants.availableHeight)
                windowSizeOkay: LMCConstants.availableWidth > 500 && LMCConstants.availableHeight > 500
            }
        },
        State {
            name: "right"
            PropertyChanges {
                target: metadata_top
                visiblePos: [LMCConstants.availableWidth - metadata_top.width - metadata_top.gap, metadata_top.edgeY()]
                invisiblePos: [LMCConstants.availableWidth, metadata_top.edgeY()]
                hotArea: Qt.rect(LMCConstants.availableWidth - metadata_top.hotAreaSize, 0, metadata_top.hotAreaSize, LMCConstants.availableHeight)
                windowSizeOkay: LMCConstants.availableWidth > 500 && LMCConstants.availableHeight > 500
            }
        },
        State {
            name: "floating"
            PropertyChanges {
                target: metadata_top
                visiblePos: [metadata_top.clampTo(LMCSettings.metadataElementPosition.x, LMCConstants.availableWidth - metadata_top.width),
                             metadata_top.clampTo(LMCSettings.metadataElementPosition.y, LMCConstants.availableHeight - metadata_top.height)]
                invisiblePos: [metadata_top.clampTo(LMCSettings.metadataElementPosition.x, LMCConstants.availableWidth - metadata_top.width),
                               metadata_top.clampTo(LMCSettings.metadataElementPosition.y, LMCConstants.availableHeight - metadata_top.height)]
                hotArea: Qt.rect(0, 0, 0, 0)
                windowSizeOkay: true
                setVisible: LMCSettings.metadataElementVisible
            }
        },
        State {
            name: "popout"
            PropertyChanges {
                target: metadata_top
                hotArea: Qt.rect(0, 0, 0, 0)
                windowSizeOkay: true
                setVisible: true
            }
        },
        State {
            name: "disabled"
            PropertyChanges {
                target: metadata_top
                hotArea: Qt.rect(0, 0, 0, 0)
                setVisible: false
            }
        }
    ]

    Timer {
        id: resetAnimateResize
        interval: 250
        onTriggered: metadata_top.animateResize = false
    }

    LMShadowEffect {
        masterItem: metadata_top
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton && metadata_top.menuItem !== null)
                metadata_top.menuItem.popup()
        }
    }

    LMTextXL {
        anchors.fill: parent
        text: qsTranslate("metadata", "No file loaded")
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.bold: LMCLook.fontWeightBold !== 0
        enabled: false
        visible: LMCFileFolderModel.countMainView === 0
    }

    LMMetaDataModernHeading {
        id: heading
        panel: metadata_top
    }

    LMMetaDataModernContent {
        id: content
        panel: metadata_top
        heading: heading
    }

    LMMetaDataModernHandles {
        id: handles
        panel: metadata_top
    }

    LMMetaDataModernMenu {
        id: menu
        panel: metadata_top
    }

    // The check marks follow their settings; an item's steps run on every change of
    // its check state, also when the setting changed elsewhere.
    function setHeightDynamic(on) {
        animateResize = true
        if (on) {
            bindY()
            if (!inPopoutState)
                bindHeight()
        } else {
            y = y
            if (!inPopoutState)
                height = height
            LMCSettings.metadataElementPosition.y = y
            LMCSettings.metadataElementSize.height = clampStoredHeight(height)
        }
        LMCSettings.metadataElementHeightDynamic = on
    }

    function resetSizeToDefault() {
        LMCSettings.setDefaultForMetadataElementSize()
        LMCSettings.setDefaultForMetadataElementPosition()
        animateResize = true
        bindY()
        bindWidth()
        bindHeight()
        LMCSettings.metadataElementHeightDynamic = true
        sizeResetToDefault()
    }

    Connections {
        target: LMCSettings
        function onMetadataElementHeightDynamicChanged() {
            metadata_top.setHeightDynamic(LMCSettings.metadataElementHeightDynamic)
        }
        function onMetadataElementFloatingChanged() {
            if (LMCSettings.metadataElementFloating)
                metadata_top.setVisible = true
        }
    }

    LMPopoutIcon {
        visible: !LMCWindowGeometry.metadataForcePopout
        poppedOut: LMCSettings.interfacePopoutMetadata
        onClicked: metadata_top.togglePopout()
    }

    // The panel that comes back is made after this one is gone, asynchronously: a
    // command sent now would reach no panel, so the new one is told to start shown.
    function togglePopout() {
        const goingIn = LMCSettings.interfacePopoutMetadata
        if (goingIn)
            LMCConstants.metadataShowWhenReady = 1
        LMCSettings.interfacePopoutMetadata = !goingIn
        if (!goingIn)
            LMCScriptsShortcuts.executeInternalCommand("__showMetaData")
    }

    function toggle() { setVisible = !setVisible }
    function hideMetaData() { setVisible = false }
    function forceShowHide(show) { visibility.force(show) }
    function handleMouseMove(posx, posy) { visibility.handleMouseMove(posx, posy) }

    LMMetaDataModernVisibility {
        id: visibility
        panel: metadata_top
    }

    Component.onCompleted: {
        cacheAvailableWidth = LMCConstants.availableWidth
        cacheAvailableHeight = LMCConstants.availableHeight
        LMCConstants.metadataOpacity = opacity
        if (isPopout)
            opacity = 1
        if (LMCConstants.metadataShowWhenReady !== 0)
            forceShowHide(true)
        if (LMCFileFolderModel.currentIndexNoDelay > -1)
            LMCMetaData.forceUpdateMetadata()
    }
}
