import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 200
    height: 200

    Component {
        id: boxComp
        LMMessageBox {
            id: box
            text: "Delete this file?"
            property var seen: []
            // what a handler finds when the signal arrives
            onButtonClicked: (butId) => seen.push([butId, LMCConstants.modalWindowOpen, box.visible])
        }
    }

    TestCase {
        name: "MessageBox"
        when: windowShown

        function cleanup() {
            LMCConstants.modalWindowOpen = false
        }

        function openBox() {
            const b = createTemporaryObject(boxComp, root)
            verify(!LMCConstants.modalWindowOpen)
            b.show()
            tryVerify(() => LMCConstants.modalWindowOpen)
            return b
        }

        function test_buttons_data() {
            return [ { tag: "ok", n: 1 }, { tag: "cancel (hidden)", n: 2 }, { tag: "third (hidden)", n: 3 } ]
        }
        function test_buttons(data) {
            const b = openBox()
            compare(b.button1.text, "Ok")
            compare(b.button2.text, "Cancel")
            verify(b.button1.visible && !b.button2.visible && !b.button3.visible)
            b["button" + data.n].clicked()
            compare(b.seen, [[data.n, false, false]])
            verify(!LMCConstants.modalWindowOpen)
        }

        function test_closeWithoutButton() {
            const b = openBox()
            b.close()
            verify(!b.visible)
            verify(!LMCConstants.modalWindowOpen)
            compare(b.seen, [])
            // shown again any number of times
            b.show()
            tryVerify(() => LMCConstants.modalWindowOpen)
            b.button1.clicked()
            compare(b.seen.length, 1)
        }

        function test_fixedSize() {
            const b = createTemporaryObject(boxComp, root, { width: 600 })
            compare(b.minimumWidth, 600)
            compare(b.maximumWidth, 600)
            compare(b.minimumHeight, 200)
            compare(b.maximumHeight, 200)
            compare(b.title, "title")
        }
    }
}
