import QtQuick
import QtTest
import Lumento

TestCase {
    id: testcase
    name: "Rename"
    when: windowShown

    // one window for all tests, as the program keeps one
    property var win: null
    function initTestCase() {
        win = renameComp.createObject(testcase, { _model: modelComp.createObject(testcase) })
        // no file: it does not show when made
        compare(win.visible, false)
        tryCompare(LMCConstants, "modalFileRenameOpen", false)
    }
    function init() {
        win.close()
        tryCompare(LMCConstants, "modalFileRenameOpen", false)
    }

    Component { id: renameComp; LMRename {} }
    Component { id: filesComp; FileServiceStandIn {} }
    Component { id: modelComp; ModelStandIn { currentIndex: 2 } }
    Component { id: configComp; ConfigStandIn {} }

    SignalSpy { id: focusSpy; target: LMCNotify; signalName: "resetActiveFocus" }

    // the window as it shows on the current file
    function open(file, files) {
        const model = createTemporaryObject(modelComp, testcase, { currentFile: file })
        const config = createTemporaryObject(configComp, testcase)
        // the flag must be false while the box shows
        config.onInform = () => { config.flagDuringBox = LMCConstants.ignoreFileFolderChangesTemporary }
        win._files = files
        win._paths = files
        win._config = config
        win._model = model
        LMCNotify.loaderPassOn("show", ["FileRename"])
        tryCompare(win, "visible", true)
        tryCompare(LMCConstants, "modalFileRenameOpen", true)
        return { win: win, model: model, config: config }
    }

    function renames(files) {
        return files.calls.filter(c => c[0] === "renameFile")
    }

    function test_field() {
        const files = createTemporaryObject(filesComp, testcase)
        const o = open("/pics/photo.2024.jpg", files)
        compare(o.win.nameEdit.text, "photo.2024")
        compare(o.win.suffixLabel.text, ".jpg")
        compare(o.win.nameEdit.lineedit.selectedText, "photo.2024")
        o.win.close()
        tryCompare(LMCConstants, "modalFileRenameOpen", false)
        const p = open("/pics/README", files)
        compare(p.win.nameEdit.text, "README")
        compare(p.win.suffixLabel.text, "")
        p.win.close()
        tryCompare(LMCConstants, "modalFileRenameOpen", false)
        const q = open("/pics/.hidden", files)
        compare(q.win.nameEdit.text, ".hidden")
        compare(q.win.suffixLabel.text, "")
    }

    function test_rename_data() {
        return [
            { tag: "new name", file: "/pics/holiday.jpg", typed: "beach", result: true,
              call: ["renameFile", "/pics", "holiday.jpg", "beach.jpg"], informed: "", open: false },
            { tag: "unchanged with two dots", file: "/pics/photo.2024.jpg", typed: "photo.2024", result: true,
              call: null, informed: "", open: false },
            { tag: "no suffix gets none", file: "/pics/README", typed: "NOTES", result: true,
              call: ["renameFile", "/pics", "README", "NOTES"], informed: "", open: false },
            { tag: "existing target", file: "/pics/holiday.jpg", typed: "taken", result: true, existing: ["/pics/taken.jpg"],
              call: null, informed: "Unable to continue, a file with the target filename already exists.", open: true },
            { tag: "refused: a folder in the name", file: "/pics/holiday.jpg", typed: "sub/beach", result: false,
              call: ["renameFile", "/pics", "holiday.jpg", "sub/beach.jpg"],
              informed: "An error occured, file could not be renamed.", open: true },
            { tag: "refused: the parent", file: "/pics/README", typed: "..", result: false,
              call: ["renameFile", "/pics", "README", ".."], informed: "An error occured, file could not be renamed.", open: true },
            { tag: "refused: the folder itself", file: "/pics/README", typed: ".", result: false,
              call: ["renameFile", "/pics", "README", "."], informed: "An error occured, file could not be renamed.", open: true },
            { tag: "empty field", file: "/pics/holiday.jpg", typed: "", result: true, call: null, informed: "", open: true }
        ]
    }

    function test_rename(data) {
        const files = createTemporaryObject(filesComp, testcase, { result: data.result, existing: data.existing || [] })
        const o = open(data.file, files)
        o.win.nameEdit.text = data.typed
        focusSpy.clear()
        LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Return, Qt.ControlModifier])
        compare(renames(files), data.call === null ? [] : [data.call])
        compare(o.config.informed, data.informed === "" ? [] : [["Error", data.informed]])
        if (data.informed !== "")
            compare(o.config.flagDuringBox, false)
        compare(LMCConstants.ignoreFileFolderChangesTemporary, false)
        compare(o.win.visible, data.open)
        tryCompare(LMCConstants, "modalFileRenameOpen", data.open)
        if (data.call !== null && data.result) {
            compare(o.model.removed, [2])
            compare(o.model.fileInFolderMainView, "/pics/" + data.call[3])
        } else {
            compare(o.model.removed, [])
            compare(o.model.fileInFolderMainView, "")
        }
        if (!data.open)
            tryVerify(() => focusSpy.count > 0)
    }

    // the key that closes the error box reaches this window as well: it must not
    // start another rename behind the box
    function test_keyWhileBoxShows() {
        const files = createTemporaryObject(filesComp, testcase, { result: false })
        const o = open("/pics/holiday.jpg", files)
        o.win.nameEdit.text = "beach"
        o.config.onInform = () => LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Enter, Qt.NoModifier])
        o.win.renameFile()
        compare(renames(files).length, 1)
        compare(o.config.informed.length, 1)
    }

    function test_closing_data() {
        return [
            { tag: "Escape", close: () => LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, Qt.NoModifier]) },
            { tag: "hide", close: () => LMCNotify.loaderPassOn("hide", ["FileRename"]) },
            { tag: "forceCloseEverything", close: () => LMCNotify.loaderPassOn("forceCloseEverything", []) }
        ]
    }

    function test_closing(data) {
        const files = createTemporaryObject(filesComp, testcase)
        const o = open("/pics/holiday.jpg", files)
        focusSpy.clear()
        data.close()
        compare(o.win.visible, false)
        tryCompare(LMCConstants, "modalFileRenameOpen", false)
        tryVerify(() => focusSpy.count > 0)
        compare(files.calls, [])
        // shown again only for its own id and with a file
        LMCNotify.loaderPassOn("show", ["FileDelete"])
        compare(o.win.visible, false)
        o.model.currentFile = ""
        LMCNotify.loaderPassOn("show", ["FileRename"])
        compare(o.win.visible, false)
        o.model.currentFile = "/pics/other.png"
        LMCNotify.loaderPassOn("show", ["FileRename"])
        compare(o.win.visible, true)
        tryCompare(o.win.nameEdit, "text", "other")
        o.win.close()
    }

}
