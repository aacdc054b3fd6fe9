import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: areaComp
        LMMouseArea {
            x: 100
            y: 100
            width: 200
            height: 150
        }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }
    SignalSpy { id: doubleSpy; signalName: "mouseDoubleClicked" }

    TestCase {
        name: "MouseArea"
        when: windowShown


        function makeArea(props) {
            const area = createTemporaryObject(areaComp, root, props)
            clickSpy.target = area
            clickSpy.clear()
            doubleSpy.target = area
            doubleSpy.clear()
            return area
        }

        // a tip comes after the hover delay and then the tip's own delay: 60 + 120 ms
        function test_tooltipTiming() {
            const area = makeArea({ text: "hello", hoverDelay: 60, delay: 120 })
            mouseMove(area, 10, 10)
            verify(area.hovered)
            mouseMove(root, 5, 5)
            verify(!area.hovered)
            wait(600)
            verify(area.tip === null, "entering and leaving before the hover delay makes no tip")

            const entered = Date.now()
            mouseMove(area, 10, 10)
            tryVerify(() => area.tip !== null && area.tip.opened, 3000)
            const tip = area.tip
            compare(tip.text, "hello")
            // either delay alone would have opened it after 120 ms at most
            verify(Date.now() - entered >= 150, "the tip's own delay still runs")
            mouseMove(root, 5, 5)
            tryVerify(() => !tip.visible, 500)
        }

        function test_tooltipEmptyText() {
            const area = makeArea({ text: "", hoverDelay: 50, delay: 50 })
            mouseMove(area, 10, 10)
            wait(400)
            verify(area.tip === null)
            mouseMove(root, 5, 5)
        }

        function test_singleClickWithThreshold() {
            const area = makeArea({ doubleClickThreshold: 100 })
            const released = Date.now()
            mouseClick(area, 20, 20)
            compare(clickSpy.count, 0, "no click at the release")
            tryCompare(clickSpy, "count", 1, 3000, "one click once the threshold ran out")
            verify(Date.now() - released >= 90)
            wait(300)
            compare(clickSpy.count, 1, "exactly one click")
            compare(doubleSpy.count, 0)
        }

        function test_doubleClick_data() {
            return [
                { tag: "near", dx: 10, dy: 10, doubles: 1, clicks: 0 },
                { tag: "far x", dx: 50, dy: 0, doubles: 0, clicks: 2 },
                { tag: "far y", dx: 0, dy: 60, doubles: 0, clicks: 2 },
            ]
        }

        // the second click follows at once, well within the threshold
        function test_doubleClick(data) {
            const area = makeArea({ doubleClickThreshold: 100 })
            mouseClick(area, 20, 20)
            mouseClick(area, 20 + data.dx, 20 + data.dy)
            wait(300)
            // a far second press is a click of its own, and the first one is not lost
            tryCompare(clickSpy, "count", data.clicks)
            compare(doubleSpy.count, data.doubles)
        }

        function test_rightButtonAndNoThreshold() {
            let area = makeArea({ doubleClickThreshold: 100, acceptedButtons: Qt.LeftButton | Qt.RightButton })
            mouseClick(area, 20, 20, Qt.RightButton)
            compare(clickSpy.count, 1, "a right click stays the plain area's")
            wait(300)
            compare(clickSpy.count, 1)

            area = makeArea({})
            mouseClick(area, 20, 20)
            mouseClick(area, 22, 22)
            compare(clickSpy.count, 2)
            compare(doubleSpy.count, 0)
        }
    }
}
