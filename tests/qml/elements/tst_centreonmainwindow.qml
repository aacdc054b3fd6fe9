import QtQuick
import QtQuick.Window
import QtTest
import Lumento

// A small window of its own opens in the middle of the main window: it follows the
// main window while hidden and stays where it is while shown.
Item {
    id: root
    width: 200
    height: 200

    Window {
        id: mainWin
        x: 100
        y: 80
        width: 1000
        height: 700
    }

    Component {
        id: boxComp
        Window {
            id: box
            width: 300
            height: 200
            LMCentreOnMainWindow { window: box }
        }
    }

    TestCase {
        name: "CentreOnMainWindow"
        when: windowShown

        property var before: null

        function init() {
            before = LMGlobalItems.rootWindow
            LMGlobalItems.rootWindow = mainWin
            mainWin.x = 100
            mainWin.y = 80
        }
        function cleanup() {
            LMGlobalItems.rootWindow = before
        }

        function test_middleOfTheMainWindow() {
            const b = createTemporaryObject(boxComp, root)
            compare(Qt.point(b.x, b.y), Qt.point(450, 330))
            mainWin.x = 200
            mainWin.height = 600
            compare(Qt.point(b.x, b.y), Qt.point(550, 280))
            mainWin.height = 700

            b.show()
            tryVerify(() => b.visible)
            // shown: the user's place, not the main window's middle
            mainWin.x = 0
            b.x = 20
            compare(b.x, 20)
            b.hide()
            // hidden again: the next show opens in the middle once more
            tryCompare(b, "visible", false)
            tryCompare(b, "x", 350)
            compare(b.y, 330)
        }

        // a window that grows before it shows is centred by its final size
        function test_followsItsOwnSize() {
            const b = createTemporaryObject(boxComp, root)
            b.width = 500
            b.height = 100
            compare(Qt.point(b.x, b.y), Qt.point(350, 380))
        }
    }
}
