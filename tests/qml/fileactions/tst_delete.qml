import QtQuick
import QtTest
import Lumento

TestCase {
    id: testcase
    name: "Delete"
    when: windowShown

    // one box for all tests, as the program keeps one
    property var box: null
    function initTestCase() { box = deleteComp.createObject(testcase) }
    function init() {
        box.close()
        tryCompare(LMCConstants, "modalFileDeleteOpen", false)
    }

    Component { id: deleteComp; LMDelete {} }
    Component { id: filesComp; FileServiceStandIn {} }
    Component { id: modelComp; ModelStandIn { currentFile: "/pics/a.jpg"; currentIndex: 4 } }
    Component { id: configComp; ConfigStandIn {} }

    SignalSpy { id: focusSpy; target: LMCNotify; signalName: "resetActiveFocus" }

    function open(result) {
        const files = createTemporaryObject(filesComp, testcase, { result: result })
        const model = createTemporaryObject(modelComp, testcase)
        const config = createTemporaryObject(configComp, testcase)
        config.onInform = () => { config.flagDuringBox = LMCConstants.ignoreFileFolderChangesTemporary }
        box._files = files
        box._config = config
        box._model = model
        compare(box.visible, false)
        LMCNotify.loaderPassOn("show", ["FileDelete"])
        tryCompare(box, "visible", true)
        tryCompare(LMCConstants, "modalFileDeleteOpen", true)
        return { box: box, files: files, model: model, config: config }
    }

    function test_keys_data() {
        return [
            { tag: "Return", key: Qt.Key_Return, mods: Qt.NoModifier, call: "moveFileToTrash", open: false },
            { tag: "Enter", key: Qt.Key_Enter, mods: Qt.NoModifier, call: "moveFileToTrash", open: false },
            { tag: "Shift+Return", key: Qt.Key_Return, mods: Qt.ShiftModifier, call: "deletePermanent", open: false },
            { tag: "Ctrl+Return", key: Qt.Key_Return, mods: Qt.ControlModifier, call: "", open: true },
            { tag: "keypad Enter", key: Qt.Key_Enter, mods: Qt.KeypadModifier, call: "", open: true },
            { tag: "Shift+keypad Enter", key: Qt.Key_Enter, mods: Qt.ShiftModifier | Qt.KeypadModifier, call: "", open: true },
            { tag: "Escape", key: Qt.Key_Escape, mods: Qt.NoModifier, call: "", open: false },
            { tag: "another key", key: Qt.Key_Delete, mods: Qt.NoModifier, call: "", open: true }
        ]
    }

    function test_keys(data) {
        const o = open(true)
        focusSpy.clear()
        LMCNotify.loaderPassOn("keyEvent", [data.key, data.mods])
        compare(o.files.calls, data.call === "" ? [] : [[data.call, "/pics/a.jpg"]])
        compare(o.model.removed, data.call === "" ? [] : [4])
        compare(o.box.visible, data.open)
        tryCompare(LMCConstants, "modalFileDeleteOpen", data.open)
        compare(LMCConstants.ignoreFileFolderChangesTemporary, false)
        if (!data.open) {
            tryVerify(() => focusSpy.count > 0)
            tryCompare(LMCConstants, "modalWindowOpen", false)
        }
        o.box.close()
    }

    function test_failure_data() {
        return [
            { tag: "trash", button: 1, text: "An error occured, file could not be moved to trash (permission denied)." },
            { tag: "permanent", button: 2, text: "An error occured, file could not be deleted permanently (permission denied)." }
        ]
    }

    function test_failure(data) {
        const o = open(false)
        focusSpy.clear()
        mouseClick(data.button === 1 ? o.box.button1 : o.box.button2)
        compare(o.box.visible, false)
        compare(o.config.informed, [["Error", data.text]])
        compare(o.config.flagDuringBox, false)
        compare(LMCConstants.ignoreFileFolderChangesTemporary, false)
        compare(o.model.removed, [])
        tryVerify(() => focusSpy.count > 0)
    }

    function test_cancelAndClose_data() {
        return [
            { tag: "Cancel", close: (box) => mouseClick(box.button3) },
            { tag: "hide", close: (box) => LMCNotify.loaderPassOn("hide", ["FileDelete"]) },
            { tag: "forceCloseEverything", close: (box) => LMCNotify.loaderPassOn("forceCloseEverything", []) },
            { tag: "window closed", close: (box) => box.close() }
        ]
    }

    function test_cancelAndClose(data) {
        const o = open(true)
        focusSpy.clear()
        data.close(o.box)
        compare(o.box.visible, false)
        tryCompare(LMCConstants, "modalFileDeleteOpen", false)
        tryCompare(LMCConstants, "modalWindowOpen", false)
        tryVerify(() => focusSpy.count > 0)
        compare(o.files.calls, [])
    }

    function test_noFile() {
        const files = createTemporaryObject(filesComp, testcase)
        const model = createTemporaryObject(modelComp, testcase, { currentFile: "" })
        box._files = files
        box._model = model
        LMCNotify.loaderPassOn("show", ["FileDelete"])
        wait(0)
        compare(box.visible, false)
        tryCompare(LMCConstants, "modalFileDeleteOpen", false)
    }
}
