import QtQuick
import Lumento

import "../LMShortcutsCombos.js" as Combos
import "../../image/LMImageKinds.js" as Kinds

// The internal commands by name. Almost all of them only hand over: a pop-up to the
// loader hub, a broadcast to the elements, a signal to the image view or its items,
// or one call or setting toggle on a back-end service. Services that are not part of
// the program yet are looked up at run time, so their commands start to work the day
// the service is there; until then they change nothing and say so where it matters.
QtObject {

    id: commands_top

    // where "__onlineHelp" leads
    property url onlineHelpUrl: "https://lumento.org/support"

    // Runs one command; false for a name that has no command.
    function run(cmd, mousePos, wheelDelta) {

        switch(cmd) {

        // pop-ups and panels
        case "__open": LMCNotify.loaderShow("FileDialog"); break
        case "__showMapExplorer": LMCNotify.loaderShow("MapExplorer"); break
        case "__settings": LMCNotify.loaderShow("SettingsManager"); break
        case "__about": LMCNotify.loaderShow("About"); break
        case "__slideshow": LMCNotify.loaderShow("SlideshowSetup"); break
        case "__slideshowQuick":
            notify(qsTranslate("slideshow", "Slideshow started."), "")
            LMCNotify.loaderShow("SlideshowHandler")
            LMCNotify.loaderShow("SlideshowControls")
            break
        case "__filterImages": LMCNotify.loaderShow("Filter"); break
        case "__tagFaces": LMCNotify.loaderPassOn("tagFaces", []); break
        case "__chromecast": LMCNotify.loaderShow("ChromecastManager"); break
        case "__logging": LMCNotify.loaderShow("Logging"); break
        case "__advancedSort":
            if(haveCurrentImage())
                LMCNotify.loaderShow("AdvancedSort")
            break
        case "__advancedSortQuick":
            if(haveCurrentImage()) {
                LMCConstants.advancedSortQuickStart = true
                LMCNotify.loaderShow("AdvancedSort")
            }
            break
        case "__find": LMCNotify.loaderShow("Find"); break
        case "__findNext": LMCFileFolderModel.loadNextMatchOfSearch(LMCConstants.searchText); break

        // elements that stay on screen
        case "__contextMenu":
            if(!LMCConstants.slideshowRunning)
                LMCScriptsShortcuts.sendShortcutShowGlobalContextMenuAt(Qt.point(-1, -1))
            break
        case "__contextMenuTouch":
            if(!LMCConstants.slideshowRunning)
                LMCScriptsShortcuts.sendShortcutShowGlobalContextMenuAt(mousePos)
            break
        case "__showMetaData":
        case "__keepMetaData": LMCNotify.loaderPassOn("toggle", ["MetaData"]); break
        case "__showMainMenu":
        case "__toggleMainMenu": LMCNotify.loaderPassOn("toggle", ["MainMenu"]); break
        case "__showThumbnails": LMCNotify.loaderPassOn("show", ["thumbnails"]); break

        // window and program
        case "__quit": LMCNotify.lumentoQuit(); break
        case "__close": LMCNotify.windowClose(); break
        case "__fullscreenToggle": LMCSettings.interfaceWindowMode = !LMCSettings.interfaceWindowMode; break

        // navigation
        case "__next": LMCScriptsShortcuts.sendShortcutShowNextImage(); break
        case "__prev": LMCScriptsShortcuts.sendShortcutShowPrevImage(); break
        case "__nextArcDoc": LMCScriptsShortcuts.sendShortcutShowNextArcDocImage(); break
        case "__prevArcDoc": LMCScriptsShortcuts.sendShortcutShowPrevArcDocImage(); break
        case "__goToFirst": LMCScriptsShortcuts.sendShortcutShowFirstImage(); break
        case "__goToLast": LMCScriptsShortcuts.sendShortcutShowLastImage(); break
        case "__loadRandom": LMCScriptsShortcuts.sendShortcutShowRandomImage(); break
        case "__viewerMode": enterViewerMode(); break
        case "__enterPhotoSphere":
            if(LMCScriptsConfig.isPhotoSphereSupportEnabled())
                LMCNotify.enterPhotoSphere()
            else
                notify(qsTranslate("unavailable", "Feature unavailable"),
                       qsTranslate("unavailable", "Photo spheres are not supported by this build of Lumento."))
            break
        case "__nextSiblingFile": showSibling(1, qsTranslate("navigation", "No next sibling found.")); break
        case "__prevSiblingFile": showSibling(-1, qsTranslate("navigation", "No previous sibling found.")); break

        // the shown image
        case "__zoomIn": LMCScriptsShortcuts.sendShortcutZoomIn(mousePos, wheelDelta); break
        case "__zoomOut": LMCScriptsShortcuts.sendShortcutZoomOut(mousePos, wheelDelta); break
        case "__zoomReset": LMCScriptsShortcuts.sendShortcutZoomReset(); break
        case "__zoomActual": LMCScriptsShortcuts.sendShortcutZoomActual(); break
        case "__zoomEnter": LMCNotify.loaderShow("EnterZoom"); break
        case "__rotateL": LMCScriptsShortcuts.sendShortcutRotateAntiClock(); break
        case "__rotateR": LMCScriptsShortcuts.sendShortcutRotateClock(); break
        case "__rotate0": LMCScriptsShortcuts.sendShortcutRotateReset(); break
        case "__flipH": LMCScriptsShortcuts.sendShortcutMirrorHorizontal(); break
        case "__flipV": LMCScriptsShortcuts.sendShortcutMirrorVertical(); break
        case "__flipReset": LMCScriptsShortcuts.sendShortcutMirrorReset(); break
        case "__fitInWindow": LMCSettings.imageviewFitInWindow = !LMCSettings.imageviewFitInWindow; break
        case "__playPauseAni": LMCNotify.playPauseAnimationVideo(); break
        case "__showFaceTags": LMCSettings.metadataFaceTagsEnabled = !LMCSettings.metadataFaceTagsEnabled; break
        case "__toggleAlwaysActualSize": LMCSettings.imageviewAlwaysActualSize = !LMCSettings.imageviewAlwaysActualSize; break
        case "__flickViewLeft": LMCNotify.currentViewFlick("left"); break
        case "__flickViewRight": LMCNotify.currentViewFlick("right"); break
        case "__flickViewUp": LMCNotify.currentViewFlick("up"); break
        case "__flickViewDown": LMCNotify.currentViewFlick("down"); break
        case "__moveViewLeft": LMCNotify.currentViewMove("left"); break
        case "__moveViewRight": LMCNotify.currentViewMove("right"); break
        case "__moveViewUp": LMCNotify.currentViewMove("up"); break
        case "__moveViewDown": LMCNotify.currentViewMove("down"); break
        case "__goToLeftEdge": LMCNotify.currentViewMove("leftedge"); break
        case "__goToRightEdge": LMCNotify.currentViewMove("rightedge"); break
        case "__goToTopEdge": LMCNotify.currentViewMove("topedge"); break
        case "__goToBottomEdge": LMCNotify.currentViewMove("bottomedge"); break
        case "__detectBarCodes": LMCNotify.currentImageDetectBarCodes(); break
        case "__videoJumpForwards": LMCNotify.currentVideoJump(5); break
        case "__videoJumpBackwards": LMCNotify.currentVideoJump(-5); break
        case "__setRating0":
        case "__setRating1":
        case "__setRating2":
        case "__setRating3":
        case "__setRating4":
        case "__setRating5": setRating(Combos.ratingOf(cmd)); break

        // file actions
        case "__rename": LMCNotify.loaderShow("FileRename"); break
        case "__delete": LMCNotify.loaderShow("FileDelete"); break
        case "__copy": LMCNotify.loaderShow("FileCopy"); break
        case "__move": LMCNotify.loaderShow("FileMove"); break
        case "__deletePermanent":
            removeCurrentFile("deletePermanent",
                              qsTranslate("filemanagement", "File successfully deleted"),
                              qsTranslate("filemanagement", "Could not delete file"))
            break
        case "__deleteTrash":
            removeCurrentFile("moveFileToTrash",
                              qsTranslate("filemanagement", "File successfully moved to trash"),
                              qsTranslate("filemanagement", "Could not move file to trash"))
            break
        case "__defaultFileManager":
            if(LMCFileFolderModel.countMainView > 0)
                LMCScriptsFilesPaths.openInDefaultFileManager(LMCFileFolderModel.currentFile)
            break
        case "__clipboard": copyToClipboard(); break
        case "__print":
            // printing arrives with the print options; until then there is nothing to call
            if(haveCurrentImage() && typeof LMCScriptsOther.printFile === "function")
                LMCScriptsOther.printFile(LMCFileFolderModel.currentFile)
            break
        case "__undoTrash": undoTrash(); break

        // session and help
        case "__resetSessionAndHide":
            LMCNotify.resetSessionData()
            LMCSettings.interfaceTrayIcon = 1
            LMCNotify.windowClose()
            break
        case "__resetSession": LMCNotify.resetSessionData(); break
        case "__onlineHelp": Qt.openUrlExternally(onlineHelpUrl); break

        default:
            console.debug("unknown internal shortcut:", cmd)
            return false
        }

        return true
    }

    function notify(title, text) {
        LMCNotify.showNotificationMessage(title, text)
    }

    function haveCurrentImage() {
        return LMCFileFolderModel.countMainView > 0 && LMCFileFolderModel.currentIndex > -1
    }

    function imageIs(test, path) {
        return Kinds.holds(LMCScriptsImages, test, path)
    }

    function enterViewerMode() {
        if(LMCFileFolderModel.isPDF === true || LMCFileFolderModel.isARC === true)
            return
        // the viewer modes come with the document and archive listing of the folder model
        if(typeof LMCFileFolderModel.enableViewerMode !== "function")
            return
        const file = LMCFileFolderModel.currentFile
        if(imageIs("isPDFDocument", file)) {
            if(LMCScriptsImages.getNumberDocumentPages(file) !== 0)
                LMCFileFolderModel.enableViewerMode(file, LMCConstants.currentFileInsideNum)
        } else if(imageIs("isArchive", file)) {
            LMCFileFolderModel.enableViewerMode(file, LMCConstants.currentFileInsideNum)
        }
    }

    function showSibling(direction, nothingText) {
        const path = LMCScriptsFilesPaths.getSiblingFile(LMCFileFolderModel.currentFile, direction,
                                                         LMCSettings.imageviewSiblingFileMaxIterations,
                                                         LMCSettings.imageviewSiblingFileMaxLevelUp,
                                                         LMCSettings.imageviewSiblingFilemaxLevelDown)
        if(path === "")
            notify(qsTranslate("navigation", "Nothing found"), nothingText)
        else
            LMCScriptsShortcuts.sendShortcutShowFile(path)
    }

    // The shown rating follows the file: it changes only once the file holds the new
    // value, so a failed write never shows a rating that is not stored.
    function setRating(n) {
        const file = LMCFileFolderModel.currentFile
        if(file === "")
            return
        if(LMCConstants.currentStarRating === n)
            return
        // writing the rating arrives with the metadata writer of the image services
        const stored = typeof LMCScriptsImages.setStarRating === "function" && LMCScriptsImages.setStarRating(n, file) === true
        if(!stored) {
            notify(qsTranslate("metadata", "Failed"), qsTranslate("metadata", "The star rating could not be saved."))
            return
        }
        LMCConstants.currentStarRating = n
    }

    // Deletes or trashes the current file without asking and drops it from the list
    // only once the file operation reported success.
    function removeCurrentFile(operation, successText, failureText) {
        if(!haveCurrentImage())
            return
        const index = LMCFileFolderModel.currentIndex
        const file = LMCFileFolderModel.currentFile
        // file management is a service of its own that is not part of the program yet
        const done = typeof LMCScriptsFileManagement !== "undefined" && LMCScriptsFileManagement[operation](file) === true
        if(done) {
            notify(qsTranslate("filemanagement", "Success"), successText)
            LMCFileFolderModel.removeEntryMainView(index)
        } else {
            notify(qsTranslate("filemanagement", "Failed"), failureText)
        }
    }

    function undoTrash() {
        // without file management nothing was ever moved to the trash by us
        const answer = typeof LMCScriptsFileManagement === "undefined" ? "" : LMCScriptsFileManagement.undoLastAction("trash")
        if(answer === "")
            notify(qsTranslate("filemanagement", "Trash"), qsTranslate("filemanagement", "Nothing to restore"))
        else if(answer.startsWith("-"))
            notify(qsTranslate("filemanagement", "Error"), answer.substring(1))
        else
            notify(qsTranslate("filemanagement", "Success"), answer)
    }

    function copyToClipboard() {
        const file = LMCFileFolderModel.currentFile
        if(file === "")
            return
        const path = Combos.clipboardPath(file, LMCConstants.currentFileInsideTotal, LMCConstants.currentFileInsideNum,
                                          LMCConstants.currentFileInsideName, imageIs("isArchive", file),
                                          imageIs("isPDFDocument", file))
        // the clipboard service is not part of the program yet
        if(typeof LMCScriptsClipboard === "undefined") {
            console.warn("No clipboard service to copy", path)
            return
        }
        LMCScriptsClipboard.copyFilesToClipboard([path])
    }
}
