import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    LMToolTipDisplay {
        id: tip
        delay: 0
    }

    TestCase {
        name: "ToolTipDisplay"
        when: windowShown

        function cleanup() {
            tip.hide()
            tryVerify(() => !tip.visible)
        }

        function showAt(txt, x, y) {
            const g = root.mapToGlobal(x, y)
            LMCNotify.showToolTip(txt, Qt.point(g.x, g.y))
            tryVerify(() => tip.visible && tip.opened)
        }

        function test_lowerLeftCornerOnThePoint() {
            showAt("first", 100, 200)
            compare(tip.text, "first")
            compare(tip.x, 100)
            compare(tip.y + tip.height, 200)
            compare(tip.timeout, 5000)
        }

        function test_onlyItsOwnTextHides() {
            showAt("mine", 50, 100)
            LMCNotify.hideToolTip("an older one")
            wait(50)
            verify(tip.visible)
            LMCNotify.hideToolTip("mine")
            tryVerify(() => !tip.visible)
        }

        function test_newRequestReplaces() {
            showAt("one", 50, 100)
            showAt("two", 150, 120)
            compare(tip.text, "two")
            compare(tip.x, 150)
            compare(tip.y + tip.height, 120)
            // the first text no longer closes it
            LMCNotify.hideToolTip("one")
            wait(50)
            verify(tip.visible)
        }
    }
}
