import QtQuick
import QtQuick.Controls
import Lumento

// The program's own file dialog: path bar, places beside the entries, tweaks bar,
// and the two confirmations above them. It keeps the folder history, picks the
// start folder, routes the keys handed to it and carries out confirmed deletions.
LMTemplate {
    id: fd_top

    elementId: "FileDialog"
    letMeHandleClosing: true
    color: palette.base

    readonly property bool dontAnimateFirstStart: LMCConstants.startupFilePath === ""
    property bool finishedSetup: false
    // between showing() and hiding(): only then are passed-on verbs answered
    property bool isShown: false

    readonly property alias breadcrumbs: fd_breadcrumbs
    readonly property alias splitview: fd_splitview
    readonly property alias places: fd_places
    readonly property alias fileview: fd_fileview
    readonly property alias tweaks: fd_tweaks
    readonly property alias droparea: fd_droparea
    readonly property alias pasteExisting: fd_pasteExisting
    readonly property alias modal: fd_modal

    // ---- history and folders

    // one form per folder, so that "/a" and "/a/" are one entry
    function normalised(path) {
        return path === ":virtual:" ? path : LMCScriptsFilesPaths.cleanPath(path)
    }

    // appends unless the folder is the last entry already; the index follows
    function appendToHistory(folder) {
        const hist = Array.from(LMCConstants.filedialogHistory)
        if (hist.length === 0 || hist[hist.length - 1] !== folder)
            hist.push(folder)
        LMCConstants.filedialogHistory = hist
        LMCConstants.filedialogHistoryIndex = hist.length - 1
    }

    function loadNewPath(path) {
        console.debug("args: path =", path)
        const folder = normalised(path)
        LMCFileFolderModel.loadVirtualFolderFileDialog = (folder === ":virtual:")
        LMCNotify.filedialogShowAddressEdit(false)
        LMCFileFolderModel.folderFileDialog = folder
        let hist = Array.from(LMCConstants.filedialogHistory)
        const idx = LMCConstants.filedialogHistoryIndex
        if (idx < hist.length - 1)
            hist = hist.slice(0, idx + 1)
        if (hist.length === 0 || hist[hist.length - 1] !== folder)
            hist.push(folder)
        LMCConstants.filedialogHistory = hist
        LMCConstants.filedialogHistoryIndex = hist.length - 1
    }

    function goToHistoryIndex(idx) {
        LMCNotify.filedialogShowAddressEdit(false)
        const hist = LMCConstants.filedialogHistory
        if (hist.length === 0)
            return
        LMCConstants.filedialogHistoryIndex = idx
        const entry = hist[idx]
        LMCFileFolderModel.loadVirtualFolderFileDialog = (entry === ":virtual:")
        LMCFileFolderModel.folderFileDialog = entry
    }

    function goBackInHistory() {
        goToHistoryIndex(Math.max(0, LMCConstants.filedialogHistoryIndex - 1))
    }

    function goForwardsInHistory() {
        goToHistoryIndex(Math.min(LMCConstants.filedialogHistory.length - 1, LMCConstants.filedialogHistoryIndex + 1))
    }

    // where a new frame starts: the virtual folder, the current file's folder, the
    // stored last folder, the custom folder, the home folder
    function startFolder() {
        if (LMCFileFolderModel.loadVirtualFolderFileDialog)
            return ":virtual:"
        let folder = LMCScriptsFilesPaths.getHomeDir()
        if (LMCSettings.filedialogStartupRestorePrevious) {
            const last = LMCScriptsFileDialog.getLastLocation()
            if (last !== "")
                folder = last
        } else if (LMCSettings.filedialogStartupRestoreCustom
                   && LMCSettings.filedialogStartupRestoreCustomFolder !== ""
                   && LMCScriptsFilesPaths.doesItExist(LMCSettings.filedialogStartupRestoreCustomFolder)) {
            folder = LMCSettings.filedialogStartupRestoreCustomFolder
        }
        const cur = LMCFileFolderModel.currentFile
        if (cur !== "" && !LMCScriptsFilesPaths.areDirsTheSame(folder, LMCScriptsFilesPaths.getDir(cur)))
            folder = LMCScriptsFilesPaths.getDir(cur)
        return normalised(folder)
    }

    function setupStart() {
        const nothingHere = LMCFileFolderModel.firstFolderMainViewLoaded && LMCFileFolderModel.countMainView === 0
        if (!nothingHere) {
            const folder = startFolder()
            LMCFileFolderModel.folderFileDialog = folder
            appendToHistory(folder)
        }
        if ((dontAnimateFirstStart || nothingHere) && !LMCConstants.isModalOpen) {
            if (nothingHere) {
                const folder = normalised(LMCFileFolderModel.fileInFolderMainView)
                LMCFileFolderModel.folderFileDialog = folder
                appendToHistory(folder)
            }
            handleShowing()
        }
    }

    Component.onCompleted: setupStart()

    Timer {
        interval: 500
        running: true
        onTriggered: fd_top.finishedSetup = true
    }

    // ---- showing and hiding

    function showing() {
        if (LMCFileFolderModel.loadVirtualFolderFileDialog && LMCFileFolderModel.folderFileDialog !== ":virtual:")
            LMCFileFolderModel.folderFileDialog = ":virtual:"
        LMCNotify.resetActiveFocus()
        LMCConstants.modalFileDialogOpen = true
        isShown = true
        // the picture on screen is the current entry: the keys go on from it, not from the top
        handleShowing()
        return true
    }

    function hiding() {
        LMCConstants.modalFileDialogOpen = false
        isShown = false
        return true
    }

    function handleShowing() {
        fd_fileview.ignoreMouseEvents = true
        const cur = LMCFileFolderModel.currentFile
        // the virtual folder holds the file where it is shown
        if (LMCFileFolderModel.currentIndex !== -1 && cur !== "" && !LMCFileFolderModel.loadVirtualFolderFileDialog) {
            const dir = LMCScriptsFilesPaths.getDir(cur)
            if (LMCFileFolderModel.folderFileDialog !== dir)
                loadNewPath(dir)
        }
        if (cur !== "")
            fd_fileview.setCurrentIndexToCurrentFile()
    }

    // Escape closes one layer per call; forceHide closes all at once
    function handleHiding(forceHide) {
        if (!forceHide) {
            if (fd_pasteExisting.visible) {
                fd_pasteExisting.hide()
                return
            }
            if (fd_modal.visible) {
                fd_modal.hide()
                return
            }
            if (LMCConstants.filedialogAddressEditVisible) {
                LMCNotify.filedialogShowAddressEdit(false)
                return
            }
            if (LMCConstants.filedialogCurrentSelection.length > 0) {
                LMCConstants.filedialogCurrentSelection = []
                return
            }
            if (fd_fileview.currentCuts.length > 0) {
                fd_fileview.currentCuts = []
                return
            }
        }
        fd_pasteExisting.hide()
        fd_modal.hide()
        fd_top.forceActiveFocus()
        LMCNotify.filedialogShowAddressEdit(false)
        fd_top.hide()
    }

    // ---- keys

    // keys that take the entry view to another folder
    function isNavigationKey(key, modifiers) {
        if (key === Qt.Key_Backspace)
            return true
        const ctrlOrAlt = (modifiers & (Qt.ControlModifier | Qt.AltModifier)) !== 0
        return ctrlOrAlt && [Qt.Key_Left, Qt.Key_Right, Qt.Key_Up, Qt.Key_Home].indexOf(key) !== -1
    }

    function changeSize(delta) {
        if (LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails)
            LMCSettings.thumbnailsSize = Math.max(1, Math.min(100, LMCSettings.thumbnailsSize + delta))
        else
            LMCSettings.filedialogZoom = Math.max(1, Math.min(100, LMCSettings.filedialogZoom + delta))
    }

    function handleKeyEvent(key, modifiers) {
        if (LMCSettings.interfacePopoutFileDialogNonModal)
            return
        const exactlyCtrl = (modifiers === Qt.ControlModifier)
        const overlay = fd_pasteExisting.visible || fd_modal.visible
        if (key === Qt.Key_Escape) {
            handleHiding(false)
        } else if ((key === Qt.Key_Plus || key === Qt.Key_Equal) && exactlyCtrl) {
            changeSize(1)
        } else if (key === Qt.Key_Minus && exactlyCtrl) {
            changeSize(-1)
        } else if ((key === Qt.Key_Enter || key === Qt.Key_Return) && overlay) {
            if (fd_modal.visible)
                fd_modal.doAccept()
            else
                fd_pasteExisting.hide()
        } else if (key === Qt.Key_L && exactlyCtrl) {
            LMCNotify.filedialogShowAddressEdit(true)
        } else if (overlay && isNavigationKey(key, modifiers)) {
            // a confirmation stands for the folder it was opened in
        } else {
            fd_fileview.handleKeyEvent(key, modifiers)
        }
    }

    // ---- drops

    // the local path of a dragged URL, "" for anything but a file
    function localPath(url) {
        const u = String(url)
        if (!u.startsWith("file:"))
            return ""
        return LMCScriptsFilesPaths.cleanPath(u)
    }

    function isSupported(path) {
        if (path === "" || LMCScriptsFilesPaths.isFolder(path))
            return false
        const suffixes = LMCImageHandler.getEnabledSuffixes()
        if (suffixes.indexOf(LMCScriptsFilesPaths.getSuffixLowerCase(path)) !== -1
                || suffixes.indexOf(LMCScriptsFilesPaths.getCompleteSuffixLowerCase(path)) !== -1)
            return true
        return LMCImageHandler.getEnabledMimetypes().indexOf(LMCScriptsImages.getMimetypeForFile(path)) !== -1
    }

    // the first supported file among the URLs, as a local path; "" when none
    function firstSupported(urls) {
        for (const u of urls) {
            const path = localPath(u)
            if (isSupported(path))
                return path
        }
        return ""
    }

    // moves to the folder of the first supported file; whether there was one
    function takeDrop(urls) {
        const path = firstSupported(urls)
        if (path === "")
            return false
        loadNewPath(LMCScriptsFilesPaths.getDir(path))
        return true
    }

    // ---- deletion

    function runDeletion(action, paths) {
        if (action !== "trash" && action !== "permanent")
            return
        let failed = 0
        let first = ""
        const reasons = []
        for (const p of paths) {
            // gone meanwhile: nothing left to do for it
            if (!LMCScriptsFilesPaths.doesItExist(p))
                continue
            const ok = action === "trash" ? LMCScriptsFileManagement.moveFileToTrash(p)
                                          : LMCScriptsFileManagement.deletePermanent(p)
            if (!ok) {
                failed += 1
                if (first === "")
                    first = LMCScriptsFilesPaths.getFilename(p)
                const reason = LMCScriptsFileManagement.lastError()
                if (reasons.indexOf(reason) === -1)
                    reasons.push(reason)
            }
        }
        LMCConstants.filedialogCurrentSelection = []
        fd_fileview.currentCuts = []
        if (failed > 0)
            LMCNotify.showNotificationMessage(
                        action === "trash" ? qsTranslate("filedialog", "Moving to trash failed")
                                           : qsTranslate("filedialog", "Deleting failed"),
                        qsTranslate("filedialog", "%1 of %2 entries could not be removed (%3), the first: %4")
                            .arg(failed).arg(paths.length).arg(reasons.join("; ")).arg(first))
    }

    // ---- signals

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (!fd_top.isShown)
                return
            if (what === "forceCloseEverything")
                fd_top.handleHiding(true)
            else if (what === "keyEvent" && param.length >= 2)
                fd_top.handleKeyEvent(param[0], param[1])
        }
        function onFiledialogGoBackInHistory() { fd_top.goBackInHistory() }
        function onFiledialogGoForwardsInHistory() { fd_top.goForwardsInHistory() }
        function onFiledialogLoadNewPath(path) { fd_top.loadNewPath(path) }
        function onFiledialogClose() { fd_top.handleHiding(true) }
    }

    Connections {
        target: LMCFileFolderModel
        // also when the dialog was opened before the main view had listed the folder
        // of the picture it shows
        function onFirstFolderMainViewLoadedChanged() {
            if (LMCFileFolderModel.firstFolderMainViewLoaded && (LMCFileFolderModel.countMainView === 0 || fd_top.isShown))
                fd_top.handleShowing()
        }
        // the confirmation was asked about the folder that was shown
        function onFolderFileDialogChanged() {
            fd_modal.hide()
        }
    }

    // the layout passes of the first 500 ms do not overwrite the stored width
    Connections {
        target: fd_places
        function onWidthChanged() {
            if (fd_top.finishedSetup)
                LMCSettings.filedialogPlacesWidth = Math.round(fd_places.width)
        }
    }

    Connections {
        target: LMCScriptsShortcuts
        function onSendShortcutShowFile(path) {
            LMCFileFolderModel.folderFileDialog = LMCScriptsFilesPaths.getDir(path)
        }
    }

    // ---- layout

    LMBreadCrumbs {
        id: fd_breadcrumbs
        width: parent.width
    }

    SplitView {
        id: fd_splitview
        y: fd_breadcrumbs.height
        width: parent.width
        height: parent.height - fd_breadcrumbs.height - fd_tweaks.height
        orientation: Qt.Horizontal

        onResizingChanged: LMCConstants.filedialogSplitviewResizing = resizing

        handle: Rectangle {
            objectName: "splithandle"
            implicitWidth: 8
            implicitHeight: 8
            color: palette.text
            opacity: SplitHandle.hovered ? 0.5 : 0.2
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
            Image {
                y: (parent.height - height) / 2
                width: parent.width
                height: 3 * width
                sourceSize: Qt.size(width, height)
                source: "image://svg/:/" + LMCLook.iconShade + "/handle.svg"
            }
        }

        LMPlaces {
            id: fd_places
            SplitView.minimumWidth: (LMCSettings.filedialogPlaces || LMCSettings.filedialogDevices) ? 100 : 5
            SplitView.preferredWidth: LMCSettings.filedialogPlacesWidth
        }

        LMFileView {
            id: fd_fileview
            SplitView.minimumWidth: 200
            SplitView.fillWidth: true
            pasteExisting: fd_pasteExisting
            deleteConfirm: fd_modal
            onDoHandleHiding: (forceHide) => fd_top.handleHiding(forceHide)
        }
    }

    LMTweaks {
        id: fd_tweaks
        y: parent.height - height
        onDoHandleHiding: (forceHide) => fd_top.handleHiding(forceHide)
    }

    DropArea {
        id: fd_droparea
        anchors.fill: parent
        enabled: !fd_modal.visible && !fd_pasteExisting.visible
        onEntered: (drag) => {
            drag.accepted = drag.hasUrls && fd_top.firstSupported(drag.urls) !== ""
        }
        onDropped: (drop) => {
            if (drop.hasUrls && fd_top.takeDrop(drop.urls))
                drop.accept()
            else
                drop.accepted = false
        }
    }

    LMPasteExistingConfirm {
        id: fd_pasteExisting
        anchors.fill: parent
    }

    LMFileDeleteConfirm {
        id: fd_modal
        anchors.fill: parent
        onAccepted: fd_top.runDeletion(action, payload)
    }
}
