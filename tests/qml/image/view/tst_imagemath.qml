import QtQuick
import QtTest
import "../../../../qml/image/LMImageMath.js" as LMMath

// The view's arithmetic on the worked numbers of its design: speed 20, relative
// steps, 500 % and 20 % limits on, dpr 1 and a default scale of 0.4 unless a row
// says otherwise.
TestCase {
    name: "ImageMath"

    function zoom(o) {
        const base = { current: 0.4, def: 0.4, dpr: 1, speed: 20, relative: true, maxEnabled: true, max: 500,
                       minEnabled: true, min: 20, zoomIn: true, wheelDy: 0, force: 0 }
        for (const k in o)
            base[k] = o[k]
        return LMMath.zoomedScale(base)
    }

    function test_zoomSteps_data() {
        return [
            { tag: "key in", o: {}, expected: 0.48 },
            { tag: "wheel notch up, clamped to 12", o: { wheelDy: 120 }, expected: 0.52 },
            { tag: "in on a wheel turn down", o: { wheelDy: -12 }, expected: 0.416 },
            { tag: "out on a wheel turn up", o: { zoomIn: false, wheelDy: 12 }, expected: 0.4 / 1.3 },
            { tag: "step across 100 % lands on it", o: { current: 0.9 }, expected: 1 },
            { tag: "step from 100 % leaves it", o: { current: 1 }, expected: 1.2 },
            { tag: "pinch at 100 % is not held there", o: { current: 1, force: 1.02 }, expected: 1.02 },
            { tag: "at the maximum", o: { current: 5 }, expected: 5 },
            { tag: "out towards the floor", o: { current: 0.1, zoomIn: false }, expected: 0.1 / 1.2 },
            { tag: "out stops at 20 % of default", o: { current: 0.1 / 1.2, zoomIn: false }, expected: 0.08 },
            { tag: "out ends near the default", o: { current: 0.5, zoomIn: false }, expected: 0.4 },
            { tag: "absolute dpr 2 in", o: { relative: false, dpr: 2, current: 0.6 }, expected: 0.7 },
            { tag: "absolute dpr 2 in onto 100 %", o: { relative: false, dpr: 2, current: 0.4 }, expected: 0.5 },
            // the floor is 20 % of the default scale at any pixel ratio
            { tag: "absolute dpr 2 floor", o: { relative: false, dpr: 2, current: 0.1, zoomIn: false }, expected: 0.08 },
            { tag: "no maximum: 25 / dpr", o: { maxEnabled: false, current: 24 }, expected: 25 },
            { tag: "no minimum: 0.01 / dpr", o: { minEnabled: false, current: 0.011, zoomIn: false }, expected: 0.01 },
            { tag: "forced, no limits", o: { maxEnabled: false, minEnabled: false, current: 1, force: 100 }, expected: 100 },
            { tag: "forced, above the maximum", o: { current: 4, force: 2 }, expected: 5 },
            // a limit lowered below the current zoom never turns a step round
            { tag: "in above a lowered maximum", o: { current: 6 }, expected: 6 },
            { tag: "pinch out above a lowered maximum", o: { current: 6, force: 1.1 }, expected: 6 },
            { tag: "out below the floor", o: { current: 0.05, zoomIn: false }, expected: 0.05 }
        ]
    }

    function test_zoomSteps(data) {
        fuzzyCompare(zoom(data.o), data.expected, 1e-9)
    }

    function test_actualSizeToggle() {
        compare(LMMath.actualSizeToggle(0.4, 0.4, 1), 1)
        compare(LMMath.actualSizeToggle(1, 0.4, 1), 0.4)
        compare(LMMath.actualSizeToggle(0.4, 0.4, 2), 0.5)
        compare(LMMath.actualSizeToggle(1 + 5e-7, 0.4, 1), 0.4)
    }

    function test_defaultScale_data() {
        return [
            { tag: "small, dpr 2", w: 400, h: 300, rot: 0, dpr: 2, fit: false, expected: 0.5 },
            { tag: "small, dpr 2, fit", w: 400, h: 300, rot: 0, dpr: 2, fit: true, expected: 2.5 },
            { tag: "turned, dpr 2", w: 400, h: 300, rot: 90, dpr: 2, fit: false, expected: 0.5 },
            { tag: "turned, dpr 2, fit", w: 400, h: 300, rot: 90, dpr: 2, fit: true, expected: 2.0 },
            { tag: "large", w: 4000, h: 3000, rot: 0, dpr: 1, fit: false, expected: 0.25 },
            // the width factor is exactly 1 and must exceed it
            { tag: "large, fit", w: 4000, h: 3000, rot: 0, dpr: 1, fit: true, expected: 0.25 },
            { tag: "no width yet", w: 0, h: 300, rot: 0, dpr: 1, fit: false, expected: 1 }
        ]
    }

    function test_defaultScale(data) {
        let val = LMMath.baseDefaultScale(1000, 800, data.w, data.h, LMMath.rotatedUpright(data.rot), data.dpr)
        if (data.fit)
            val = LMMath.fitInWindowScale(val, 1000, 800, data.w, data.h, data.rot)
        fuzzyCompare(val, data.expected, 1e-9)
    }

    function test_rotatedUpright() {
        for (const r of [0, 180, -180, 360, 540])
            verify(LMMath.rotatedUpright(r), r)
        for (const r of [90, -90, 270, -270, 450])
            verify(!LMMath.rotatedUpright(r), r)
    }

    function test_geometry() {
        compare(LMMath.roundHalfUp(149.5), 150)
        compare(LMMath.roundHalfUp(-2.5), -2)
        compare(LMMath.wrapperOffset(400, 300, 1, true), Qt.point(0, 0))
        compare(LMMath.wrapperOffset(400, 300, 2, true), Qt.point(200, 150))
        compare(LMMath.containerSize(400, 200, 1, false), Qt.size(200, 400))
        compare(LMMath.wrapperOffset(400, 200, 1, false), Qt.point(-100, 100))
    }

    function test_kenBurns_data() {
        return [
            { tag: "wide in a wide frame", fw: 1010, fh: 810, cw: 1000, ch: 500, w: 2000, h: 1000, def: 0.5, expected: 0.972 },
            { tag: "wide in a tall frame", fw: 810, fh: 1010, cw: 800, ch: 400, w: 2000, h: 1000, def: 0.4, expected: 0.486 },
            { tag: "near square in a tall frame", fw: 810, fh: 1010, cw: 800, ch: 600, w: 2000, h: 1500, def: 0.4,
              expected: 0.4 * (1010 / 600) * 1.2 },
            { tag: "small image", fw: 1010, fh: 810, cw: 400, ch: 300, w: 400, h: 300, def: 1, expected: 2.835 }
        ]
    }

    function test_kenBurns(data) {
        fuzzyCompare(LMMath.kenBurnsScale(data.fw, data.fh, data.cw, data.ch, data.w, data.h, data.def),
                     data.expected, 1e-3)
    }

    function test_preloadList_data() {
        const six = ["a", "b", "c", "d", "e", "f"]
        return [
            { tag: "one each way", entries: six, c: 2, count: 1, expected: ["b", "d"] },
            { tag: "c-1, c+1, c-2, c+2 across the wrap", entries: six, c: 0, count: 2, expected: ["f", "b", "e", "c"] },
            { tag: "none", entries: six, c: 2, count: 0, expected: [] },
            { tag: "one file", entries: ["a"], c: 0, count: 1, expected: ["a", "a"] },
            { tag: "two files", entries: ["a", "b"], c: 0, count: 1, expected: ["b", "b"] },
            { tag: "two files, three each way", entries: ["a", "b"], c: 1, count: 3,
              expected: ["a", "a", "b", "b", "a", "a"] },
            { tag: "archives left out", entries: ["a", "z.zip", "c", "d"], c: 2, count: 1, expected: ["d"] }
        ]
    }

    function test_preloadList(data) {
        compare(LMMath.preloadList(data.entries, data.c, data.count, p => p.endsWith(".zip")), data.expected)
    }

    function test_thumbnailHold() {
        verify(LMMath.holdThumbnails(1, 3, 0.5))
        verify(!LMMath.holdThumbnails(0, 0.1, 0.5))
        verify(LMMath.holdThumbnails(2, 0.5, 0.5))
        verify(LMMath.holdThumbnails(2, 0.3, 0.5))
        verify(!LMMath.holdThumbnails(2, 0.51, 0.5))
    }

    function test_stepping() {
        compare(LMMath.nextIndex(5, 6, true), 0)
        compare(LMMath.nextIndex(5, 6, false), 5)
        compare(LMMath.prevIndex(0, 6, true), 5)
        compare(LMMath.prevIndex(0, 6, false), 0)
        compare(LMMath.randomIndex(0, 1, 0.7), 0)
        compare(LMMath.randomIndex(1, 2, 0.3), 0)
        compare(LMMath.randomIndex(0, 2, 0.3), 1)
        // u spans the other entries evenly, skipping the current one
        const seen = []
        for (let k = 0; k < 9; ++k)
            seen.push(LMMath.randomIndex(4, 10, (k + 0.5) / 9))
        compare(seen, [0, 1, 2, 3, 5, 6, 7, 8, 9])
    }

    function test_findArchiveOrDocument() {
        const e = ["a.zip", "b.jpg", "c.pdf", "d.jpg"]
        const arc = p => p.endsWith(".zip") || p.endsWith(".pdf")
        compare(LMMath.findEntry(e, 0, false, true, arc), 2)
        compare(LMMath.findEntry(e, 2, false, true, arc), -1)
        compare(LMMath.findEntry(e, 2, true, true, arc), 0)
        compare(LMMath.findEntry(e, 0, false, false, arc), -1)
        compare(LMMath.findEntry(e, 0, true, false, arc), 2)
        compare(LMMath.findEntry(["a.zip"], 0, true, true, arc), -1)
    }

    function test_uprightRotation_data() {
        return [
            { tag: "180", rot: 180, expected: 360 },
            { tag: "270", rot: 270, expected: 360 },
            { tag: "630", rot: 630, expected: 720 },
            { tag: "90", rot: 90, expected: 0 },
            { tag: "450", rot: 450, expected: 360 },
            { tag: "-90", rot: -90, expected: 0 },
            { tag: "-180", rot: -180, expected: -360 },
            { tag: "-270", rot: -270, expected: -360 },
            { tag: "0", rot: 0, expected: 0 },
            { tag: "360", rot: 360, expected: 360 },
            { tag: "-720", rot: -720, expected: -720 }
        ]
    }

    function test_uprightRotation(data) {
        compare(LMMath.uprightRotation(data.rot), data.expected)
    }

    function test_forward() {
        const index = { "a": 0, "b": 1, "gone": -1 }
        const indexOf = p => index[p]
        verify(LMMath.isForward(["a", ""], indexOf))
        verify(LMMath.isForward(["b", "a"], indexOf))
        verify(!LMMath.isForward(["a", "b"], indexOf))
        verify(LMMath.isForward(["a", "gone"], indexOf))
    }
}
