import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component { id: screenComp; LMBackgroundMessageModern {} }

    TestCase {
        name: "EdgeHints"
        when: windowShown

        function init() {
            LMCConstants.modalWindowOpen = false
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.thumbnailsVisibility = 0
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceEdgeTopAction = ""
            LMCConstants.startupFilePath = ""
        }
        function cleanup() {
            init()
        }

        function make(w, h) {
            LMCConstants.availableWidth = w
            LMCConstants.availableHeight = h
            const s = createTemporaryObject(screenComp, root)
            verify(s !== null)
            tryVerify(() => s.fadesReady)
            return s
        }
        function hintsOf(s) {
            return [s.hints.left, s.hints.right, s.hints.bottom, s.hints.top]
        }
        // the edges ("l", "r", "b", "t") whose arrow, or label, shows
        function shown(s, part) {
            let out = ""
            for (const h of hintsOf(s))
                if (h[part].visible)
                    out += h.edge[0]
            return out
        }

        function test_visibility_data() {
            return [
                { tag: "1000 x 700", w: 1000, h: 700, arrows: "lrb", labels: "lrb" },
                { tag: "800 x 600", w: 800, h: 600, arrows: "lrb", labels: "lr" },
                { tag: "700 x 700", w: 700, h: 700, arrows: "lrb", labels: "b" },
                { tag: "751 x 501", w: 751, h: 501, arrows: "lrb", labels: "lr" },
                { tag: "501 x 626", w: 501, h: 626, arrows: "lrb", labels: "b" },
                { tag: "500 wide", w: 500, h: 800, arrows: "", labels: "" },
                { tag: "500 high", w: 1000, h: 500, arrows: "", labels: "" },
            ]
        }
        function test_visibility(data) {
            const s = make(data.w, data.h)
            compare(shown(s, "arrow"), data.arrows)
            compare(shown(s, "box"), data.labels)
            for (const h of hintsOf(s)) {
                if (h.arrow.visible)
                    compare(h.arrow.opacity, 0.5)
                if (h.box.visible)
                    compare(h.box.opacity, 0.8)
            }
            compare(s.hints.left.label, "Metadata")
            compare(s.hints.right.label, "Main menu")
            compare(s.hints.bottom.label, "Thumbnails")
        }

        // a window crossing a threshold fades the hints out; their loops stop with them
        function test_fadeOut() {
            const s = make(1000, 700)
            const l = s.hints.left
            verify(l.arrowLoop.running && l.boxLoop.running)
            LMCConstants.availableWidth = 500
            verify(l.arrow.visible, "fading")
            tryVerify(() => !l.arrow.visible && !l.box.visible, 1000)
            verify(!l.arrowLoop.running && !l.boxLoop.running)
        }

        // resting position, A and B: left and top arrows rest 10 px nearer the edge
        function test_positions_data() {
            return [
                { tag: "left", edge: "left", held: false },
                { tag: "right", edge: "right", held: false },
                { tag: "bottom", edge: "bottom", held: false },
                { tag: "top", edge: "top", held: false },
                { tag: "bottom with a held bar", edge: "bottom", held: true },
                { tag: "left with a held bar", edge: "left", held: true },
            ]
        }
        function test_positions(data) {
            const W = 1000, H = 700
            if (data.edge === "top")
                LMCSettings.interfaceEdgeTopAction = "metadata"
            if (data.held) {
                LMCSettings.thumbnailsVisibility = 1
                if (data.edge === "left") {
                    LMCSettings.interfaceEdgeLeftAction = "thumbnails"
                    LMCSettings.interfaceEdgeBottomAction = ""
                }
            }
            // stopped loops leave every element at its resting position
            LMCConstants.modalWindowOpen = true
            const s = make(W, H)
            const h = s.hints[data.edge]
            // at the default size the bar is 50 + 5 * 14 px of tiles and 30 of spacing
            const e = data.held ? 150 : 0
            compare(h.extraSpace, e)
            const a = h.arrow, b = h.box, w = b.width, bh = b.height
            const expect = {
                left: { arrow: [e, (H - 100) / 2], A: 10 + e, B: 30 + e,
                        box: [120 + e, (H - bh) / 2], bA: 120 + e, bB: 140 + e },
                right: { arrow: [W - 110 - e, (H - 100) / 2], A: W - 110 - e, B: W - 130 - e,
                         box: [W - 100 - w - 20 - e, (H - bh) / 2], bA: W - 100 - w - 20 - e, bB: W - 100 - w - 40 - e },
                bottom: { arrow: [(W - 100) / 2, H - 110 - e], A: H - 110 - e, B: H - 130 - e,
                          box: [(W - w) / 2, H - 100 - bh - 20 - e], bA: H - 100 - bh - 20 - e, bB: H - 100 - bh - 40 - e },
                top: { arrow: [(W - 100) / 2, e], A: 10 + e, B: 30 + e,
                       box: [(W - w) / 2, 120 + e], bA: 120 + e, bB: 140 + e },
            }[data.edge]
            compare([a.x, a.y], expect.arrow)
            compare([h.arrowA, h.arrowB], [expect.A, expect.B])
            compare([b.x, b.y], expect.box)
            compare([h.boxA, h.boxB], [expect.bA, expect.bB])
            compare(a.rotation, { left: 0, right: 0, bottom: -90, top: 90 }[data.edge])
        }

        function test_emptyActionHidesAtOnce() {
            const s = make(1000, 700)
            const l = s.hints.left
            verify(l.arrow.visible && l.box.visible)
            LMCSettings.interfaceEdgeLeftAction = ""
            verify(!l.arrow.visible)
            verify(!l.box.visible)
            compare(l.label, "")
        }

        // offsets from A of every hint at one moment: the same for all while in step
        function offsets(s) {
            const out = []
            for (const h of hintsOf(s)) {
                if (!h.arrowLoop.running)
                    continue
                const p = h.acrossX ? "x" : "y"
                out.push(Math.abs(h.arrow[p] - h.arrowA))
                out.push(Math.abs(h.box[p] - h.boxA))
            }
            return out
        }
        function inStep(list) {
            for (const v of list)
                if (Math.abs(v - list[0]) > 0.01)
                    return false
            return true
        }

        function test_loopsStopUnderModal() {
            LMCSettings.interfaceEdgeTopAction = "metadata"
            const s = make(1000, 700)
            wait(300)
            LMCConstants.modalWindowOpen = true
            for (const h of hintsOf(s))
                verify(!h.arrowLoop.running && !h.boxLoop.running)
            verify(!s.startMessage.ringLoop.running)
            const before = offsets(s)
            const arrowX = s.hints.left.arrow.x
            wait(200)
            compare(s.hints.left.arrow.x, arrowX, "stands where it was")
            LMCConstants.modalWindowOpen = false
            for (const h of hintsOf(s))
                verify(h.arrowLoop.running && h.boxLoop.running)
            const after = offsets(s)
            compare(after.length, 8)
            for (const v of after)
                verify(v < 6, "starts again from A: " + after)
            verify(inStep(after), after)
        }

        // a resize step changes many start and end values and restarts everything once
        function test_resizeRestartsOnceInStep() {
            LMCSettings.interfaceEdgeTopAction = "metadata"
            const s = make(1000, 700)
            wait(700)
            const n = s.restartCount
            LMCConstants.availableWidth = 1100
            LMCConstants.availableHeight = 750
            tryVerify(() => s.restartCount === n + 1, 1000)
            wait(100)
            compare(s.restartCount, n + 1)
            const o = offsets(s)
            compare(o.length, 8)
            verify(inStep(o), o)
            verify(s.startMessage.ringLoop.running)
        }

        function test_heldBarRestartsAll() {
            const s = make(1000, 700)
            wait(300)
            const n = s.restartCount
            const y = s.hints.bottom.arrowA
            LMCSettings.thumbnailsVisibility = 1
            compare(s.hints.bottom.arrowA, y - 150)
            compare(s.hints.left.extraSpace, 0)
            tryVerify(() => s.restartCount === n + 1, 1000)
            verify(inStep(offsets(s)))
        }

        function test_loopsIgnoreAnimationSetting() {
            LMCSettings.generalDisableAllAnimations = true
            const s = make(1000, 700)
            const l = s.hints.left
            verify(l.arrowLoop.running)
            verify(s.startMessage.ringLoop.running)
            const seen = {}
            for (let i = 0; i < 10; ++i) {
                seen[Math.round(l.arrow.x)] = true
                wait(50)
            }
            verify(Object.keys(seen).length > 2, "the arrow moves: " + Object.keys(seen))
        }

        function test_hiddenScreenStopsLoops() {
            const s = make(1000, 700)
            LMCConstants.startupFilePath = "/nonexistent/a.jpg"
            for (const h of hintsOf(s))
                verify(!h.arrowLoop.running && !h.boxLoop.running)
            LMCConstants.startupFilePath = ""
            verify(s.hints.bottom.arrowLoop.running)
        }
    }
}
