import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// The entries of the folder the file dialog shows, through the grid, the list or the
// masonry. It owns the current entry, the selection rules, the cut marks, opening on
// click and Enter, the keys with type-ahead, the entry menu and the file operations.
//
// What outlives one listing is kept as paths (remembered selections, the paths a
// cut took): indices name other files once the folder changes or a download lands.
// The selection and currentCuts stay index lists of the present listing, rebuilt
// from the paths at every set-up.
Item {
    id: view_top

    clip: true

    property int currentIndex: -1
    property int shiftClickIndexStart: -1
    property var currentCuts: []
    // the paths the pending cut took; currentCuts is worked out from them
    property var cutPaths: []
    readonly property bool currentFileSelected: LMCConstants.filedialogCurrentSelection.indexOf(currentIndex) > -1
    readonly property bool currentFileCut: currentCuts.indexOf(currentIndex) > -1
    property bool ignoreMouseEvents: false
    property var navigateToFileStartingWith: []
    property Item pasteExisting: null
    property Item deleteConfirm: null
    property bool currentFolderExcluded: false
    property bool currentFolderOnNetwork: false
    property int currentFolderThumbnailIndex: -1
    property string storeCurrentFolderName: ""
    // folder path -> the paths selected there
    property var cacheSelection: ({})
    property var storeMouseClicks: ({})
    property bool firstSetupCalled: false
    // a new folder is asked for and its listing not in: the old entries are gone
    // from the screen and no key or file operation reaches them
    property bool listingPending: false
    // the entries as the last set-up found them, to read old indices as paths
    property var _listing: []
    property bool _settingCuts: false
    // a file to make current once the listing of its folder is in
    property string _wantedCurrent: ""

    readonly property alias layoutHost: fileview
    readonly property alias entryMenu: fileview_entry_menu

    signal doHandleHiding(var forceHide)

    onWidthChanged: LMCConstants.filedialogFileviewWidth = width
    onVisibleChanged: {
        if (!visible)
            fileview_entry_menu.close()
    }

    onCurrentIndexChanged: {
        if (fileview.currentIndex !== currentIndex)
            fileview.setCurrentIndex(currentIndex)
        resetCurrentIndex.stop()
    }

    // The frame empties the marks on Escape and after a deletion: the cut ends then.
    onCurrentCutsChanged: {
        if (!_settingCuts && currentCuts.length === 0)
            cutPaths = []
    }
    onCutPathsChanged: _updateCurrentCuts()

    onIgnoreMouseEventsChanged: {
        if (ignoreMouseEvents)
            resetIgnoreMouseEvents.restart()
    }

    onNavigateToFileStartingWithChanged: {
        if (navigateToFileStartingWith.length === 0) {
            floatingString.opacity = 0
        } else {
            floatingStringLabel.text = navigateToFileStartingWith.join("")
            floatingString.opacity = 0.8
        }
    }

    Component.onCompleted: {
        fileview.fvModel = LMCFileFolderModel.countAllFileDialog
        LMGlobalItems.filedialogFileview = view_top
    }

    Timer {
        id: resetCurrentIndex
        interval: 100
        property int oldIndex: -1
        onTriggered: {
            if (!fileview_entry_menu.opened && view_top.currentIndex === oldIndex)
                view_top.currentIndex = -1
        }
    }

    Timer {
        id: resetIgnoreMouseEvents
        interval: 500
        onTriggered: view_top.ignoreMouseEvents = false
    }

    Timer {
        id: resetNavigateToFileStartingWith
        interval: 2000
        onTriggered: view_top.navigateToFileStartingWith = []
    }

    Connections {
        target: LMCFileFolderModel
        // the listing runs off the GUI thread and may take a while: the old folder's
        // entries would stay clickable under the new crumbs
        function onFolderFileDialogChanged() {
            if (view_top.firstSetupCalled && LMCFileFolderModel.folderFileDialog !== view_top.storeCurrentFolderName) {
                view_top.listingPending = true
                view_top.currentIndex = -1
                fileview.fvModel = 0
            }
        }
        function onNewDataLoadedFileDialog() {
            if (view_top.firstSetupCalled)
                view_top.setupNewData()
        }
    }

    Connections {
        target: LMCImageHandler
        // the listing runs off the GUI thread: its entries come with newDataLoadedFileDialog
        function onFormatsUpdated() {
            fileview.fvModel = 0
            LMCFileFolderModel.forceReloadFileDialog()
        }
    }

    Connections {
        target: LMCSettings
        function onThumbnailsExcludeNetworkSharesChanged() {
            view_top.currentFolderExcluded = LMCScriptsFilesPaths.isExcludeDirFromCaching(LMCFileFolderModel.folderFileDialog)
        }
    }

    Connections {
        target: LMCNotify
        function onFiledialogSelectAll(sel) { view_top.selectAll(sel) }
        function onFiledialogDeleteFiles() { view_top.deleteFiles(LMCConstants.shiftKeyPressed) }
        function onFiledialogCutFiles(forceSelection) { view_top.cutFiles(forceSelection) }
        function onFiledialogCopyFiles(forceSelection) { view_top.copyFiles(forceSelection) }
        function onFiledialogPasteFiles() { view_top.pasteFiles() }
    }

    LMPreview {
        z: -1
    }

    Loader {
        id: fileview
        objectName: "fileview"
        anchors.fill: parent

        property int currentIndex: -1
        property int fvModel: 0

        signal setCurrentIndex(int idx)
        signal goUpARow()
        signal goDownARow()
        signal goUpSomeRows()
        signal goDownSomeRows()

        sourceComponent: LMCSettings.filedialogLayout === "grid" ? gridComponent
                         : (LMCSettings.filedialogLayout === "masonry" ? masonryComponent : listComponent)

        Component.onCompleted: view_top.setupNewData()
        // a layout switched to shows the current entry the view already has
        onLoaded: item.currentIndex = view_top.currentIndex
    }

    Component {
        id: gridComponent
        LMFileViewGrid {
            id: grid
            model: Math.max(0, Math.min(100000000, fileview.fvModel))
            ignoreMouseEvents: view_top.ignoreMouseEvents
            onCurrentIndexChanged: fileview.currentIndex = currentIndex
            Connections {
                target: fileview
                function onSetCurrentIndex(idx) { grid.currentIndex = idx }
                function onGoUpARow() { grid.goUpARow() }
                function onGoDownARow() { grid.goDownARow() }
                function onGoUpSomeRows() { grid.goUpSomeRows() }
                function onGoDownSomeRows() { grid.goDownSomeRows() }
            }
        }
    }

    Component {
        id: listComponent
        LMFileViewList {
            id: list
            model: Math.max(0, Math.min(100000000, fileview.fvModel))
            onCurrentIndexChanged: fileview.currentIndex = currentIndex
            Connections {
                target: fileview
                function onSetCurrentIndex(idx) { list.currentIndex = idx }
                function onGoUpARow() { list.goUpARow() }
                function onGoDownARow() { list.goDownARow() }
                function onGoUpSomeRows() { list.goUpSomeRows() }
                function onGoDownSomeRows() { list.goDownSomeRows() }
            }
        }
    }

    Component {
        id: masonryComponent
        LMFileViewMasonry {
            id: masonry
            model: Math.max(0, Math.min(100000000, fileview.fvModel))
            onCurrentIndexChanged: fileview.currentIndex = currentIndex
            Connections {
                target: fileview
                function onSetCurrentIndex(idx) { masonry.currentIndex = idx }
                function onGoUpARow() { masonry.goUpARow() }
                function onGoDownARow() { masonry.goDownARow() }
                function onGoUpSomeRows() { masonry.goUpSomeRows() }
                function onGoDownSomeRows() { masonry.goDownSomeRows() }
            }
        }
    }

    // Every press is reported with -1 and goes on to the entries; Control+wheel sizes.
    MouseArea {
        id: viewmouse
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        cursorShape: view_top.currentIndex > -1 ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: (mouse) => {
            view_top.handleEntriesMouseClick(-1, "", false, mouse.modifiers, mouse.button)
            mouse.accepted = false
        }
        onWheel: (wheel) => {
            if (wheel.modifiers !== Qt.ControlModifier) {
                wheel.accepted = false
                return
            }
            view_top.setEntrySize(view_top.entrySize() + (wheel.angleDelta.y < 0 ? -1 : 1))
        }
    }

    PinchHandler {
        id: pinch
        target: null
        property real previousScale: 1
        onActiveChanged: previousScale = 1
        // Qt 6.4 has no per-step signal: a step's factor is the change of activeScale
        onActiveScaleChanged: {
            if (!active || previousScale <= 0)
                return
            const factor = activeScale / previousScale
            previousScale = activeScale
            view_top.setEntrySize(view_top.pinchedSize(view_top.entrySize(), factor))
        }
    }

    LMTextL {
        objectName: "emptytext"
        anchors.fill: parent
        anchors.margins: 20
        visible: LMCFileFolderModel.countAllFileDialog === 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        enabled: false
        color: palette.text
        // an unreadable folder lists as empty: say so rather than that it holds no images
        text: !LMCFileFolderModel.folderFileDialogReadable ? qsTranslate("filedialog", "folder cannot be read")
              : LMCFileFolderModel.folderFileDialogExists ? qsTranslate("filedialog", "no supported files/folders found")
                                                          : qsTranslate("filedialog", "folder does not exist")
    }

    Rectangle {
        id: floatingString
        objectName: "floatingString"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: floatingStringLabel.width + 20
        height: floatingStringLabel.height + 10
        color: palette.base
        radius: 5
        opacity: 0
        visible: opacity > 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        SequentialAnimation on scale {
            running: floatingString.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.8; duration: 500 }
            NumberAnimation { from: 0.8; to: 1; duration: 500 }
        }

        LMTextL {
            id: floatingStringLabel
            objectName: "floatingStringLabel"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            font.weight: LMCLook.fontWeightBold
            textFormat: Text.PlainText
        }
    }

    LMFileViewEntryMenu {
        id: fileview_entry_menu
        view: view_top
    }

    /****************************************************************/
    // sizes

    // the setting the entries show
    function entrySize() {
        return LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails ? LMCSettings.thumbnailsSize : LMCSettings.filedialogZoom
    }

    function setEntrySize(val) {
        const v = Math.max(1, Math.min(100, val))
        if (LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails) {
            if (LMCSettings.thumbnailsSize !== v)
                LMCSettings.thumbnailsSize = v
        } else if (LMCSettings.filedialogZoom !== v) {
            LMCSettings.filedialogZoom = v
        }
    }

    // the size after one pinch step, kept within 1..100 (the thumbnail bar shares it)
    function pinchedSize(old, factor) {
        return Math.max(1, Math.min(100, Math.round(old * factor)))
    }

    /****************************************************************/
    // listing

    function _indicesOf(paths) {
        const entries = LMCFileFolderModel.entriesFileDialog
        const ret = []
        for (let i = 0; i < paths.length; ++i) {
            const idx = entries.indexOf(paths[i])
            if (idx > -1 && ret.indexOf(idx) === -1)
                ret.push(idx)
        }
        return ret
    }

    function _pathsOf(indices, listing) {
        const ret = []
        for (let i = 0; i < indices.length; ++i) {
            const p = listing[indices[i]]
            if (p !== undefined)
                ret.push(p)
        }
        return ret
    }

    function _updateCurrentCuts() {
        _settingCuts = true
        currentCuts = _indicesOf(cutPaths)
        _settingCuts = false
    }

    function setupNewData() {
        firstSetupCalled = true

        const folder = LMCFileFolderModel.folderFileDialog
        const entries = LMCFileFolderModel.entriesFileDialog
        const count = LMCFileFolderModel.countAllFileDialog
        if ((folder === "" && count > 0) || count > entries.length)
            return
        listingPending = false

        if (LMCSettings.filedialogRememberSelection) {
            if (storeCurrentFolderName !== "") {
                const cache = cacheSelection
                cache[storeCurrentFolderName] = _pathsOf(LMCConstants.filedialogCurrentSelection, _listing)
                cacheSelection = cache
            }
            const remembered = cacheSelection[folder]
            LMCConstants.filedialogCurrentSelection = remembered === undefined ? [] : _indicesOf(remembered)
        } else {
            LMCConstants.filedialogCurrentSelection = []
        }

        let target = 0
        if (storeCurrentFolderName !== "" && folder !== "" && storeCurrentFolderName !== folder
                && storeCurrentFolderName.startsWith(folder))
            target = entries.indexOf(storeCurrentFolderName)

        if (_wantedCurrent !== "") {
            const wanted = entries.indexOf(_wantedCurrent)
            if (wanted > -1)
                target = wanted
            _wantedCurrent = ""
        }

        storeCurrentFolderName = folder
        fileview.fvModel = 0
        currentFolderExcluded = LMCScriptsFilesPaths.isExcludeDirFromCaching(folder)
        currentFolderOnNetwork = LMCScriptsFilesPaths.isOnNetwork(folder)
        // a copy: the list read from the model follows the model's later listings
        _listing = Array.prototype.slice.call(entries)
        _updateCurrentCuts()
        fileview.fvModel = count
        currentIndex = target < count ? target : -1
    }

    /****************************************************************/
    // mouse

    function _menuBlocks() {
        return ignoreMouseEvents || LMCConstants.isContextmenuOpen("filedialogsettingsmenu")
               || LMCConstants.isContextmenuOpen("fileviewentry")
    }

    function handleEntriesMouseEnter(index, currentPath, fileThumbStatus, fileInfo, isFolder, numberFilesInsideFolder, currentFolderThumbNum) {
        if (_menuBlocks())
            return ""
        currentIndex = index
        resetCurrentIndex.stop()
        if (!LMCSettings.filedialogDetailsTooltip)
            return ""
        return tooltipFor(currentPath, fileInfo, isFolder, numberFilesInsideFolder)
    }

    // Rich text: the name is escaped, and never percent-decoded ("a%20b.jpg" is a name
    // as typed), so a name holding markup neither formats nor fetches anything.
    function tooltipFor(currentPath, fileInfo, isFolder, numberFilesInsideFolder) {
        const rows = []
        const row = (label, value) => "<b>" + label + "</b><br>" + value
        if (isFolder) {
            if (numberFilesInsideFolder > 0)
                rows.push(row(qsTranslate("filedialog", "# images") + ":", numberFilesInsideFolder))
        } else {
            // a layout that has not worked out the size yet (the grid never does): read it here
            const size = fileInfo !== "" ? fileInfo
                         : (LMCScriptsFilesPaths.doesItExist(currentPath) ? LMCScriptsFilesPaths.getFileSizeHumanReadable(currentPath) : "")
            rows.push(row(qsTranslate("filedialog", "File size:"), size === "" ? "---" : LMF.escapeHtml(size)))
            rows.push(row(qsTranslate("filedialog", "File type:"), LMF.escapeHtml(LMCScriptsFilesPaths.getFileType(currentPath))))
        }
        const modified = LMCScriptsFilesPaths.getFileModified(currentPath)
        rows.push(row(qsTranslate("filedialog", "Date:"), modified.toLocaleDateString(Qt.locale(), Locale.LongFormat)))
        rows.push(row(qsTranslate("filedialog", "Time:"), modified.toLocaleTimeString(Qt.locale(), Locale.LongFormat)))
        return "<big><big><b>" + LMF.escapeHtml(LMCScriptsFilesPaths.getFilename(currentPath)) + "</b></big></big><br><br>"
               + rows.join("<br>")
    }

    // An entry's picture or select button: current without a tool tip, and an exit
    // from another part of the same entry does not end it.
    function holdCurrentIndex(index) {
        currentIndex = index
        resetCurrentIndex.stop()
    }

    function handleEntriesMouseExit(index) {
        if (_menuBlocks())
            return
        resetCurrentIndex.oldIndex = index
        resetCurrentIndex.restart()
    }

    // A copy as a plain array. The selection is always assigned a new list: an
    // in-place push on the C++ list property notifies twice or not at all.
    function _sel() {
        return Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection)
    }

    function _select(index) {
        const sel = _sel()
        if (sel.indexOf(index) === -1) {
            sel.push(index)
            LMCConstants.filedialogCurrentSelection = sel
        }
    }

    function _deselect(index) {
        LMCConstants.filedialogCurrentSelection = _sel().filter(i => i !== index)
    }

    function _isSelected(index) {
        return LMCConstants.filedialogCurrentSelection.indexOf(index) > -1
    }

    function handleEntriesMouseClick(index, currentPath, isFolder, mouseModifiers, mouseButton) {
        LMCScriptsFileDialog.disableAddressEdit()
        if (!fileview_entry_menu.opened)
            currentIndex = index

        if (mouseButton === Qt.BackButton) {
            LMCNotify.filedialogGoBackInHistory()
            return
        }
        if (mouseButton === Qt.ForwardButton) {
            LMCNotify.filedialogGoForwardsInHistory()
            return
        }
        if (mouseButton === Qt.RightButton) {
            // The view's own press has just opened the menu for the empty area, which
            // an entry's click replaces: the menu's commands act on the current entry,
            // so it is this entry whether the menu is open by now or not.
            currentIndex = index
            fileview_entry_menu.path = currentPath
            fileview_entry_menu.popup()
            return
        }
        if (index < 0)
            return

        if (mouseModifiers & Qt.ShiftModifier) {
            const anchor = shiftClickIndexStart
            if (anchor === index || anchor === -1) {
                if (_isSelected(index)) {
                    _deselect(index)
                    shiftClickIndexStart = -1
                } else {
                    _select(index)
                    shiftClickIndexStart = index
                }
            } else {
                const sel = _sel()
                for (let i = Math.min(anchor, index); i <= Math.max(anchor, index); ++i)
                    if (sel.indexOf(i) === -1)
                        sel.push(i)
                LMCConstants.filedialogCurrentSelection = sel
            }
        } else if (mouseModifiers & Qt.ControlModifier) {
            shiftClickIndexStart = index
            if (_isSelected(index))
                _deselect(index)
            else
                _select(index)
        } else {
            shiftClickIndexStart = -1
            if (LMCSettings.filedialogSingleClickSelect)
                _singleClick(index, currentPath)
            else
                loadOnClick(index)
        }
    }

    function _singleClick(index, currentPath) {
        const now = LMCScriptsOther.getTimestamp()
        if (!_isSelected(index)) {
            LMCConstants.filedialogCurrentSelection = [index]
            const clicks = storeMouseClicks
            clicks[currentPath] = now
            storeMouseClicks = clicks
            return
        }
        const then = storeMouseClicks[currentPath]
        if (then !== undefined && now - then < 300) {
            if (index < LMCFileFolderModel.countFoldersFileDialog) {
                LMCNotify.filedialogLoadNewPath(currentPath)
            } else {
                LMCFileFolderModel.fileInFolderMainView = currentPath
                doHandleHiding(true)
            }
            LMCConstants.filedialogCurrentSelection = []
        } else {
            _deselect(index)
        }
    }

    function loadOnClick(index) {
        const path = LMCFileFolderModel.entriesFileDialog[index]
        if (path === undefined)
            return
        if (index < LMCFileFolderModel.countFoldersFileDialog) {
            LMCNotify.filedialogLoadNewPath(path)
            return
        }
        LMCFileFolderModel.ratingsFilter = 0
        LMCFileFolderModel.loadVirtualFolderMainView = LMCFileFolderModel.loadVirtualFolderFileDialog
        LMCFileFolderModel.fileInFolderMainView = path
        if (!(LMCSettings.interfacePopoutFileDialog && LMCSettings.interfacePopoutFileDialogNonModal))
            doHandleHiding(true)
        if (!LMCSettings.filedialogRememberSelection)
            LMCConstants.filedialogCurrentSelection = []
    }

    // The listing of the folder may be on its way (a dialog made just now): its
    // set-up makes the file current too.
    function setCurrentIndexToCurrentFile() {
        const file = LMCFileFolderModel.currentFile
        _wantedCurrent = file
        currentIndex = listingPending ? -1 : LMCFileFolderModel.entriesFileDialog.indexOf(file)
    }

    /****************************************************************/
    // keys

    function _count() {
        return listingPending ? 0 : LMCFileFolderModel.countAllFileDialog
    }

    function _setIndexWithin(idx) {
        const c = _count()
        currentIndex = c === 0 ? -1 : Math.max(0, Math.min(c - 1, idx))
    }

    function handleKeyEvent(key, modifiers) {
        if (LMCConstants.whichContextMenusOpen.length > 0 || LMCConstants.filedialogAddressEditVisible)
            return

        ignoreMouseEvents = true

        const ctrl = (modifiers & Qt.ControlModifier) !== 0
        const alt = (modifiers & Qt.AltModifier) !== 0
        const shift = (modifiers & Qt.ShiftModifier) !== 0
        const isVirtual = LMCFileFolderModel.loadVirtualFolderFileDialog
        const folder = LMCFileFolderModel.folderFileDialog
        let typed = "empty"

        if (key === Qt.Key_Up && (alt || ctrl)) {
            if (!isVirtual)
                LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.goUpOneLevel(folder))
        } else if (key === Qt.Key_Up) {
            fileview.goUpARow()
        } else if (key === Qt.Key_Down) {
            fileview.goDownARow()
        } else if ((key === Qt.Key_Right || key === Qt.Key_Left) && ctrl && shift) {
            if (!isVirtual) {
                const sibling = LMCScriptsFileDialog.getSiblingFolder(folder, key === Qt.Key_Right ? 1 : -1)
                if (sibling !== "")
                    LMCNotify.filedialogLoadNewPath(sibling)
            }
        } else if (key === Qt.Key_Right && (alt || ctrl)) {
            LMCNotify.filedialogGoForwardsInHistory()
        } else if (key === Qt.Key_Right) {
            _setIndexWithin(currentIndex === -1 ? 0 : currentIndex + 1)
        } else if (key === Qt.Key_Left && (alt || ctrl)) {
            LMCNotify.filedialogGoBackInHistory()
        } else if (key === Qt.Key_Left) {
            _setIndexWithin(currentIndex === -1 ? _count() - 1 : currentIndex - 1)
        } else if (key === Qt.Key_PageDown) {
            fileview.goDownSomeRows()
        } else if (key === Qt.Key_PageUp) {
            fileview.goUpSomeRows()
        } else if (key === Qt.Key_End) {
            _setIndexWithin(_count() - 1)
        } else if (key === Qt.Key_Home && (alt || ctrl)) {
            LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.getHomeDir())
        } else if (key === Qt.Key_Home) {
            _setIndexWithin(0)
        } else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
            if (currentIndex === -1)
                typed = "kept"
            else
                loadOnClick(currentIndex)
        } else if ((key === Qt.Key_Plus || key === Qt.Key_Equal) && ctrl) {
            setEntrySize(entrySize() + 1)
        } else if (key === Qt.Key_Minus && ctrl) {
            setEntrySize(entrySize() - 1)
        } else if ((key === Qt.Key_H && ctrl) || (key === Qt.Key_Period && alt)) {
            LMCSettings.filedialogShowHiddenFilesFolders = !LMCSettings.filedialogShowHiddenFilesFolders
        } else if (key === Qt.Key_C && ctrl) {
            copyFiles(true)
        } else if (key === Qt.Key_X && ctrl) {
            cutFiles(true)
        } else if (key === Qt.Key_V && ctrl) {
            pasteFiles()
        } else if (key === Qt.Key_A && ctrl) {
            selectAll(true)
        } else if (key === Qt.Key_Delete) {
            // the press's own Shift bit decides, not a state tracked elsewhere
            deleteFiles(shift)
        } else if (key === Qt.Key_Backspace) {
            LMCNotify.filedialogGoBackInHistory()
            typed = "kept"
        } else if (key === Qt.Key_Space && navigateToFileStartingWith.length === 0) {
            if (currentIndex > -1) {
                if (_isSelected(currentIndex))
                    _deselect(currentIndex)
                else
                    _select(currentIndex)
            }
        } else if (ctrl && (key === Qt.Key_1 || key === Qt.Key_2 || key === Qt.Key_3)) {
            LMCSettings.filedialogLayout = key === Qt.Key_1 ? "grid" : (key === Qt.Key_2 ? "list" : "masonry")
            typed = "kept"
        } else if (key === Qt.Key_Q && ctrl) {
            LMCNotify.lumentoQuit()
            typed = "kept"
        } else {
            _typeAhead(key, modifiers)
            typed = "kept"
        }

        if (typed === "empty" && navigateToFileStartingWith.length > 0)
            navigateToFileStartingWith = []
    }

    function _typeAhead(key, modifiers) {
        if (modifiers !== Qt.NoModifier && modifiers !== Qt.ShiftModifier)
            return
        let name = LMCScriptsShortcuts.analyzeKeyPress(key).toLowerCase()
        if (name === "space")
            name = " "
        if (name.length !== 1)
            return
        navigateToFileStartingWith = navigateToFileStartingWith.concat([name])
        const hit = typeAheadMatch(LMCFileFolderModel.entriesFileDialog, _count(), currentIndex, navigateToFileStartingWith.join(""))
        if (hit > -1)
            currentIndex = hit
        resetNavigateToFileStartingWith.restart()
    }

    // The first entry after start whose name begins with typed, wrapping round so that
    // start itself comes last; -1 when none does. Names are compared as they are on
    // disk, not percent-decoded.
    function typeAheadMatch(entries, count, start, typed) {
        for (let k = 1; k <= count; ++k) {
            const i = ((start < 0 ? -1 : start) + k) % count
            const name = LMCScriptsFilesPaths.getFilename(entries[i])
            if (name.length >= typed.length && name.substring(0, typed.length).toLowerCase() === typed)
                return i
        }
        return -1
    }

    /****************************************************************/
    // file operations

    // The selection when the current entry is in it or there is no current entry
    // (or forceSelection asks for it), else the current entry, else nothing.
    function _takenIndices(forceSelection) {
        if (listingPending)
            return []
        const sel = _sel()
        if (sel.length > 0 && (currentFileSelected || currentIndex === -1 || forceSelection))
            return sel
        if (currentIndex > -1)
            return [currentIndex]
        return []
    }

    function selectAll(select) {
        const sel = []
        if (select)
            for (let i = 0; i < fileview.fvModel; ++i)
                sel.push(i)
        LMCConstants.filedialogCurrentSelection = sel
    }

    function copyFiles(forceSelection) {
        cutPaths = []
        const paths = _pathsOf(_takenIndices(forceSelection), LMCFileFolderModel.entriesFileDialog)
        if (paths.length > 0)
            LMCScriptsClipboard.copyFilesToClipboard(paths)
        LMCConstants.filedialogCurrentSelection = []
    }

    function cutFiles(forceSelection) {
        const paths = _pathsOf(_takenIndices(forceSelection), LMCFileFolderModel.entriesFileDialog)
        if (paths.length > 0) {
            LMCScriptsClipboard.copyFilesToClipboard(paths)
            cutPaths = paths
        }
        LMCConstants.filedialogCurrentSelection = []
    }

    // A path counts as cut while the pending cut took it and the clipboard still
    // holds it; anything else pasted is only copied. The paste overlay asks this too.
    function isPathCut(path) {
        return cutPaths.indexOf(path) > -1 && LMCScriptsClipboard.getListOfFilesInClipboard().indexOf(path) > -1
    }

    function pasteFiles() {
        if (LMCFileFolderModel.loadVirtualFolderFileDialog) {
            LMCNotify.showNotificationMessage(qsTranslate("filedialog", "Virtual folder"),
                                              qsTranslate("filedialog", "Pasting files into a virtual folder is not possible."))
            return
        }
        LMCConstants.filedialogCurrentSelection = []
        const files = LMCScriptsClipboard.getListOfFilesInClipboard()
        const folder = LMCFileFolderModel.folderFileDialog
        const existing = []
        const fresh = []
        for (let i = 0; i < files.length; ++i) {
            if (LMCScriptsFilesPaths.doesItExist(folder + "/" + LMCScriptsFilesPaths.getFilename(files[i])))
                existing.push(files[i])
            else
                fresh.push(files[i])
        }
        if (existing.length > 0 && pasteExisting !== null)
            pasteExisting.pasteExistingFiles(existing)
        if (fresh.length > 0)
            pastePaths(fresh)
        if (files.length === 0)
            LMCNotify.showNotificationMessage(qsTranslate("filedialog", "Nothing found"), qsTranslate("filedialog", "There are no supported files/folders in the clipboard."))
    }

    // Copies the paths into the shown folder, moving those a cut took; what could not
    // be pasted is said in one notification, with the reasons the system gave.
    // Returns the number of paths that failed.
    function pastePaths(paths) {
        const folder = LMCFileFolderModel.folderFileDialog
        const failed = { "folder": 0, "gone": 0, "copy": 0, "remove": 0 }
        const reasons = { "copy": [], "remove": [] }
        let first = ""
        const moved = []
        for (let i = 0; i < paths.length; ++i) {
            const p = paths[i]
            let why = ""
            if (!LMCScriptsFilesPaths.doesItExist(p))
                why = "gone"
            else if (LMCScriptsFilesPaths.isFolder(p))
                why = "folder"
            else if (!LMCScriptsFileManagement.copyFileToHere(p, folder))
                why = "copy"
            else if (isPathCut(p) && !LMCScriptsFilesPaths.areDirsTheSame(LMCScriptsFilesPaths.getDir(p), folder)) {
                if (LMCScriptsFileManagement.deletePermanent(p))
                    moved.push(p)
                else
                    why = "remove"
            }
            if (why !== "") {
                failed[why] += 1
                if (first === "")
                    first = LMCScriptsFilesPaths.getFilename(p)
                const reason = LMCScriptsFileManagement.lastError()
                if (why in reasons && reasons[why].indexOf(reason) === -1)
                    reasons[why].push(reason)
            }
        }
        // a cut path that did not move keeps its mark
        if (moved.length > 0)
            cutPaths = cutPaths.filter(p => moved.indexOf(p) === -1)

        const n = failed.folder + failed.gone + failed.copy + failed.remove
        if (n > 0) {
            const parts = []
            if (failed.folder > 0)
                parts.push(qsTranslate("filedialog", "folders cannot be pasted: %1").arg(failed.folder))
            if (failed.gone > 0)
                parts.push(qsTranslate("filedialog", "no longer there: %1").arg(failed.gone))
            if (failed.copy > 0)
                parts.push(qsTranslate("filedialog", "could not be copied here: %1 (%2)").arg(failed.copy).arg(reasons.copy.join("; ")))
            if (failed.remove > 0)
                parts.push(qsTranslate("filedialog", "copied, but not removed from their old place: %1 (%2)")
                               .arg(failed.remove).arg(reasons.remove.join("; ")))
            LMCNotify.showNotificationMessage(qsTranslate("filedialog", "Not everything was pasted"),
                                              qsTranslate("filedialog", "%1 of %2 not pasted (%3), the first: %4")
                                                  .arg(n).arg(paths.length).arg(parts.join(", ")).arg(first))
        }
        return n
    }

    // The request names its entries by path, so a listing that changes before the
    // answer cannot turn it onto other files.
    function deleteFiles(permanent) {
        if (listingPending)
            return
        const sel = _sel()
        let indices = []
        if (sel.length > 0 && (currentFileSelected || currentIndex === -1))
            indices = sel
        else if (currentIndex > -1)
            indices = [currentIndex]
        const paths = _pathsOf(indices, LMCFileFolderModel.entriesFileDialog)
        if (paths.length === 0 || deleteConfirm === null)
            return
        const detail = paths.length === 1 ? LMCScriptsFilesPaths.getFilename(paths[0])
                                          : qsTranslate("filedialog", "%1 files/folders").arg(paths.length)
        if (permanent)
            deleteConfirm.show(qsTranslate("filedialog", "Delete permanently?"), qsTranslate("filedialog", "Are you sure you want to delete all selected files/folders PERMANENTLY?"),
                               "permanent", paths, detail)
        else
            deleteConfirm.show(qsTranslate("filedialog", "Move to Trash?"), qsTranslate("filedialog", "Are you sure you want to move all selected files/folders to the trash?"),
                               "trash", paths, detail)
    }
}
