import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: tc
        name: "Logging"
        when: windowShown

        QtObject {
            id: clipboard
            property var copied: []
            function copyTextToClipboard(t) { copied.push(t) }
        }
        QtObject {
            id: files
            property string answer: ""
            property var saved: []
            property int answered: 0
            // the dialog answers after the call has returned, as the real one does
            function saveLogToFile(t, done) {
                saved.push(t)
                const a = answer
                Qt.callLater(() => { done(a); answered += 1 })
            }
        }

        Component {
            id: logComp
            LMLogging { _clipboard: clipboard; _files: files }
        }

        function showLog() {
            LMCNotify.loaderPassOn("show", ["Logging", "whatever follows"])
        }

        function findChecked(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.checkState !== undefined)
                    return c
                const d = findChecked(c)
                if (d !== null)
                    return d
            }
            return null
        }

        // the box follows the switch only when the window is shown
        function test_showAndDebugBox() {
            const log = createTemporaryObject(logComp, root)
            verify(!log.visible)
            compare(log.width, 800)
            compare(log.minimumWidth, 300)
            compare(log.minimumHeight, 200)
            LMCConstants.debugMode = true
            showLog()
            tryCompare(log, "visible", true)
            const box = findChecked(log.contentItem)
            verify(box.checked)
            LMCConstants.debugMode = false
            verify(box.checked)
            log.close()
            verify(!log.visible)
            showLog()
            tryCompare(log, "visible", true)
            verify(!box.checked)
            mouseClick(box)
            compare(LMCConstants.debugMode, true)
            LMCConstants.debugMode = false
            log.close()
        }

        // new lines are appended; a log that lost its oldest lines is taken anew
        function test_textGrows() {
            LMCConstants.debugLogMessages = "first\n"
            const log = createTemporaryObject(logComp, root)
            showLog()
            tryCompare(log, "visible", true)
            const area = log.contentItem.children[2].area
            compare(area.text, "first\n")
            LMCConstants.debugLogMessages = "first\nsecond <b>bold</b>\n"
            compare(area.text, "first\nsecond <b>bold</b>\n")
            compare(area.textFormat, TextEdit.PlainText)
            LMCConstants.debugLogMessages = "second <b>bold</b>\nthird\n"
            compare(area.text, "second <b>bold</b>\nthird\n")
            // lines logged while it was hidden show at the next opening
            log.close()
            LMCConstants.debugLogMessages = "second <b>bold</b>\nthird\nfourth\n"
            showLog()
            tryCompare(log, "visible", true)
            compare(area.text, "second <b>bold</b>\nthird\nfourth\n")
            log.close()
        }

        // copying hands the whole text over; a failed save is told, a cancelled one is not
        function test_actions_data() {
            return [
                { tag: "saved or cancelled", answer: "", told: false },
                { tag: "not written", answer: "/read-only/<b>lumento</b>.log", told: true }
            ]
        }
        function test_actions(data) {
            LMCConstants.debugLogMessages = "one line\n"
            const log = createTemporaryObject(logComp, root)
            clipboard.copied = []
            files.saved = []
            files.answer = data.answer
            const answered = files.answered
            log.actionsMenu.itemAt(0).triggered()
            compare(clipboard.copied, ["one line\n"])
            log.actionsMenu.itemAt(1).triggered()
            compare(files.saved, ["one line\n"])
            tryCompare(files, "answered", answered + 1)
            compare(log.saveFailedBox.visible, data.told)
            if (data.told) {
                verify(log.saveFailedBox.informativeText.indexOf("&lt;b&gt;lumento&lt;/b&gt;") !== -1)
                log.saveFailedBox.close()
            }
        }
    }
}
