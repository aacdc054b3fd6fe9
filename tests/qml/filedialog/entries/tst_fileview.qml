import QtQuick
import QtTest
import Lumento

// The file view on generated folders, inside a stand-in for the dialog frame:
// selection rules, the current entry after a folder change, keys and type-ahead,
// the details tool tip, the entry menu and the file operations on disk.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: frameComponent
        FrameStandIn {}
    }

    SignalSpy {
        id: loadedSpy
        target: LMCFileFolderModel
        signalName: "newDataLoadedFileDialog"
    }

    SignalSpy {
        id: notifySpy
        target: LMCNotify
        signalName: "showNotificationMessage"
    }

    SignalSpy {
        id: disableSpy
        target: LMCScriptsFileDialog
        signalName: "disableAddressEdit"
    }

    SignalSpy {
        id: backSpy
        target: LMCNotify
        signalName: "filedialogGoBackInHistory"
    }

    TestCase {
        id: tc
        name: "FileView"
        when: windowShown

        property var frame: null
        property var view: null
        // a URL as an image item keeps it, to compare with its source
        property url probe

        function initTestCase() {
            fixtures.image("dlg/sub1", "one.png", "green")
            for (let i = 0; i < 3; ++i)
                fixtures.image("dlg/sub2", "s" + i + ".png", "blue")
            fixtures.image("dlg", "2kb.png", "red", 2048)
            for (let i = 0; i < 10; ++i)
                fixtures.image("ten", "t" + i + ".png", "yellow")
            fixtures.image("ta", "abc.png")
            fixtures.image("ta", "abd.png")
            fixtures.image("ta", "b.png")
            fixtures.image("ta", "c d.png")
            fixtures.image("years/2023", "y.png")
            fixtures.image("years/2023b", "y.png")
            fixtures.image("years/2023b/inner", "y.png")
            fixtures.folder("emptyfolder")
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogLayout = "list"
            LMCSettings.filedialogSingleClickSelect = false
            LMCSettings.filedialogRememberSelection = false
            LMCSettings.filedialogDetailsTooltip = true
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = true
            LMCSettings.thumbnailsSize = 14
            LMCSettings.filedialogZoom = 12
            LMCSettings.filedialogPreview = false
            LMCSettings.imageviewSortImagesBy = "naturalname"
            LMCSettings.imageviewSortImagesAscending = true
            LMCFileFolderModel.loadVirtualFolderFileDialog = false
            LMCConstants.filedialogCurrentSelection = []
            LMCConstants.filedialogAddressEditVisible = false
            LMCConstants.shiftKeyPressed = false
            frame = createTemporaryObject(frameComponent, root)
            verify(frame !== null)
            view = frame.view
            compare(LMGlobalItems.filedialogFileview, view)
        }

        function cleanup() {
            fixtures.actAsNobody(false)
            // a pointer left over an entry would make it current in the next test
            mouseMove(root, root.width - 1, root.height - 1)
            while (LMCConstants.whichContextMenusOpen.length > 0)
                LMCConstants.removeFromWhichContextMenusOpen(LMCConstants.whichContextMenusOpen[0])
            view = null
            frame = null
        }

        // Shows the folder and waits for its set-up; the reload the folder change
        // schedules is taken at once, so no second set-up follows.
        function load(folder) {
            loadedSpy.clear()
            LMCFileFolderModel.folderFileDialog = folder
            LMCFileFolderModel.forceReloadFileDialog()
            tryVerify(() => loadedSpy.count > 0, 5000)
            wait(0)
        }

        function path(rel) {
            return fixtures.base() + "/" + rel
        }

        function indexOf(rel) {
            return LMCFileFolderModel.entriesFileDialog.indexOf(path(rel))
        }

        function sel() {
            return Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection)
        }

        function test_selection_data() {
            const S = Qt.ShiftModifier, C = Qt.ControlModifier
            return [
                { tag: "shift, no anchor, unselected", pre: [], anchor: -1, clicks: [[4, S]], sel: [4], after: 4 },
                { tag: "shift, no anchor, selected", pre: [4], anchor: -1, clicks: [[4, S]], sel: [], after: -1 },
                { tag: "shift on the anchor toggles off", pre: [2], anchor: 2, clicks: [[2, S]], sel: [], after: -1 },
                { tag: "shift on the anchor toggles on", pre: [], anchor: 2, clicks: [[2, S]], sel: [2], after: 2 },
                { tag: "shift range adds, keeps", pre: [5, 3], anchor: 2, clicks: [[6, S]], sel: [5, 3, 2, 4, 6], after: 2 },
                { tag: "shift range backwards", pre: [], anchor: 6, clicks: [[3, S]], sel: [3, 4, 5, 6], after: 6 },
                { tag: "control+shift follows shift", pre: [], anchor: 1, clicks: [[3, S | C]], sel: [1, 2, 3], after: 1 },
                { tag: "control toggles on, anchors", pre: [], anchor: -1, clicks: [[3, C]], sel: [3], after: 3 },
                { tag: "control toggles off, anchors", pre: [3, 5], anchor: -1, clicks: [[3, C]], sel: [5], after: 3 },
                { tag: "control then shift", pre: [], anchor: -1, clicks: [[1, C], [4, S]], sel: [1, 2, 3, 4], after: 1 },
            ]
        }

        function test_selection(data) {
            load(path("ten"))
            LMCConstants.filedialogCurrentSelection = data.pre
            view.shiftClickIndexStart = data.anchor
            for (const c of data.clicks)
                view.handleEntriesMouseClick(c[0], LMCFileFolderModel.entriesFileDialog[c[0]], false, c[1], Qt.LeftButton)
            compare(sel(), data.sel)
            compare(view.shiftClickIndexStart, data.after)
        }

        function test_singleClickSelection() {
            LMCSettings.filedialogSingleClickSelect = true
            load(path("dlg"))
            const sub1 = indexOf("dlg/sub1")
            const file = indexOf("dlg/2kb.png")
            LMCConstants.filedialogCurrentSelection = [file]
            view.handleEntriesMouseClick(sub1, path("dlg/sub1"), true, Qt.NoModifier, Qt.LeftButton)
            compare(sel(), [sub1], "the first click replaces the selection")
            view.handleEntriesMouseClick(sub1, path("dlg/sub1"), true, Qt.NoModifier, Qt.LeftButton)
            compare(LMCFileFolderModel.folderFileDialog, path("dlg/sub1"), "a quick second click opens")
            compare(sel(), [])

            load(path("dlg"))
            const f = indexOf("dlg/2kb.png")
            view.handleEntriesMouseClick(f, path("dlg/2kb.png"), false, Qt.NoModifier, Qt.LeftButton)
            wait(320)
            view.handleEntriesMouseClick(f, path("dlg/2kb.png"), false, Qt.NoModifier, Qt.LeftButton)
            compare(sel(), [], "a slow second click deselects")
            compare(frame.hidings, [])
        }

        function test_emptySpacePress() {
            load(path("ta"))
            LMCConstants.filedialogCurrentSelection = [1, 2]
            view.currentIndex = 3
            disableSpy.clear()
            mousePress(view, 5, view.height - 5, Qt.LeftButton)
            mouseRelease(view, 5, view.height - 5, Qt.LeftButton)
            compare(view.currentIndex, -1)
            compare(disableSpy.count, 1)
            compare(sel(), [1, 2])
            backSpy.clear()
            view.handleEntriesMouseClick(-1, "", false, Qt.NoModifier, Qt.BackButton)
            compare(backSpy.count, 1)
        }

        function test_setupTarget_data() {
            return [
                { tag: "entering a subfolder: its first entry", from: "dlg", to: "dlg/sub2", current: 0 },
                { tag: "going up: the folder just left", from: "dlg/sub2", to: "dlg", current: "dlg/sub2" },
                { tag: "going up two levels: none", from: "years/2023b/inner", to: "", current: -1 },
                { tag: "a mere text prefix: none", from: "years/2023b", to: "years/2023", current: -1 },
                { tag: "an empty folder: none", from: "dlg", to: "emptyfolder", current: -1 },
            ]
        }

        function test_setupTarget(data) {
            load(path(data.from))
            load(data.to === "" ? fixtures.base() : path(data.to))
            const expected = typeof data.current === "string" ? indexOf(data.current) : data.current
            if (typeof data.current === "string")
                verify(expected > -1)
            compare(view.currentIndex, expected)
            compare(view.layoutHost.currentIndex, expected, "the layout follows")
        }

        function test_layoutSwitchKeepsCurrent() {
            load(path("ten"))
            view.currentIndex = 3
            view.handleKeyEvent(Qt.Key_1, Qt.ControlModifier)
            tryVerify(() => view.layoutHost.item !== null && view.layoutHost.item.model === 10)
            compare(view.layoutHost.item.currentIndex, 3)
            compare(view.currentIndex, 3)
            view.handleKeyEvent(Qt.Key_2, Qt.ControlModifier)
            compare(LMCSettings.filedialogLayout, "list")
            compare(view.layoutHost.item.currentIndex, 3)
        }

        function test_rememberedSelectionFollowsPaths() {
            LMCSettings.filedialogRememberSelection = true
            fixtures.remove("rem")
            fixtures.image("rem", "b.png")
            fixtures.image("rem", "c.png")
            load(path("rem"))
            const c = indexOf("rem/c.png")
            LMCConstants.filedialogCurrentSelection = [c]
            load(path("ten"))
            compare(sel(), [])
            // a new file sorts in front: the index of c.png moves, its selection with it
            fixtures.image("rem", "a.png")
            load(path("rem"))
            compare(indexOf("rem/c.png"), c + 1)
            compare(sel(), [c + 1])
        }

        function test_keys_data() {
            return [
                { tag: "Right without current", start: -1, key: Qt.Key_Right, current: 0 },
                { tag: "Left without current", start: -1, key: Qt.Key_Left, current: 9 },
                { tag: "Right at the end", start: 9, key: Qt.Key_Right, current: 9 },
                { tag: "Left at the start", start: 0, key: Qt.Key_Left, current: 0 },
                { tag: "Home", start: 5, key: Qt.Key_Home, current: 0 },
                { tag: "End", start: 2, key: Qt.Key_End, current: 9 },
                { tag: "Down without current", start: -1, key: Qt.Key_Down, current: 0 },
                { tag: "Page Down without current", start: -1, key: Qt.Key_PageDown, current: 4 },
                { tag: "Up without current", start: -1, key: Qt.Key_Up, current: 9 },
                { tag: "Page Up without current", start: -1, key: Qt.Key_PageUp, current: 5 },
                { tag: "Page Down from 7", start: 7, key: Qt.Key_PageDown, current: 9 },
                { tag: "Page Up from 3", start: 3, key: Qt.Key_PageUp, current: 0 },
            ]
        }

        function test_keys(data) {
            load(path("ten"))
            view.currentIndex = data.start
            view.handleKeyEvent(data.key, Qt.NoModifier)
            compare(view.currentIndex, data.current)
            verify(view.ignoreMouseEvents)
        }

        function test_navigationKeys_data() {
            const C = Qt.ControlModifier, CS = Qt.ControlModifier | Qt.ShiftModifier
            return [
                { tag: "ctrl+up: the parent, the folder left current", from: "dlg/sub2", key: Qt.Key_Up, mods: C,
                  folder: "dlg", current: "dlg/sub2" },
                { tag: "alt+up the same", from: "dlg/sub1", key: Qt.Key_Up, mods: Qt.AltModifier, folder: "dlg", current: "dlg/sub1" },
                { tag: "ctrl+shift+right: the next sibling", from: "dlg/sub1", key: Qt.Key_Right, mods: CS, folder: "dlg/sub2" },
                { tag: "ctrl+shift+left at the first: stays", from: "dlg/sub1", key: Qt.Key_Left, mods: CS, folder: "dlg/sub1" },
                { tag: "ctrl+up in a virtual folder: stays", from: "dlg/sub1", virtual: true, key: Qt.Key_Up, mods: C,
                  folder: "dlg/sub1" },
                { tag: "enter on a folder opens it", from: "dlg", at: "dlg/sub2", key: Qt.Key_Return, mods: 0, folder: "dlg/sub2" },
                { tag: "enter on a file loads it", from: "dlg", at: "dlg/2kb.png", key: Qt.Key_Enter, mods: 0, folder: "dlg",
                  loads: "dlg/2kb.png" },
                { tag: "enter without current entry", from: "dlg", at: "", key: Qt.Key_Enter, mods: 0, folder: "dlg" },
            ]
        }

        function test_navigationKeys(data) {
            load(path(data.from))
            if (data.at !== undefined)
                view.currentIndex = data.at === "" ? -1 : indexOf(data.at)
            LMCFileFolderModel.loadVirtualFolderFileDialog = data.virtual === true
            view.navigateToFileStartingWith = ["q"]
            loadedSpy.clear()
            view.handleKeyEvent(data.key, data.mods)
            LMCFileFolderModel.loadVirtualFolderFileDialog = false
            compare(LMCFileFolderModel.folderFileDialog, path(data.folder))
            if (data.folder !== data.from) {
                tryVerify(() => loadedSpy.count > 0, 5000)
                wait(0)
            }
            if (data.current !== undefined)
                compare(view.currentIndex, indexOf(data.current))
            if (data.loads !== undefined) {
                compare(LMCFileFolderModel.fileInFolderMainView, path(data.loads))
                compare(frame.hidings, [true])
            }
            compare(view.navigateToFileStartingWith, data.at === "" ? ["q"] : [], "typed characters")
        }

        function test_keysInEmptyFolder() {
            load(path("emptyfolder"))
            for (const k of [Qt.Key_Right, Qt.Key_Left, Qt.Key_Down, Qt.Key_Up, Qt.Key_PageDown, Qt.Key_PageUp, Qt.Key_Home, Qt.Key_End]) {
                view.handleKeyEvent(k, Qt.NoModifier)
                compare(view.currentIndex, -1, "key " + k)
            }
        }

        function test_keyGate() {
            load(path("ten"))
            view.currentIndex = 2
            LMCConstants.addToWhichContextMenusOpen("fileviewplaces")
            view.handleKeyEvent(Qt.Key_Down, Qt.NoModifier)
            compare(view.currentIndex, 2)
            verify(!view.ignoreMouseEvents, "the pointer is not ignored")
            LMCConstants.removeFromWhichContextMenusOpen("fileviewplaces")
            LMCConstants.filedialogAddressEditVisible = true
            view.handleKeyEvent(Qt.Key_Down, Qt.NoModifier)
            compare(view.currentIndex, 2)
        }

        function test_keySizes_data() {
            const CS = Qt.ControlModifier | Qt.ShiftModifier, CK = Qt.ControlModifier | Qt.KeypadModifier
            return [
                { tag: "plus, following", follow: true, start: 14, key: Qt.Key_Plus, mods: CS, size: 15, zoom: 12 },
                { tag: "minus at 1 stays 1", follow: true, start: 1, key: Qt.Key_Minus, mods: CK, size: 1, zoom: 12 },
                { tag: "plus at 100 stays 100", follow: false, start: 100, key: Qt.Key_Plus, mods: CK, size: 14, zoom: 100 },
                { tag: "minus, own zoom", follow: false, start: 12, key: Qt.Key_Minus, mods: CK, size: 14, zoom: 11 },
            ]
        }

        function test_keySizes(data) {
            load(path("ten"))
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = data.follow
            if (data.follow)
                LMCSettings.thumbnailsSize = data.start
            else
                LMCSettings.filedialogZoom = data.start
            view.handleKeyEvent(data.key, data.mods)
            compare(LMCSettings.thumbnailsSize, data.size)
            compare(LMCSettings.filedialogZoom, data.zoom)
        }

        // keys typed in a row; "current" after each, -1 to start without a current entry
        function test_typeAhead_data() {
            return [
                { tag: "search starts after the current entry", keys: [Qt.Key_A, Qt.Key_B], mods: 0,
                  after: ["abc.png", "abd.png"] },
                { tag: "aa matches nothing", keys: [Qt.Key_A, Qt.Key_A], mods: 0, after: ["abc.png", "abc.png"] },
                { tag: "wraps round", start: "c d.png", keys: [Qt.Key_A], mods: 0, after: ["abc.png"] },
                { tag: "current entry is tried last", start: "b.png", keys: [Qt.Key_B], mods: 0, after: ["b.png"] },
                { tag: "shift types", keys: [Qt.Key_B], mods: Qt.ShiftModifier, after: ["b.png"] },
                { tag: "space after a character is typed", keys: [Qt.Key_C, Qt.Key_Space, Qt.Key_D], mods: 0,
                  after: ["c d.png", "c d.png", "c d.png"], typed: "c d" },
                { tag: "alt is ignored", keys: [Qt.Key_B], mods: Qt.AltModifier, after: [""], typed: "" },
                { tag: "keypad digits are ignored", keys: [Qt.Key_1], mods: Qt.KeypadModifier, after: [""], typed: "" },
            ]
        }

        function test_typeAhead(data) {
            load(path("ta"))
            const start = data.start === undefined ? -1 : indexOf("ta/" + data.start)
            view.currentIndex = start
            for (let i = 0; i < data.keys.length; ++i) {
                view.handleKeyEvent(data.keys[i], data.mods)
                compare(view.currentIndex, data.after[i] === "" ? start : indexOf("ta/" + data.after[i]), "after key " + i)
            }
            if (data.typed !== undefined)
                compare(view.navigateToFileStartingWith.join(""), data.typed)
        }

        function test_typeAheadResetAndSpace() {
            load(path("ta"))
            view.currentIndex = -1
            view.handleKeyEvent(Qt.Key_Space, Qt.NoModifier)
            compare(sel(), [], "space without a current entry does nothing")
            view.currentIndex = 1
            view.handleKeyEvent(Qt.Key_Space, Qt.NoModifier)
            compare(sel(), [1])
            view.handleKeyEvent(Qt.Key_Space, Qt.NoModifier)
            compare(sel(), [])

            view.handleKeyEvent(Qt.Key_A, Qt.NoModifier)
            compare(view.navigateToFileStartingWith, ["a"])
            view.handleKeyEvent(Qt.Key_Backspace, Qt.NoModifier)
            compare(view.navigateToFileStartingWith, ["a"], "backspace keeps the typed characters")
            view.handleKeyEvent(Qt.Key_Down, Qt.NoModifier)
            compare(view.navigateToFileStartingWith, [], "a move empties them")
            view.handleKeyEvent(Qt.Key_B, Qt.NoModifier)
            tryCompare(view, "navigateToFileStartingWith", [], 3000)
        }

        function test_selectAllAndCtrlA() {
            load(path("dlg"))
            const c = LMCFileFolderModel.countAllFileDialog
            view.handleKeyEvent(Qt.Key_A, Qt.ControlModifier)
            compare(sel().length, c)
            compare(sel()[c - 1], c - 1)
            view.selectAll(false)
            compare(sel(), [])
            load(path("emptyfolder"))
            view.selectAll(true)
            compare(sel(), [])
        }

        function test_tooltip() {
            load(path("dlg"))
            const name = "<img src=x.png> a%20b.png"
            const p = fixtures.image("dlg", name)
            const tip = view.tooltipFor(p, "", false, 0)
            verify(tip.indexOf("&lt;img src=x.png&gt; a%20b.png") > -1, tip)
            verify(tip.indexOf("<img") === -1, "no markup from the name")
            // the layouts hand over no size before they know it: the tip reads it from the file
            const size = LMCScriptsFilesPaths.getFileSizeHumanReadable(p)
            verify(size !== "" && tip.indexOf("<b>File size:</b><br>" + size) > -1, tip)
            verify(view.tooltipFor(p, "2 KB", false, 0).indexOf("<b>File size:</b><br>2 KB") > -1, "the layout's size is taken")
            verify(view.tooltipFor(path("dlg/gone.png"), "", false, 0).indexOf("<b>File size:</b><br>---") > -1, "a vanished file reads ---")
            const folderTip = view.tooltipFor(path("dlg/sub2"), "", true, 3)
            verify(folderTip.indexOf("3") > -1 && folderTip.indexOf("images") > -1, folderTip)
            verify(view.tooltipFor(path("dlg/sub1"), "", true, 0).indexOf("images") === -1, "no images row without images")
            LMCScriptsFileManagement.deletePermanent(p)

            // and only while the entry may take the pointer
            LMCConstants.addToWhichContextMenusOpen("filedialogsettingsmenu")
            view.currentIndex = 0
            compare(view.handleEntriesMouseEnter(1, path("dlg/2kb.png"), 0, "", false, 0, 0), "")
            compare(view.currentIndex, 0)
        }

        function test_menuTexts_data() {
            return [
                { tag: "empty area, no selection", at: "", pre: [], current: -1,
                  shown: { reload: false, open: false, loadselection: false, favorite: true, load: true },
                  enabled: { favorite: false, load: false, select: false, cut: false, copy: false, delete: false },
                  texts: { load: "Load this file", select: "Select file", selectall: "Select all files",
                           delete: "Delete file/folder", cut: "Cut file/folder", copy: "Copy file/folder" } },
                { tag: "empty area, two files and a folder", at: "", pre: ["dlg/sub1", "dlg/2kb.png", "dlg/100%.png"], current: -1,
                  shown: { loadselection: true }, enabled: { delete: true, cut: true, copy: true, load: false },
                  texts: { loadselection: "Load all selected files/folders", delete: "Delete selection",
                           cut: "Cut selection", copy: "Copy selection" } },
                { tag: "selected folder in three", at: "dlg/sub1", pre: ["dlg/sub1", "dlg/sub2", "dlg/2kb.png"],
                  shown: { favorite: false, load: false, loadselection: true, open: true },
                  texts: { select: "Remove file selection", selectall: "Remove all file selection" } },
                { tag: "unselected file among others", at: "dlg/2kb.png", pre: ["dlg/sub1", "dlg/sub2"],
                  shown: { reload: true }, enabled: { delete: true },
                  texts: { delete: "Delete file", cut: "Cut file", copy: "Copy file", load: "Load this file" } },
                { tag: "folder with shift held", at: "dlg/sub2", pre: [], shift: true,
                  texts: { delete: "Delete folder permanently", cut: "Cut folder", copy: "Copy folder",
                           load: "Load content of folder" } },
            ]
        }

        function test_menuTexts(data) {
            load(path("dlg"))
            fixtures.image("dlg", "100%.png")
            load(path("dlg"))
            LMCConstants.filedialogCurrentSelection = data.pre.map(r => indexOf(r))
            LMCConstants.shiftKeyPressed = data.shift === true
            const menu = view.entryMenu
            view.currentIndex = data.at === "" ? -1 : indexOf(data.at)
            menu.path = data.at === "" ? "" : path(data.at)
            menu.popup(10, 10)
            tryVerify(() => menu.opened)
            for (const k in (data.shown || {}))
                compare(menu.itemNamed(k).visible, data.shown[k], "visible: " + k)
            for (const k in (data.enabled || {}))
                compare(menu.itemNamed(k).enabled, data.enabled[k], "enabled: " + k)
            for (const k in (data.texts || {}))
                compare(menu.itemNamed(k).text, data.texts[k], "text: " + k)
            menu.close()
        }

        function test_menuListedUntilAfterClose() {
            load(path("ten"))
            const menu = view.entryMenu
            menu.path = ""
            menu.popup()
            verify(LMCConstants.isContextmenuOpen("fileviewentry"))
            menu.close()
            wait(50)
            verify(LMCConstants.isContextmenuOpen("fileviewentry"), "still listed right after closing")
            menu.popup()
            wait(250)
            verify(LMCConstants.isContextmenuOpen("fileviewentry"), "reopened within 200 ms: no gap")
            menu.close()
            tryVerify(() => !LMCConstants.isContextmenuOpen("fileviewentry"), 1000)
        }

        // A right click on the first entry and a left click on the menu's command, as a
        // user does it: the command takes what its key takes, in every layout.
        function test_menuCommandsByMouse_data() {
            const rows = []
            for (const layout of ["grid", "list", "masonry"]) {
                rows.push({ tag: layout + ", delete file", layout: layout, pre: [], item: "delete", text: "Delete file", takes: ["m0.png"] })
                rows.push({ tag: layout + ", delete selection", layout: layout, pre: ["m0.png", "m2.png"], item: "delete",
                            text: "Delete selection", takes: ["m0.png", "m2.png"] })
                rows.push({ tag: layout + ", cut file", layout: layout, pre: [], item: "cut", text: "Cut file", takes: ["m0.png"] })
                rows.push({ tag: layout + ", copy file", layout: layout, pre: [], item: "copy", text: "Copy file", takes: ["m0.png"] })
            }
            // a list row's picture square is the row too
            rows.push({ tag: "list, on the picture, delete file", layout: "list", x: 20, pre: [], item: "delete", text: "Delete file", takes: ["m0.png"] })
            return rows
        }

        function test_menuCommandsByMouse(data) {
            for (let i = 0; i < 3; ++i)
                if (!fixtures.exists(path("menu/m" + i + ".png")))
                    fixtures.image("menu", "m" + i + ".png", "green")
            LMCSettings.filedialogLayout = data.layout
            load(path("menu"))
            // the masonry places its tiles after the listing
            tryVerify(() => view.layoutHost.item !== null && view.layoutHost.item.model === 3 && view.layoutHost.item.layoutPending !== true)
            // and makes them over several frames, as each frame's time allows
            if (data.layout === "masonry")
                tryVerify(() => view.layoutHost.item.tilesAlive === 3)
            verify(waitForItemPolished(view.layoutHost.item))
            LMCScriptsClipboard.copyTextToClipboard("")
            LMCConstants.filedialogCurrentSelection = data.pre.map(r => indexOf("menu/" + r))
            view.ignoreMouseEvents = false
            const menu = view.entryMenu
            // the first entry lies at the top left in every layout; a list row takes
            // the pointer right of its picture
            const x = data.x !== undefined ? data.x : (data.layout === "list" ? 200 : 30)
            mouseMove(view, x, 30)
            mouseClick(view, x, 30, Qt.RightButton)
            tryVerify(() => menu.opened)
            const item = menu.itemNamed(data.item)
            // the menu lays its entries out after it opened
            verify(waitForItemPolished(menu.contentItem))
            compare(item.text, data.text)
            mouseClick(item)
            tryVerify(() => !menu.visible)
            const taken = data.takes.map(r => path("menu/" + r))
            if (data.item === "delete") {
                verify(frame.deleteConfirm.visible, "the question is asked")
                compare(frame.deleteConfirm.payload, taken)
                frame.deleteConfirm.hide()
            } else {
                compare(LMCScriptsClipboard.getListOfFilesInClipboard(), taken)
                compare(view.cutPaths, data.item === "cut" ? taken : [])
            }
            verify(fixtures.exists(path("menu/m0.png")))
        }

        function test_copyCutPaste() {
            fixtures.remove("ops")
            const a = fixtures.image("ops/src", "a #1.png", "red")
            const b = fixtures.image("ops/src", "b.png", "green")
            fixtures.folder("ops/dst")
            fixtures.folder("ops/dst2")

            // a copy only copies
            load(path("ops/src"))
            view.currentIndex = indexOf("ops/src/a #1.png")
            view.handleKeyEvent(Qt.Key_C, Qt.ControlModifier)
            load(path("ops/dst"))
            view.pasteFiles()
            verify(fixtures.exists(path("ops/dst/a #1.png")))
            verify(fixtures.exists(a))

            // cut, change folder, paste: moved, marks gone
            load(path("ops/src"))
            LMCConstants.filedialogCurrentSelection = [indexOf("ops/src/a #1.png"), indexOf("ops/src/b.png")]
            view.currentIndex = -1
            view.cutFiles(false)
            compare(view.currentCuts.length, 2)
            compare(sel(), [])
            load(path("ops/dst2"))
            compare(view.currentCuts, [], "the marks are indices of the folder shown")
            view.pasteFiles()
            verify(fixtures.exists(path("ops/dst2/a #1.png")) && fixtures.exists(path("ops/dst2/b.png")))
            verify(!fixtures.exists(a) && !fixtures.exists(b), "moved")
            compare(view.cutPaths, [])

            // cut then copy: only copied
            const c = fixtures.image("ops/src", "c.png")
            load(path("ops/src"))
            view.currentIndex = indexOf("ops/src/c.png")
            view.cutFiles(true)
            view.copyFiles(true)
            compare(view.currentCuts, [])
            load(path("ops/dst"))
            view.pasteFiles()
            verify(fixtures.exists(path("ops/dst/c.png")) && fixtures.exists(c))
        }

        function test_pasteExistingAndFailures() {
            fixtures.remove("ops2")
            const a = fixtures.image("ops2/src", "a.png")
            const b = fixtures.image("ops2/src", "b.png")
            const gone = fixtures.image("ops2/src", "gone.png")
            const dir = fixtures.folder("ops2/src/afolder")
            fixtures.image("ops2/dst", "a.png")

            LMCScriptsClipboard.copyFilesToClipboard([a, b, gone, dir])
            LMCScriptsFileManagement.deletePermanent(gone)
            load(path("ops2/dst"))
            notifySpy.clear()
            view.pasteFiles()
            compare(frame.pasteExisting.calls, [[a]], "existing names go to the overlay")
            verify(fixtures.exists(path("ops2/dst/b.png")))
            compare(notifySpy.count, 1, "one notification for what failed")
            const text = notifySpy.signalArguments[0][1]
            verify(text.indexOf("2 of 3") > -1 && text.indexOf("gone.png") > -1, text)
            verify(fixtures.exists(dir), "nothing lost")

            // cut of a folder: reported, not pretended moved, and its mark stays
            load(path("ops2/src"))
            view.currentIndex = indexOf("ops2/src/afolder")
            view.cutFiles(false)
            load(path("ops2/dst"))
            notifySpy.clear()
            view.pasteFiles()
            compare(notifySpy.count, 1)
            verify(fixtures.exists(dir))
            compare(view.cutPaths, [dir])

            // a cut path that another program's clipboard no longer holds is only copied
            LMCScriptsClipboard.copyFilesToClipboard([b])
            verify(!view.isPathCut(dir))
        }

        // a folder the user may not write to: the message says why, nothing is lost
        function test_pasteWithLockedFolder_data() {
            return [
                { tag: "copy into it", cut: false, locked: "lock/dst", open: "lock/src",
                  says: "could not be copied here: 1 (permission denied)" },
                { tag: "cut out of it", cut: true, locked: "lock/src", open: "lock/dst",
                  says: "copied, but not removed from their old place: 1 (permission denied)" },
            ]
        }
        function test_pasteWithLockedFolder(data) {
            fixtures.remove("lock")
            const a = fixtures.image("lock/src", "a.png")
            const dst = fixtures.folder("lock/dst")
            load(path("lock/src"))
            view.currentIndex = indexOf("lock/src/a.png")
            if (data.cut)
                view.cutFiles(true)
            else
                view.copyFiles(true)
            load(dst)
            verify(fixtures.setWritable(data.locked, false) && fixtures.setWritable(data.open, true))
            notifySpy.clear()
            fixtures.actAsNobody(true)
            view.pasteFiles()
            fixtures.actAsNobody(false)
            verify(fixtures.setWritable(data.locked, true))
            compare(notifySpy.count, 1)
            const text = String(notifySpy.signalArguments[0][1])
            verify(text.indexOf(data.says) > -1, text)
            verify(fixtures.exists(a))
            compare(fixtures.exists(path("lock/dst/a.png")), data.cut)
        }

        function test_pasteRefusals() {
            load(path("ten"))
            LMCScriptsClipboard.copyTextToClipboard("https://example.org/a.png")
            notifySpy.clear()
            view.pasteFiles()
            compare(notifySpy.count, 1)
            compare(notifySpy.signalArguments[0][0], "Nothing found")

            LMCFileFolderModel.loadVirtualFolderFileDialog = true
            LMCConstants.filedialogCurrentSelection = [1]
            notifySpy.clear()
            view.pasteFiles()
            compare(notifySpy.signalArguments[0][0], "Virtual folder")
            compare(sel(), [1], "the selection stays")
        }

        function test_delete() {
            fixtures.remove("del")
            const x = fixtures.image("del", "x.png")
            const y = fixtures.image("del", "y.png")
            const z = fixtures.image("del", "z.png")
            load(path("del"))
            view.currentIndex = -1
            view.handleKeyEvent(Qt.Key_Delete, Qt.NoModifier)
            verify(!frame.deleteConfirm.visible, "nothing to delete: no question")

            view.currentIndex = indexOf("del/y.png")
            view.handleKeyEvent(Qt.Key_Delete, Qt.ShiftModifier)
            compare(frame.deleteConfirm.action, "permanent")
            compare(frame.deleteConfirm.payload, [y])
            compare(findChild(frame.deleteConfirm, "header").text, "Delete permanently?")
            compare(findChild(frame.deleteConfirm, "detail").text, "y.png", "one entry: its name")

            LMCConstants.filedialogCurrentSelection = [indexOf("del/x.png"), indexOf("del/z.png")]
            view.currentIndex = -1
            view.deleteFiles(false)
            compare(frame.deleteConfirm.action, "trash")
            compare(frame.deleteConfirm.payload, [x, z])
            compare(findChild(frame.deleteConfirm, "detail").text, "2 files/folders", "several: their number")
            // the listing changes before the answer: the request still names x and z
            fixtures.image("del", "a.png")
            load(path("del"))
            frame.deleteConfirm.action = "permanent"
            frame.deleteConfirm.doAccept()
            verify(!fixtures.exists(x) && !fixtures.exists(z))
            verify(fixtures.exists(y) && fixtures.exists(path("del/a.png")))
        }

        function test_pinchAndWheelSizes() {
            compare(view.pinchedSize(1, 1.4), 1)
            compare(view.pinchedSize(1, 1.5), 2)
            compare(view.pinchedSize(80, 2), 100)
            compare(view.pinchedSize(2, 0.1), 1)
            load(path("ten"))
            LMCSettings.thumbnailsSize = 1
            mouseWheel(view, 100, 100, 0, -120, Qt.NoButton, Qt.ControlModifier)
            compare(LMCSettings.thumbnailsSize, 1)
            mouseWheel(view, 100, 100, 0, 120, Qt.NoButton, Qt.ControlModifier)
            compare(LMCSettings.thumbnailsSize, 2)
            mouseWheel(view, 100, 100, 0, 120, Qt.NoButton, Qt.ControlModifier | Qt.ShiftModifier)
            compare(LMCSettings.thumbnailsSize, 2, "control+shift+wheel scrolls instead")
        }

        function test_previewSources_data() {
            return [
                { tag: "no current entry", at: "", src: "" },
                { tag: "preview off", at: "dlg/2kb.png", off: true, src: "" },
                { tag: "a file", at: "dlg/2kb.png", src: "thumb" },
                { tag: "a file, thumbnails off", at: "dlg/2kb.png", thumbsOff: true, src: "image://icon/png" },
                { tag: "a folder before any content number", at: "dlg/sub2", folderNum: -1, src: "" },
                { tag: "a folder with a content number", at: "dlg/sub2", folderNum: 2, src: "folderthumb" },
                { tag: "a folder, content pictures off", at: "dlg/sub2", folderNum: 2, folderOff: true, src: "" },
            ]
        }

        function test_previewSources(data) {
            const name = "a%20b #1.png"
            if (!fixtures.exists(path("dlg/" + name)))
                fixtures.image("dlg", name)
            load(path("dlg"))
            LMCSettings.filedialogPreview = data.off !== true
            LMCSettings.filedialogThumbnails = data.thumbsOff !== true
            LMCSettings.filedialogFolderContentThumbnails = data.folderOff !== true
            view.currentFolderThumbnailIndex = data.folderNum === undefined ? -1 : data.folderNum
            const at = data.at === "" ? "" : (data.at === "dlg/2kb.png" ? "dlg/" + name : data.at)
            view.currentIndex = at === "" ? -1 : indexOf(at)
            const preview = findChild(view, "preview")
            probe = data.src === "thumb"
                    ? "image://thumb/" + LMCScriptsFilesPaths.toPercentEncoding(path(at))
                    : data.src === "folderthumb"
                      ? "image://folderthumb/" + LMCScriptsFilesPaths.toPercentEncoding(path(at)) + ":://::2"
                      : data.src
            tryVerify(() => String(preview.source) === String(probe), 2000, String(preview.source))
            if (data.src === "thumb")
                tryCompare(preview, "status", Image.Ready, 5000)
            verify(!findChild(view, "fallback").visible, "the effect draws: no black veil")
            LMCSettings.filedialogThumbnails = true
            LMCSettings.filedialogFolderContentThumbnails = true
        }
    }
}
