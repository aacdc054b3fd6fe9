import QtQuick
import QtTest
import Lumento

// The darkened background copy: when it is made, how large, and how it grows.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: bgComp
        LMKenBurnsSlideshowBackground {
            imageSource: fixtures.tall
            loaderTopVisible: true
        }
    }

    TestCase {
        name: "KenBurnsBackground"
        when: windowShown

        function init() {
            LMCSettings.slideshowTypeAnimation = "kenburns"
            LMCSettings.slideshowTime = 5
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
        }
        function cleanup() {
            LMCConstants.slideshowRunning = false
            LMCConstants.slideshowRunningAndPlaying = false
        }

        // a w x h image in a W x H view at wrapper scale s, as a slot binds it
        function make(w, h, W, H, s) {
            return createTemporaryObject(bgComp, root, {
                imageWrapperSize: Qt.size(w, h), imageWrapperScale: s, flickableSize: Qt.size(W, H),
                flickableContentSize: Qt.size(w * s, h * s), defaultScale: s
            })
        }

        // The copy covers the view by a tenth, whatever the file's resolution.
        function test_coverScale_data() {
            return [
                { tag: "1000x3000 in 1000x600", w: 1000, h: 3000, W: 1000, H: 600 },
                { tag: "500x1500 in 1000x600", w: 500, h: 1500, W: 1000, H: 600 },
                { tag: "wide 3000x500 in 800x800", w: 3000, h: 500, W: 800, H: 800 },
            ]
        }
        function test_coverScale(data) {
            const s = Math.min(data.W / data.w, data.H / data.h)
            const bg = make(data.w, data.h, data.W, data.H, s)
            bg.checkForBG()
            verify(bg.active)
            const onScreenW = data.w * bg.useScale * s
            const onScreenH = data.h * bg.useScale * s
            fuzzyCompare(Math.min(onScreenW / data.W, onScreenH / data.H), 1.1, 1e-9)
            tryVerify(() => bg.performAni)
            fuzzyCompare(bg.item.scale, bg.useScale, 0.05)
        }

        function test_growth_data() {
            return [
                { tag: "5 s", seconds: 5, ms: 5000, grow: 0.5 },
                { tag: "1 s", seconds: 1, ms: 1000, grow: 0.1 },
                { tag: "300 s", seconds: 300, ms: 300000, grow: 30 },
            ]
        }
        function test_growth(data) {
            LMCSettings.slideshowTime = data.seconds
            const bg = make(100, 300, 400, 300, 1)
            bg.checkForBG()
            compare(bg.growth.duration, data.ms)
            fuzzyCompare(bg.growth.to - bg.growth.from, data.grow, 1e-9)
            compare(bg.growth.from, bg.useScale)
        }

        // a pause freezes the copy; a resume starts again from the start scale
        function test_pauseResume() {
            LMCSettings.slideshowTime = 2
            const bg = make(100, 300, 400, 300, 1)
            bg.checkForBG()
            tryVerify(() => bg.growth.running)
            tryVerify(() => bg.item.scale > bg.useScale + 0.02)
            LMCConstants.slideshowRunningAndPlaying = false
            verify(!bg.growth.running)
            const frozen = bg.item.scale
            wait(200)
            compare(bg.item.scale, frozen)
            LMCConstants.slideshowRunningAndPlaying = true
            verify(bg.growth.running)
            verify(bg.item.scale < frozen, bg.item.scale + " vs " + frozen)
            // a hidden slot and a video stop it too
            bg.loaderTopVisible = false
            verify(!bg.growth.running)
            bg.loaderTopVisible = true
            LMCConstants.currentlyShowingVideo = true
            verify(!bg.growth.running)
        }

        function test_noCopy_data() {
            return [
                { tag: "opacity slideshow", type: "opacity", w: 100, h: 300 },
                { tag: "no slideshow", running: false, w: 100, h: 300 },
                { tag: "zero sizes", w: 0, h: 0 },
                { tag: "zero height", w: 100, h: 0 },
                { tag: "content covers the view", w: 800, h: 600, s: 1 },
            ]
        }
        function test_noCopy(data) {
            if (data.type !== undefined)
                LMCSettings.slideshowTypeAnimation = data.type
            if (data.running === false)
                LMCConstants.slideshowRunning = false
            const bg = make(data.w, data.h, 400, 300, data.s !== undefined ? data.s : 1)
            bg.checkForBG()
            verify(!bg.active)
            verify(!bg.performAni)
            verify(!bg.growth.running)
        }

        // The end of the slideshow removes the copy.
        function test_endRemoves() {
            const bg = make(100, 300, 400, 300, 1)
            bg.checkForBG()
            verify(bg.active)
            LMCConstants.slideshowRunning = false
            verify(!bg.active)
            verify(!bg.performAni)
        }
    }
}
