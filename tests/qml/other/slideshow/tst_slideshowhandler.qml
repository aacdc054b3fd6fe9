import QtQuick
import QtTest
import Lumento

// The slideshow engine on folders of generated pictures: steps, ends, shuffled
// orders, pauses, the swapped animation settings and what reaches the settings store.
Item {
    id: root
    width: 200
    height: 200

    Component { id: handlerComp; LMSlideshowHandler {} }

    SignalSpy { id: playPauseSpy; target: LMCNotify; signalName: "playPauseAnimationVideo" }

    TestCase {
        name: "SlideshowHandler"
        when: windowShown

        property var handler: null
        // what the image view was told, in order
        property var viewCalls: []

        Connections {
            target: LMCScriptsShortcuts
            function onSendShortcutZoomKenBurns() { tc.viewCalls.push("kenburns") }
            function onSendShortcutRotateReset() { tc.viewCalls.push("rotatereset") }
            function onSendShortcutMirrorReset() { tc.viewCalls.push("mirrorreset") }
            function onSendShortcutZoomReset() { tc.viewCalls.push("zoomreset") }
        }

        id: tc

        // the folder listed with entry i current
        function openFolder(folder, count, i) {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCFileFolderModel.fileInFolderMainView = fixtures.file(folder, i)
            tryCompare(LMCFileFolderModel, "countMainView", count)
            tryCompare(LMCFileFolderModel, "currentIndex", i)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.slideshowTime = 300
            LMCSettings.slideshowLoop = true
            LMCSettings.slideshowShuffle = false
            LMCSettings.slideshowIncludeSubFolders = false
            LMCSettings.slideshowMusic = false
            LMCSettings.slideshowTypeAnimation = "opacity"
            LMCSettings.slideshowImageTransition = 4
            LMCSettings.imageviewAnimationType = "x"
            LMCSettings.imageviewAnimationDuration = 7
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.currentlyShowingVideoPlaying = false
            handler = createTemporaryObject(handlerComp, root)
            viewCalls = []
            playPauseSpy.clear()
        }

        function cleanup() {
            if (LMCConstants.slideshowRunning)
                handler.hide()
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.currentlyShowingVideoPlaying = false
        }

        function start() {
            LMCNotify.loaderPassOn("show", ["SlideshowHandler"])
            verify(LMCConstants.slideshowRunning)
        }

        function next() { LMCNotify.slideshowNextImage(false) }
        function prev() { LMCNotify.slideshowPrevImage(true) }

        function test_interval_data() {
            return [
                { tag: "1 s", seconds: 1, ms: 1000 },
                { tag: "5 s", seconds: 5, ms: 5000 },
                { tag: "300 s", seconds: 300, ms: 300000 },
                { tag: "0 is raised to 1 s", seconds: 0, ms: 1000 },
                { tag: "1000 is capped at 300 s", seconds: 1000, ms: 300000 },
            ]
        }
        function test_interval(data) {
            LMCSettings.slideshowTime = data.seconds
            compare(findChild(handler, "switcher").interval, data.ms)
        }

        // A start swaps the view's change animation and says so to the view; a stop
        // gives the user's values back. The flags change in a fixed order.
        function test_startAndStop_data() {
            return [
                { tag: "opacity", type: "opacity", during: "opacity", atStart: ["zoomreset"] },
                { tag: "x", type: "x", during: "x", atStart: ["zoomreset"] },
                { tag: "kenburns", type: "kenburns", during: "opacity", atStart: ["kenburns", "rotatereset", "mirrorreset"] },
            ]
        }
        function test_startAndStop(data) {
            openFolder("five", 5, 2)
            LMCSettings.slideshowTypeAnimation = data.type
            const flags = []
            const onRunning = () => flags.push("running=" + LMCConstants.slideshowRunning)
            const onPlaying = () => flags.push("playing=" + LMCConstants.slideshowRunningAndPlaying)
            LMCConstants.slideshowRunningChanged.connect(onRunning)
            LMCConstants.slideshowRunningAndPlayingChanged.connect(onPlaying)
            start()
            compare(flags, ["playing=true", "running=true"])
            compare(viewCalls, data.atStart)
            compare(LMCSettings.imageviewAnimationType, data.during)
            compare(LMCSettings.imageviewAnimationDuration, 4)
            // stored at once: the store holds the slideshow's values while it runs
            tryVerify(() => fixtures.stored("imageview", "AnimationType") === data.during)
            tryVerify(() => fixtures.stored("imageview", "AnimationDuration") === "4")
            viewCalls = []
            LMCNotify.loaderPassOn("hide", ["SlideshowHandler"])
            LMCConstants.slideshowRunningChanged.disconnect(onRunning)
            LMCConstants.slideshowRunningAndPlayingChanged.disconnect(onPlaying)
            compare(flags, ["playing=true", "running=true", "running=false", "playing=false"])
            compare(viewCalls, ["zoomreset"])
            compare(LMCSettings.imageviewAnimationType, "x")
            compare(LMCSettings.imageviewAnimationDuration, 7)
            // on disk at once, before any program end could lose it
            compare(fixtures.stored("imageview", "AnimationType"), "x")
            compare(fixtures.stored("imageview", "AnimationDuration"), "7")
            // the image stays where the slideshow left it
            compare(LMCFileFolderModel.currentIndex, 2)
        }

        // Every way of stopping gives the user's values back.
        function test_everyStopRestores_data() {
            return [
                { tag: "Escape", stop: () => LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, Qt.NoModifier]) },
                { tag: "exit button", stop: () => LMCNotify.slideshowHideHandler() },
                { tag: "end of the listing", stop: () => { LMCSettings.slideshowLoop = false; LMCNotify.slideshowNextImage(false) } },
                { tag: "step back past the start", stop: () => { LMCSettings.slideshowLoop = false; LMCNotify.slideshowPrevImage(true) } },
                { tag: "paused, then exit", stop: () => { handler.toggle(); LMCNotify.slideshowHideHandler() } },
            ]
        }
        function test_everyStopRestores(data) {
            openFolder("five", 5, data.tag === "step back past the start" ? 0 : 4)
            start()
            data.stop()
            verify(!LMCConstants.slideshowRunning)
            verify(!LMCConstants.slideshowRunningAndPlaying)
            compare(LMCSettings.imageviewAnimationType, "x")
            compare(LMCSettings.imageviewAnimationDuration, 7)
            compare(fixtures.stored("imageview", "AnimationType"), "x")
        }

        // A second start does not take the slideshow's values for the user's, and a
        // stop while idle leaves settings changed since alone.
        function test_secondStartAndIdleStop() {
            openFolder("five", 5, 0)
            start()
            next()
            LMCNotify.loaderPassOn("show", ["SlideshowHandler"])
            compare(LMCFileFolderModel.currentIndex, 1)
            handler.hide()
            compare(LMCSettings.imageviewAnimationType, "x")
            compare(LMCSettings.imageviewAnimationDuration, 7)
            LMCSettings.imageviewAnimationType = "y"
            viewCalls = []
            LMCNotify.slideshowHideHandler()
            compare(LMCSettings.imageviewAnimationType, "y")
            compare(viewCalls, [])
        }

        // steps from a start position: the positions reached, -1 where the slideshow stopped
        function test_steps_data() {
            return [
                { tag: "forward", loop: true, count: 5, from: 2, steps: "nnn", seen: [3, 4, 0] },
                { tag: "back wraps to the last", loop: true, count: 5, from: 0, steps: "pp", seen: [4, 3] },
                { tag: "forward stops at the end", loop: false, count: 5, from: 3, steps: "nn", seen: [4, -1] },
                { tag: "back stops at the start", loop: false, count: 5, from: 1, steps: "pp", seen: [0, -1] },
                { tag: "one image loops for ever", loop: true, count: 1, from: 0, steps: "nnpn", seen: [0, 0, 0, 0] },
                { tag: "one image without looping", loop: false, count: 1, from: 0, steps: "n", seen: [-1] },
            ]
        }
        function test_steps(data) {
            LMCSettings.slideshowLoop = data.loop
            openFolder(data.count === 1 ? "one" : "five", data.count, data.from)
            start()
            const seen = []
            for (const s of data.steps) {
                if (s === "n")
                    next()
                else
                    prev()
                seen.push(LMCConstants.slideshowRunning ? LMCFileFolderModel.currentIndex : -1)
            }
            compare(seen, data.seen)
            // a stop at an end keeps the last image
            if (!LMCConstants.slideshowRunning)
                compare(LMCFileFolderModel.currentIndex, data.seen[data.seen.length - 2] ?? data.from)
        }

        function test_shuffleIsFisherYates() {
            const a = [0, 1, 2, 3, 4, 5, 6, 7]
            const same = handler.shuffle(a)
            verify(same === a)
            compare(a.slice().sort(), [0, 1, 2, 3, 4, 5, 6, 7])
            // every position gets every value sometimes: no element is stuck
            const hits = []
            for (let i = 0; i < 8; ++i)
                hits.push(new Array(8).fill(0))
            for (let n = 0; n < 800; ++n) {
                const b = handler.shuffle([0, 1, 2, 3, 4, 5, 6, 7])
                for (let i = 0; i < 8; ++i)
                    hits[i][b[i]]++
            }
            for (let i = 0; i < 8; ++i)
                for (let v = 0; v < 8; ++v)
                    verify(hits[i][v] > 0, "value " + v + " never at " + i)
        }

        // Every other image once, then the start image; with looping the same order again.
        function test_shuffledRound() {
            LMCSettings.slideshowShuffle = true
            openFolder("five", 5, 3)
            start()
            const order = []
            for (let i = 0; i < 5; ++i) {
                next()
                order.push(LMCFileFolderModel.currentIndex)
            }
            compare(order[4], 3)
            compare(order.slice().sort(), [0, 1, 2, 3, 4])
            next()
            compare(LMCFileFolderModel.currentIndex, order[0])
            compare(handler.shuffledCurrentIndex, 0)
        }

        function test_shuffledBackRightAfterStart_data() {
            return [ { tag: "looping", loop: true }, { tag: "not looping", loop: false } ]
        }
        function test_shuffledBackRightAfterStart(data) {
            LMCSettings.slideshowShuffle = true
            LMCSettings.slideshowLoop = data.loop
            openFolder("five", 5, 1)
            start()
            prev()
            compare(LMCFileFolderModel.currentIndex, 1)
            compare(LMCConstants.slideshowRunning, data.loop)
            if (data.loop)
                compare(handler.shuffledCurrentIndex, 4)
        }

        function test_oneImageShuffledStopsAtSecondStep() {
            LMCSettings.slideshowShuffle = true
            LMCSettings.slideshowLoop = false
            openFolder("one", 1, 0)
            start()
            next()
            verify(LMCConstants.slideshowRunning)
            next()
            verify(!LMCConstants.slideshowRunning)
        }

        // No position outside the listing is ever written: the listing shrinks under
        // a shuffled order, or empties altogether.
        function test_shrinkingListing() {
            LMCSettings.slideshowShuffle = true
            openFolder("shrink", 5, 0)
            start()
            next()
            verify(fixtures.remove("shrink/f3.png"))
            verify(fixtures.remove("shrink/f4.png"))
            LMCFileFolderModel.forceReloadMainView()
            tryCompare(LMCFileFolderModel, "countMainView", 3)
            for (let i = 0; i < 12; ++i) {
                next()
                verify(LMCFileFolderModel.currentIndex >= 0 && LMCFileFolderModel.currentIndex < 3,
                       "position " + LMCFileFolderModel.currentIndex)
            }
            verify(LMCConstants.slideshowRunning)
        }

        function test_emptyListingStops() {
            openFolder("five", 5, 1)
            start()
            LMCFileFolderModel.fileInFolderMainView = fixtures.path("empty")
            tryVerify(() => !LMCConstants.slideshowRunning)
            verify(!LMCConstants.slideshowRunningAndPlaying)
            compare(LMCSettings.imageviewAnimationType, "x")
            compare(LMCSettings.imageviewAnimationDuration, 7)
            compare(LMCFileFolderModel.currentIndex, -1)
        }

        // The shuffled order covers the sub-folders once their listing is in.
        function test_shuffledWithSubFolders() {
            LMCSettings.slideshowShuffle = true
            LMCSettings.slideshowIncludeSubFolders = true
            openFolder("nested", 2, 0)
            start()
            verify(LMCFileFolderModel.includeFilesInSubFolders)
            tryCompare(LMCFileFolderModel, "countMainView", 5)
            compare(handler.shuffledIndices.length, 5)
            const seen = []
            for (let i = 0; i < 5; ++i) {
                next()
                seen.push(LMCFileFolderModel.currentIndex)
            }
            compare(seen.slice().sort(), [0, 1, 2, 3, 4])
            LMCFileFolderModel.includeFilesInSubFolders = false
        }

        function test_keys() {
            openFolder("five", 5, 0)
            // nothing to stop or pause while idle
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Space, Qt.NoModifier])
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, Qt.NoModifier])
            verify(!LMCConstants.slideshowRunning)
            compare(playPauseSpy.count, 0)
            start()
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Right, Qt.NoModifier])
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_A, Qt.ShiftModifier])
            compare(LMCFileFolderModel.currentIndex, 0)
            verify(LMCConstants.slideshowRunningAndPlaying)
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Space, Qt.ControlModifier])
            verify(LMCConstants.slideshowRunning)
            verify(!LMCConstants.slideshowRunningAndPlaying)
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, Qt.NoModifier])
            verify(!LMCConstants.slideshowRunning)
        }

        // The step timer runs only while playing without a video on screen; the video
        // and animation on screen pause and resume with the slideshow.
        function test_pauseResume() {
            openFolder("five", 5, 0)
            const switcher = findChild(handler, "switcher")
            verify(!switcher.running)
            start()
            verify(switcher.running)
            LMCNotify.slideshowToggle()
            verify(!switcher.running)
            compare(playPauseSpy.count, 1)
            LMCNotify.slideshowToggle()
            verify(switcher.running)
            compare(playPauseSpy.count, 2)
            LMCConstants.currentlyShowingVideo = true
            verify(!switcher.running)
            LMCConstants.currentlyShowingVideo = false
            verify(switcher.running)
            // the stop of a playing slideshow toggles the video once more, of a paused one not
            handler.hide()
            compare(playPauseSpy.count, 3)
            start()
            handler.toggle()
            handler.hide()
            compare(playPauseSpy.count, 4)
        }

        // A step by hand half-way does not restart the interval; a resume counts a
        // full one. The bounds leave room for a slow machine in one direction only.
        function test_timing() {
            LMCSettings.slideshowTime = 2
            openFolder("five", 5, 0)
            const steps = []
            const onStep = () => steps.push(Date.now())
            LMCFileFolderModel.currentIndexNoDelayChanged.connect(onStep)
            const started = Date.now()
            start()
            tryVerify(() => Date.now() - started >= 1000, 3000)
            next()
            compare(steps.length, 1)
            tryVerify(() => steps.length === 2, 5000)
            const automatic = steps[1] - started
            verify(automatic >= 1900 && automatic < 2800, "first automatic step after " + automatic + " ms")

            handler.toggle()
            const paused = Date.now()
            tryVerify(() => Date.now() - paused >= 500, 2000)
            compare(steps.length, 2)
            const resumed = Date.now()
            handler.toggle()
            tryVerify(() => steps.length === 3, 5000)
            LMCFileFolderModel.currentIndexNoDelayChanged.disconnect(onStep)
            verify(steps[2] - resumed >= 1900, "step " + (steps[2] - resumed) + " ms after the resume")
        }

        // The slideshow stays on a video until it stops playing; leaving a playing
        // video does not count as its end, and the next video's end still moves on.
        function test_videos() {
            openFolder("five", 5, 0)
            start()
            LMCConstants.currentlyShowingVideo = true
            LMCConstants.currentlyShowingVideoPlaying = true
            // step away by hand from the playing video onto another video
            next()
            compare(LMCFileFolderModel.currentIndex, 1)
            verify(handler.ignoreVideoChanges)
            LMCConstants.currentlyShowingVideoPlaying = false
            compare(LMCFileFolderModel.currentIndex, 1)
            verify(!handler.ignoreVideoChanges)
            // the second video plays and ends: on to the next image at once
            LMCConstants.currentlyShowingVideoPlaying = true
            LMCConstants.currentlyShowingVideoPlaying = false
            compare(LMCFileFolderModel.currentIndex, 2)
            // a paused slideshow does not move on at the end of a video
            handler.toggle()
            LMCConstants.currentlyShowingVideoPlaying = true
            LMCConstants.currentlyShowingVideoPlaying = false
            compare(LMCFileFolderModel.currentIndex, 2)
        }

        // The hub creates the handler on its first request and the start follows.
        function test_hubStartsIt() {
            openFolder("five", 5, 0)
            const hub = createTemporaryObject(hubComp, root)
            verify(hub.knows("SlideshowHandler"))
            LMCNotify.loaderShow("SlideshowHandler")
            verify(LMCConstants.slideshowRunning)
            LMCNotify.slideshowHideHandler()
            verify(!LMCConstants.slideshowRunning)
            compare(LMCSettings.imageviewAnimationType, "x")
        }

        Component { id: hubComp; LMLoader {} }
    }
}
