import QtQuick
import Lumento

// The dialog's entries, folders first: a click makes an entry current, a double
// click or Enter opens it (a folder here, a file in the main view). It handles the
// keys the frame passes on and the file operations on the entries.
Item {
    id: view_top

    property LMPasteExistingConfirm pasteExisting: null
    property LMFileDeleteConfirm deleteConfirm: null
    // indices of the entries cut last, and the paths the cut took
    property var currentCuts: []
    property var cutPaths: []
    property bool ignoreMouseEvents: false
    property alias currentIndex: fileview.currentIndex
    readonly property alias fileview: fileview
    // the file to make current once the listing for it arrives
    property string pendingCurrent: ""

    // the listing as the model announces it (it tells of new data, not of the list)
    property var entries: LMCFileFolderModel.entriesFileDialog

    signal doHandleHiding(var forceHide)

    clip: true

    Component.onCompleted: LMGlobalItems.filedialogFileview = view_top
    Component.onDestruction: {
        if (LMGlobalItems.filedialogFileview === view_top)
            LMGlobalItems.filedialogFileview = null
    }

    Connections {
        target: LMCFileFolderModel
        function onNewDataLoadedFileDialog() { view_top.entries = LMCFileFolderModel.entriesFileDialog }
    }

    onIgnoreMouseEventsChanged: {
        if (ignoreMouseEvents)
            resetIgnoreMouse.restart()
    }
    Timer {
        id: resetIgnoreMouse
        interval: 500
        onTriggered: view_top.ignoreMouseEvents = false
    }

    onEntriesChanged: {
        const idx = pendingCurrent === "" ? -1 : entries.indexOf(pendingCurrent)
        fileview.currentIndex = idx !== -1 ? idx : (entries.length > 0 ? 0 : -1)
        pendingCurrent = ""
    }

    function wasCut(path) {
        return cutPaths.indexOf(path) !== -1
    }

    function setCurrentIndexToCurrentFile() {
        const cur = LMCFileFolderModel.currentFile
        pendingCurrent = cur
        fileview.currentIndex = entries.indexOf(cur)
    }

    function isFolderEntry(i) {
        return i >= 0 && i < LMCFileFolderModel.countFoldersFileDialog
    }

    function openEntry(i) {
        if (i < 0 || i >= entries.length)
            return
        const path = entries[i]
        if (LMCScriptsFilesPaths.isFolder(path)) {
            LMCNotify.filedialogLoadNewPath(path)
            return
        }
        LMCFileFolderModel.fileInFolderMainView = path
        if (!(LMCSettings.interfacePopoutFileDialog && LMCSettings.interfacePopoutFileDialogNonModal))
            doHandleHiding(true)
    }

    // the selection when the current entry is part of it (or none is current), else the current entry
    function targetPaths() {
        const sel = LMCConstants.filedialogCurrentSelection
        const cur = fileview.currentIndex
        let indices = []
        if (sel.length > 0 && (cur === -1 || sel.indexOf(cur) !== -1))
            indices = Array.from(sel)
        else if (cur !== -1)
            indices = [cur]
        return indices.filter(i => i >= 0 && i < entries.length).map(i => entries[i])
    }

    function copyFiles(cut) {
        const paths = targetPaths()
        if (paths.length === 0)
            return
        LMCScriptsClipboard.copyFilesToClipboard(paths)
        cutPaths = cut ? paths : []
        currentCuts = cut ? paths.map(p => entries.indexOf(p)) : []
    }

    function deleteFiles(permanent) {
        const paths = targetPaths()
        if (paths.length === 0 || deleteConfirm === null)
            return
        if (permanent)
            deleteConfirm.show(qsTranslate("filedialog", "Delete permanently?"),
                               qsTranslate("filedialog", "Are you sure you want to delete all selected files/folders PERMANENTLY?"),
                               "permanent", paths)
        else
            deleteConfirm.show(qsTranslate("filedialog", "Move to Trash?"),
                               qsTranslate("filedialog", "Are you sure you want to move all selected files/folders to the trash?"),
                               "trash", paths)
    }

    function pasteFiles() {
        const folder = LMCFileFolderModel.folderFileDialog
        if (folder === ":virtual:") {
            LMCNotify.showNotificationMessage(qsTranslate("filedialog", "Virtual folder"),
                                              qsTranslate("filedialog", "Pasting files into a virtual folder is not possible."))
            return
        }
        LMCConstants.filedialogCurrentSelection = []
        const files = LMCScriptsClipboard.getListOfFilesInClipboard()
        if (files.length === 0) {
            LMCNotify.showNotificationMessage(qsTranslate("filedialog", "Nothing found"),
                                              qsTranslate("filedialog", "There are no supported files/folders in the clipboard."))
            return
        }
        const existing = []
        const rest = []
        for (const f of files) {
            if (LMCScriptsFilesPaths.doesItExist(folder + "/" + LMCScriptsFilesPaths.getFilename(f)))
                existing.push(f)
            else
                rest.push(f)
        }
        if (existing.length > 0 && pasteExisting !== null)
            pasteExisting.pasteExistingFiles(existing)
        for (const f of rest) {
            if (LMCScriptsFileManagement.copyFileToHere(f, folder) && wasCut(f))
                LMCScriptsFileManagement.deletePermanent(f)
        }
        if (existing.length === 0)
            currentCuts = []
    }

    function toggleSelection(i) {
        if (i < 0)
            return
        const sel = Array.from(LMCConstants.filedialogCurrentSelection)
        const pos = sel.indexOf(i)
        if (pos === -1)
            sel.push(i)
        else
            sel.splice(pos, 1)
        LMCConstants.filedialogCurrentSelection = sel
    }

    function changeSize(delta) {
        if (LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails)
            LMCSettings.thumbnailsSize = Math.max(1, Math.min(100, LMCSettings.thumbnailsSize + delta))
        else
            LMCSettings.filedialogZoom = Math.max(1, Math.min(100, LMCSettings.filedialogZoom + delta))
    }

    function moveTo(i) {
        if (entries.length === 0)
            return
        fileview.currentIndex = Math.max(0, Math.min(entries.length - 1, i))
        fileview.positionViewAtIndex(fileview.currentIndex, ListView.Contain)
    }

    function handleKeyEvent(key, modifiers) {
        if (LMCConstants.whichContextMenusOpen.length > 0 || LMCConstants.filedialogAddressEditVisible)
            return
        ignoreMouseEvents = true
        const ctrl = (modifiers & Qt.ControlModifier) !== 0
        const alt = (modifiers & Qt.AltModifier) !== 0
        const shift = (modifiers & Qt.ShiftModifier) !== 0
        const plain = (modifiers & ~Qt.KeypadModifier) === Qt.NoModifier
        const cur = fileview.currentIndex
        const page = Math.max(1, Math.floor(fileview.height / 40))
        const folder = LMCFileFolderModel.folderFileDialog

        if ((key === Qt.Key_Left || key === Qt.Key_Right) && (ctrl || alt)) {
            if (key === Qt.Key_Left)
                LMCNotify.filedialogGoBackInHistory()
            else
                LMCNotify.filedialogGoForwardsInHistory()
        } else if (key === Qt.Key_Up && (ctrl || alt)) {
            if (folder !== ":virtual:")
                LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.getDir(folder))
        } else if (key === Qt.Key_Home && (ctrl || alt)) {
            LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.getHomeDir())
        } else if ((key === Qt.Key_Plus || key === Qt.Key_Equal) && ctrl) {
            changeSize(1)
        } else if (key === Qt.Key_Minus && ctrl) {
            changeSize(-1)
        } else if (key === Qt.Key_H && ctrl) {
            LMCSettings.filedialogShowHiddenFilesFolders = !LMCSettings.filedialogShowHiddenFilesFolders
        } else if (key === Qt.Key_A && ctrl) {
            LMCConstants.filedialogCurrentSelection = entries.map((e, i) => i)
        } else if (key === Qt.Key_C && ctrl) {
            copyFiles(false)
        } else if (key === Qt.Key_X && ctrl) {
            copyFiles(true)
        } else if (key === Qt.Key_V && ctrl) {
            pasteFiles()
        } else if (key === Qt.Key_Q && ctrl) {
            LMCNotify.lumentoQuit()
        } else if (key === Qt.Key_Delete) {
            deleteFiles(shift)
        } else if (!plain) {
            // the rest takes no modifiers
        } else if (key === Qt.Key_Up) {
            moveTo(cur - 1)
        } else if (key === Qt.Key_Down) {
            moveTo(cur + 1)
        } else if (key === Qt.Key_PageUp) {
            moveTo(cur - page)
        } else if (key === Qt.Key_PageDown) {
            moveTo(cur + page)
        } else if (key === Qt.Key_Home) {
            moveTo(0)
        } else if (key === Qt.Key_End) {
            moveTo(entries.length - 1)
        } else if (key === Qt.Key_Left) {
            moveTo(cur === -1 ? entries.length - 1 : cur - 1)
        } else if (key === Qt.Key_Right) {
            moveTo(cur === -1 ? 0 : cur + 1)
        } else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
            openEntry(cur)
        } else if (key === Qt.Key_Backspace) {
            LMCNotify.filedialogGoBackInHistory()
        } else if (key === Qt.Key_Space) {
            toggleSelection(cur)
        }
    }

    ListView {
        id: fileview
        objectName: "fileviewlist"
        anchors.fill: parent
        anchors.bottomMargin: 0
        clip: true
        currentIndex: -1
        model: view_top.entries
        boundsBehavior: Flickable.StopAtBounds
        delegate: Item {
            id: entry

            required property int index
            required property string modelData
            readonly property Item view: view_top
            readonly property ListView list: fileview

            readonly property string path: modelData
            readonly property bool isFolder: view !== null && view.isFolderEntry(index)
            readonly property bool isCurrent: list !== null && list.currentIndex === index
            readonly property bool isSelected: LMCConstants.filedialogCurrentSelection.indexOf(index) !== -1

            width: list !== null ? list.width : 0
            height: 40

            Drag.dragType: Drag.Automatic
            Drag.supportedActions: Qt.CopyAction
            Drag.mimeData: ({ "text/uri-list": "file://" + encodeURI(path).replace(/#/g, "%23").replace(/\?/g, "%3F") })
            Drag.active: mouse.drag.active

            onDragActiveChanged: {
                const places = LMGlobalItems.filedialogPlaces
                if (places === null)
                    return
                if (Drag.active) {
                    places.dragItemIndex = index
                    places.dragReordering = false
                    places.dragItemId = path
                } else {
                    places.dragItemIndex = -1
                    places.dragItemId = ""
                }
            }
            readonly property bool dragActive: Drag.active

            LMHighlightMarker {
                visible: entry.isCurrent || entry.isSelected
                opacity: entry.isSelected ? 1 : 0.6
            }

            Row {
                x: 5
                spacing: 5
                Image {
                    y: 5
                    width: 30
                    height: 30
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(30, 30)
                    source: entry.isFolder ? "image://icon/folder"
                                           : "image://thumb/" + LMCScriptsFilesPaths.toPercentEncoding(entry.path)
                }
                LMText {
                    objectName: "entryname"
                    width: entry.width - 50
                    height: 40
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                    opacity: entry.view !== null && entry.view.currentCuts.indexOf(entry.index) !== -1 ? 0.5 : 1
                    text: LMCScriptsFilesPaths.getFilename(entry.path)
                }
            }

            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                drag.target: LMCSettings.filedialogDragDropFileviewList ? dragProxy : null
                onClicked: {
                    LMCNotify.filedialogShowAddressEdit(false)
                    entry.list.currentIndex = entry.index
                }
                onDoubleClicked: entry.view.openEntry(entry.index)
            }

            // moved by the drag instead of the row, which stays in its place
            Item {
                id: dragProxy
            }
        }
    }
}
