import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 700

    Component {
        id: pasteComp
        LMPasteExistingConfirm { width: 800; height: 700 }
    }
    // stands in for the file view the overlay asks about cuts
    Component {
        id: viewComp
        Item {
            property var cut: []
            function isPathCut(path) { return cut.indexOf(path) !== -1 }
        }
    }

    SignalSpy { id: titleSpy; target: LMCNotify; signalName: "windowTitleOverride" }
    SignalSpy { id: notifySpy; target: LMCNotify; signalName: "showNotificationMessage" }

    TestCase {
        name: "PasteConfirm"
        when: windowShown

        property var ov: null
        property var view: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            ov = createTemporaryObject(pasteComp, root)
            view = createTemporaryObject(viewComp, root)
            LMGlobalItems.filedialogFileview = view
            titleSpy.clear()
            notifySpy.clear()
        }
        function cleanup() {
            LMGlobalItems.filedialogFileview = null
        }

        // n files in src/<tag>, each also in dst/<tag> with the text "old"
        function clash(tag, n) {
            const files = []
            for (let i = 0; i < n; ++i) {
                const name = (i < 10 ? "0" : "") + i + ".txt"
                files.push(fixture.text("src/" + tag + "/" + name, "new " + i))
                fixture.text("dst/" + tag + "/" + name, "old")
            }
            LMCFileFolderModel.folderFileDialog = fixture.folder("dst/" + tag)
            return files
        }

        function test_topRow_data() {
            return [
                { tag: "600", h: 600, row: 75 },
                { tag: "500", h: 500, row: 75 },
                { tag: "490", h: 490, row: 65 },
                { tag: "400", h: 400, row: 50 },
            ]
        }
        function test_topRow(data) {
            ov.height = data.h
            compare(ov.toprow.height, data.row)
        }

        function test_contentCentredOrScrolled() {
            ov.height = 700
            const a = 700 - 50 - 75
            compare(ov.flickable.height, ov.flickable.contentHeight)
            compare(ov.flickable.y, 75 + (a - ov.flickable.height) / 2)
            ov.height = 400
            compare(ov.flickable.height, 400 - 50 - 50)
            compare(ov.flickable.y, 50)
        }

        function test_titleAndRows() {
            const files = clash("t", 1)
            ov.pasteExistingFiles(files)
            verify(ov.visible)
            compare(titleSpy.signalArguments[titleSpy.count - 1][0], "Existing files")
            compare(ov.checkedFiles, [0])
            ov.hide()
            compare(titleSpy.signalArguments[titleSpy.count - 1][0], "")
        }

        // checks live in the overlay: rows made again while scrolling keep them
        function test_checksSurviveScrolling() {
            const files = clash("s", 30)
            ov.pasteExistingFiles(files)
            compare(ov.checkedFiles.length, 30)
            waitForRendering(ov)
            mouseClick(ov.view, 100, 20)
            compare(ov.checkedFiles.indexOf(0), -1)
            ov.view.positionViewAtEnd()
            waitForRendering(ov)
            ov.view.positionViewAtBeginning()
            waitForRendering(ov)
            compare(ov.checkedFiles.indexOf(0), -1)
            verify(!ov.view.itemAtIndex(0).isChecked)
            compare(ov.view.itemAtIndex(0).opacity, 0.6)
            findChild(ov, "continue").clicked()
            verify(!ov.visible)
            compare(fixture.read("dst/s/00.txt"), "old")
            for (let i = 1; i < 30; ++i)
                compare(fixture.read("dst/s/" + (i < 10 ? "0" : "") + i + ".txt"), "new " + i)
        }

        function test_selectNoneAndAll() {
            const files = clash("n", 3)
            ov.pasteExistingFiles(files)
            mouseClick(findChild(ov, "selectnone"))
            compare(ov.checkedFiles, [])
            ov.continuePaste()
            compare(fixture.read("dst/n/00.txt"), "old")
            ov.pasteExistingFiles(files)
            mouseClick(findChild(ov, "selectnone"))
            mouseClick(findChild(ov, "selectall"))
            compare(ov.checkedFiles, [0, 1, 2])
        }

        // "Continue" copies into the folder of the request, whatever is shown by then
        function test_keepsFolderOfRequest() {
            const files = clash("k", 1)
            ov.pasteExistingFiles(files)
            LMCFileFolderModel.folderFileDialog = fixture.folder("elsewhere")
            ov.continuePaste()
            compare(fixture.read("dst/k/00.txt"), "new 0")
            verify(!fixture.exists("elsewhere/00.txt"))
        }

        // a source goes only when the cut took that path and the copy landed elsewhere
        function test_cutSources_data() {
            return [
                { tag: "cut, pasted elsewhere", cut: true, same: false, removed: true },
                { tag: "copied, not cut", cut: false, same: false, removed: false },
                { tag: "cut, pasted onto itself", cut: true, same: true, removed: false },
            ]
        }
        function test_cutSources(data) {
            const tag = "c" + (data.cut ? 1 : 0) + (data.same ? 1 : 0)
            const files = clash(tag, 1)
            if (data.same)
                LMCFileFolderModel.folderFileDialog = fixture.folder("src/" + tag)
            view.cut = data.cut ? files : []
            ov.pasteExistingFiles(files)
            ov.continuePaste()
            compare(fixture.exists("src/" + tag + "/00.txt"), !data.removed)
            if (!data.same)
                compare(fixture.read("dst/" + tag + "/00.txt"), "new 0")
        }

        function test_failedCopyNamed() {
            const files = clash("f", 2)
            fixture.remove(files[0])
            ov.pasteExistingFiles(files)
            ov.continuePaste()
            compare(notifySpy.count, 1)
            const text = String(notifySpy.signalArguments[0][1])
            verify(text.indexOf("00.txt") !== -1 && text.indexOf("(no such file or folder)") !== -1, text)
            compare(fixture.read("dst/f/01.txt"), "new 1")
        }

        function test_markupName() {
            const name = "<b>x<img src=x.png>.jpg"
            const src = fixture.text("src/m/" + name, "n")
            fixture.text("dst/m/" + name, "o")
            LMCFileFolderModel.folderFileDialog = fixture.folder("dst/m")
            ov.pasteExistingFiles([src])
            waitForRendering(ov)
            const label = findChild(ov.view.itemAtIndex(0), "pastename")
            compare(label.text, name)
            compare(label.textFormat, Text.PlainText)
        }
    }
}
