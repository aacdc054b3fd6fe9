import QtQuick
import QtQuick.Controls
import Lumento
import "LMMetaDataMaps.js" as Maps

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

    readonly property var labels: [
        ["Dimensions", qsTranslate("settingsmanager", "dimensions")],
        ["ImageNumber", qsTranslate("settingsmanager", "image #/#")],
        ["FileSize", qsTranslate("settingsmanager", "file size")],
        ["FileType", qsTranslate("settingsmanager", "file type")],
        ["Make", qsTranslate("settingsmanager", "make")],
        ["Model", qsTranslate("settingsmanager", "model")],
        ["Software", qsTranslate("settingsmanager", "software")],
        ["Time", qsTranslate("settingsmanager", "time photo was taken")],
        ["ExposureTime", qsTranslate("settingsmanager", "exposure time")],
        ["Flash", qsTranslate("settingsmanager", "flash")],
        ["Iso", "ISO"],
        ["SceneType", qsTranslate("settingsmanager", "scene type")],
        ["FLength", qsTranslate("settingsmanager", "focal length")],
        ["FNumber", qsTranslate("settingsmanager", "f-number")],
        ["LightSource", qsTranslate("settingsmanager", "light source")],
        ["Keywords", qsTranslate("settingsmanager", "keywords")],
        ["Location", qsTranslate("settingsmanager", "location")],
        ["Copyright", qsTranslate("settingsmanager", "copyright")],
        ["Gps", qsTranslate("settingsmanager", "GPS position")]
    ]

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
        if (_yHeldByDrag) {
            _yHeldByDrag = false
            bindY()
        }
    }
    onAnimateResizeChanged: {
        if (animateResize)
            resetAnimateResize.restart()
    }

    Behavior on x {
        enabled: !LMCSettings.generalDisableAllAnimations && !dragmouse.drag.active
        NumberAnimation {
            duration: (dragrightMouse.enabled && dragrightMouse.clickStart !== -1 && !metadata_top.animateResize) ? 0 : 200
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

    // a vertical drag at an edge with dynamic height lasts until the panel next shows or hides
    property bool _yHeldByDrag: false

    Timer {
        id: saveXY
        interval: 200
        onTriggered: {
            LMCSettings.metadataElementPosition = Qt.point(Math.floor(metadata_top.x + 0.5), Math.floor(metadata_top.y + 0.5))
            if (dragmouse.drag.active)
                return
            metadata_top.x = Qt.binding(() => metadata_top.setVisible ? metadata_top.visiblePos[0] : metadata_top.invisiblePos[0])
            if (LMCSettings.metadataElementHeightDynamic && metadata_top.state !== "floating")
                metadata_top._yHeldByDrag = true
            else
                metadata_top.bindY()
        }
    }
    onXChanged: if (dragmouse.drag.active) saveXY.restart()
    onYChanged: if (dragmouse.drag.active) saveXY.restart()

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

    Item {
        id: heading
        x: 10
        y: 10
        width: metadata_top.width - 20
        height: head_txt.height + 10

        Rectangle {
            anchors.fill: parent
            color: palette.alternateBase
            opacity: 0.8
            radius: 5
        }

        LMTextL {
            id: head_txt
            x: 5
            y: 5
            width: parent.width - 10
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.weight: LMCLook.fontWeightBold
            opacity: 0.8
            // a file name is data, never markup
            textFormat: Text.PlainText
            text: LMCScriptsFilesPaths.getFilename(LMCFileFolderModel.currentFile)
        }

        MouseArea {
            id: dragmouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton
            cursorShape: metadata_top.isPopout ? Qt.ArrowCursor : Qt.SizeAllCursor
            onWheel: (wheel) => wheel.accepted = true
            drag.target: metadata_top.isPopout ? undefined : metadata_top
            drag.axis: metadata_top.state === "floating" ? Drag.XAndYAxis : Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: LMCConstants.availableHeight - metadata_top.height
        }
    }

    LMMetaDataModernContent {
        id: content
        panel: metadata_top
        heading: heading
    }

    // Resize handles: 10 px bands inside the edges.
    MouseArea {
        id: dragBottom
        x: 0
        y: metadata_top.height - height
        width: metadata_top.width
        height: 10
        hoverEnabled: true
        enabled: !metadata_top.inPopoutState
        cursorShape: enabled ? Qt.SizeVerCursor : Qt.ArrowCursor
        property int clickStart: -1
        property int origHeight: LMCSettings.metadataElementSize.height
        onPressed: (mouse) => clickStart = mouse.y
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            const diff = mouse.y - clickStart
            metadata_top.y = metadata_top.y
            metadata_top.height = metadata_top.height
            LMCSettings.metadataElementPosition.y = metadata_top.y
            LMCSettings.metadataElementSize.height = metadata_top.height
            LMCSettings.metadataElementSize.height = metadata_top.clampStoredHeight(origHeight + diff)
            metadata_top.height = Qt.binding(() => metadata_top.inPopoutState ? metadata_top.parentHeight : LMCSettings.metadataElementSize.height)
            LMCSettings.metadataElementHeightDynamic = false
        }
    }

    MouseArea {
        id: dragRightEdge
        x: metadata_top.width - width
        y: 0
        width: 10
        height: metadata_top.height
        hoverEnabled: true
        enabled: metadata_top.state === "left"
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
        property int clickStart: -1
        property int origWidth: metadata_top.width
        onPressed: (mouse) => clickStart = mouse.x
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            metadata_top.storeWidth(origWidth + mouse.x - clickStart)
        }
    }

    MouseArea {
        id: dragrightMouse
        x: 0
        y: 0
        width: 10
        height: metadata_top.height
        hoverEnabled: true
        enabled: metadata_top.state === "right"
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
        property int clickStart: -1
        property int origWidth: metadata_top.width
        onPressed: (mouse) => clickStart = mouse.x
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            metadata_top.storeWidth(origWidth + clickStart - mouse.x)
        }
    }

    function storeWidth(w) {
        LMCSettings.metadataElementSize.width = Math.floor(Math.min(LMCConstants.availableWidth / 2, Math.max(200, w)) + 0.5)
    }

    MultiPointTouchArea {
        id: toucharea
        x: 0
        y: 50
        width: metadata_top.width
        height: Math.max(0, metadata_top.height - 50)
        mouseEnabled: false
        maximumTouchPoints: 1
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
        onReleased: touchShowMenu.stop()
        Timer {
            id: touchShowMenu
            interval: 1000
            onTriggered: {
                if (metadata_top.menuItem !== null)
                    metadata_top.menuItem.popup(toucharea.mapToItem(metadata_top, toucharea.touchPos))
            }
        }
    }

    ButtonGroup { id: grp1 }
    ButtonGroup { id: grp2 }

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

    Component {
        id: labelItem
        LMMenuItem {
            property string key: ""
            checkable: true
            checked: LMCSettings["metadata" + key]
            onCheckedChanged: {
                if (key === "")
                    return
                if (checked !== LMCSettings["metadata" + key])
                    LMCSettings["metadata" + key] = checked
                checked = Qt.binding(() => LMCSettings["metadata" + key])
            }
        }
    }
    Component {
        id: mapItem
        LMMenuItem {
            property string service: ""
            checkable: true
            checkableLikeRadioButton: true
            ButtonGroup.group: grp2
            checked: LMCSettings.metadataGpsMap === service
            onCheckedChanged: {
                if (service === "")
                    return
                if (checked && LMCSettings.metadataGpsMap !== service)
                    LMCSettings.metadataGpsMap = service
                checked = Qt.binding(() => LMCSettings.metadataGpsMap === service)
            }
        }
    }

    Loader {
        id: menu
        asynchronous: true
        sourceComponent: LMMenu {
            id: themenu

            LMMenuItem {
                text: qsTranslate("metadata", "Metadata")
                enabled: false
                font.italic: true
                moveToRightABit: true
            }
            LMMenuSeparator {}
            LMMenu {
                id: labelsMenu
                title: "Visible labels"
                // added in order once: an instantiator hands its objects over out of order;
                // made inside the list that shows them, as a menu itself is no item
                Component.onCompleted: {
                    for (const l of metadata_top.labels)
                        labelsMenu.addItem(labelItem.createObject(labelsMenu.contentItem, { key: l[0], text: l[1] }))
                }
            }
            LMMenu {
                id: mapsMenu
                title: "GPS map"
                Component.onCompleted: {
                    for (const m of Maps.services)
                        mapsMenu.addItem(mapItem.createObject(mapsMenu.contentItem, { service: m, text: m }))
                }
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("settingsmanager", "hide behind screen edge")
                checkable: true
                checkableLikeRadioButton: true
                ButtonGroup.group: grp1
                checked: !LMCSettings.metadataElementFloating
                onCheckedChanged: {
                    if (checked && LMCSettings.metadataElementFloating)
                        LMCSettings.metadataElementFloating = false
                    checked = Qt.binding(() => !LMCSettings.metadataElementFloating)
                }
            }
            LMMenuItem {
                text: qsTranslate("settingsmanager", "use floating element")
                checkable: true
                checkableLikeRadioButton: true
                ButtonGroup.group: grp1
                checked: LMCSettings.metadataElementFloating
                onCheckedChanged: {
                    if (checked && !LMCSettings.metadataElementFloating)
                        LMCSettings.metadataElementFloating = true
                    checked = Qt.binding(() => LMCSettings.metadataElementFloating)
                }
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("metadata", "Adjust height dynamically")
                checkable: true
                checked: LMCSettings.metadataElementHeightDynamic
                onCheckedChanged: {
                    if (checked !== LMCSettings.metadataElementHeightDynamic)
                        metadata_top.setHeightDynamic(checked)
                    checked = Qt.binding(() => LMCSettings.metadataElementHeightDynamic)
                }
            }
            LMMenuItem {
                text: qsTranslate("metadata", "Reset size to default")
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
                onTriggered: metadata_top.resetSizeToDefault()
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("settingsmanager", "Manage in settings manager")
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
                onTriggered: LMCNotify.openSettingsManagerAt(1, "meta")
            }

            onAboutToShow: LMCConstants.addToWhichContextMenusOpen("metadata")
            onAboutToHide: recordAsClosed.restart()

            Timer {
                id: recordAsClosed
                interval: 200
                onTriggered: {
                    if (!themenu.visible)
                        LMCConstants.removeFromWhichContextMenusOpen("metadata")
                }
            }

            Component.onCompleted: metadata_top.menuItem = themenu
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

    function toggle() {
        setVisible = !setVisible
    }
    function hideMetaData() {
        setVisible = false
    }

    function forceShowHide(show) {
        ignoreMouseMoveShortly = true
        setVisible = show
        resetIgnoreMouseMoveShortly.restart()
    }

    function handleMouseMove(posx, posy) {
        if (ignoreMouseMoveShortly || LMCConstants.modalWindowOpen)
            return
        if (LMCConstants.slideshowRunning || LMCConstants.faceTaggingMode) {
            setVisible = false
            return
        }
        if (LMCSettings.metadataElementFloating)
            return
        if (menuItem !== null && menuItem.opened) {
            setVisible = true
            return
        }
        if (setVisible) {
            if (posx < x - 50 || posx > x + width + 50 || posy < y - 50 || posy > y + height + 50)
                setVisible = false
        } else if (hotArea.x <= posx && posx < hotArea.x + hotArea.width && hotArea.y < posy && posy < hotArea.y + hotArea.height) {
            setVisible = true
        }
    }

    Timer {
        id: hideElementWithDelay
        interval: 1000
        onTriggered: metadata_top.setVisible = false
    }
    Timer {
        id: resetIgnoreMouseMoveShortly
        interval: 250
        onTriggered: metadata_top.ignoreMouseMoveShortly = false
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (param.length === 0 || param[0] !== "MetaData")
                return
            if (what === "toggle")
                metadata_top.toggle()
            else if (what === "forceshow")
                metadata_top.forceShowHide(true)
            else if (what === "forcehide")
                metadata_top.forceShowHide(false)
        }
        function onMouseMove(posx, posy) {
            metadata_top.handleMouseMove(posx, posy)
        }
        function onMouseWindowExit() {
            hideElementWithDelay.restart()
        }
        function onMouseWindowEnter() {
            hideElementWithDelay.stop()
        }
        function onCloseAllContextMenus() {
            if (metadata_top.menuItem !== null)
                metadata_top.menuItem.dismiss()
        }
    }

    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() {
            if (metadata_top.cacheAvailableWidth !== LMCConstants.availableWidth)
                metadata_top.setVisible = false
            metadata_top.cacheAvailableWidth = LMCConstants.availableWidth
        }
        function onAvailableHeightChanged() {
            if (metadata_top.cacheAvailableHeight !== LMCConstants.availableHeight)
                metadata_top.setVisible = false
            metadata_top.cacheAvailableHeight = LMCConstants.availableHeight
        }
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
