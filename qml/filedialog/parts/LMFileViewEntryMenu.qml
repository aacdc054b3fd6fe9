import QtQuick
import Lumento

// The file view's menu of an entry, or of the empty area when path is empty. It
// stays listed as open until 200 ms after it closed, so that the click that closes
// it does not reach the entries.
LMMenu {
    id: menu

    property Item view: null
    property string path: ""
    property bool isFolder: false
    property bool isFile: false
    readonly property bool isCurrentFileSelected: view !== null
                                                  && LMCConstants.filedialogCurrentSelection.indexOf(view.currentIndex) > -1
    readonly property int n: LMCConstants.filedialogCurrentSelection.length
    readonly property bool onEmptyArea: !isFile && !isFolder
    readonly property bool takesSelection: isCurrentFileSelected || (onEmptyArea && n > 0)
    readonly property bool hasTarget: isFile || isFolder || n > 0
    readonly property string _icons: "image://svg/:/" + LMCLook.iconShade + "/"

    onPathChanged: {
        isFolder = path !== "" && LMCScriptsFilesPaths.isFolder(path)
        isFile = path !== "" && !isFolder
    }

    onAboutToShow: LMCConstants.addToWhichContextMenusOpen("fileviewentry")
    onAboutToHide: recordAsClosed.restart()

    Timer {
        id: recordAsClosed
        interval: 200
        onTriggered: {
            if (!menu.visible)
                LMCConstants.removeFromWhichContextMenusOpen("fileviewentry")
        }
    }

    // "selection", "file", "folder" or "other": which row of texts items 8 to 10 take
    readonly property string _case: takesSelection ? "selection" : (isFile ? "file" : (isFolder ? "folder" : "other"))

    LMMenuItem {
        objectName: "reload"
        visible: menu.isFile
        text: qsTranslate("thumbnails", "Reload thumbnail")
        iconSource: menu._icons + "convert.svg"
        onTriggered: {
            LMCScriptsImages.removeThumbnailFor(menu.path)
            LMCNotify.filedialogReloadCurrentThumbnail()
        }
    }

    LMMenuItem {
        objectName: "open"
        visible: menu.isFolder
        text: qsTranslate("filedialog", "Open this folder")
        iconSource: menu._icons + "folder.svg"
        onTriggered: LMCNotify.filedialogLoadNewPath(menu.path)
    }

    LMMenuItem {
        objectName: "favorite"
        visible: (menu.n === 1 && menu.isCurrentFileSelected) || !menu.isCurrentFileSelected
        enabled: menu.isFolder
        text: qsTranslate("filedialog", "Add to Favorites")
        iconSource: menu._icons + "star.svg"
        onTriggered: {
            const places = LMGlobalItems.filedialogPlaces
            LMCScriptsFileDialog.addPlacesEntry(menu.path, places !== null ? places.entries_favorites.length : 1)
            LMCNotify.filedialogReloadPlaces()
        }
    }

    LMMenuItem {
        objectName: "load"
        visible: menu.n < 2 || !menu.isCurrentFileSelected || !menuItemLoadSelection.atLeastOneFolderSelected
        enabled: menu.isFile || menu.isFolder
        text: menu.isFolder ? qsTranslate("filedialog", "Load content of folder") : qsTranslate("filedialog", "Load this file")
        iconSource: menu._icons + "folder.svg"
        onTriggered: {
            LMCFileFolderModel.fileInFolderMainView = menu.path
            LMCNotify.filedialogClose()
        }
    }

    LMMenuItem {
        id: menuItemLoadSelection
        objectName: "loadselection"
        property bool atLeastOneFolderSelected: false
        property bool atLeastOneFileSelected: false
        visible: menu.n > 1 && (menu.isCurrentFileSelected || menu.onEmptyArea) && atLeastOneFolderSelected
        text: atLeastOneFolderSelected && atLeastOneFileSelected ? qsTranslate("filedialog", "Load all selected files/folders")
                                                                 : qsTranslate("filedialog", "Load all selected folders")
        iconSource: menu._icons + "folder.svg"
        onTriggered: menu.loadSelection()

        function update() {
            let folder = false
            let file = false
            const sel = LMCConstants.filedialogCurrentSelection
            const entries = LMCFileFolderModel.entriesFileDialog
            for (let i = 0; i < sel.length && !(folder && file); ++i) {
                if (LMCScriptsFilesPaths.isFolder(entries[sel[i]] ?? ""))
                    folder = true
                else
                    file = true
            }
            atLeastOneFolderSelected = folder
            atLeastOneFileSelected = file
        }

        Connections {
            target: LMCConstants
            function onFiledialogCurrentSelectionChanged() { menuItemLoadSelection.update() }
        }
    }

    LMMenuSeparator {}

    LMMenuItem {
        objectName: "select"
        text: menu.isCurrentFileSelected ? qsTranslate("filedialog", "Remove file selection") : qsTranslate("filedialog", "Select file")
        iconSource: menu._icons + "select.svg"
        enabled: menu.isFile || menu.isFolder
        onTriggered: {
            const sel = Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection)
            const i = menu.view.currentIndex
            if (menu.isCurrentFileSelected)
                LMCConstants.filedialogCurrentSelection = sel.filter(x => x !== i)
            else if (sel.indexOf(i) === -1)
                LMCConstants.filedialogCurrentSelection = sel.concat([i])
        }
    }

    LMMenuItem {
        objectName: "selectall"
        moveToRightABit: true
        text: menu.isCurrentFileSelected ? qsTranslate("filedialog", "Remove all file selection") : qsTranslate("filedialog", "Select all files")
        onTriggered: LMCNotify.filedialogSelectAll(!menu.isCurrentFileSelected)
    }

    LMMenuSeparator {}

    LMMenuItem {
        objectName: "delete"
        readonly property var texts: ({
            "selection": [qsTranslate("filedialog", "Delete selection"), qsTranslate("filedialog", "Delete selection permanently")],
            "file": [qsTranslate("filedialog", "Delete file"), qsTranslate("filedialog", "Delete file permanently")],
            "folder": [qsTranslate("filedialog", "Delete folder"), qsTranslate("filedialog", "Delete folder permanently")],
            "other": [qsTranslate("filedialog", "Delete file/folder"), qsTranslate("filedialog", "Delete file/folder permanently")]
        })
        visible: !LMCScriptsConfig.amIOnWindows()
        enabled: visible && menu.hasTarget
        text: texts[menu._case][LMCConstants.shiftKeyPressed ? 1 : 0]
        font.weight: LMCConstants.shiftKeyPressed ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
        iconSource: menu._icons + "delete.svg"
        onTriggered: LMCNotify.filedialogDeleteFiles()
    }

    LMMenuItem {
        objectName: "cut"
        readonly property var texts: ({
            "selection": qsTranslate("filedialog", "Cut selection"), "file": qsTranslate("filedialog", "Cut file"),
            "folder": qsTranslate("filedialog", "Cut folder"), "other": qsTranslate("filedialog", "Cut file/folder")
        })
        enabled: menu.hasTarget
        text: texts[menu._case]
        iconSource: menu._icons + "cut.svg"
        onTriggered: LMCNotify.filedialogCutFiles(false)
    }

    LMMenuItem {
        objectName: "copy"
        readonly property var texts: ({
            "selection": qsTranslate("filedialog", "Copy selection"), "file": qsTranslate("filedialog", "Copy file"),
            "folder": qsTranslate("filedialog", "Copy folder"), "other": qsTranslate("filedialog", "Copy file/folder")
        })
        enabled: menu.hasTarget
        text: texts[menu._case]
        iconSource: menu._icons + "copy.svg"
        onTriggered: LMCNotify.filedialogCopyFiles(false)
    }

    LMMenuItem {
        id: menuItem_paste
        objectName: "paste"
        text: qsTranslate("filedialog", "Paste files from clipboard")
        iconSource: menu._icons + "clipboard.svg"
        // worked out at creation and on clipboard changes only
        enabled: false
        function update() {
            enabled = LMCScriptsClipboard.areFilesInClipboard() && !LMCFileFolderModel.loadVirtualFolderFileDialog
        }
        Component.onCompleted: update()
        Connections {
            target: LMCScriptsClipboard
            function onClipboardUpdated() { menuItem_paste.update() }
        }
        onTriggered: LMCNotify.filedialogPasteFiles()
    }

    LMMenuSeparator {}

    LMMenuItem {
        objectName: "hidden"
        moveToRightABit: true
        text: LMCSettings.filedialogShowHiddenFilesFolders ? qsTranslate("filedialog", "Hide hidden files")
                                                           : qsTranslate("filedialog", "Show hidden files")
        onTriggered: LMCSettings.filedialogShowHiddenFilesFolders = !LMCSettings.filedialogShowHiddenFilesFolders
    }

    LMMenuItem {
        objectName: "tooltip"
        moveToRightABit: true
        text: LMCSettings.filedialogDetailsTooltip ? qsTranslate("filedialog", "Hide tooltip with image details")
                                                   : qsTranslate("filedialog", "Show tooltip with image details")
        onTriggered: LMCSettings.filedialogDetailsTooltip = !LMCSettings.filedialogDetailsTooltip
    }

    function loadSelection() {
        const folders = []
        const files = []
        const sel = LMCConstants.filedialogCurrentSelection
        const entries = LMCFileFolderModel.entriesFileDialog
        for (let i = 0; i < sel.length; ++i) {
            const p = entries[sel[i]]
            if (p === undefined)
                continue
            if (LMCScriptsFilesPaths.isFolder(p))
                folders.push(p)
            else
                files.push(p)
        }
        if (folders.length === 0 && files.length === 0)
            return
        const show = files.concat(folders)[0]
        const several = folders.length + files.length > 1
        LMCFileFolderModel.virtualFolders = folders
        LMCFileFolderModel.virtualFiles = files
        LMCFileFolderModel.loadVirtualFolderMainView = several
        LMCFileFolderModel.loadVirtualFolderFileDialog = several
        LMCFileFolderModel.fileInFolderMainView = show
        LMCNotify.filedialogClose()
    }

    // the menu's items by name, for the tests
    function itemNamed(name) {
        for (let i = 0; i < count; ++i) {
            const it = itemAt(i)
            if (it !== null && it.objectName === name)
                return it
        }
        return null
    }
}
