import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 800

    Component { id: handlesComp; LMWindowHandlesModern {} }

    SignalSpy { id: moveSpy; target: LMCNotify; signalName: "windowStartSystemMove" }
    SignalSpy { id: resizeSpy; target: LMCNotify; signalName: "windowStartSystemResize" }
    SignalSpy { id: stateSpy; target: LMCNotify; signalName: "setWindowState" }

    TestCase {
        name: "WindowHandles"
        when: windowShown

        function init() {
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 800
            LMCConstants.statusInfoCurrentRect = Qt.rect(40, 20, 300, 30)
            LMCConstants.windowButtonsCurrentRect = Qt.rect(837, 5, 158, 30)
            LMCConstants.modalWindowOpen = false
            LMCConstants.windowState = Window.Windowed
            moveSpy.clear()
            resizeSpy.clear()
            stateSpy.clear()
        }
        function cleanup() {
            LMCConstants.modalWindowOpen = false
        }

        function handle(h, name) {
            for (let i = 0; i < h.children.length; ++i)
                if (h.children[i].objectName === name)
                    return h.children[i]
            return null
        }

        function test_rectangles_data() {
            // the move strip runs from the left end to short of the buttons; the status
            // info lies above it where it is
            return [
                { tag: "move", name: "move", r: [0, 0, 1000 - 158 - 30, 30] },
                { tag: "left", name: "left", r: [0, 0, 10, 800] },
                { tag: "right", name: "right", r: [990, 0, 10, 800] },
                { tag: "top", name: "top", r: [0, 0, 1000, 10] },
                { tag: "bottom", name: "bottom", r: [0, 790, 1000, 10] },
                { tag: "topleft", name: "topleft", r: [0, 0, 20, 20] },
                { tag: "topright", name: "topright", r: [980, 0, 20, 20] },
                { tag: "bottomleft", name: "bottomleft", r: [0, 780, 20, 20] },
                { tag: "bottomright", name: "bottomright", r: [980, 780, 20, 20] },
            ]
        }

        function test_rectangles(data) {
            const h = createTemporaryObject(handlesComp, root)
            const a = handle(h, data.name)
            compare([a.x, a.y, a.width, a.height], data.r)
        }

        function test_followsNeighbours() {
            const h = createTemporaryObject(handlesComp, root)
            const m = handle(h, "move")
            // the status info's width leaves the strip as it is
            LMCConstants.statusInfoCurrentRect.width = 100
            LMCConstants.windowButtonsCurrentRect.width = 62
            compare([m.x, m.width], [0, 1000 - 62 - 30])
            // nothing left for the strip
            LMCConstants.windowButtonsCurrentRect.width = 980
            compare(m.width, 0)
        }

        // the frameless window's edge shows while windowed, not while maximised, and takes no presses
        function test_edge() {
            const h = createTemporaryObject(handlesComp, root)
            const e = handle(h, "edge")
            verify(e.visible)
            compare([e.x, e.y, e.width, e.height], [0, 0, 1000, 800])
            compare(e.border.width, 1)
            verify(e.border.color.a > 0)
            mousePress(h, 500, 400)
            mouseRelease(h, 500, 400)
            compare(moveSpy.count + resizeSpy.count, 0)
            LMCConstants.windowState = Window.Maximized
            verify(!e.visible)
        }

        // a press goes out at once; -1 means a move
        function test_press_data() {
            return [
                { tag: "left edge", x: 5, y: 400, b: Qt.LeftButton, edges: 2 },
                { tag: "right edge", x: 995, y: 400, b: Qt.LeftButton, edges: 4 },
                { tag: "top edge, 5 px down", x: 500, y: 5, b: Qt.LeftButton, edges: 1 },
                { tag: "bottom edge", x: 500, y: 795, b: Qt.LeftButton, edges: 8 },
                { tag: "top-left", x: 15, y: 15, b: Qt.LeftButton, edges: 3 },
                { tag: "top-right", x: 985, y: 15, b: Qt.LeftButton, edges: 5 },
                { tag: "bottom-left", x: 15, y: 785, b: Qt.LeftButton, edges: 10 },
                { tag: "bottom-right", x: 985, y: 785, b: Qt.LeftButton, edges: 12 },
                { tag: "strip, 15 px down", x: 500, y: 15, b: Qt.LeftButton, edges: -1 },
                { tag: "strip above the status info", x: 200, y: 15, b: Qt.LeftButton, edges: -1 },
                { tag: "strip beside the buttons' gap ends", x: 1000 - 158 - 31, y: 15, b: Qt.LeftButton, edges: -1 },
                { tag: "nothing in the gap before the buttons", x: 1000 - 158 - 20, y: 15, b: Qt.LeftButton, edges: 0 },
                { tag: "strip takes the right button", x: 500, y: 15, b: Qt.RightButton, edges: -1 },
                { tag: "right button under the top edge reaches the strip", x: 500, y: 5, b: Qt.RightButton, edges: -1 },
                { tag: "right button on an edge passes", x: 5, y: 400, b: Qt.RightButton, edges: 0 },
            ]
        }

        function test_press(data) {
            const h = createTemporaryObject(handlesComp, root)
            mousePress(h, data.x, data.y, data.b)
            compare(moveSpy.count, data.edges === -1 ? 1 : 0)
            compare(resizeSpy.count, data.edges > 0 ? 1 : 0)
            if (data.edges > 0)
                compare(resizeSpy.signalArguments[0][0], data.edges)
            mouseRelease(h, data.x, data.y, data.b)
        }

        function test_messageBoxDisablesTheStrip() {
            const h = createTemporaryObject(handlesComp, root)
            LMCConstants.modalWindowOpen = true
            verify(!handle(h, "move").visible)
            mousePress(h, 500, 15)
            mouseRelease(h, 500, 15)
            compare(moveSpy.count, 0)
            mousePress(h, 5, 400)
            mouseRelease(h, 5, 400)
            compare(resizeSpy.count, 1)
        }

        function test_doubleClick_data() {
            return [
                { tag: "maximised", state: Window.Maximized, sent: Window.Windowed },
                { tag: "windowed", state: Window.Windowed, sent: Window.Maximized },
                { tag: "full screen", state: Window.FullScreen, sent: -1 },
                { tag: "minimised", state: Window.Minimized, sent: -1 },
            ]
        }

        function test_doubleClick(data) {
            LMCConstants.windowState = data.state
            const h = createTemporaryObject(handlesComp, root)
            // above the status info as anywhere along the top
            mouseDoubleClickSequence(h, 200, 15)
            // each press asks for a move, the double click toggles
            compare(moveSpy.count, 2)
            compare(stateSpy.count, data.sent === -1 ? 0 : 1)
            if (data.sent !== -1)
                compare(stateSpy.signalArguments[0][0], data.sent)
        }
    }
}
