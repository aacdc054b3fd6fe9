import QtQuick
import QtQuick.Controls
import Lumento
import "LMStatusInfoText.js" as LMS

// The floating facts about the current image along the top edge: the items box, the
// active filter and the viewer-mode switch, in one column. It rests at one of three
// places, keeps clear of the window buttons, hides by one of three modes and can be
// dragged by hand or used to move the window.
Item {
    id: statusinfo_top

    property var info: LMCSettings.interfaceStatusInfoList
    property int distanceFromEdge: 20
    property bool hideAtStartup: true
    property bool nearTopEdge: false
    property var menuItem: null
    // set by the drag areas while they drag, so that the move is not animated
    property bool dragActive: false

    // until the first pointer move, image change or modal change the state follows
    // the settings; from then on only those events set it
    property bool _stateByEvent: false
    property string _eventState: "hidden"

    readonly property bool autoHide: LMCSettings.interfaceStatusInfoAutoHide
    readonly property bool autoHideTopEdge: LMCSettings.interfaceStatusInfoAutoHideTopEdge
    readonly property string visibilityMode: autoHideTopEdge ? "topedge" : (autoHide ? "cursormove" : "always")
    readonly property int triggerHeight: LMCSettings.interfaceHotEdgeSize * 5 * (LMCSettings.interfaceEdgeTopAction !== "" ? 2 : 1)
    readonly property real cornerRadius: LMCScriptsConfig.isQtAtLeast6_5() ? 0 : 5

    // the parts the tests and the neighbours look at
    readonly property alias itemsBox: maincontainer
    readonly property alias filterBox: filterbox
    readonly property alias viewerModeBox: viewermode
    readonly property alias castingIndicator: casting
    readonly property alias hideTimer: resetAutoHide
    readonly property alias itemsRepeater: repeater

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
    state: _stateByEvent ? _eventState
                         : ((visibilityMode === "always" && LMCSettings.interfaceStatusInfoShow) ? "visible" : "hidden")

    onStateChanged: {
        if (state === "visible") {
            y = Qt.binding(() => statusinfo_top.distanceFromEdge + statusinfo_top.computeYOffset())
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
        _eventState = s
        _stateByEvent = true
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

    function publishRect() {
        LMCConstants.statusInfoCurrentRect = Qt.rect(Math.round(x), Math.round(y), Math.round(width), Math.round(height))
    }
    onXChanged: publishRect()
    onYChanged: publishRect()
    onWidthChanged: publishRect()
    onHeightChanged: publishRect()
    onVisibleChanged: LMCConstants.statusinfoIsVisible = visible

    function handleMouseMove(posx, posy) {
        const py = Math.round(posy)
        if (visibilityMode === "always" || LMCConstants.modalWindowOpen) {
            resetAutoHide.stop()
            setState("visible")
            nearTopEdge = true
            return
        }
        if (!autoHideTopEdge || py < triggerHeight)
            setState("visible")
        nearTopEdge = py < triggerHeight
        if (!nearTopEdge && (!resetAutoHide.running || autoHide))
            resetAutoHide.restart()
    }

    function handleImageChange() {
        if (LMCSettings.interfaceStatusInfoAutoHideTimeout === 0 || visibilityMode === "always"
                || !LMCSettings.interfaceStatusInfoShowImageChange)
            return
        setState("visible")
        nearTopEdge = false
        resetAutoHide.restart()
    }

    function clampToWindow() {
        if (LMCConstants.statusInfoMovedManually)
            x = Math.min(LMCConstants.availableWidth - width, Math.max(0, x))
        else
            y = distanceFromEdge + computeYOffset()
    }

    Component.onCompleted: {
        y = distanceFromEdge + computeYOffset()
        publishRect()
        LMCConstants.statusinfoIsVisible = visible
        fadeIn.start()
    }

    Timer {
        id: fadeIn
        interval: 200
        onTriggered: statusinfo_top.hideAtStartup = false
    }

    Timer {
        id: resetAutoHide
        interval: 500 + LMCSettings.interfaceStatusInfoAutoHideTimeout
        onTriggered: {
            const menuOpen = statusinfo_top.menuItem !== null && statusinfo_top.menuItem.visible
            if ((!statusinfo_top.nearTopEdge || !statusinfo_top.autoHideTopEdge) && !menuOpen)
                statusinfo_top.setState("hidden")
        }
    }

    Connections {
        target: LMCNotify
        function onMouseMove(x, y) {
            statusinfo_top.handleMouseMove(x, y)
        }
        function onCloseAllContextMenus() {
            if (statusinfo_top.menuItem)
                statusinfo_top.menuItem.dismiss()
        }
    }

    Connections {
        target: LMCFileFolderModel
        function onCurrentIndexChanged() {
            statusinfo_top.handleImageChange()
        }
    }

    Connections {
        target: LMCConstants
        function onModalWindowOpenChanged() {
            if (LMCConstants.modalWindowOpen)
                statusinfo_top.setState("visible")
        }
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
            statusinfo_top.y = statusinfo_top.distanceFromEdge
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

        // the items
        Rectangle {
            id: maincontainer
            objectName: "itemsbox"
            color: palette.base
            radius: statusinfo_top.cornerRadius
            width: row.width + 40
            height: row.height + 20

            Row {
                id: row
                x: 20
                y: 10
                spacing: 10

                Repeater {
                    id: repeater
                    model: LMCFileFolderModel.countMainView === 0 ? 1 : statusinfo_top.info.length

                    Row {
                        id: deleg
                        required property int modelData
                        spacing: 10

                        Loader {
                            id: ldr
                            objectName: "statusitem" + deleg.modelData
                            property string t: statusinfo_top.info.length > deleg.modelData ? statusinfo_top.info[deleg.modelData] : ""
                            sourceComponent: LMCFileFolderModel.countMainView === 0 ? rectNoImages
                                                                                  : statusinfo_top.componentFor(t)
                        }

                        Rectangle {
                            width: 1
                            height: ldr.height
                            color: palette.text
                            opacity: 0.8
                            visible: deleg.modelData < statusinfo_top.info.length - 1 && LMCFileFolderModel.countMainView > 0
                        }
                    }
                }
            }

            // while managing the window, the whole box moves the window instead
            LMMouseArea {
                id: movewindow
                anchors.fill: parent
                enabled: LMCSettings.interfaceStatusInfoManageWindow
                visible: enabled
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                text: qsTranslate("statusinfo", "Click and drag to move window around")
                onPressed: LMCNotify.windowStartSystemMove()
                onDoubleClicked: {
                    if (LMCConstants.windowState === Window.Maximized)
                        LMCNotify.setWindowState(Window.Windowed)
                    else if (LMCConstants.windowState === Window.Windowed)
                        LMCNotify.setWindowState(Window.Maximized)
                }
                onWheel: (wheel) => { wheel.accepted = true }
            }
        }

        // the active filter
        Rectangle {
            id: filterbox
            objectName: "filterbox"
            property bool filterset: false
            property alias text: filtertxt.text
            color: palette.base
            radius: statusinfo_top.cornerRadius
            width: filterrow.width + 30
            height: filterrow.height + 20
            opacity: filterset ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }

            LMMouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                drag.target: LMCSettings.interfaceStatusInfoManageWindow ? undefined : statusinfo_top
                text: LMCSettings.interfaceStatusInfoManageWindow ? "" : qsTranslate("statusinfo", "Click and drag to move status info around")
                drag.onActiveChanged: {
                    statusinfo_top.dragActive = drag.active
                    if (drag.active)
                        LMCConstants.statusInfoMovedManually = true
                }
                onWheel: (wheel) => { wheel.accepted = true }
            }

            Row {
                id: filterrow
                x: 10
                y: 10
                spacing: 10

                Image {
                    id: removeicon
                    y: (filtertxt.height - height) / 2
                    width: filtertxt.height / 2
                    height: width
                    sourceSize: Qt.size(width, height)
                    source: "image://svg/:/" + LMCLook.iconShade + "/x.svg"
                    LMMouseArea {
                        objectName: "removefilter"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        text: qsTranslate("statusinfo", "Click to remove filter")
                        onClicked: LMCFileFolderModel.removeAllUserFilter()
                    }
                }

                LMText {
                    id: filtertxt
                    textFormat: Text.StyledText
                }
            }
        }

        // the switch into and out of viewer mode
        Rectangle {
            id: viewermode
            objectName: "viewermodebox"
            property bool currentIsPDF: false
            property bool currentIsARC: false
            width: 50
            height: 50
            color: palette.base
            radius: 5
            opacity: (!LMCConstants.slideshowRunning
                      && ((currentIsPDF && LMCSettings.filetypesDocumentViewerModeExitButton)
                          || (currentIsARC && LMCSettings.filetypesArchiveViewerModeExitButton))) ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }

            Image {
                anchors.fill: parent
                anchors.margins: 5
                sourceSize: Qt.size(width, height)
                mipmap: true
                source: "image://svg/:/" + LMCLook.iconShade + "/"
                        + ((LMCFileFolderModel.isPDF || LMCFileFolderModel.isARC) ? "viewermode_off.svg" : "viewermode_on.svg")
            }

            LMMouseArea {
                objectName: "viewermodemouse"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton
                drag.target: LMCSettings.interfaceStatusInfoManageWindow ? undefined : statusinfo_top
                text: LMCSettings.interfaceStatusInfoManageWindow ? "" : qsTranslate("statusinfo", "Click and drag to move status info around")
                drag.onActiveChanged: {
                    statusinfo_top.dragActive = drag.active
                    if (drag.active)
                        LMCConstants.statusInfoMovedManually = true
                }
                onWheel: (wheel) => { wheel.accepted = true }
                onClicked: statusinfo_top.switchViewerMode()
            }

            // the status info is made in the background: the file may be current already
            Component.onCompleted: statusinfo_top.checkViewerModeFile()

            Connections {
                target: LMCFileFolderModel
                function onCurrentFileChanged() {
                    statusinfo_top.checkViewerModeFile()
                }
            }
        }
    }

    // beside the column while a device is connected for casting
    Image {
        id: casting
        x: col.width + 10
        y: (maincontainer.height - height) / 2
        width: 32
        height: 32
        sourceSize: Qt.size(32, 32)
        source: "image://svg/:/other/chromecastactive.svg"
        opacity: (typeof LMCScriptsChromeCast !== "undefined" && LMCScriptsChromeCast.connected) ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        LMMouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            drag.target: statusinfo_top
            text: qsTranslate("statusinfo", "Connected to:") + " "
                  + (typeof LMCScriptsChromeCast !== "undefined" ? LMCScriptsChromeCast.curDeviceName : "")
            drag.onActiveChanged: {
                statusinfo_top.dragActive = drag.active
                if (drag.active)
                    LMCConstants.statusInfoMovedManually = true
            }
            onClicked: LMCNotify.loaderShow("ChromecastManager")
        }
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

    // ---- the filter line

    function composeText() {
        const parts = LMS.filterParts(Array.from(LMCFileFolderModel.filenameFilters),
                                      Array.from(LMCFileFolderModel.nameFilters),
                                      LMCFileFolderModel.imageResolutionFilter,
                                      LMCFileFolderModel.fileSizeFilter)
        filterbox.filterset = parts.length > 0
        LMCConstants.currentFilterString = LMS.filterString(parts)
        //: This refers to the currently set filter
        filterbox.text = "<b>" + qsTranslate("statusinfo", "Filter:") + "</b>&nbsp;&nbsp;" + LMCConstants.currentFilterString
    }

    Connections {
        target: LMCFileFolderModel
        function onFilenameFiltersChanged() { statusinfo_top.composeText() }
        function onNameFiltersChanged() { statusinfo_top.composeText() }
        function onImageResolutionFilterChanged() { statusinfo_top.composeText() }
        function onFileSizeFilterChanged() { statusinfo_top.composeText() }
    }

    // ---- viewer mode

    function checkViewerModeFile() {
        const f = LMCFileFolderModel.currentFile
        viewermode.currentIsPDF = LMCScriptsImages.isPDFDocument(f)
                && (LMCFileFolderModel.isPDF || LMCScriptsImages.getNumberDocumentPages(f) !== 0)
        viewermode.currentIsARC = LMCScriptsImages.isArchive(f)
    }

    function switchViewerMode() {
        if (LMCFileFolderModel.isPDF || LMCFileFolderModel.isARC)
            LMCFileFolderModel.disableViewerMode()
        else
            LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, LMCConstants.currentFileInsideNum)
    }

    // ---- the items

    function componentFor(key) {
        switch (key) {
        case "counter": return rectCounter
        case "filename": return rectFilename
        case "filepathname": return rectFilepath
        case "resolution": return rectResolution
        case "zoom": return rectZoom
        case "rotation": return rectRotation
        case "filesize": return rectFilesize
        case "colorprofile": return rectColorProfile
        case "rating": return rectRating
        }
        return rectDummy
    }

    Component {
        id: rectNoImages
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: qsTranslate("statusinfo", "Click anywhere to open a file")
            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectCounter
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: (LMCFileFolderModel.currentIndexNoDelay + 1) + "/" + LMCFileFolderModel.countMainView
            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectFilename
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            textFormat: Text.PlainText
            text: LMCScriptsFilesPaths.getFilename(LMCFileFolderModel.currentFileNoDelay)
            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectFilepath
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            textFormat: Text.PlainText
            text: (LMCFileFolderModel.isARC || LMCFileFolderModel.isPDF)
                  ? LMS.containerPath(LMCFileFolderModel.currentFileNoDelay, LMCScriptsFilesPaths.getFullArchivePath)
                  : LMCFileFolderModel.currentFileNoDelay
            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectResolution
        Row {
            spacing: 2
            LMText {
                font.pointSize: LMCSettings.interfaceStatusInfoFontSize
                text: statusinfo_top.showsCurrentPicture ? LMCConstants.currentImageResolution.width : statusinfo_top.notYetKnown
                LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
            }
            LMText {
                visible: statusinfo_top.showsCurrentPicture
                font.pointSize: LMCSettings.interfaceStatusInfoFontSize
                opacity: 0.7
                text: "x"
                LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
            }
            LMText {
                visible: statusinfo_top.showsCurrentPicture
                font.pointSize: LMCSettings.interfaceStatusInfoFontSize
                text: LMCConstants.currentImageResolution.height
                LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
            }
        }
    }

    Component {
        id: rectZoom
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: statusinfo_top.showsCurrentPicture
                  ? LMS.zoomPercent(LMCConstants.currentImageScale, LMCConstants.devicePixelRatio,
                                    LMCConstants.showingPhotoSphere) + "%"
                  : statusinfo_top.notYetKnown
            LMStatusInfoMouseAreaModern {
                drag.target: statusinfo_top
                cursorShape: Qt.PointingHandCursor
                onClicked: LMCNotify.loaderShow("EnterZoom")
            }
        }
    }

    Component {
        id: rectRotation
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: statusinfo_top.showsCurrentPicture ? LMS.rotationDegrees(LMCConstants.currentImageRotation) + "°"
                                                     : statusinfo_top.notYetKnown
            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectFilesize
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: LMCScriptsFilesPaths.getFileSizeHumanReadable(LMCFileFolderModel.currentFileNoDelay)
            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectColorProfile
        LMText {
            id: csptxt
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            textFormat: Text.PlainText

            function lookup() {
                const cache = LMCConstants.colorProfileCache
                const key = LMCFileFolderModel.currentFileNoDelay
                if (cache[key] !== undefined) {
                    text = cache[key]
                    opacity = 1
                } else {
                    text = "---"
                    opacity = 0.5
                }
            }

            Component.onCompleted: lookup()

            Timer {
                id: loadVideoColorInfo
                interval: 1
                onTriggered: {
                    const v = LMCScriptsColorProfiles.detectVideoColorProfile(LMCFileFolderModel.currentFileNoDelay)
                    csptxt.opacity = 1
                    csptxt.text = v !== "" ? v : qsTranslate("statusinfo", "unknown color profile")
                }
            }

            Connections {
                target: LMCConstants
                function onColorProfileCacheChanged() {
                    csptxt.lookup()
                }
            }

            Connections {
                target: LMCFileFolderModel
                function onCurrentFileChanged() {
                    const p = LMCFileFolderModel.currentFileNoDelay
                    if (LMCScriptsImages.isMpvVideo(p) || LMCScriptsImages.isQtVideo(p)) {
                        csptxt.opacity = 0.5
                        loadVideoColorInfo.restart()
                    } else if (LMCScriptsImages.isItAnimated(p)) {
                        csptxt.opacity = 1
                        csptxt.text = "sRGB"
                    } else {
                        csptxt.lookup()
                    }
                }
            }

            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectRating
        Item {
            id: starrect
            property int currentRating: 0
            readonly property bool pending: setNewStarRating.running
            width: starrow.width
            height: starrow.height

            Timer {
                id: setNewStarRating
                interval: 500
                running: true
                onTriggered: {
                    if (LMCConstants.currentStarRating > -1)
                        starrect.currentRating = LMCConstants.currentStarRating
                }
            }

            Connections {
                target: LMCFileFolderModel
                function onCurrentFileNoDelayChanged() {
                    setNewStarRating.restart()
                }
            }
            Connections {
                target: LMCConstants
                function onCurrentStarRatingChanged() {
                    setNewStarRating.restart()
                }
            }

            Row {
                id: starrow
                Repeater {
                    model: 5
                    Image {
                        required property int index
                        width: 20
                        height: 20
                        sourceSize: Qt.size(20, 20)
                        source: "image://svg/:/" + LMCLook.iconShade + "/"
                                + (index < starrect.currentRating ? "star.svg" : "star_empty.svg")
                    }
                }
            }

            LMStatusInfoMouseAreaModern { drag.target: statusinfo_top }
        }
    }

    Component {
        id: rectDummy
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: "[???]"
        }
    }

    // ---- the context menu

    Loader {
        id: menuloader
        asynchronous: true
        sourceComponent: Component {
            LMMenu {
                id: menu

                Component.onCompleted: statusinfo_top.menuItem = menu

                // the entries take the settings' values on every opening without writing them
                property bool refreshing: false

                onAboutToShow: {
                    refreshing = true
                    showentry.checked = LMCSettings.interfaceStatusInfoShow
                    managentry.checked = LMCSettings.interfaceStatusInfoManageWindow
                    refreshRadios()
                    refreshing = false
                    LMCConstants.addToWhichContextMenusOpen("statusinfo")
                }
                onAboutToHide: recordAsClosed.restart()

                Timer {
                    id: recordAsClosed
                    interval: 200
                    onTriggered: {
                        if (!menu.visible)
                            LMCConstants.removeFromWhichContextMenusOpen("statusinfo")
                    }
                }

                LMMenuItem {
                    text: "status info"
                    font.italic: true
                    enabled: false
                    moveToRightABit: true
                }
                LMMenuSeparator {}
                LMMenuItem {
                    id: showentry
                    objectName: "menushow"
                    checkable: true
                    text: qsTranslate("settingsmanager", "show")
                    onCheckedChanged: {
                        if (menu.refreshing)
                            return
                        LMCSettings.interfaceStatusInfoShow = checked
                        if (!checked)
                            menu.dismiss()
                    }
                }
                LMMenuItem {
                    id: managentry
                    checkable: true
                    text: qsTranslate("settingsmanager", "manage window")
                    onCheckedChanged: {
                        if (!menu.refreshing)
                            LMCSettings.interfaceStatusInfoManageWindow = checked
                    }
                }
                LMMenu {
                    title: qsTranslate("settingsmanager", "visibility")
                    LMMenuItem {
                        id: vis_always
                        checkable: true
                        checkableLikeRadioButton: true
                        text: qsTranslate("settingsmanager", "always")
                        onCheckedChanged: statusinfo_top.chooseMode(checked, false, false)
                    }
                    LMMenuItem {
                        id: vis_cursor
                        checkable: true
                        checkableLikeRadioButton: true
                        text: qsTranslate("settingsmanager", "cursor move")
                        onCheckedChanged: statusinfo_top.chooseMode(checked, true, false)
                    }
                    LMMenuItem {
                        id: vis_top
                        checkable: true
                        checkableLikeRadioButton: true
                        text: qsTranslate("settingsmanager", "cursor near top edge")
                        onCheckedChanged: statusinfo_top.chooseMode(checked, false, true)
                    }
                }
                LMMenu {
                    //: The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along
                    title: qsTranslate("settingsmanager", "position")
                    LMMenuItem {
                        text: qsTranslate("settingsmanager", "top left")
                        onTriggered: statusinfo_top.choosePosition("left")
                    }
                    LMMenuItem {
                        text: qsTranslate("settingsmanager", "top center")
                        onTriggered: statusinfo_top.choosePosition("center")
                    }
                    LMMenuItem {
                        text: qsTranslate("settingsmanager", "top right")
                        onTriggered: statusinfo_top.choosePosition("right")
                    }
                }
                LMMenuSeparator {}
                LMMenuItem {
                    text: qsTranslate("settingsmanager", "Manage in settings manager")
                    iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
                    onTriggered: LMCNotify.openSettingsManagerAt(0, "stin")
                }

                function refreshRadios() {
                    const was = refreshing
                    refreshing = true
                    const ah = LMCSettings.interfaceStatusInfoAutoHide
                    const te = LMCSettings.interfaceStatusInfoAutoHideTopEdge
                    vis_always.checked = !ah && !te
                    vis_cursor.checked = ah && !te
                    vis_top.checked = te
                    refreshing = was
                }
            }
        }
    }

    // a radio entry acts only when it becomes ticked
    function chooseMode(checked, autohide, topedge) {
        if (!checked || !menuItem || menuItem.refreshing)
            return
        LMCSettings.interfaceStatusInfoAutoHide = autohide
        LMCSettings.interfaceStatusInfoAutoHideTopEdge = topedge
        menuItem.refreshRadios()
    }

    // the empty value first, so that choosing the current position still resets
    function choosePosition(pos) {
        LMCSettings.interfaceStatusInfoPosition = ""
        LMCSettings.interfaceStatusInfoPosition = pos
    }
}
