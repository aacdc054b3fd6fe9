import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: dialogComp
        LMFileDialog { width: 1000; height: 700 }
    }
    Component { id: hubComp; LMLoader {} }

    SignalSpy { id: addressSpy; target: LMCNotify; signalName: "filedialogShowAddressEdit" }
    SignalSpy { id: elementSpy; target: LMCNotify; signalName: "elementSignal" }
    SignalSpy { id: notifySpy; target: LMCNotify; signalName: "showNotificationMessage" }

    TestCase {
        name: "FileDialogFrame"
        when: windowShown

        property var fd: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogStartupRestorePrevious = true
            LMCSettings.filedialogStartupRestoreCustom = false
            LMCSettings.filedialogStartupRestoreCustomFolder = ""
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = false
            LMCSettings.filedialogZoom = 12
            LMCSettings.thumbnailsSize = 14
            LMCSettings.interfacePopoutFileDialogNonModal = false
            LMCSettings.interfacePopoutFileDialog = false
            LMCConstants.filedialogHistory = []
            LMCConstants.filedialogHistoryIndex = 0
            LMCConstants.filedialogCurrentSelection = []
            LMCFileFolderModel.loadVirtualFolderFileDialog = false
            LMCFileFolderModel.folderFileDialog = ""
            LMCFileFolderModel.firstFolderMainViewLoaded = false
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "currentFile", "")
            addressSpy.clear()
            elementSpy.clear()
            notifySpy.clear()
        }

        function cleanup() {
            LMCConstants.modalFileDialogOpen = false
            LMCConstants.filedialogAddressEditVisible = false
        }

        function open() {
            fd = createTemporaryObject(dialogComp, root)
            verify(fd !== null)
            fd.showing()
            return fd
        }

        function key(k, mods) { LMCNotify.loaderPassOn("keyEvent", [k, mods === undefined ? 0 : mods]) }

        // ---- start folder

        function test_startFolder_data() {
            return [
                { tag: "stored last folder", last: "a", current: "", custom: "", previous: true, expect: "a" },
                { tag: "stored last folder gone", last: "gone", current: "", custom: "", previous: true, expect: "" },
                { tag: "custom ignored while restoring", last: "", current: "", custom: "c", previous: true, expect: "" },
                { tag: "custom folder", last: "a", current: "", custom: "c", previous: false, expect: "c" },
                { tag: "custom folder missing", last: "a", current: "", custom: "nothere", previous: false, expect: "" },
                { tag: "current file elsewhere first", last: "a", current: "b/pic.png", custom: "", previous: true, expect: "b" },
                { tag: "current file in the last folder", last: "b", current: "b/pic.png", custom: "", previous: true, expect: "b" },
            ]
        }
        function test_startFolder(data) {
            fixture.folder("a")
            fixture.folder("b")
            fixture.folder("c")
            LMCScriptsFileDialog.setLastLocation(data.last === "" ? "" : fixture.home + "/" + data.last)
            if (data.last === "gone") {
                fixture.folder("gone")
                LMCScriptsFileDialog.setLastLocation(fixture.home + "/gone")
                fixture.remove("gone")
            }
            LMCSettings.filedialogStartupRestorePrevious = data.previous
            LMCSettings.filedialogStartupRestoreCustom = data.custom !== ""
            LMCSettings.filedialogStartupRestoreCustomFolder = data.custom === "" ? "" : fixture.home + "/" + data.custom
            if (data.current !== "") {
                const img = fixture.image(data.current)
                LMCFileFolderModel.fileInFolderMainView = img
                tryCompare(LMCFileFolderModel, "currentFile", img)
            }
            open()
            const expect = data.expect === "" ? fixture.home : fixture.home + "/" + data.expect
            compare(LMCFileFolderModel.folderFileDialog, expect)
            compare(LMCConstants.filedialogHistory, [expect])
            compare(LMCConstants.filedialogHistoryIndex, 0)
            // the model stores the folder shown, without a line end
            compare(fixture.read(fixture.lastLocationFile()), expect)
        }

        function test_startVirtual() {
            LMCFileFolderModel.loadVirtualFolderFileDialog = true
            open()
            compare(LMCFileFolderModel.folderFileDialog, ":virtual:")
            // changed behind the dialog while the flag stayed on: showing goes back
            LMCFileFolderModel.folderFileDialog = fixture.folder("a")
            fd.showing()
            compare(LMCFileFolderModel.folderFileDialog, ":virtual:")
        }

        // ---- history

        function test_history_data() {
            return [
                { tag: "back twice, then another", steps: ["a", "b", "c", "<", "<", "d"], hist: ["a", "d"], index: 1, shown: "d" },
                { tag: "the same again adds nothing", steps: ["a", "d", "d"], hist: ["a", "d"], index: 1, shown: "d" },
                { tag: "trailing separator is one entry", steps: ["a", "a/", "a/./"], hist: ["a"], index: 0, shown: "a" },
                { tag: "back at the start", steps: ["a", "<", "<"], hist: ["a"], index: 0, shown: "a" },
                { tag: "forwards at the end", steps: ["a", "b", ">"], hist: ["a", "b"], index: 1, shown: "b" },
                { tag: "back and forwards", steps: ["a", "b", "c", "<", "<", ">"], hist: ["a", "b", "c"], index: 1, shown: "b" },
                { tag: "virtual folder as it is", steps: ["a", ":virtual:"], hist: ["a", ":virtual:"], index: 1, shown: ":virtual:" },
            ]
        }
        function test_history(data) {
            const full = (s) => s === ":virtual:" ? s : fixture.folder("h") + "/" + s.replace(/\/.*$/, "")
            open()
            LMCConstants.filedialogHistory = []
            for (const s of ["a", "b", "c", "d"])
                fixture.folder("h/" + s)
            for (const s of data.steps) {
                if (s === "<")
                    LMCNotify.filedialogGoBackInHistory()
                else if (s === ">")
                    LMCNotify.filedialogGoForwardsInHistory()
                else
                    LMCNotify.filedialogLoadNewPath(s === ":virtual:" ? s : fixture.home + "/h/" + s)
            }
            compare(LMCConstants.filedialogHistory, data.hist.map(full))
            compare(LMCConstants.filedialogHistoryIndex, data.index)
            compare(LMCFileFolderModel.folderFileDialog, full(data.shown))
            compare(LMCFileFolderModel.loadVirtualFolderFileDialog, data.shown === ":virtual:")
        }

        // a frame made anew (another host) appends its start folder and points at it
        function test_historyIndexAfterRecreation() {
            const a = fixture.folder("r/a")
            const b = fixture.folder("r/b")
            open()
            LMCNotify.filedialogLoadNewPath(a)
            LMCNotify.filedialogLoadNewPath(b)
            LMCNotify.filedialogGoBackInHistory()
            fd.destroy()
            wait(0)
            open()
            const hist = LMCConstants.filedialogHistory
            compare(hist[hist.length - 1], a)
            compare(LMCConstants.filedialogHistoryIndex, hist.length - 1)
        }

        // ---- closing

        function test_escapeLayers() {
            open()
            fd.pasteExisting.show()
            fd.modal.show("h", "d", "trash", [])
            LMCConstants.filedialogAddressEditVisible = true
            LMCConstants.filedialogCurrentSelection = [0, 1]
            fd.fileview.currentCuts = [2]
            const layers = [
                () => !fd.pasteExisting.visible && fd.modal.visible,
                () => !fd.modal.visible && addressSpy.count === 0,
                () => addressSpy.count === 1 && !addressSpy.signalArguments[0][0] && LMCConstants.filedialogCurrentSelection.length === 2,
                () => LMCConstants.filedialogCurrentSelection.length === 0 && fd.fileview.currentCuts.length === 1,
                () => fd.fileview.currentCuts.length === 0 && elementSpy.count === 0,
                () => elementSpy.count === 1 && elementSpy.signalArguments[0][1] === "forceHide",
            ]
            for (let i = 0; i < layers.length; ++i) {
                // the path bar answers the request by clearing its flag
                if (i === 3)
                    LMCConstants.filedialogAddressEditVisible = false
                key(Qt.Key_Escape)
                verify(layers[i](), "after Escape " + (i + 1))
            }
        }

        function test_forceHideDropsConfirmations() {
            open()
            fd.pasteExisting.show()
            fd.modal.show("h", "d", "trash", [fixture.image("fh/x.png")])
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            verify(!fd.pasteExisting.visible)
            verify(!fd.modal.visible)
            compare(elementSpy.count, 1)
            verify(fixture.exists("fh/x.png"))
        }

        // ---- keys

        function test_keys_data() {
            const C = Qt.ControlModifier
            return [
                { tag: "Ctrl+= raises the dialog's size", k: Qt.Key_Equal, m: C, F: false, from: 10, to: 11, view: false },
                { tag: "Ctrl+Plus follows the thumbnails", k: Qt.Key_Plus, m: C, F: true, from: 14, to: 15, view: false },
                { tag: "Ctrl+= at 100", k: Qt.Key_Equal, m: C, F: false, from: 100, to: 100, view: false },
                { tag: "Ctrl+Minus", k: Qt.Key_Minus, m: C, F: false, from: 10, to: 9, view: false },
                { tag: "Ctrl+Minus at 1", k: Qt.Key_Minus, m: C, F: true, from: 1, to: 1, view: false },
                { tag: "Ctrl+Shift+= goes to the view", k: Qt.Key_Equal, m: C | Qt.ShiftModifier, F: false, from: 10, to: 11, view: true },
                { tag: "Down goes to the view", k: Qt.Key_Down, m: 0, F: false, from: 10, to: 10, view: true },
                { tag: "Ctrl+L opens the address edit", k: Qt.Key_L, m: C, F: false, from: 10, to: 10, view: false, address: true },
            ]
        }
        function test_keys(data) {
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = data.F
            if (data.F)
                LMCSettings.thumbnailsSize = data.from
            else
                LMCSettings.filedialogZoom = data.from
            open()
            tryVerify(() => !fd.fileview.ignoreMouseEvents, 3000)
            addressSpy.clear()
            key(data.k, data.m)
            compare(data.F ? LMCSettings.thumbnailsSize : LMCSettings.filedialogZoom, data.to)
            compare(fd.fileview.ignoreMouseEvents, data.view)
            compare(addressSpy.count, data.address === true ? 1 : 0)
        }

        function test_keysIgnoredWhenNonModalOrHidden() {
            open()
            LMCSettings.filedialogZoom = 10
            LMCSettings.interfacePopoutFileDialogNonModal = true
            key(Qt.Key_Equal, Qt.ControlModifier)
            compare(LMCSettings.filedialogZoom, 10)
            LMCSettings.interfacePopoutFileDialogNonModal = false
            fd.hiding()
            key(Qt.Key_Equal, Qt.ControlModifier)
            compare(LMCSettings.filedialogZoom, 10)
        }

        function test_enterWithOverlays() {
            open()
            const target = fixture.folder("enter/target")
            const src = fixture.text("enter/src/x.txt", "new")
            fixture.text("enter/target/x.txt", "old")
            LMCFileFolderModel.folderFileDialog = target
            fd.pasteExisting.pasteExistingFiles([src])
            key(Qt.Key_Return)
            verify(!fd.pasteExisting.visible)
            compare(fixture.read("enter/target/x.txt"), "old")
            const victim = fixture.text("enter/target/y.txt", "y")
            fd.modal.show("h", "d", "permanent", [victim])
            key(Qt.Key_Enter)
            verify(!fd.modal.visible)
            verify(!fixture.exists("enter/target/y.txt"))
        }

        // a confirmation is about its folder: keys that leave it do not pass
        function test_navigationBehindConfirmation() {
            open()
            const here = fixture.folder("nav/here")
            LMCNotify.filedialogLoadNewPath(here)
            fd.modal.show("h", "d", "trash", [])
            key(Qt.Key_Up, Qt.ControlModifier)
            key(Qt.Key_Backspace)
            compare(LMCFileFolderModel.folderFileDialog, here)
            verify(fd.modal.visible)
        }

        // ---- deletion

        function test_deletion_data() {
            return [
                { tag: "trash", action: "trash" },
                { tag: "permanent", action: "permanent" },
            ]
        }
        function test_deletion(data) {
            const dir = "del_" + data.action
            const name = "a_" + data.action + ".png"
            open()
            const a = fixture.image(dir + "/" + name)
            fixture.image(dir + "/b.png")
            fd.modal.show("h", "d", data.action, [a])
            // a file arriving behind the open confirmation changes nothing
            fixture.image(dir + "/0.png")
            fd.modal.doAccept()
            verify(!fixture.exists(dir + "/" + name))
            verify(fixture.exists(dir + "/b.png"))
            verify(fixture.exists(dir + "/0.png"))
            compare(fixture.exists(".local/share/Trash/files/" + name), data.action === "trash")
            compare(fixture.exists(".local/share/Trash/info/" + name + ".trashinfo"), data.action === "trash")
            compare(notifySpy.count, 0)
            compare(LMCConstants.filedialogCurrentSelection, [])
        }

        function test_deletionClosesWithNewFolder() {
            open()
            const a = fixture.image("delmove/a.png")
            LMCFileFolderModel.folderFileDialog = fixture.folder("delmove")
            fd.modal.show("h", "d", "permanent", [a])
            LMCFileFolderModel.folderFileDialog = fixture.home
            verify(!fd.modal.visible)
            verify(fixture.exists("delmove/a.png"))
        }

        // a file nobody may remove, even root: one notification for what stayed, with
        // the reason
        function test_deletionFailureNotifiesOnce_data() {
            return [
                { tag: "permanent", action: "permanent", says: "1 of 3 entries could not be removed (permission denied)" },
                { tag: "trash", action: "trash", says: "1 of 3 entries could not be removed (the trash cannot be used)" },
            ]
        }
        function test_deletionFailureNotifiesOnce(data) {
            open()
            const a = fixture.image("delfail/a.png")
            const gone = fixture.home + "/delfail/never.png"
            fd.modal.show("h", "d", data.action, [a, "/proc/version", gone])
            fd.modal.doAccept()
            verify(!fixture.exists("delfail/a.png"))
            compare(notifySpy.count, 1)
            const text = String(notifySpy.signalArguments[0][1])
            verify(text.indexOf(data.says) !== -1 && text.indexOf("version") !== -1, text)
        }

        // ---- drops

        function test_dragAcceptance_data() {
            return [
                { tag: "suffix", name: "drag/a.png", url: true, folder: false, expect: true },
                { tag: "upper-case suffix", name: "drag/b.PNG", url: true, folder: false, expect: true },
                { tag: "by content without suffix", name: "drag/noext", url: true, folder: false, expect: true },
                { tag: "a text file", name: "drag/t.txt", url: true, folder: false, expect: false, text: true },
                { tag: "a folder", name: "drag/sub.png", url: true, folder: true, expect: false },
                { tag: "a web address", name: "", url: false, folder: false, expect: false },
                { tag: "percent in the name, decoded once", name: "drag/a%20b.png", url: true, folder: false, expect: true },
            ]
        }
        function test_dragAcceptance(data) {
            open()
            let url = "https://example.com/x.png"
            let path = ""
            if (data.url) {
                path = data.folder ? fixture.folder(data.name) : (data.text ? fixture.text(data.name, "hi") : fixture.image(data.name))
                url = "file://" + path.split("/").map(encodeURIComponent).join("/")
            }
            compare(fd.firstSupported([url]), data.expect ? path : "")
            compare(fd.takeDrop(["file:///nothing/here.bin", url]), data.expect)
            if (data.expect)
                compare(LMCFileFolderModel.folderFileDialog, LMCScriptsFilesPaths.getDir(path))
        }

        function test_noDropUnderOverlay() {
            open()
            verify(fd.droparea.enabled)
            fd.modal.show("h", "d", "trash", [])
            verify(!fd.droparea.enabled)
            fd.modal.hide()
            fd.pasteExisting.show()
            verify(!fd.droparea.enabled)
        }

        // ---- places width

        // dragging the divider: not stored in the first 500 ms, stored afterwards
        function test_placesWidthStoredAfterSetup() {
            LMCSettings.filedialogPlacesWidth = 290
            open()
            const drag = (from, to) => {
                mousePress(fd.splitview, from, 300)
                for (let x = from; x !== to; x += (to > from ? 5 : -5))
                    mouseMove(fd.splitview, x, 300)
                mouseMove(fd.splitview, to, 300)
                mouseRelease(fd.splitview, to, 300)
            }
            drag(294, 254)
            verify(fd.places.width < 280, fd.places.width)
            compare(LMCSettings.filedialogPlacesWidth, 290)
            tryVerify(() => fd.finishedSetup, 2000)
            drag(Math.round(fd.places.width) + 4, 334)
            tryVerify(() => LMCSettings.filedialogPlacesWidth === Math.round(fd.places.width) && fd.places.width > 300, 1000, "width " + fd.places.width + ", stored " + LMCSettings.filedialogPlacesWidth)
            LMCSettings.filedialogPlacesWidth = 290
        }
    }

    // through the hub, as the program opens and closes it
    TestCase {
        name: "FileDialogHosts"
        when: windowShown

        property var hub: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutFileDialog = false
            LMCSettings.filedialogUseNativeFileDialog = false
            LMCWindowGeometry.filedialogForcePopout = false
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            hub = createTemporaryObject(hubComp, root)
        }
        function cleanup() {
            LMCConstants.modalFileDialogOpen = false
            LMCSettings.interfacePopoutFileDialog = false
        }

        function test_openAndEscape() {
            verify(hub.knows("FileDialog"))
            LMCNotify.loaderShow("FileDialog")
            verify(LMCConstants.modalFileDialogOpen)
            const fd = hub.elementLoaders["FileDialog"].popup
            verify(fd !== null)
            verify(LMGlobalItems.filedialogPlaces !== null)
            verify(LMGlobalItems.filedialogFileview !== null)
            // a second request leaves it open
            LMCNotify.loaderShow("FileDialog")
            verify(LMCConstants.modalFileDialogOpen)
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            verify(!LMCConstants.modalFileDialogOpen)
        }

        // switching hosts keeps it open; closing the window ends the flag
        function test_popOutAndBack() {
            LMCNotify.loaderShow("FileDialog")
            LMCSettings.interfacePopoutFileDialog = true
            verify(LMCConstants.modalFileDialogOpen)
            const win = LMGlobalItems.allPopouts["FileDialog"]
            verify(win !== undefined && win !== null)
            tryVerify(() => win.visible)
            win.close()
            verify(!LMCConstants.modalFileDialogOpen)
        }

        function test_systemDialogVariant() {
            LMCNotify.loaderShow("FileDialog")
            verify(LMCConstants.modalFileDialogOpen)
            LMCSettings.filedialogUseNativeFileDialog = true
            verify(!LMCConstants.modalFileDialogOpen)
            tryVerify(() => hub.elementLoaders["FileDialog"].popup === null)
            LMCSettings.filedialogUseNativeFileDialog = false
        }
    }
}
