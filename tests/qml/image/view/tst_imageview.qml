import QtQuick
import QtTest
import Lumento

// The image view on folders of generated pictures: which slots it fills, what it
// asks the "full" provider for, how it steps, scales and moves.
Item {
    id: root
    width: 1010
    height: 810

    TestCase {
        id: tc
        name: "ImageView"
        when: windowShown

        Component {
            id: frameComponent
            Item {
                width: 1010
                height: 810
                property alias view: theView
                LMImage {
                    id: theView
                }
            }
        }

        property var view: null

        function count(folder) {
            return { "six": 6, "two": 2, "one": 1, "large": 1, "broken": 2, "anim": 2, "checker": 1, "many": 30, "sphere": 3 }[folder]
        }

        // builds the view, then lists the folder with entry i (an index, or a file
        // name) current, as start-up does
        function openView(folder, i) {
            if (view !== null) {
                view.parent.destroy()
                view = null
                wait(10)
            }
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCConstants.currentImageSource = ""
            fullRequests.reset()
            fullDecodes.reset()
            fixtures.fresh(folder)
            view = createTemporaryObject(frameComponent, root).view
            verify(view !== null)
            const target = typeof i === "string" ? fixtures.named(folder, i) : fixtures.file(folder, i)
            LMCFileFolderModel.fileInFolderMainView = target
            LMCFileFolderModel.forceReloadMainView()
            tryCompare(LMCFileFolderModel, "countMainView", count(folder))
            tryCompare(LMCConstants, "currentImageSource", target)
            // the view's first geometry changes recompute the default scale once more
            wait(100)
        }

        function near(p, q) {
            return Math.abs(p.x - q.x) <= 1 && Math.abs(p.y - q.y) <= 1
        }

        function slotHolding(path) {
            for (let i = 0; i < view.poolSize; ++i)
                if (view.slotAt(i).imageSource === path)
                    return i
            return -1
        }

        function init() {
            LMCSettings.imageviewPreloadInBackground = 1
            LMCSettings.imageviewAnimationDuration = 0
            LMCSettings.imageviewLoopThroughFolder = true
            LMCSettings.imageviewMargin = 5
            LMCSettings.thumbnailsVisibility = 0
            LMCSettings.imageviewFitInWindow = false
            LMCConstants.availableWidth = 0
            LMCConstants.availableHeight = 0
            LMCConstants.thumbnailsBarHeight = 0
            LMCConstants.thumbnailsBarWidth = 0
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceEdgeTopAction = ""
            LMCConstants.currentImageSource = ""
            LMCConstants.devicePixelRatio = 1
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageDefaultScale = 1
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.imageviewAnimationType = "opacity"
            LMCSettings.imageviewRememberZoomRotationMirror = false
            LMCSettings.imageviewPreserveZoom = false
            LMCSettings.imageviewPreserveRotation = false
            LMCSettings.imageviewPreserveMirror = false
            LMCSettings.interfaceNavigateOnEmptyBackground = false
            LMCConstants.imageInitiallyLoaded = true
            LMCConstants.cacheCurrentViewPosScaleMirrorPerImage = {}
            LMCConstants.cacheCurrentViewPosScaleMirrorGlobal = []
            LMCSettings.filetypesPhotoSphereAutoLoad = true
        }

        function cleanup() {
            view = null
            LMCConstants.startupFilePath = ""
            LMCConstants.startupFileProblem = ""
        }

        function test_steppingReusesPreloadedNeighbours() {
            openView("six", 0)
            const f = i => fixtures.file("six", i)
            // neighbours in the order c-1, c+1, each decoded once
            tryVerify(() => fullRequests.countFor(f(5)) === 1 && fullRequests.countFor(f(1)) === 1)
            compare(view.slotAt(0).imageSource, f(0))
            compare(view.slotAt(1).imageSource, f(5))
            compare(view.slotAt(2).imageSource, f(1))
            compare(fullRequests.count(), 3)

            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", f(1))
            verify(view.slotAt(2).item.visible)
            compare(fullRequests.countFor(f(1)), 1)
            // the pair of the new image: f0 is still held, f2 takes a slot of neither
            tryVerify(() => fullRequests.countFor(f(2)) === 1)
            compare(slotHolding(f(0)), 0)

            LMCScriptsShortcuts.sendShortcutShowPrevImage()
            tryCompare(LMCConstants, "currentImageSource", f(0))
            compare(fullRequests.countFor(f(0)), 1)
            tryVerify(() => !view.slotAt(2).item.visible)
        }

        function test_noPreloadingWithZero() {
            LMCSettings.imageviewPreloadInBackground = 0
            openView("six", 2)
            compare(view.howManyLoaders, 2)
            wait(100)
            compare(fullRequests.count(), 1)
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 3))
            compare(fullRequests.count(), 2)
        }

        function test_poolCap_data() {
            return [
                { tag: "largest offered", preload: 5, expected: 12 },
                { tag: "beyond the pool", preload: 9, expected: 12 },
                { tag: "negative", preload: -3, expected: 2 }
            ]
        }

        function test_poolCap(data) {
            LMCSettings.imageviewPreloadInBackground = data.preload
            openView("six", 0)
            compare(view.howManyLoaders, data.expected)
            // pre-loading stays within the used slots
            wait(200)
            for (let i = data.expected; i < view.poolSize; ++i)
                compare(view.slotAt(i).active, false)
        }

        // Two steps within one transition, with no spare slot: the new file takes the
        // slot that has been off screen the longest.
        function test_noFreeSlotTakesOldestHiding() {
            LMCSettings.imageviewPreloadInBackground = 0
            LMCSettings.imageviewAnimationDuration = 10
            openView("six", 0)
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 1))
            verify(view.slotAt(0).item.visible)
            verify(view.slotAt(1).item.visible)
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 2))
            compare(view.slotAt(0).imageSource, fixtures.file("six", 2))
            compare(view.slotAt(1).imageSource, fixtures.file("six", 1))
            tryVerify(() => !view.slotAt(1).item.visible, 3000)
        }

        function test_wrapAround_data() {
            return [
                { tag: "next from the last, loop", from: 5, next: true, loop: true, expected: 0 },
                { tag: "next from the last, no loop", from: 5, next: true, loop: false, expected: 5 },
                { tag: "prev from the first, loop", from: 0, next: false, loop: true, expected: 5 },
                { tag: "prev from the first, no loop", from: 0, next: false, loop: false, expected: 0 }
            ]
        }

        function test_wrapAround(data) {
            LMCSettings.imageviewLoopThroughFolder = data.loop
            openView("six", data.from)
            if (data.next)
                LMCScriptsShortcuts.sendShortcutShowNextImage()
            else
                LMCScriptsShortcuts.sendShortcutShowPrevImage()
            tryCompare(LMCFileFolderModel, "currentIndex", data.expected)
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", data.expected))
            // the neighbour across the end was pre-loaded: no new request for it
            compare(fullRequests.countFor(fixtures.file("six", data.expected)), 1)
        }

        // A current file that the list does not hold (index -1) names no slot: the view
        // keeps the image it shows and hands no slot an undefined path.
        function test_fileOutsideTheList() {
            failOnWarning(/Cannot assign/)
            openView("six", 2)
            const f2 = fixtures.file("six", 2)
            tryVerify(() => slotHolding(fixtures.file("six", 3)) >= 0)
            const slotText = s => [s.imageSource, s.containingFolder, s.lastModified].join("|")
            const held = []
            for (let i = 0; i < view.poolSize; ++i)
                held.push(slotText(view.slotAt(i)))
            LMCFileFolderModel.fileInFolderMainView = fixtures.named("six", "gone.png")
            compare(LMCFileFolderModel.currentIndexNoDelay, -1)
            for (let i = 0; i < view.poolSize; ++i)
                compare(slotText(view.slotAt(i)), held[i])
            compare(LMCConstants.currentImageSource, f2)
            verify(view.slotAt(slotHolding(f2)).item.visible)
        }

        Component {
            id: backgroundFrameComponent
            Item {
                id: bgframe
                width: 1010
                height: 810
                property alias loader: theLoader
                property string chosen: ""
                property int slotsWhenChosen: -1
                // The view is complete here, its slots come after it; the listing comes
                // from the cache at once.
                function choose(v) {
                    let made = 0
                    for (let i = 0; i < v.poolSize; ++i)
                        if (v.slotAt(i) !== null)
                            made += 1
                    slotsWhenChosen = made
                    LMCFileFolderModel.fileInFolderMainView = chosen
                    LMCFileFolderModel.forceReloadMainView()
                }
                Loader {
                    id: theLoader
                    anchors.fill: parent
                    asynchronous: true
                    sourceComponent: Component {
                        LMImage {
                            id: bgview
                            Component.onCompleted: bgframe.choose(bgview)
                        }
                    }
                }
            }
        }

        // Built in the background (a start without a file), the view completes before
        // its slots: a file chosen then (from the file dialog) is shown once they are made.
        function test_fileChosenBeforeTheSlotsAreMade() {
            failOnWarning(/TypeError/)
            LMCFileFolderModel.resetModel()
            LMCConstants.currentImageSource = ""
            fixtures.fresh("six")
            const target = fixtures.file("six", 4)
            // listed once, so that the choice's listing comes from the cache at once
            LMCFileFolderModel.fileInFolderMainView = target
            LMCFileFolderModel.forceReloadMainView()
            tryCompare(LMCFileFolderModel, "countMainView", 6)
            LMCFileFolderModel.fileInFolderMainView = ""
            LMCFileFolderModel.forceReloadMainView()
            tryCompare(LMCFileFolderModel, "countMainView", 0)

            const frame = createTemporaryObject(backgroundFrameComponent, root, { chosen: target })
            tryCompare(frame.loader, "status", Loader.Ready)
            verify(frame.slotsWhenChosen >= 0 && frame.slotsWhenChosen < frame.loader.item.poolSize,
                   "slots made when chosen: " + frame.slotsWhenChosen)
            compare(LMCFileFolderModel.currentFile, target)
            tryCompare(LMCConstants, "currentImageSource", target)
            const v = frame.loader.item
            let shown = null
            for (let i = 0; i < v.poolSize; ++i)
                if (v.slotAt(i).imageSource === target)
                    shown = v.slotAt(i)
            verify(shown !== null && shown.item.visible)
        }

        // a file that cannot be decoded still becomes the image on screen, as its error picture
        function test_brokenFileIsShown() {
            openView("broken", 0)
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("broken", 1))
            const top = mainTop()
            tryVerify(() => top.visible && top.opacity === 1, 3000)
            tryVerify(() => !view.slotAt(slotHolding(fixtures.file("broken", 0))).item.visible, 3000)
        }

        // an animation is hosted by the animated item, which plays it once it is shown
        function test_animationPlays() {
            openView("anim", 0)
            const gif = fixtures.file("anim", 0).replace("f0.png", "a.gif")
            LMCScriptsShortcuts.sendShortcutShowPrevImage()
            tryCompare(LMCConstants, "currentImageSource", gif)
            tryCompare(LMCConstants, "currentImageIsAnimated", true)
            tryCompare(LMCConstants, "animatedImageIsPlaying", true)
            // a failed load would report no resolution
            tryCompare(LMCConstants, "currentImageResolution", Qt.size(2, 2))
        }

        function test_firstLastRandom() {
            openView("six", 2)
            LMCScriptsShortcuts.sendShortcutShowLastImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 5))
            LMCScriptsShortcuts.sendShortcutShowFirstImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 0))
            for (let k = 0; k < 8; ++k) {
                const before = LMCFileFolderModel.currentIndex
                view.showRandom()
                verify(LMCFileFolderModel.currentIndex !== before)
            }
        }

        function test_randomWithFewFiles() {
            openView("two", 0)
            view.showRandom()
            compare(LMCFileFolderModel.currentIndex, 1)
            view.showRandom()
            compare(LMCFileFolderModel.currentIndex, 0)
            openView("one", 0)
            view.showRandom()
            view.showFirst()
            view.showLast()
            compare(LMCFileFolderModel.currentIndex, 0)
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("one", 0))
        }

        function test_defaultScaleWithMarginsAndBar_data() {
            return [
                // 1010 x 810 less margins of 5: 1000 x 800 for 2400 x 1800
                { tag: "no bar", visibility: 0, margin: 5, expected: 1000 / 2400 },
                // a bar of 100 held at the bottom leaves 1000 x 700
                { tag: "bar held", visibility: 1, margin: 5, expected: 700 / 1800 },
                { tag: "wider margin", visibility: 0, margin: 55, expected: 900 / 2400 }
            ]
        }

        function test_defaultScaleWithMarginsAndBar(data) {
            LMCSettings.thumbnailsVisibility = data.visibility
            LMCSettings.imageviewMargin = data.margin
            LMCConstants.thumbnailsBarHeight = 100
            openView("large", 0)
            tryVerify(() => Math.abs(LMCConstants.currentImageDefaultScale - data.expected) < 1e-9)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - data.expected) < 1e-9)
        }

        // Between the default scale with the bar and the one without it, giving the
        // room back must not change the decision: the view keeps one size.
        function test_thumbnailBarDoesNotOscillate() {
            LMCSettings.thumbnailsVisibility = 2
            LMCConstants.thumbnailsBarHeight = 100
            openView("large", 0)
            tryVerify(() => Math.abs(LMCConstants.currentImageDefaultScale - 700 / 1800) < 1e-9)
            compare(view.height, 710)
            LMCNotify.applyZoomLevel(0.4)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 0.4) < 1e-9)
            heightSpy.target = view
            heightSpy.clear()
            // five times the 50 ms in which the view recomputes its default scale
            wait(250)
            compare(heightSpy.count, 0)
            compare(view.height, 710)

            LMCNotify.applyZoomLevel(0.5)
            tryCompare(view, "height", 810)
            heightSpy.clear()
            wait(250)
            compare(heightSpy.count, 0)

            LMCScriptsShortcuts.sendShortcutZoomReset()
            tryCompare(view, "height", 710)
        }

        // Room is taken only at the edge where the bar sits: the first of bottom, left,
        // right and top that asks for it.
        function test_thumbnailEdgeReservation_data() {
            const T = "thumbnails"
            return [
                { tag: "bottom and top", edges: [T, "", "", T], geo: [0, 0, 1010, 710] },
                { tag: "top", edges: ["", "", "", T], geo: [0, 100, 1010, 710] },
                { tag: "left and right", edges: ["", T, T, ""], geo: [100, 0, 910, 810] },
                { tag: "right and top", edges: ["", "", T, T], geo: [0, 0, 910, 810] },
                { tag: "none", edges: ["metadata", "", "mainmenu", ""], geo: [0, 0, 1010, 810] },
            ]
        }

        function test_thumbnailEdgeReservation(data) {
            LMCSettings.thumbnailsVisibility = 1
            LMCConstants.thumbnailsBarWidth = 100
            LMCConstants.thumbnailsBarHeight = 100
            LMCSettings.interfaceEdgeBottomAction = data.edges[0]
            LMCSettings.interfaceEdgeLeftAction = data.edges[1]
            LMCSettings.interfaceEdgeRightAction = data.edges[2]
            LMCSettings.interfaceEdgeTopAction = data.edges[3]
            openView("one", 0)
            compare([view.x, view.y, view.width, view.height], data.geo)
            // the bar reads the view's default scale without the room
            tryVerify(() => Math.abs(LMCConstants.currentImageUnreservedDefaultScale - view.mainUnreservedDefaultScale) < 1e-9)
        }

        SignalSpy {
            id: heightSpy
            signalName: "heightChanged"
        }

        function test_zoomCommands() {
            openView("large", 0)
            const def = 1000 / 2400
            tryVerify(() => Math.abs(LMCConstants.currentImageDefaultScale - def) < 1e-9)
            LMCScriptsShortcuts.sendShortcutZoomIn(Qt.point(-1, -1), Qt.point(0, 0))
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - def * 1.2) < 1e-9)
            LMCScriptsShortcuts.sendShortcutZoomOut(Qt.point(-1, -1), Qt.point(0, 0))
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - def) < 1e-9)
            LMCScriptsShortcuts.sendShortcutZoomActual()
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1) < 1e-9)
            LMCScriptsShortcuts.sendShortcutZoomActual()
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - def) < 1e-9)
            // zoomed in, the centre of the view stays the centre of the image; in one
            // step, since the flickable's own rebound may still move it while animating
            LMCSettings.generalDisableAllAnimations = true
            LMCNotify.applyZoomLevel(1)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1) < 1e-9)
            compare(LMCConstants.currentVisibleContentPos, Qt.point(700, 500))
            LMCScriptsShortcuts.sendShortcutZoomReset()
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - def) < 1e-9)
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(0, 0))
        }

        // zooming about a point keeps that point of the image under the pointer
        function test_zoomKeepsPointUnderPointer() {
            LMCSettings.generalDisableAllAnimations = true
            openView("large", 0)
            LMCNotify.applyZoomLevel(1)
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(700, 500))
            // the pointer at (205, 105) of the window sits over image pixel (900, 600)
            LMCScriptsShortcuts.sendShortcutZoomIn(Qt.point(205, 105), Qt.point(0, 0))
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1.2) < 1e-9)
            compare(LMCConstants.currentVisibleContentPos, Qt.point(900 * 1.2 - 200, 600 * 1.2 - 100))
        }

        function test_moves() {
            openView("large", 0)
            LMCSettings.generalDisableAllAnimations = true
            LMCNotify.applyZoomLevel(1)
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(700, 500))
            LMCNotify.currentViewMove("right")
            compare(LMCConstants.currentVisibleContentPos, Qt.point(710, 500))
            LMCNotify.currentViewMove("up")
            compare(LMCConstants.currentVisibleContentPos, Qt.point(710, 490))
            LMCNotify.currentViewMove("leftedge")
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(0, 490))
            LMCNotify.currentViewMove("left")
            compare(LMCConstants.currentVisibleContentPos, Qt.point(0, 490))
            LMCNotify.currentViewMove("bottomedge")
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(0, 1000))
            LMCNotify.currentViewMove("down")
            compare(LMCConstants.currentVisibleContentPos, Qt.point(0, 1000))
            LMCNotify.currentViewMove("sideways")
            compare(LMCConstants.currentVisibleContentPos, Qt.point(0, 1000))
        }

        function test_movesIgnoredWhileImageFits() {
            openView("large", 0)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1000 / 2400) < 1e-9)
            LMCNotify.currentViewMove("right")
            LMCNotify.currentViewMove("down")
            compare(LMCConstants.currentVisibleContentPos, Qt.point(0, 0))
        }

        function mainTop() {
            return view.slotAt(slotHolding(LMCConstants.currentImageSource)).item
        }

        function test_rotation() {
            openView("large", 0)
            tryVerify(() => Math.abs(LMCConstants.currentImageDefaultScale - 1000 / 2400) < 1e-9)
            LMCScriptsShortcuts.sendShortcutRotateClock()
            // within 250 ms of an accepted turn a further one is dropped
            LMCScriptsShortcuts.sendShortcutRotateAntiClock()
            // turned, the image at its default scale takes the default of the new orientation
            compare(mainTop().imageRotation, 90)
            verify(!mainTop().rotatedUpright)
            fuzzyCompare(LMCConstants.currentImageDefaultScale, 800 / 2400, 1e-9)
            tryCompare(LMCConstants, "currentImageRotation", 90)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 800 / 2400) < 1e-9)
            // a dropped turn does not extend the wait: asked again and again, one is taken
            // once the 250 ms have run out
            tryVerify(() => {
                LMCScriptsShortcuts.sendShortcutRotateClock()
                return mainTop().imageRotation !== 90
            })
            compare(mainTop().imageRotation, 180)
            verify(mainTop().rotatedUpright)
            LMCScriptsShortcuts.sendShortcutRotateReset()
            compare(mainTop().imageRotation, 360)
            tryCompare(LMCConstants, "currentImageRotation", 360)
            // a zoomed image keeps its zoom when it turns
            LMCNotify.applyZoomLevel(0.5)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 0.5) < 1e-9)
            tryVerify(() => {
                LMCScriptsShortcuts.sendShortcutRotateAntiClock()
                return mainTop().imageRotation !== 360
            })
            compare(mainTop().imageRotation, 270)
            wait(300)
            fuzzyCompare(LMCConstants.currentImageScale, 0.5, 1e-9)
        }

        function test_rememberedViewState_data() {
            return [
                { tag: "remembered per file", remember: true, scale: 2, rotation: 90, mirrorH: true },
                { tag: "nothing remembered", remember: false, scale: 1, rotation: 0, mirrorH: false }
            ]
        }

        function test_rememberedViewState(data) {
            LMCSettings.imageviewRememberZoomRotationMirror = data.remember
            openView("six", 0)
            LMCNotify.applyZoomLevel(2)
            LMCScriptsShortcuts.sendShortcutRotateClock()
            LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
            tryCompare(LMCConstants, "currentImageRotation", 90)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 2) < 1e-9)
            verify(mainTop().imageMirrorH)

            // the next image comes upright, unmirrored, at its default scale
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 1))
            compare(mainTop().imageRotation, 0)
            compare(mainTop().imageMirrorH, false)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1) < 1e-9)

            LMCScriptsShortcuts.sendShortcutShowPrevImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 0))
            compare(mainTop().imageRotation, data.rotation)
            compare(mainTop().imageMirrorH, data.mirrorH)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - data.scale) < 1e-9)
            compare(fixtures.file("six", 0) in LMCConstants.cacheCurrentViewPosScaleMirrorPerImage, data.remember)
        }

        function test_preservedRotationCarriesOver() {
            LMCSettings.imageviewPreserveRotation = true
            openView("six", 0)
            LMCScriptsShortcuts.sendShortcutRotateClock()
            tryCompare(LMCConstants, "currentImageRotation", 90)
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 1))
            compare(mainTop().imageRotation, 90)
            compare(LMCConstants.currentImageRotation, 90)
        }

        function test_transitionsEndFullyShown_data() {
            return [
                { tag: "opacity", type: "opacity" },
                { tag: "x", type: "x" },
                { tag: "y", type: "y" },
                { tag: "rotation", type: "rotation" },
                { tag: "explosion", type: "explosion" },
                { tag: "implosion", type: "implosion" },
                { tag: "random", type: "random" },
                { tag: "unknown", type: "sideways" }
            ]
        }

        function verifyFullyShown(path) {
            const slot = view.slotAt(slotHolding(path))
            tryVerify(() => slot.imageFullyShown, 3000)
            const top = slot.item
            verify(top.visible)
            compare(top.opacity, 1)
            compare(top.x, 0)
            compare(top.y, 0)
            compare(top.rotation, 0)
            compare(top.scale, 1)
        }

        // Each type brings the new image fully in and takes the old one out; after a
        // change of type the old image comes back whole, whatever its hide left.
        function test_transitionsEndFullyShown(data) {
            LMCSettings.imageviewAnimationDuration = 1
            LMCSettings.imageviewAnimationType = data.type
            openView("six", 0)
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 1))
            verifyFullyShown(fixtures.file("six", 1))
            const old = view.slotAt(slotHolding(fixtures.file("six", 0)))
            tryVerify(() => !old.item.visible, 3000)
            compare(old.imageFullyShown, false)

            LMCSettings.imageviewAnimationType = "opacity"
            LMCScriptsShortcuts.sendShortcutShowPrevImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 0))
            verifyFullyShown(fixtures.file("six", 0))
        }

        // A fade from one image to the next keeps the outgoing one opaque beneath the
        // incoming one until that is in full: two half-transparent images would let the
        // background through in the middle. Only then does the outgoing one go.
        function test_crossfadeKeepsTheOutgoingOpaque() {
            openView("six", 0)
            const old = view.slotAt(slotHolding(fixtures.file("six", 0)))
            tryVerify(() => old.imageFullyShown)
            LMCSettings.imageviewAnimationDuration = 5
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 1))
            const incoming = view.slotAt(slotHolding(fixtures.file("six", 1))).item
            verify(incoming.z > old.item.z)
            let during = 0
            for (let i = 0; i < 200 && incoming.opacity < 1; ++i) {
                if (incoming.opacity > 0.05) {
                    ++during
                    verify(old.item.visible)
                    compare(old.item.opacity, 1, "the outgoing image faded while the incoming was at " + incoming.opacity)
                }
                wait(10)
            }
            verify(during > 0, "no reading during the fade")
            tryVerify(() => !old.item.visible, 3000)
            compare(old.imageFullyShown, false)
            verify(view.slotAt(slotHolding(fixtures.file("six", 1))).imageFullyShown)
        }

        SignalSpy {
            id: notifySpy
            target: LMCNotify
        }

        SignalSpy {
            id: commandSpy
            target: LMCScriptsShortcuts
            signalName: "executeInternalCommandWithMousePos"
        }

        function findChild(item, name) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === name)
                    return c
                const deeper = findChild(c, name)
                if (deeper !== null)
                    return deeper
            }
            return null
        }

        // two fingers moving apart zoom by the ratio of their distances
        function test_pinchZoom() {
            openView("large", 0)
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1000 / 2400) < 1e-9)
            const seq = touchEvent(view)
            seq.press(0, view, 405, 405).press(1, view, 605, 405).commit()
            seq.move(0, view, 355, 405).move(1, view, 655, 405).commit()
            seq.move(0, view, 305, 405).move(1, view, 705, 405).commit()
            seq.release(0, view, 305, 405).release(1, view, 705, 405).commit()
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 2000 / 2400) < 1e-9, 10000)
        }

        // one finger moving over a zoomed image flicks the view
        function test_touchFlick() {
            openView("large", 0)
            LMCSettings.generalDisableAllAnimations = true
            LMCNotify.applyZoomLevel(1)
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(700, 500))
            const seq = touchEvent(view)
            seq.press(0, view, 500, 400).commit()
            for (let k = 1; k <= 6; ++k) {
                wait(16)
                seq.move(0, view, 500 - 30 * k, 400).commit()
            }
            seq.release(0, view, 320, 400).commit()
            tryVerify(() => LMCConstants.currentVisibleContentPos.x > 750)
        }

        function test_touchPressAndHold() {
            openView("six", 0)
            findChild(mainTop(), "imagemouse").parent.pressAndHoldDelay = 150
            commandSpy.clear()
            const seq = touchEvent(view)
            seq.press(0, view, 300, 300).commit()
            commandSpy.wait(3000)
            compare(commandSpy.signalArguments[0][0], "__contextMenuTouch")
            compare(commandSpy.signalArguments[0][1], Qt.point(300, 300))
            seq.release(0, view, 300, 300).commit()
            // a finger that moves away first opens nothing
            commandSpy.clear()
            seq.press(0, view, 300, 300).commit()
            seq.move(0, view, 340, 300).commit()
            wait(500)
            seq.release(0, view, 340, 300).commit()
            compare(commandSpy.count, 0)
        }

        function test_pressBesideImageNavigates() {
            LMCSettings.interfaceNavigateOnEmptyBackground = true
            openView("six", 2)
            // the 400 x 300 image sits centred: 305..705 x 255..555 in the view
            mouseClick(view, 100, 400)
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 1))
            mouseClick(view, 900, 400)
            tryCompare(LMCConstants, "currentImageSource", fixtures.file("six", 2))
            // straight above the centre: neither side
            mouseClick(view, 505, 100)
            wait(200)
            compare(LMCConstants.currentImageSource, fixtures.file("six", 2))
            LMCSettings.interfaceNavigateOnEmptyBackground = false
        }

        function test_startupArea() {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCConstants.imageInitiallyLoaded = false
            view = createTemporaryObject(frameComponent, root).view
            notifySpy.signalName = "loaderShow"
            notifySpy.clear()
            mouseClick(view, 200, 200, Qt.LeftButton)
            compare(notifySpy.count, 1)
            compare(notifySpy.signalArguments[0][0], "FileDialog")
            notifySpy.signalName = "mouseReleased"
            notifySpy.clear()
            mouseClick(view, 200, 200, Qt.RightButton)
            compare(notifySpy.count, 1)
            compare(notifySpy.signalArguments[0][1], Qt.RightButton)
            // once an image is shown the slots take the pointer
            LMCConstants.imageInitiallyLoaded = true
            notifySpy.signalName = "loaderShow"
            notifySpy.clear()
            mouseClick(view, 200, 200, Qt.LeftButton)
            compare(notifySpy.count, 0)
        }

        function test_doubleClickRelayed() {
            openView("six", 0)
            notifySpy.signalName = "mouseDoubleClicked"
            notifySpy.clear()
            mouseDoubleClickSequence(view, 500, 400, Qt.LeftButton)
            compare(notifySpy.count, 1)
            LMCSettings.interfaceDoubleClickThreshold = 0
            mouseDoubleClickSequence(view, 500, 400, Qt.LeftButton)
            compare(notifySpy.count, 1)
            LMCSettings.interfaceDoubleClickThreshold = 300
        }

        function test_dropOpensLocalFile() {
            openView("six", 0)
            const drop = findChild(view, "droparea")
            verify(drop !== null)
            const other = fixtures.file("two", 1)
            // a web address and an unsupported file are passed over
            verify(drop.openDropped(["https://example.org/f1.png", "file:///nonexistent/readme.txt",
                                     "file://" + other.replace(/ /g, "%20")]))
            compare(LMCFileFolderModel.fileInFolderMainView, other)
            compare(LMCFileFolderModel.folderFileDialog, LMCScriptsFilesPaths.getDir(other))
            tryCompare(LMCConstants, "currentImageSource", other)
            verify(!drop.openDropped(["https://example.org/f1.png"]))
            verify(!drop.openDropped(["file:///nonexistent/readme.txt"]))
            compare(LMCFileFolderModel.fileInFolderMainView, other)
        }

        // a keyboard flick moves the view; at an edge it only bounces back
        function test_keyboardFlick() {
            openView("large", 0)
            LMCSettings.generalDisableAllAnimations = true
            LMCNotify.applyZoomLevel(1)
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(700, 500))
            LMCSettings.generalDisableAllAnimations = false
            LMCNotify.currentViewFlick("right")
            tryVerify(() => LMCConstants.currentVisibleContentPos.x > 800)
            LMCNotify.currentViewMove("leftedge")
            tryCompare(LMCConstants, "currentVisibleContentPos", Qt.point(0, 500))
            const flickable = findChild(mainTop(), "imagemouse").parent.flickable
            LMCNotify.currentViewFlick("left")
            // out beyond the edge and back, then at rest
            tryVerify(() => !flickable.moving, 5000)
            compare(LMCConstants.currentVisibleContentPos.x, 0)
        }

        function test_cursorHides_data() {
            return [
                { tag: "after a second", timeout: 1, hidden: true },
                { tag: "never with 0", timeout: 0, hidden: false }
            ]
        }

        function test_cursorHides(data) {
            LMCSettings.imageviewHideCursorTimeout = data.timeout
            openView("six", 0)
            const area = findChild(view.slotAt(0).item, "imagemouse")
            // the input layer that holds the area: a second is too long to wait for
            area.parent.hideCursorDelay = 150
            mouseMove(view, 500, 400)
            compare(area.cursorShape, Qt.ArrowCursor)
            if (data.hidden)
                tryCompare(area, "cursorShape", Qt.BlankCursor, 3000)
            else
                wait(500)
            compare(area.cursorShape, data.hidden ? Qt.BlankCursor : Qt.ArrowCursor)
            mouseMove(view, 520, 400)
            compare(area.cursorShape, Qt.ArrowCursor)
            LMCSettings.imageviewHideCursorTimeout = 1
        }
    
        function pictureOf(top) {
            return findChild(top, "picture")
        }

        // At the default scale the picture is decoded at the size it is shown, in
        // device pixels, while the view and the user see the file's own size.
        function test_decodedAtShownSize_data() {
            return [
                { tag: "pixel ratio 1", dpr: 1 },
                { tag: "pixel ratio 2", dpr: 2 }
            ]
        }
        function test_decodedAtShownSize(data) {
            LMCConstants.devicePixelRatio = data.dpr
            openView("large", 0)
            const top = mainTop()
            tryCompare(LMCConstants, "currentImageResolution", Qt.size(2400, 1800))
            const picture = pictureOf(top)
            tryCompare(picture, "status", Image.Ready)
            const shownW = 2400 * LMCConstants.currentImageScale * data.dpr
            const shownH = 1800 * LMCConstants.currentImageScale * data.dpr
            verify(picture.implicitWidth <= Math.ceil(shownW) + 1, picture.implicitWidth + " > " + shownW)
            verify(picture.implicitHeight <= Math.ceil(shownH) + 1, picture.implicitHeight + " > " + shownH)
            verify(picture.implicitWidth >= Math.floor(shownW) - 1)
            // the item keeps the file's size for the slot's arithmetic
            compare(picture.width, 2400)
            compare(picture.height, 1800)
            // and asks for nothing more while it sits at its default scale
            wait(400)
            const copy = findChild(top, "scaledloader")
            verify(!copy.active)
        }

        // Zoomed to 100 %, every pixel of a one-pixel checkerboard is on screen as it
        // is in the file: the detail arrives when the zoom needs it.
        function test_actualSizeIsPixelExact() {
            openView("checker", 0)
            tryVerify(() => Math.abs(LMCConstants.currentImageDefaultScale - 0.8) < 1e-9)
            LMCSettings.generalDisableAllAnimations = true
            LMCScriptsShortcuts.sendShortcutZoomActual()
            tryVerify(() => Math.abs(LMCConstants.currentImageScale - 1) < 1e-9)
            const copy = findChild(mainTop(), "scaledloader")
            tryVerify(() => copy.item !== null && copy.item.status === Image.Ready && copy.item.visible, 3000)
            compare(Qt.size(copy.item.implicitWidth, copy.item.implicitHeight), Qt.size(1200, 1000))
            wait(50)
            const shot = grabImage(view)
            // the view shows image pixels from (100, 100) on: black where x + y is even
            let wrong = 0
            for (let y = 200; y < 260; ++y)
                for (let x = 300; x < 360; ++x) {
                    const c = shot.pixel(x, y)
                    const expectBlack = ((x + 100 - 5) + (y + 100 - 5)) % 2 === 0
                    const v = expectBlack ? 0 : 1
                    if (Math.abs(c.r - v) > 0.01 || Math.abs(c.g - v) > 0.01 || Math.abs(c.b - v) > 0.01)
                        ++wrong
                }
            compare(wrong, 0)
        }

        // The first image is decoded before any neighbour, and after a step the new
        // image before the neighbours of its own.
        function test_imageOnScreenFirst() {
            LMCSettings.imageviewPreloadInBackground = 2
            openView("six", 2)
            const f = i => fixtures.file("six", i)
            tryVerify(() => fullDecodes.count() >= 5)
            compare(fullDecodes.list()[0], f(2))
            fullDecodes.reset()
            LMCScriptsShortcuts.sendShortcutShowLastImage()
            tryCompare(LMCConstants, "currentImageSource", f(5))
            tryVerify(() => fullDecodes.count() >= 1)
            // the last image was not among the neighbours: it is decoded first
            compare(fullDecodes.list()[0], f(5))
        }

        // A burst of steps shows where it ends; the images passed on the way are
        // never decoded.
        function test_burstOfStepsDecodesLittle() {
            LMCSettings.imageviewPreloadInBackground = 2
            openView("many", 0)
            const f = i => fixtures.file("many", i)
            tryVerify(() => fullDecodes.count() >= 5)
            wait(200)
            fullDecodes.reset()
            for (let k = 0; k < 20; ++k)
                LMCScriptsShortcuts.sendShortcutShowNextImage()
            tryCompare(LMCConstants, "currentImageSource", f(20))
            // the nearest neighbours first, and kept when the next pair comes
            tryVerify(() => fullDecodes.count() >= 5)
            wait(300)
            for (const i of [18, 19, 21, 22])
                verify(slotHolding(f(i)) >= 0, f(i) + " is not held")
            const decoded = fullDecodes.list()
            verify(decoded.length <= 6, decoded.join(", "))
            compare(decoded[0], f(20))
            for (let i = 3; i < 18; ++i)
                verify(decoded.indexOf(f(i)) < 0, f(i) + " was decoded")
        }

        // A step back within a burst leaves the neighbours of the file passed alone:
        // until the pending step is taken nothing is pre-loaded or freed, so the way
        // back finds its neighbours still held and decodes nothing new.
        function test_pendingStepKeepsNeighbours() {
            openView("six", 0)
            const f = i => fixtures.file("six", i)
            tryVerify(() => slotHolding(f(1)) >= 0 && slotHolding(f(5)) >= 0)
            wait(200)
            fullRequests.reset()
            LMCScriptsShortcuts.sendShortcutShowNextImage()
            LMCScriptsShortcuts.sendShortcutShowPrevImage()
            tryCompare(LMCConstants, "currentImageSource", f(0))
            wait(300)
            compare(fullRequests.countFor(f(2)), 0)
            for (const i of [0, 1, 5])
                verify(slotHolding(f(i)) >= 0, f(i) + " is not held")
        }

        // A folder that is gone gives the view a message, not an empty window; a
        // folder that lists again takes it away.
        // Only the exact projection name marks a photo sphere; with automatic loading
        // on, the view also enters it.
        function test_photoSphereRecognised_data() {
            return [
                { tag: "equirectangular", file: "sphere.jpg", sphere: true },
                { tag: "wrong letter case", file: "wrongcase.jpg", sphere: false },
                { tag: "plain photo", file: "plain.jpg", sphere: false }
            ]
        }

        function test_photoSphereRecognised(data) {
            openView("sphere", data.file)
            const slot = view.slotAt(slotHolding(fixtures.named("sphere", data.file))).item
            compare(slot.thisIsAPhotoSphere, data.sphere)
            compare(LMCConstants.currentImageIsPhotoSphere, data.sphere)
            compare(LMCConstants.showingPhotoSphere, data.sphere)
        }

        SignalSpy {
            id: notes
            target: LMCNotify
            signalName: "showNotificationMessage"
        }

        function newViewWithProblem(problem, startupPath) {
            if (view !== null) {
                view.parent.destroy()
                view = null
                wait(10)
            }
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            fixtures.fresh("two")
            notes.clear()
            LMCConstants.startupFilePath = startupPath
            LMCConstants.startupFileProblem = problem
            view = createTemporaryObject(frameComponent, root).view
            return findChild(view, "startuperror")
        }

        // A path from the command line that cannot be opened is said in place of the
        // image while nothing else shows, and goes once something does.
        function test_startupProblemInPlaceOfTheImage() {
            const problem = "The file /no/such/photo.jpg does not exist"
            const panel = newViewWithProblem(problem, "")
            tryCompare(panel, "status", Loader.Ready)
            verify(panel.item.visible)
            compare(panel.item.title, "Unable to open")
            compare(findChild(panel.item, "errorreason").text, problem)
            compare(notes.count, 0)

            LMCFileFolderModel.fileInFolderMainView = fixtures.file("two", 0)
            tryCompare(LMCFileFolderModel, "countMainView", 2)
            verify(!panel.active)
            compare(LMCConstants.startupFileProblem, "")
            // an empty view later does not bring it back
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            verify(!panel.active)
            compare(notes.count, 0)
        }

        // Beside an image, or a path on its way, it is a notification, said once.
        function test_startupProblemBesideAnImage() {
            const problem = "The folder /photos holds no files that can be shown"
            // at start, beside a path that opens
            let panel = newViewWithProblem(problem, fixtures.file("two", 1))
            compare(notes.count, 1)
            compare(notes.signalArguments[0][0], "Unable to open")
            compare(notes.signalArguments[0][1], problem)
            verify(!panel.active)
            compare(LMCConstants.startupFileProblem, "")

            // handed over to a view showing an image
            LMCConstants.startupFilePath = ""
            panel = newViewWithProblem("", "")
            LMCFileFolderModel.fileInFolderMainView = fixtures.file("two", 0)
            tryCompare(LMCFileFolderModel, "countMainView", 2)
            LMCConstants.startupFileProblem = problem
            compare(notes.count, 1)
            compare(notes.signalArguments[0][1], problem)
            verify(!panel.active)
            compare(LMCConstants.startupFileProblem, "")
        }

        function test_folderThatIsGoneIsSaid() {
            openView("two", 0)
            const panel = findChild(view, "foldererror")
            verify(!panel.active)
            const gone = fixtures.file("two", 0).replace("f0.png", "gone")
            ignoreWarning(new RegExp("Unable to list the main view's folder: The folder " + gone + " does not exist"))
            ignoreWarning(new RegExp("Folder location does not exist"))
            LMCFileFolderModel.fileInFolderMainView = gone + "/a.png"
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            tryCompare(panel, "status", Loader.Ready)
            verify(panel.item.visible)
            compare(findChild(panel.item, "errorreason").text, "The folder " + gone + " does not exist")

            LMCFileFolderModel.fileInFolderMainView = fixtures.file("two", 1)
            tryCompare(LMCFileFolderModel, "countMainView", 2)
            verify(!panel.active)
            compare(LMCFileFolderModel.folderError, "")
        }

        // A Ken Burns slideshow moves the slot's own view, not a view of its own.
        function test_kenBurnsMovesTheView() {
            LMCSettings.slideshowTypeAnimation = "kenburns"
            LMCSettings.slideshowImageTransition = 4
            openView("large", 0)
            const top = view.slotAt(slotHolding(fixtures.file("large", 0))).item
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            const ldr = findChild(top, "loader_kenburns")
            verify(ldr.item !== null)
            compare(ldr.item.flickable, top.view)
            verify(top.view.contentWidth > top.view.width)
            const x0 = top.view.contentX
            tryVerify(() => Math.abs(top.view.contentX - x0) > 5, 3000)
            LMCConstants.slideshowRunning = false
            LMCConstants.slideshowRunningAndPlaying = false
            LMCSettings.slideshowTypeAnimation = "opacity"
            verify(ldr.item === null)
        }
    }
}
