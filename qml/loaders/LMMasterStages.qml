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

    // The ids of the enabled extensions, in the order of their loaders. Empty
    // until the extension handler lands (LMCExtensionsHandler.getExtensions()).
    property var extensionIds: []

    // Stage 1 joins the tray icon, thumbnail bar, context menu and, in the
    // modern variant, main menu, metadata panel, touch areas and window handles
    // here as their elements land; one loader per extension with the handler.

    LMLoaderToolTipDisplay {
        active: masteritem.readyToContinueLoading
    }

    LMLoaderTrayIcon {
    }

    LMLoaderThumbnails {
        active: masteritem.readyToContinueLoading
    }

    LMLoaderContextMenu {
        active: masteritem.readyToContinueLoading
    }

    LMLoaderMainMenu {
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
        for (const id of extensionIds) {
            if (LMCSettings.generalExtensionsEnabled.indexOf(id) !== -1
                    && LMCSettings.generalExtensionsFloatingSetup.indexOf(id) !== -1)
                LMCNotify.loaderSetupExtension(id)
        }
    }

    function doShowExtension(ele) {
        console.debug("args: ele =", ele)
        if (extensionIds.indexOf(ele) === -1) {
            console.warn("Unknown extension requested:", ele)
            return
        }
        // the extension's loader is activated and asked to show with the handler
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
