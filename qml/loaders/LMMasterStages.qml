import QtQuick
import Lumento

// The stages of the interface that the first image does not need, loaded by the
// master item by its file name: nothing of it (thumbnails, menus, panels and the
// Controls they are made of) is compiled before the first image is on screen.
Item {
    id: masteritem

    readonly property bool isModern: LMCSettings.generalInterfaceVariant === "modern"

    property bool readyToContinueLoading: false
    property int finishSetupCalled: 0

    // The ids of the enabled extensions, in the order of their loaders; taken anew
    // whenever the handler's counts change.
    property var extensionIds: LMCExtensionsHandler.getExtensions()

    // Stage 1 joins the tray icon, thumbnail bar, context menu and, in the
    // modern variant, main menu, metadata panel, touch areas and window handles
    // here as their elements land; one loader per enabled extension.

    LMLoaderToolTipDisplay {
        active: masteritem.readyToContinueLoading
    }

    LMLoaderTrayIcon {
    }

    // a floating extension's frame lies above the status info; a modal one's loader is
    // raised above everything else here
    Repeater {
        id: loader_extensions
        model: LMCExtensionsHandler.numExtensionsEnabled
        LMLoaderExtension {
            z: 2
        }
    }

    LMLoaderThumbnails {
        active: masteritem.readyToContinueLoading
    }

    LMLoaderContextMenu {
        active: masteritem.readyToContinueLoading
    }

    LMLoaderMainMenu {
        z: 2
        active: masteritem.isModern && masteritem.readyToContinueLoading
    }

    LMLoaderMetaData {
        active: masteritem.isModern && masteritem.readyToContinueLoading
    }

    LMLoaderMasterTouchAreas {
        active: masteritem.isModern && masteritem.readyToContinueLoading
    }

    LMLoaderWindowHandles {
        active: masteritem.isModern && masteritem.readyToContinueLoading
                && LMCSettings.interfaceWindowMode && !LMCSettings.interfaceWindowDecoration
    }

    // Above the move strip and the touch strips, which it takes the pointer from where
    // it lies, and beneath the main menu and the extensions' panels, which it would
    // cover at the top right.
    LMLoaderStatusInfo {
        z: 1
    }

    function finishSetup() {
        if (finishSetupCalled === 0)
            finishSetup_part1()
        if (finishSetupCalled === 1)
            finishSetup_part2()
    }

    function finishSetup_part1() {
        console.debug("stage 1: thumbnails, menus, panels, tool tips")
        finishSetupCalled = 1
        readyToContinueLoading = true
    }

    function finishSetup_part2() {
        console.debug("stage 2: extensions and command-line settings")
        finishSetupCalled = 2
        LMCExtensionsHandler.setup()
        LMCExtensionMethods.setup()
        LMCExtensionProperties.setup()
        waitForExtLoaderToBeReady.restart()
        applySettingUpdate()
    }

    // the setting given on the command line, of this start or, later, of another one
    function applySettingUpdate() {
        if (LMCConstants.startupHaveSettingUpdate.length !== 2)
            return
        const changed = LMCSettings.updateFromCommandLine()
        if (changed.indexOf("interfaceLanguage") !== -1)
            LMCScriptsLocalization.updateTranslation(LMCSettings.interfaceLanguage)
    }

    // the floating extensions that were showing at the end of the last run
    function setupFloatingExtensions() {
        console.debug("stage 2: floating extensions")
        const enabled = LMCSettings.generalExtensionsEnabled
        for (const id of extensionIds) {
            // a system extension may be enabled by its folder name
            if ((enabled.indexOf(id) !== -1 || enabled.indexOf(LMCExtensionsHandler.getExtensionNameId(id)) !== -1)
                    && LMCSettings.generalExtensionsFloatingSetup.indexOf(id) !== -1)
                LMCNotify.loaderSetupExtension(id)
        }
    }

    // The loader of an extension, active from now on; null for an id without one.
    function activateExtension(ele) {
        const ldr = loader_extensions.itemAt(LMCExtensionsHandler.getExtensions().indexOf(ele))
        if (ldr === null)
            return null
        ldr.active = true
        if (LMCExtensionsHandler.getExtensionModal(ele))
            ldr.z = 888
        return ldr
    }

    function doShowExtension(ele) {
        console.debug("args: ele =", ele)
        if (LMCExtensionsHandler.getExtensions().indexOf(ele) === -1) {
            console.warn("Unknown extension requested:", ele)
            return
        }
        if (LMCExtensionsHandler.getExtensionModal(ele) && LMCConstants.isModalOpen)
            return
        const ldr = activateExtension(ele)
        if (ldr === null) {
            console.warn("Unknown extension requested:", ele)
            return
        }
        if (ldr.item !== null) {
            LMCNotify.loaderPassOn("show", [ele])
            return
        }
        const free = showExtensionWhenReady.args.length === 0 ? showExtensionWhenReady
                   : showExtensionWhenReady2.args.length === 0 ? showExtensionWhenReady2 : null
        if (free === null) {
            console.error("Unable to set up extension, too few timers available.")
            return
        }
        free.theloader = ldr
        free.args = [ele]
        free.restart()
    }

    // Two slots for requests whose extension loader has no container yet; an empty
    // args marks a free one.
    Timer {
        id: showExtensionWhenReady
        property Loader theloader: null
        property var args: []
        interval: 10
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (theloader === null || theloader.status !== Loader.Ready)
                return
            stop()
            const a = args
            args = []
            LMCNotify.loaderPassOn("show", a)
        }
    }
    Timer {
        id: showExtensionWhenReady2
        property Loader theloader: null
        property var args: []
        interval: 10
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (theloader === null || theloader.status !== Loader.Ready)
                return
            stop()
            const a = args
            args = []
            LMCNotify.loaderPassOn("show", a)
        }
    }

    Timer {
        id: checkForFileFinished
        interval: 200
        property int numRun: 0
        onTriggered: {
            if (numRun > 9) {
                masteritem.finishSetup()
            } else if (!LMCConstants.imageInitiallyLoaded) {
                if (masteritem.finishSetupCalled === 0)
                    masteritem.finishSetup_part1()
                numRun += 1
                restart()
            } else {
                masteritem.finishSetup()
            }
        }
    }

    Connections {
        target: LMCExtensionsHandler
        function onNumExtensionsEnabledChanged() {
            masteritem.extensionIds = LMCExtensionsHandler.getExtensions()
            // a scan that ends after the 200 ms of stage 2 sets them up here
            if (masteritem.finishSetupCalled >= 2 && !waitForExtLoaderToBeReady.running)
                Qt.callLater(masteritem.setupFloatingExtensions)
        }
        function onNumExtensionsAllChanged() {
            masteritem.extensionIds = LMCExtensionsHandler.getExtensions()
        }
    }

    Timer {
        id: waitForExtLoaderToBeReady
        interval: 200
        onTriggered: masteritem.setupFloatingExtensions()
    }

    Connections {
        target: LMCConstants
        enabled: LMCConstants.startupFilePath !== ""
        // A small image may be shown before the check counts as running.
        function onImageInitiallyLoadedChanged() {
            if (!LMCConstants.imageInitiallyLoaded || masteritem.finishSetupCalled >= 2)
                return
            checkForFileFinished.stop()
            if (masteritem.finishSetupCalled === 0)
                masteritem.finishSetup()
            else
                masteritem.finishSetup_part2()
        }
    }

    // Before stage 2 the update waits for it; stage 2 applies the latest one.
    Connections {
        target: LMCConstants
        enabled: masteritem.finishSetupCalled >= 2
        function onStartupHaveSettingUpdateChanged() {
            masteritem.applySettingUpdate()
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderShowExtension(ele) {
            masteritem.doShowExtension(ele)
        }
        function onLoaderSetupExtension(ele) {
            masteritem.activateExtension(ele)
        }
    }

    Component.onCompleted: {
        const path = LMCConstants.startupFilePath
        if (path !== "") {
            // a folder went to the model through the window already
            if (!LMCConstants.startupFileIsFolder)
                LMCFileFolderModel.fileInFolderMainView = path
            if (LMCConstants.imageInitiallyLoaded) {
                readyToContinueLoading = true
                finishSetup()
            } else {
                checkForFileFinished.restart()
            }
        } else {
            // only once the hub has a file dialog to offer: asking for a missing one warns
            const hub = LMGlobalItems.loaderHub
            if ((!LMCSettings.filedialogUseNativeFileDialog || LMCConstants.startupFileIsFolder)
                    && hub !== null && hub !== undefined && hub.knows("FileDialog"))
                LMCNotify.loaderShow("FileDialog")
            readyToContinueLoading = true
            finishSetup()
        }
    }
}
