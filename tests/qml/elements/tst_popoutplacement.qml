import QtQuick
import QtQuick.Window
import QtTest
import Lumento

// Where a window of its own opens: over the main window's middle unless it has a place
// of its own, never larger than the work area and always inside it.
Item {
    id: root
    width: 200
    height: 200

    Window {
        id: mainWin
        x: 100
        y: 50
        width: 400
        height: 300
    }

    Window {
        id: own
        width: 150
        height: 120
        minimumWidth: 120
        minimumHeight: 100
        LMPopoutPlacement {
            id: placement
            window: own
        }
    }

    TestCase {
        name: "PopoutPlacement"
        when: windowShown

        property var before: null

        function init() {
            before = LMGlobalItems.rootWindow
            LMGlobalItems.rootWindow = mainWin
        }
        function cleanup() {
            LMGlobalItems.rootWindow = before
        }

        function test_geometry_data() {
            const a = placement.area
            return [
                { tag: "centred over the main window", r: Qt.rect(0, 0, 200, 100), own: false, expected: Qt.rect(200, 150, 200, 100) },
                { tag: "a place of its own", r: Qt.rect(30, 40, 200, 100), own: true, expected: Qt.rect(30, 40, 200, 100) },
                { tag: "no smaller than its minimum", r: Qt.rect(30, 40, 50, 50), own: true, expected: Qt.rect(30, 40, 120, 100) },
                { tag: "larger than the work area", r: Qt.rect(0, 0, 5000, 4000), own: false, expected: a },
                { tag: "off the right and bottom edges", r: Qt.rect(a.x + a.width - 50, a.y + a.height - 20, 200, 100), own: true,
                  expected: Qt.rect(a.x + a.width - 200, a.y + a.height - 100, 200, 100) },
                { tag: "off the left and top edges", r: Qt.rect(a.x - 300, a.y - 300, 200, 100), own: true, expected: Qt.rect(a.x, a.y, 200, 100) }
            ]
        }
        function test_geometry(data) {
            verify(placement.area.width > 300 && placement.area.height > 300, "a work area: " + placement.area)
            compare(placement.geometryFor(data.r, data.own), data.expected)
        }

        // placed before it shows, then in front with the keyboard
        function test_placeAndShow() {
            placement.place(Qt.rect(0, 0, 200, 100), false)
            compare(Qt.rect(own.x, own.y, own.width, own.height), Qt.rect(200, 150, 200, 100))
            own.show()
            tryVerify(() => own.visible)
            tryVerify(() => own.active)
            own.hide()
        }
    }
}
