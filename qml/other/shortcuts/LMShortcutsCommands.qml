import QtQuick
import Lumento

import "../LMShortcutsCombos.js" as Combos
import "../../image/LMImageKinds.js" as Kinds

// The internal commands by name. Almost all of them only hand over: a pop-up to the
// loader hub, a broadcast to the elements, a signal to the image view or its items,
// or one call or setting toggle on a back-end service. Services that are not part of
// the program yet are looked up at run time, so their commands start to work the day
// the service is there; until then they change nothing, answer false and say so
// once in the log.
QtObject {

    id: commands_top

    // where "__onlineHelp" leads
    property url onlineHelpUrl: "https://lumento.org/support"

    // the build's casting switch; tests turn it on
    property bool castingEnabled: LMCScriptsConfig.isChromecastEnabled()

    // The pop-up hub, asked whether an element exists before it is requested.
    property var hub: LMGlobalItems.loaderHub

    // what is not there yet and was already logged: a held key logs it once
    property var reportedMissing: ({})

    // Runs one command; false for a name that has no command and for a command whose
    // element or service is not part of the program yet.
    function run(cmd, mousePos, wheelDelta) {

        switch(cmd) {

        // pop-ups and panels
        case "__open": return show("FileDialog")
        case "__showMapExplorer": return show("MapExplorer")
        case "__settings": return show("SettingsManager")
        case "__about": return show("About")
        case "__slideshow": return show("SlideshowSetup")
        case "__slideshowQuick":
            // no slideshow is announced that does not run
            if(!available("SlideshowHandler"))
                return false
            notify(qsTranslate("slideshow", "Slideshow started."), "")
            LMCNotify.loaderShow("SlideshowHandler")
            show("SlideshowControls")
            break
        case "__filterImages": return show("Filter")
        case "__tagFaces": LMCNotify.loaderPassOn("tagFaces", []); break
        case "__chromecast":
            // no manager whose discovery would start a process every 5 s for nothing
            if(!castingEnabled) {
                notify(qsTranslate("unavailable", "Feature unavailable"),
                       qsTranslate("unavailable", "Streaming is not supported by this build of Lumento."))
                return false
            }
            return show("ChromecastManager")
        case "__logging": return show("Logging")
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
        case "__find": return show("Find")
        // the upload commands of older versions belong to the upload extension now
        case "__imgurAnonym":
        case "__imgur": return showExtension("Sendora")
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
        case "__viewerMode": return enterViewerMode()
        case "__enterPhotoSphere":
            if(!LMCScriptsConfig.isPhotoSphereSupportEnabled()) {
                notify(qsTranslate("unavailable", "Feature unavailable"),
                       qsTranslate("unavailable", "Photo spheres are not supported by this build of Lumento."))
                return false
            }
            LMCNotify.enterPhotoSphere()
            break
        case "__nextSiblingFile": showSibling(1, qsTranslate("navigation", "No next sibling found.")); break
        case "__prevSiblingFile": showSibling(-1, qsTranslate("navigation", "No previous sibling found.")); break

        // the shown image
        case "__zoomIn": LMCScriptsShortcuts.sendShortcutZoomIn(mousePos, wheelDelta); break
        case "__zoomOut": LMCScriptsShortcuts.sendShortcutZoomOut(mousePos, wheelDelta); break
        case "__zoomReset": LMCScriptsShortcuts.sendShortcutZoomReset(); break
        case "__zoomActual": LMCScriptsShortcuts.sendShortcutZoomActual(); break
        case "__zoomEnter": return show("EnterZoom")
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
        case "__setRating5": return setRating(Combos.ratingOf(cmd))

        // file actions
        case "__rename": return show("FileRename")
        case "__delete": return show("FileDelete")
        case "__copy": return show("FileCopy")
        case "__move": return show("FileMove")
        case "__deletePermanent":
            return removeCurrentFile("deletePermanent",
                                     qsTranslate("filemanagement", "File successfully deleted"),
                                     qsTranslate("filemanagement", "Could not delete file (%1)"))
        case "__deleteTrash":
            return removeCurrentFile("moveFileToTrash",
                                     qsTranslate("filemanagement", "File successfully moved to trash"),
                                     qsTranslate("filemanagement", "Could not move file to trash (%1)"))
        case "__defaultFileManager":
            if(LMCFileFolderModel.countMainView > 0)
                LMCScriptsFilesPaths.openInDefaultFileManager(LMCFileFolderModel.currentFile)
            break
        case "__clipboard": return copyToClipboard()
        case "__print":
            if(haveCurrentImage())
                LMCScriptsOther.printFile(LMCFileFolderModel.currentFile)
            break
        case "__undoTrash": return undoTrash()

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

    function reportMissing(what) {
        if(reportedMissing[what] === true)
            return
        reportedMissing[what] = true
        console.warn("Not part of the program yet:", what)
    }

    // Whether the hub has the element; logs its absence once.
    function available(element) {
        const h = (hub !== null && hub !== undefined) ? hub : LMGlobalItems.requireLoaderHub()
        if(h !== null && h !== undefined && h.knows(element))
            return true
        reportMissing(element)
        return false
    }

    // Requests a pop-up from the hub, only when the hub has it.
    function show(element) {
        if(!available(element))
            return false
        LMCNotify.loaderShow(element)
        return true
    }

    // Shows the enabled extension of this folder name; false when there is none.
    function showExtension(nameId) {
        if (typeof LMCExtensionsHandler === "undefined")
            return false
        const ids = LMCExtensionsHandler.getExtensions()
        for (let i = 0; i < ids.length; ++i) {
            if (LMCExtensionsHandler.getExtensionNameId(ids[i]) === nameId) {
                LMCNotify.loaderShowExtension(ids[i])
                return true
            }
        }
        reportMissing(nameId)
        return false
    }

    function haveCurrentImage() {
        return LMCFileFolderModel.countMainView > 0 && LMCFileFolderModel.currentIndex > -1
    }

    function imageIs(test, path) {
        return Kinds.holds(LMCScriptsImages, test, path)
    }

    function enterViewerMode() {
        if(LMCFileFolderModel.isPDF === true || LMCFileFolderModel.isARC === true)
            return true
        const file = LMCFileFolderModel.currentFile
        if(imageIs("isPDFDocument", file)) {
            if(LMCScriptsImages.getNumberDocumentPages(file) !== 0)
                LMCFileFolderModel.enableViewerMode(file, LMCConstants.currentFileInsideNum)
        } else if(imageIs("isArchive", file)) {
            LMCFileFolderModel.enableViewerMode(file, LMCConstants.currentFileInsideNum)
        }
        return true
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
        if(file === "" || LMCConstants.currentStarRating === n)
            return true
        if(!LMCScriptsImages.setStarRating(n, file)) {
            notify(qsTranslate("metadata", "Failed"), qsTranslate("metadata", "The star rating could not be saved."))
            return true
        }
        LMCConstants.currentStarRating = n
        return true
    }

    // Deletes or trashes the current file without asking and drops it from the list
    // only once the file operation reported success.
    // failureText takes the reason the back end gave
    function removeCurrentFile(operation, successText, failureText) {
        if(!haveCurrentImage())
            return true
        const index = LMCFileFolderModel.currentIndex
        if(LMCScriptsFileManagement[operation](LMCFileFolderModel.currentFile)) {
            notify(qsTranslate("filemanagement", "Success"), successText)
            LMCFileFolderModel.removeEntryMainView(index)
        } else {
            notify(qsTranslate("filemanagement", "Failed"), failureText.arg(LMCScriptsFileManagement.lastError()))
        }
        return true
    }

    function undoTrash() {
        const answer = LMCScriptsFileManagement.undoLastAction("trash")
        if(answer === "")
            notify(qsTranslate("filemanagement", "Trash"), qsTranslate("filemanagement", "Nothing to restore"))
        else if(answer.startsWith("-"))
            notify(qsTranslate("filemanagement", "Error"), answer.substring(1))
        else
            notify(qsTranslate("filemanagement", "Success"), answer)
        return true
    }

    function copyToClipboard() {
        const file = LMCFileFolderModel.currentFile
        if(file === "")
            return true
        const path = Combos.clipboardPath(file, LMCConstants.currentFileInsideTotal, LMCConstants.currentFileInsideNum,
                                          LMCConstants.currentFileInsideName, imageIs("isArchive", file),
                                          imageIs("isPDFDocument", file))
        LMCScriptsClipboard.copyFilesToClipboard([path])
        return true
    }
}
