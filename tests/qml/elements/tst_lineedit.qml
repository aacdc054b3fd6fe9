import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 200

    Component { id: editComp; LMLineEdit {} }

    SignalSpy { id: acceptSpy; signalName: "accepted" }
    SignalSpy { id: pressSpy; signalName: "pressed" }
    SignalSpy { id: leftSpy; signalName: "leftPressed" }

    TestCase {
        name: "LineEdit"
        when: windowShown

        function make(txt, cursor) {
            const e = createTemporaryObject(editComp, root)
            e.text = txt
            e.lineedit.cursorPosition = cursor === undefined ? txt.length : cursor
            return e
        }

        function test_removeLeft_data() {
            return [
                { tag: "slash only", txt: "foo/", out: "foo" },
                { tag: "word and slash", txt: "foo/bar", out: "foo" },
                { tag: "no separator", txt: "foobar", out: "" },
                { tag: "comma is no separator", txt: "a b,c", out: "a" },
            ]
        }

        function test_removeLeft(data) {
            const e = make(data.txt)
            e.removeToLeftSeperatorList()
            compare(e.text, data.out)
        }

        function test_removeRight() {
            const e = make("a/b/c", 1)
            e.removeToRightSeperatorList()
            compare(e.text, "a/c")
        }

        function test_moveWordwise() {
            const e = make("foo/bar/baz", 3)
            e.moveToRightSeperatorList(false)
            compare(e.lineedit.cursorPosition, 7)
            e.moveToRightSeperatorList(false)
            compare(e.lineedit.cursorPosition, 11)
            for (const p of [7, 3, 0]) {
                e.moveToLeftSeperatorList(false)
                compare(e.lineedit.cursorPosition, p)
            }
        }

        function test_selectWordwise() {
            const e = make("foo/bar/baz")
            e.moveToLeftSeperatorList(true)
            compare(e.getSelectedText(), "/baz")
            e.moveToLeftSeperatorList(true)
            compare(e.getSelectedText(), "/bar/baz")
            e.moveToRightSeperatorList(true)
            compare(e.getSelectedText(), "/baz", "the anchor stays at the end")
        }

        function test_handleKeyEvents() {
            const e = make("foo/bar/baz")
            e.handleKeyEvents(Qt.Key_Left, Qt.ControlModifier | Qt.AltModifier)
            compare(e.lineedit.cursorPosition, 11)
            compare(e.getSelectedText(), "")
            e.handleKeyEvents(Qt.Key_Left, Qt.ControlModifier | Qt.ShiftModifier | Qt.AltModifier)
            compare(e.getSelectedText(), "/baz")
            e.moveToEnd()
            e.handleKeyEvents(Qt.Key_Backspace, Qt.ControlModifier)
            compare(e.text, "foo/bar")
            e.handleKeyEvents(Qt.Key_Z, Qt.ControlModifier)
            compare(e.text, "foo/bar/baz")
        }

        // through the clipboard service, so what the field copies is what others read
        function test_clipboard() {
            const e = make("hello world")
            e.lineedit.select(0, 5)
            e.actionCut()
            compare(e.text, " world")
            compare(LMCScriptsClipboard.getTextFromClipboard(), "hello")
            e.actionCut()
            compare(e.text, " world", "cut with nothing selected changes nothing")
            compare(LMCScriptsClipboard.getTextFromClipboard(), "hello")
            e.actionCopy()
            compare(LMCScriptsClipboard.getTextFromClipboard(), " world", "copy with nothing selected takes the whole text")
            e.lineedit.select(1, 3)
            e.actionPaste()
            compare(e.text, "  worldrld", "the selection gives way to the pasted text")

            const empty = make("")
            empty.actionCopy()
            compare(LMCScriptsClipboard.getTextFromClipboard(), "")
            e.lineedit.select(0, 2)
            e.actionPaste()
            compare(e.text, "  worldrld", "nothing to paste leaves text and selection")
            compare(e.getSelectedText(), "  ")
        }

        function test_keySignals() {
            const e = make("abc")
            acceptSpy.target = e
            pressSpy.target = e
            leftSpy.target = e
            acceptSpy.clear(); pressSpy.clear(); leftSpy.clear()
            e.setFocus()
            keyClick(Qt.Key_Return)
            compare(acceptSpy.count, 1)
            compare(pressSpy.count, 1)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_Left, Qt.ShiftModifier)
            compare(leftSpy.count, 1)
            compare(e.getSelectedText(), "c", "the input still extends its selection")
        }
    }
}
