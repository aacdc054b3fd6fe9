import QtQuick
import QtQuick.Window
import Lumento

// The one application window: shows the start-up image as early as possible, builds
// the rest of the interface behind it and answers the window commands of the
// program's other instances. A plain window, not a Qt Quick Controls one: its first
// frame then waits for no control module or style; the parts made of controls come
// after it, by file name.
Window {
    id: toplevel

    readonly property bool isModern: LMCSettings.generalInterfaceVariant === "modern"
    readonly property bool isIntegrated: !isModern
    readonly property bool isFullscreen: visibility === Window.FullScreen
    property string titleOverride: ""

    // Without a tray a window hidden there could not be brought back by the user.
    property bool trayAvailable: LMCScriptsOther.isSystemTrayAvailable()
    // A hide asked for by a command can be undone by another command (--show).
    property bool _hideRequested: false
    property bool _startingUp: true
    // Full screen as the window mode asks for it. On the way in the window manager
    // reports passing states (windowed between two full-screen reports): while full
    // screen is wanted they are not the state to go back to.
    property bool _fullScreenWanted: false
    // where a windowed window stood when it went full screen; empty: it was not windowed
    property rect _windowedBeforeFullScreen: Qt.rect(0, 0, 0, 0)

    minimumWidth: 300
    minimumHeight: 200
    width: 800
    height: 600

    color: isModern ? "transparent" : palette.base

    flags: {
        if (isIntegrated)
            return Qt.Window
        const onTop = LMCSettings.interfaceKeepWindowOnTop
        if (LMCSettings.interfaceWindowDecoration)
            return onTop ? (Qt.Window | Qt.WindowStaysOnTopHint | Qt.WindowTitleHint | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint)
                         : Qt.Window
        return onTop ? (Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Window | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint)
                     : (Qt.FramelessWindowHint | Qt.Window | Qt.WindowMinMaxButtonsHint)
    }

    title: titleOverride !== ""
           ? titleOverride + " | Lumento"
           : (LMCFileFolderModel.currentFile !== ""
              ? LMCScriptsFilesPaths.getFilename(LMCFileFolderModel.currentFile) + " | Lumento"
              : "Lumento")

    // The area the interface is laid out in follows the window's own size, whenever and
    // however often it changes, less the integrated menu bar and footer while shown.
    Binding {
        target: LMCConstants
        property: "availableWidth"
        value: toplevel.width - ((toplevel.isIntegrated && LMCSettings.metadataSideBar) ? LMCSettings.metadataSideBarWidth : 0)
    }
    Binding {
        target: LMCConstants
        property: "availableHeight"
        value: toplevel.height - (integratedMenuBar.visible ? integratedMenuBar.height : 0)
               - (integratedFooter.visible ? integratedFooter.height : 0)
    }

    // The size the window has now, for the rule that moves pop-ups into windows of
    // their own while it is too small for them: the stored geometry is the windowed
    // size to go back to, not that of a maximized or full-screen window.
    Binding {
        target: LMCWindowGeometry
        property: "mainWindowCurrentSize"
        value: toplevel._sizeForSmallWindowRule
    }

    // A window shown maximized or full screen has that state at once but keeps its
    // windowed size until the window manager has resized it. Judged by that size, a
    // pop-up opened at start-up would flash in a window of its own, which takes the
    // keyboard from the main window; the screen's size stands in until then.
    property size _windowedSize: Qt.size(0, 0)
    Binding {
        target: toplevel
        property: "_windowedSize"
        when: toplevel.visibility === Window.Windowed || toplevel.visibility === Window.Hidden
        value: Qt.size(toplevel.width, toplevel.height)
        restoreMode: Binding.RestoreNone
    }
    readonly property size _sizeForSmallWindowRule: {
        const full = toplevel.visibility === Window.FullScreen
        const resizePending = toplevel.screen !== null && (full || toplevel.visibility === Window.Maximized)
                              && toplevel.width === _windowedSize.width && toplevel.height === _windowedSize.height
        const area = resizePending ? LMCWindowGeometry.screenArea(toplevel, full) : Qt.size(0, 0)
        return area.width > 0 ? area : Qt.size(toplevel.width, toplevel.height)
    }

    onWidthChanged: {
        LMCConstants.mainWindowBeingResized = true
        resetResizing.restart()
        storeWindowGeometry.restart()
    }
    onHeightChanged: {
        LMCConstants.mainWindowBeingResized = true
        resetResizing.restart()
        storeWindowGeometry.restart()
    }
    onXChanged: storeWindowGeometry.restart()
    onYChanged: storeWindowGeometry.restart()

    onVisibilityChanged: (visibility) => {
        storeWindowGeometry.restart()
        if (!_fullScreenWanted) {
            if (visibility === Window.Maximized)
                LMCConstants.windowMaxAndNotWindowed = true
            else if (visibility === Window.Windowed)
                LMCConstants.windowMaxAndNotWindowed = false
        }
        LMCConstants.windowFullScreen = visibility === Window.FullScreen
        LMCConstants.windowState = visibility
    }

    onScreenChanged: {
        if (screen)
            LMCConstants.currentScreenModelName = screen.name
    }

    function setXYWidthHeight(geo) {
        x = geo.x
        y = geo.y
        width = geo.width
        height = geo.height
    }

    function restore() {
        visible = true
        if (visibility === Window.Minimized)
            visibility = LMCConstants.windowMaxAndNotWindowed ? Window.Maximized : Window.Windowed
        raise()
        requestActivate()
    }

    function enterFullScreen() {
        if (!_fullScreenWanted) {
            _fullScreenWanted = true
            _windowedBeforeFullScreen = visibility === Window.Windowed ? Qt.rect(x, y, width, height) : Qt.rect(0, 0, 0, 0)
        }
        visibility = Window.FullScreen
    }

    // back to the state before full screen: maximized stays maximized, a windowed
    // window gets its size and place back
    function leaveFullScreen() {
        const windowed = _windowedBeforeFullScreen
        _fullScreenWanted = false
        _windowedBeforeFullScreen = Qt.rect(0, 0, 0, 0)
        if (LMCConstants.windowMaxAndNotWindowed) {
            visibility = Window.Maximized
        } else {
            visibility = Window.Windowed
            if (windowed.width > 0 && windowed.height > 0)
                setXYWidthHeight(windowed)
        }
    }

    function raiseAndFocus() {
        raise()
        requestActivate()
    }

    function hideToTray() {
        _hideRequested = true
        LMCSettings.interfaceTrayIcon = 1
        close()
    }

    function handleBeforeClosing() {
        LMCFileFolderModel.advancedSortMainViewCANCEL()
        if (LMCFileFolderModel.currentIndex >= 0 && LMCSettings.interfaceRememberLastImage)
            LMCScriptsConfig.setLastLoadedImage(LMCFileFolderModel.currentFile)
        else
            LMCScriptsConfig.deleteLastLoadedImage()
        LMCScriptsFilesPaths.cleanupTemporaryFiles()
        LMCScriptsOther.deleteScreenshots()
    }

    function quitLumento() {
        handleBeforeClosing()
        Qt.quit()
    }

    // The slideshow changes settings for its run and restores them when it ends;
    // quitting in the middle would keep its values as the user's.
    function quitFromCommand() {
        if (LMCConstants.slideshowRunning)
            LMCNotify.slideshowHideHandler()
        quitLumento()
    }

    // Hidden to the tray only where it can be brought back from.
    function closeHidesToTray() {
        return LMCSettings.interfaceTrayIcon === 1 && (trayAvailable || _hideRequested)
    }

    onClosing: (close) => {
        LMCConstants.lumentoShuttingDown = true
        if (LMCConstants.slideshowRunning)
            LMCNotify.slideshowHideHandler()
        const toTray = closeHidesToTray()
        _hideRequested = false
        if (toTray) {
            close.accepted = false
            toplevel.visibility = Window.Hidden
            if (LMCSettings.interfaceTrayIconHideReset)
                LMCNotify.resetSessionData()
            LMCConstants.lumentoShuttingDown = false
            return
        }
        LMCNotify.lumentoShuttingDown()
        close.accepted = true
        quitLumento()
    }

    // A path given at start, passed by another instance or remembered from the last run.
    function handleStartupPath() {
        const path = LMCConstants.startupFilePath
        console.debug("args: path =", path)
        LMCFileFolderModel.fileInFolderMainView = path
        LMCNotify.loaderPassOn("forceCloseEverything", [])
        if (LMCFileFolderModel.folderFileDialog !== "")
            LMCFileFolderModel.folderFileDialog = LMCConstants.startupFileIsFolder ? path : LMCScriptsFilesPaths.getDir(path)
        // a start in the tray stays there, even with the last image reopened
        if (!(_startingUp && LMCConstants.startupStartInTray))
            restore()
    }

    function startInTray() {
        LMCSettings.interfaceTrayIcon = 1
        visible = false
    }

    Component.onCompleted: {
        LMGlobalItems.rootWindow = toplevel
        // A language given on the command line is stored with the other settings later,
        // once the interface stands; its texts are in that language from the start.
        const update = LMCConstants.startupHaveSettingUpdate
        LMCScriptsLocalization.updateTranslation(update.length === 2 && update[0] === "interfaceLanguage"
                                                 ? update[1] : LMCSettings.interfaceLanguage)

        const inTray = LMCConstants.startupStartInTray
        const fadeIn = LMCScriptsConfig.amIOnWindows() && !inTray && isModern
        if (fadeIn)
            opacity = 0

        const windowed = LMCSettings.interfaceWindowMode || isIntegrated
        // the stored place and size first: the image view lays itself out in them
        if (windowed && LMCSettings.interfaceSaveWindowGeometry)
            setXYWidthHeight(LMCWindowGeometry.mainWindowGeometry)
        if (screen)
            LMCConstants.currentScreenModelName = screen.name

        if (LMCConstants.startupFilePath !== "") {
            if (LMCConstants.startupFileIsFolder)
                LMCFileFolderModel.fileInFolderMainView = LMCConstants.startupFilePath
        } else if (LMCSettings.interfaceRememberLastImage) {
            const last = LMCScriptsConfig.getLastLoadedImage()
            // the change runs the start-up path handler at once
            LMCConstants.startupFileIsFolder = last !== "" && LMCScriptsFilesPaths.isFolder(last)
            LMCConstants.startupFilePath = last
        }

        // After the start-up path, so that the image view finds it, and before the
        // window shows: the picture decoded ahead then reaches the view before the
        // window's first frame, which would otherwise often go out without it.
        imageloader.active = true

        // showing makes the window's own use of the driver
        if (!inTray)
            LMCScriptsOther.awaitGraphicsDriver()

        if (windowed) {
            if (LMCSettings.interfaceSaveWindowGeometry) {
                if (inTray)
                    startInTray()
                else if (LMCWindowGeometry.mainWindowMaximized)
                    showMaximized()
                else
                    showNormal()
            } else if (inTray) {
                startInTray()
            } else {
                showMaximized()
            }
        } else {
            _fullScreenWanted = true
            if (inTray)
                startInTray()
            else
                showFullScreen()
        }

        // Without an image to show first, or hidden in the tray, the hub is not put off.
        if (LMCConstants.startupFilePath === "" || !visible)
            LMGlobalItems.loaderHubWanted = true

        LMCNotify.reprocessStartupMessage()

        if (fadeIn)
            showOpacity.start()

        if (LMCConstants.startupFilePath === "") {
            LMGlobalItems.backgroundsWanted = true
            masteritemattop.active = true
        } else {
            loadAppInBackgroundTimer.start()
        }

        setVersion.start()
        _startingUp = false
    }

    NumberAnimation {
        id: showOpacity
        target: toplevel
        property: "opacity"
        from: 0
        to: 1
        duration: 100
    }

    Timer {
        id: resetResizing
        interval: 500
        onTriggered: LMCConstants.mainWindowBeingResized = false
    }

    Timer {
        id: storeWindowGeometry
        interval: 200
        onTriggered: {
            // a windowed state on the way into full screen is not the user's
            if (LMCConstants.lumentoShuttingDown || toplevel._fullScreenWanted)
                return
            if (toplevel.visibility === Window.Windowed) {
                LMCWindowGeometry.mainWindowGeometry = Qt.rect(toplevel.x, toplevel.y, toplevel.width, toplevel.height)
                LMCWindowGeometry.mainWindowMaximized = false
            } else if (toplevel.visibility === Window.Maximized) {
                // the windowed geometry stays for the way back
                LMCWindowGeometry.mainWindowMaximized = true
            }
        }
    }

    Timer {
        id: setVersion
        interval: 1
        onTriggered: LMCSettings.generalVersion = LMCScriptsConfig.getVersion()
    }

    Timer {
        id: loadAppInBackgroundTimer
        interval: 100
        onTriggered: {
            // the master item's stages ask the hub; a window without frames makes it here
            if (!toplevel.visible)
                LMGlobalItems.loaderHubWanted = true
            LMGlobalItems.backgroundsWanted = true
            toplevel._restWanted = true
        }
    }

    // The master item and the pop-up hub wait for the start-up picture, at most a
    // second: a large one still decodes after the first frame, and building them then
    // takes the processors from its decode.
    property bool _restWanted: false
    readonly property bool _pictureIn: LMCConstants.imageInitiallyLoaded || restFallback.ended
    Timer {
        id: restFallback
        property bool ended: false
        interval: 1000
        running: (toplevel._restWanted || LMCScriptsImages.firstFrameShown) && !toplevel._pictureIn
        onTriggered: ended = true
    }
    Binding {
        target: masteritemattop
        property: "active"
        value: true
        when: toplevel._restWanted && toplevel._pictureIn
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: LMGlobalItems
        property: "loaderHubWanted"
        value: true
        when: LMCScriptsImages.firstFrameShown && toplevel._pictureIn
        restoreMode: Binding.RestoreNone
    }

    Connections {
        target: LMCScriptsImages
        function onFirstFrameShownChanged() {
            LMGlobalItems.backgroundsWanted = true
        }
    }

    // Requests that come before the hub is made make it and are handed to it; made
    // within the request, it does not hear the request itself. The hub registers itself
    // before it takes the notifications held for it, which it then hears alone.
    Connections {
        target: LMCNotify
        enabled: LMGlobalItems.loaderHub === null
        function toHub(request) {
            const hub = LMGlobalItems.requireLoaderHub()
            if (hub !== null)
                request(hub)
        }
        function onLoaderShow(ele) { toHub(hub => hub.show(ele)) }
        function onOpenSettingsManagerAt(categoryIndex, subcategory) { toHub(hub => hub.showSettingsManagerAt(categoryIndex, subcategory)) }
        function onShowSettingsForExtension(id) { toHub(hub => hub.showSettingsManagerForExtension(id)) }
        function onShowNotificationMessage(title, msg) { toHub(hub => hub.showNotification(title, msg)) }
    }

    LMCWindowDragger {
        id: windowdragger
        window: toplevel
    }

    Timer {
        id: setStateTimer
        interval: 100
        property int newstate: Window.Windowed
        onTriggered: {
            // a state asked for by name ends what full screen held on to
            if (newstate === Window.Windowed || newstate === Window.Maximized)
                toplevel._fullScreenWanted = false
            toplevel.visibility = newstate
        }
    }

    Connections {
        target: LMCNotify

        function onCmdOpen() {
            console.debug("")
            LMCNotify.loaderShow("FileDialog")
        }
        function onCmdShow() {
            console.debug("")
            if (toplevel.visible)
                toplevel.raiseAndFocus()
            else
                toplevel.restore()
        }
        function onCmdHide() {
            console.debug("")
            toplevel.hideToTray()
        }
        function onCmdQuit() {
            console.debug("")
            toplevel.quitFromCommand()
        }
        function onCmdToggle() {
            console.debug("")
            if (toplevel.visible)
                toplevel.hideToTray()
            else
                toplevel.restore()
        }
        function onCmdTray(enabled) {
            console.debug("args: enabled =", enabled)
            if (enabled) {
                if (LMCSettings.interfaceTrayIcon === 0)
                    LMCSettings.interfaceTrayIcon = 2
            } else {
                LMCSettings.interfaceTrayIcon = 0
                if (!toplevel.visible)
                    toplevel.restore()
            }
        }
        function onSetWindowState(state) {
            setStateTimer.newstate = state
            setStateTimer.restart()
        }
        function onWindowRaiseAndFocus() {
            toplevel.raiseAndFocus()
        }
        function onWindowClose() {
            toplevel.close()
        }
        function onWindowTitleOverride(title) {
            toplevel.titleOverride = title
        }
        // The windowing system takes over once the pointer is dragged; without a
        // window manager that takes it the window follows the pointer itself.
        function onWindowStartSystemMove() {
            windowdragger.startMove()
        }
        function onWindowStartSystemResize(edge) {
            windowdragger.startResize(edge)
        }
        function onLumentoQuit() {
            toplevel.quitFromCommand()
        }
        function onResetActiveFocus() {
            fullscreenitem.forceActiveFocus()
        }
    }

    Connections {
        target: LMCSettings
        function onInterfaceWindowModeChanged() {
            if (!LMCSettings.interfaceWindowMode)
                toplevel.enterFullScreen()
            else
                toplevel.leaveFullScreen()
        }
    }

    Connections {
        target: LMCConstants
        function onStartupFilePathChanged() {
            toplevel.handleStartupPath()
        }
    }

    // Made in the integrated variant only, by file name: named as types they would be
    // compiled with the window in the modern variant too, which never shows them. Above
    // and below the content area, where an application window of Qt Quick Controls
    // would place its menu bar and footer.
    Loader {
        id: integratedMenuBar
        z: 1
        width: toplevel.width
        active: toplevel.isIntegrated
        visible: active && !toplevel.isFullscreen
        source: Qt.resolvedUrl("other/integrated/LMMenuBarIntegrated.qml")
    }
    Loader {
        id: integratedFooter
        z: 1
        y: toplevel.height - height
        width: toplevel.width
        active: toplevel.isIntegrated
        visible: active && LMCSettings.interfaceStatusInfoShow && !toplevel.isFullscreen
        source: Qt.resolvedUrl("other/integrated/LMFooterIntegrated.qml")
    }

    // everything else of the window, between the menu bar and the footer
    Item {
        id: contentArea
        objectName: "contentArea"
        y: integratedMenuBar.visible ? integratedMenuBar.height : 0
        width: toplevel.width
        height: toplevel.height - y - (integratedFooter.visible ? integratedFooter.height : 0)

        // the divider lines of the integrated content area
        Rectangle {
            visible: toplevel.isIntegrated
            width: parent.width
            height: 1
            color: palette.disabled.text
            opacity: 0.5
        }
        Rectangle {
            visible: toplevel.isIntegrated
            y: parent.height - 1
            width: parent.width
            height: 1
            color: palette.disabled.text
            opacity: 0.5
        }

        // Mouse positions travel through LMCNotify in the frame of this item.
        Item {
            id: fullscreenitem
            anchors.fill: parent
            Component.onCompleted: LMGlobalItems.toplevelItem = fullscreenitem
        }

        // beneath the image view: the modern background, then the start screen
        LMLoaderMainWindowBackgroundModern {
            id: backgroundloader
        }

        LMLoaderBackgroundMessage {
            id: backgroundmessageloader
        }

        LMLoaderImage {
            id: imageloader
        }

        // the integrated metadata side bar, above the image view, at one edge
        LMLoaderSideBarIntegrated {
            whichside: "left"
            x: 0
        }
        LMLoaderSideBarIntegrated {
            whichside: "right"
            x: toplevel.width - width
        }

        LMLoaderShortcuts {
            id: shortcuts
        }

        LMMasterItem {
            id: masteritemattop
            z: 2
        }

        // The metadata panel reads the shown file at its creation; the location cache
        // exists from the start to take the GPS position that every read announces.
        QtObject {
            id: metadataAtStart
            readonly property var metadata: LMCMetaData
            readonly property var locationCache: LMCLocation
        }

        LMLoaderLoader {
            id: masterloader
            onShowExtension: (ele) => masteritemattop.showExtension(ele)
        }

        // made only where shown: a text's fonts are not needed for the first image
        Loader {
            z: 9999
            active: toplevel.isModern && LMCScriptsConfig.isBetaVersion()
            x: fullscreenitem.width - width - 5
            y: fullscreenitem.height - height - 5
            sourceComponent: Component {
                LMText {
                    opacity: 0.5
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("other", "This is a beta release and is intended for testing only.")
                }
            }
        }
    }
}
