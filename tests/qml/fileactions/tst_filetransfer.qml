import QtQuick
import QtTest
import Lumento

TestCase {
    id: testcase
    name: "FileTransfer"
    when: windowShown

    Component { id: copyComp; LMCopy {} }
    Component { id: moveComp; LMMove {} }
    Component { id: filesComp; FileServiceStandIn {} }
    Component { id: modelComp; ModelStandIn { currentFile: "/pics/a.jpg"; currentIndex: 3 } }
    Component { id: configComp; ConfigStandIn {} }

    SignalSpy { id: focusSpy; target: LMCNotify; signalName: "resetActiveFocus" }

    function make(comp, files) {
        const model = createTemporaryObject(modelComp, testcase)
        const config = createTemporaryObject(configComp, testcase)
        const item = createTemporaryObject(comp, testcase, { _files: files, _paths: files, _config: config, _model: model })
        return { item: item, model: model, config: config }
    }

    function operations(files) {
        return files.calls.filter(c => c[0] !== "dialog")
    }

    function test_cycle_data() {
        return [
            { tag: "copy cancelled", move: false, answer: "", result: true, ops: [], informed: [], removed: [] },
            { tag: "move cancelled", move: true, answer: "", result: true, ops: [], informed: [], removed: [] },
            { tag: "copy onto the same string", move: false, answer: "/pics/a.jpg", result: true, ops: [], informed: [], removed: [] },
            { tag: "move onto the same string", move: true, answer: "/pics/a.jpg", result: true, ops: [], informed: [], removed: [] },
            { tag: "copy onto another spelling", move: false, answer: "/pics/./a.jpg", result: true, ops: [], informed: [], removed: [] },
            { tag: "move onto another spelling", move: true, answer: "/link/a.jpg", result: true, ops: [], informed: [], removed: [] },
            { tag: "copy fails", move: false, answer: "/other/a.jpg", result: false,
              ops: [["copyFile", "/pics/a.jpg", "/other/a.jpg"]],
              informed: [["Error", "An error occured, file could not be copied."]], removed: [] },
            { tag: "move fails", move: true, answer: "/other/a.jpg", result: false,
              ops: [["moveFile", "/pics/a.jpg", "/other/a.jpg"]],
              informed: [["Error", "An error occured, file could not be moved."]], removed: [] },
            { tag: "copy succeeds", move: false, answer: "/other/a.jpg", result: true,
              ops: [["copyFile", "/pics/a.jpg", "/other/a.jpg"]], informed: [], removed: [] },
            { tag: "move succeeds", move: true, answer: "/other/a.jpg", result: true,
              ops: [["moveFile", "/pics/a.jpg", "/other/a.jpg"]], informed: [], removed: [3] },
            // the service said yes but the file is still here: it stays in the view
            { tag: "move leaves the source", move: true, answer: "/other/a.jpg", result: true, stays: true,
              ops: [["moveFile", "/pics/a.jpg", "/other/a.jpg"]], informed: [], removed: [] }
        ]
    }

    function test_cycle(data) {
        const files = createTemporaryObject(filesComp, testcase, {
            dialogAnswer: data.answer, result: data.result,
            sameFiles: [["/pics/a.jpg", "/pics/./a.jpg"], ["/pics/a.jpg", "/link/a.jpg"]],
            existing: data.stays === true ? ["/pics/a.jpg"] : []
        })
        const o = make(data.move ? moveComp : copyComp, files)
        focusSpy.clear()
        LMCNotify.loaderPassOn("show", [data.move ? "FileMove" : "FileCopy"])
        compare(files.calls, [["dialog", data.move ? "Move here" : "Copy here", "/pics/a.jpg", "jpg", true]])
        // the dialog answers after the request's handler has returned
        tryVerify(() => !o.item.asking)
        compare(operations(files), data.ops)
        compare(o.config.informed, data.informed)
        compare(o.model.removed, data.removed)
        tryVerify(() => focusSpy.count > 0)
    }

    // only its own id starts a cycle, and only with a current file
    function test_othersAndNoFile() {
        const files = createTemporaryObject(filesComp, testcase, { dialogAnswer: "/other/a.jpg" })
        const o = make(copyComp, files)
        LMCNotify.loaderPassOn("show", ["FileMove"])
        o.model.currentFile = ""
        LMCNotify.loaderPassOn("show", ["FileCopy"])
        compare(files.calls, [])
    }

    // a request while the dialog is open is no second dialog; the next one after it is
    function test_oneDialogAtATime() {
        const files = createTemporaryObject(filesComp, testcase, { dialogAnswer: "" })
        const o = make(moveComp, files)
        LMCNotify.loaderPassOn("show", ["FileMove"])
        LMCNotify.loaderPassOn("show", ["FileMove"])
        compare(files.calls.length, 1)
        tryVerify(() => !o.item.asking)
        LMCNotify.loaderPassOn("show", ["FileMove"])
        compare(files.calls.length, 2)
    }

    function test_escapeGivesFocusBack() {
        const files = createTemporaryObject(filesComp, testcase)
        make(moveComp, files)
        focusSpy.clear()
        LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, Qt.NoModifier])
        LMCNotify.loaderPassOn("keyEvent", [Qt.Key_A, Qt.NoModifier])
        LMCNotify.loaderPassOn("forceCloseEverything", [])
        compare(focusSpy.count, 2)
    }
}
