import QtQuick
import QtTest
import Lumento

// The Ken Burns motion against a slot stub: a view and a wrapper whose sizes the
// rows set, answering the zoom-in request by scaling the wrapper as a slot does.
Item {
    id: root
    width: 400
    height: 300

    Flickable {
        id: flick
        width: 400
        height: 300
        contentWidth: wrapper.width * wrapper.scale
        contentHeight: wrapper.height * wrapper.scale
        Item {
            id: wrapper
            width: 100
            height: 100
            scale: 1
        }
    }

    Component {
        id: effectComp
        LMKenBurnsSlideshowEffect {
            isMainImage: true
            imageWrapper: wrapper
            flickable: flick
            kenBurnsZoomFactor: 1
            loaderTopOpacity: 1
            loaderTopDefaultScale: 0.5
        }
    }

    SignalSpy { id: sphereSpy; target: LMCNotify; signalName: "animatePhotoSphere" }

    TestCase {
        name: "KenBurnsEffect"
        when: windowShown

        function initTestCase() {
            LMCFileFolderModel.fileInFolderMainView = fixtures.seven[0]
            tryCompare(LMCFileFolderModel, "countMainView", 7)
        }

        function init() {
            LMCSettings.slideshowTypeAnimation = "kenburns"
            LMCSettings.slideshowImageTransition = 4
            LMCSettings.imageviewAnimationDuration = 4
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.showingPhotoSphere = false
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            wrapper.width = 100
            wrapper.height = 100
            wrapper.scale = 1
            flick.contentX = 0
            flick.contentY = 0
            sphereSpy.clear()
        }

        function cleanup() {
            LMCConstants.slideshowRunning = false
            LMCConstants.slideshowRunningAndPlaying = false
            LMCConstants.showingPhotoSphere = false
        }

        function make(props) {
            return createTemporaryObject(effectComp, root, props)
        }

        function test_aniIndex_data() {
            return [
                { tag: "ordinary 1", w: 600, h: 600, want: [0, 1, 2, 3, 4, 5, 0] },
                { tag: "tall 0.5", w: 300, h: 600, want: [3, 4, 5, 3, 4, 5, 3] },
                { tag: "wide 3", w: 1800, h: 600, want: [0, 1, 2, 0, 1, 2, 0] },
                { tag: "exactly 0.75", w: 450, h: 600, want: [0, 1, 2, 3, 4, 5, 0] },
                { tag: "exactly 2", w: 1200, h: 600, want: [0, 1, 2, 3, 4, 5, 0] },
            ]
        }
        function test_aniIndex(data) {
            wrapper.width = data.w
            wrapper.height = data.h
            const got = []
            for (let i = 0; i < 7; ++i) {
                wrapper.scale = 1
                const e = make({ imageSource: fixtures.seven[i] })
                got.push(e.aniIndex)
                verify(e.animations[e.aniIndex].running, "position " + i)
                e.destroy()
            }
            compare(got, data.want)
        }

        // A file outside the list counts as the first: it still moves, chosen once.
        function test_outsideTheList_data() {
            return [
                { tag: "ordinary", w: 600, h: 600, want: 0 },
                { tag: "tall", w: 300, h: 600, want: 3 },
            ]
        }
        function test_outsideTheList(data) {
            wrapper.width = data.w
            wrapper.height = data.h
            const e = make({ imageSource: fixtures.outside })
            compare(e.aniIndex, data.want)
            verify(e.animations[data.want].running)
        }

        // S = min(15, transition) x 5 ms per pixel; a zoom step is S x 250 ms
        function test_durations_data() {
            return [
                { tag: "transition 4", transition: 4, zoom: 5000, pans: [1800, 3600, 1800] },
                { tag: "transition 15", transition: 15, zoom: 18750, pans: [6750, 13500, 6750] },
                { tag: "transition 0", transition: 0, zoom: 0, pans: [0, 0, 0] },
            ]
        }
        function test_durations(data) {
            LMCSettings.slideshowImageTransition = data.transition
            // content 180 px wider than the view
            wrapper.width = 580
            wrapper.height = 300
            const e = make({ imageSource: fixtures.seven[0], loaderTopDefaultScale: 0.9 })
            for (const i of [0, 1]) {
                const steps = e.animations[i].animations
                compare([steps[0].duration, steps[1].duration, steps[2].duration], data.pans, "pan " + i)
            }
            for (const i of [2, 5]) {
                const steps = e.animations[i].animations
                compare([steps[0].duration, steps[1].duration], [data.zoom, data.zoom], "zoom " + i)
            }
        }

        // paused in place, resumed from there, the index kept
        function test_pauseResume() {
            wrapper.width = 2400
            wrapper.height = 600
            const e = make({ imageSource: fixtures.seven[0] })
            const a = e.animations[0]
            verify(a.running)
            tryVerify(() => flick.contentX > (flick.contentWidth - flick.width) / 2 + 10)
            LMCConstants.slideshowRunningAndPlaying = false
            verify(a.paused)
            const frozen = flick.contentX
            wait(300)
            compare(flick.contentX, frozen)
            // the watchdog counts a paused motion as running
            LMCConstants.slideshowRunningAndPlaying = true
            verify(a.running && !a.paused)
            verify(Math.abs(flick.contentX - frozen) < 20, flick.contentX + " vs " + frozen)
            compare(e.aniIndex, 0)
            // leaving the main image and coming back resumes the same motion
            e.isMainImage = false
            e.stopAni()
            verify(a.paused)
            e.isMainImage = true
            verify(!a.paused)
            compare(e.aniIndex, 0)
        }

        function test_nothingToAnimate_data() {
            return [
                { tag: "default scale 1", props: { loaderTopDefaultScale: 1 } },
                { tag: "enlarged", props: { loaderTopDefaultScale: 1.5 } },
                { tag: "video", props: { loaderTopVideoLoaded: true }, video: true },
                { tag: "sphere", props: { loaderTopDefaultScale: 1 }, sphere: true },
            ]
        }
        function test_nothingToAnimate(data) {
            wrapper.width = 800
            wrapper.height = 600
            LMCConstants.currentlyShowingVideo = data.video === true
            LMCConstants.showingPhotoSphere = data.sphere === true
            const props = Object.assign({ imageSource: fixtures.seven[0] }, data.props)
            let zoomAsked = 0
            const e = make(props)
            e.zoomInForKenBurns.connect(() => ++zoomAsked)
            e.handleSlideshowStatusChanged()
            wait(300)
            compare(e.aniIndex, -1)
            verify(!e.anyRunning())
            compare(sphereSpy.count, 0)
            if (data.video || data.sphere)
                compare(zoomAsked, 0)
        }

        // A sphere never gets an index of its own: its item pans instead.
        function test_sphereDirection() {
            LMCConstants.showingPhotoSphere = true
            const e = make({ imageSource: fixtures.seven[3] })
            compare(e.aniIndex, -1)
            compare(sphereSpy.count, 1)
            compare(sphereSpy.signalArguments[0][0], 1)
        }

        // the end of the slideshow asks the view to zoom back
        function test_endResetsZoom() {
            const e = make({ imageSource: fixtures.seven[0] })
            let resets = 0
            const count = () => ++resets
            LMCScriptsShortcuts.sendShortcutZoomReset.connect(count)
            LMCConstants.slideshowRunning = false
            LMCScriptsShortcuts.sendShortcutZoomReset.disconnect(count)
            compare(resets, 1)
        }
    }
}
