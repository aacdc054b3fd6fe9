import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "StillImage"
    when: windowShown
    // the items follow the visibility of their slot
    visible: true
    width: 800
    height: 600

    Component {
        id: hostComponent
        ImageSlotHost {
            itemType: "LMImageNormal"
        }
    }

    function makeHost(path, props) {
        const host = createTemporaryObject(hostComponent, test, Object.assign({ imageSource: path }, props || {}))
        tryVerify(() => host.item !== null)
        return host
    }

    function init() {
        LMCSettings.imageviewRescalingWhichImages = 2
        LMCSettings.generalDisableAllAnimations = false
        LMCSettings.imageviewMirrorAnimate = true
        LMCConstants.availableWidth = 800
        LMCConstants.availableHeight = 600
        LMCConstants.currentImageScale = 1
    }

    function test_ready_data() {
        return [
            { tag: "plain", path: fixtures.still },
            { tag: "percent signs", path: fixtures.stillPercent },
            { tag: "hash and question mark", path: fixtures.stillHashQuery },
            { tag: "non-ASCII", path: fixtures.stillNonAscii },
        ]
    }
    function test_ready(data) {
        const host = makeHost(data.path)
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        compare(host.wrapperStatus, Image.Ready)
        compare(item.sourceSize, Qt.size(120, 80))
        compare(host.imageResolution, Qt.size(120, 80))
        compare(item.width, 120)
        compare(item.height, 80)
        verify(!item.loadFailed)
        verify(!item.busy)
        verify(findChild(item, "errorpanel") === null)
    }

    function test_error_data() {
        return [
            { tag: "missing", path: fixtures.missing, reason: "File failed to load, it does not exist!" },
            { tag: "corrupt", path: fixtures.corrupt, reason: "" },
        ]
    }
    function test_error(data) {
        if (data.tag === "missing") {
            ignoreWarning("ERROR: File failed to load, it does not exist!")
            ignoreWarning(new RegExp("^Filename:"))
        }
        const host = makeHost(data.path)
        const item = host.item
        tryCompare(item, "status", Image.Error)
        compare(host.wrapperStatus, Image.Error)
        verify(item.loadFailed)
        verify(!item.busy)
        compare(item.sourceSize, Qt.size(0, 0))
        tryVerify(() => findChild(item, "errorpanel") !== null)
        const errorPicture = findChild(item, "errorpicture")
        tryCompare(errorPicture, "status", Image.Ready)
        verify(errorPicture.width > 0)
        // the item takes the size of what it shows, so the slot can fit it
        const panel = findChild(item, "errorpanel")
        tryVerify(() => panel.width > 0 && item.width === panel.width && item.height > 0)
        const reason = findChild(item, "errorreason")
        if (data.reason !== "")
            compare(reason.text, data.reason)
        else
            verify(reason.text !== "")
    }

    SignalSpy {
        id: notifySpy
        target: LMCNotify
        signalName: "showNotificationMessage"
    }

    // A picture cut short shows what there is and says so once it is the one on
    // screen, not while it waits as a neighbour.
    function test_partialPictureSaysSo() {
        notifySpy.clear()
        const host = makeHost(fixtures.cut, { isMainImage: false })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        verify(!item.loadFailed)
        compare(item.sourceSize, Qt.size(400, 300))
        verify(item.partial.indexOf("incomplete") !== -1, item.partial)
        wait(50)
        compare(notifySpy.count, 0)
        host.isMainImage = true
        tryCompare(notifySpy, "count", 1)
        compare(notifySpy.signalArguments[0][0], "The image is incomplete")
        compare(notifySpy.signalArguments[0][1], "cut.jpg\n" + item.partial)
        host.isMainImage = false
        host.isMainImage = true
        wait(50)
        compare(notifySpy.count, 1)
    }

    function test_wholePictureSaysNothing() {
        notifySpy.clear()
        const host = makeHost(fixtures.live)
        tryCompare(host.item, "status", Image.Ready)
        compare(host.item.partial, "")
        wait(50)
        compare(notifySpy.count, 0)
    }

    function test_emptySourceLoadsNothing() {
        const host = makeHost("")
        wait(50)
        compare(host.item.status, Image.Null)
        compare(host.item.width, 0)
        verify(!host.item.busy)
    }

    function test_sharpCopy_data() {
        return [
            { tag: "every picture, shown at half size", resc: 0, scale: 0.5, active: true, size: Qt.size(60, 40) },
            // a copy would be the picture once more
            { tag: "every picture, zoomed in", resc: 0, scale: 2, active: false },
            { tag: "none", resc: 4, scale: 0.5, active: false },
            { tag: "shown below own size", resc: 2, scale: 0.5, active: true, size: Qt.size(60, 40) },
            { tag: "shown beyond own size", resc: 2, scale: 2, active: false },
        ]
    }
    function test_sharpCopy(data) {
        LMCSettings.imageviewRescalingWhichImages = data.resc
        LMCConstants.currentImageScale = data.scale
        const host = makeHost(fixtures.still, { imageScale: data.scale })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        const loader = findChild(item, "scaledloader")
        compare(loader.active, data.active)
        if (!data.active)
            return
        // the size the provider delivered the copy at
        tryVerify(() => loader.item !== null && loader.item.status === Image.Ready && loader.item.visible
                  && loader.item.implicitWidth === data.size.width && loader.item.implicitHeight === data.size.height)
    }

    function test_sharpCopyWaitsForTheZoomToSettle() {
        LMCSettings.imageviewRescalingWhichImages = 0
        LMCConstants.currentImageScale = 1
        const host = makeHost(fixtures.large, { imageScale: 0.6 })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        const loader = findChild(item, "scaledloader")
        tryVerify(() => loader.item !== null && loader.item.status === Image.Ready)
        compare(loader.item.implicitWidth, 600)
        host.imageScale = 0.5
        host.imageScale = 0.4
        // hidden while the zoom changes, and not yet asked again
        verify(!loader.item.visible)
        compare(item.delayCurrentScale, 0.6)
        tryCompare(item, "delayCurrentScale", 0.4, 1000)
        tryVerify(() => loader.item.status === Image.Ready && loader.item.visible && loader.item.implicitWidth === 400)
        compare(loader.item.implicitHeight, 200)
    }

    // A slot that has just become the main image still shows 1 for its zoom and its
    // default scale: no copy of the whole picture is asked for until it has a zoom.
    function test_sharpCopyWaitsForAKnownZoom() {
        LMCSettings.imageviewRescalingWhichImages = 2
        LMCConstants.availableHeight = 450
        const host = makeHost(fixtures.large, { imageScale: 1, defaultScale: 1 })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        compare(item.decodedSize, Qt.size(800, 400))
        const loader = findChild(item, "scaledloader")
        wait(300)
        verify(!loader.active)
        compare(item.delayCurrentScale, 0)
        // the default scale arrives: the copy follows it
        host.defaultScale = 0.5
        host.imageScale = 0.5
        tryVerify(() => loader.item !== null && loader.item.status === Image.Ready && loader.item.visible
                  && loader.item.implicitWidth === 500 && loader.item.implicitHeight === 250)
    }

    function test_smoothing_data() {
        return [
            { tag: "rescale none, smooth", resc: 4, interp: 1, smooth: true, mipmap: false },
            { tag: "rescale none, both", resc: 4, interp: 3, smooth: true, mipmap: true },
            { tag: "rescale all: nothing to interpolate", resc: 0, interp: 3, smooth: false, mipmap: false },
            { tag: "mipmap only", resc: 2, interp: 2, smooth: false, mipmap: true },
        ]
    }
    function test_smoothing(data) {
        LMCSettings.imageviewRescalingWhichImages = data.resc
        LMCSettings.imageviewInterpolationFullImage = data.interp
        const host = makeHost(fixtures.still)
        const picture = findChild(host.item, "picture")
        compare(picture.smooth, data.smooth)
        compare(picture.mipmap, data.mipmap)
        LMCSettings.imageviewInterpolationFullImage = 1
    }

    // the marker shows behind a picture with an alpha channel, never behind an opaque one
    function test_checkerboard_data() {
        return [
            { tag: "alpha", path: fixtures.alpha, shown: true },
            { tag: "opaque", path: fixtures.still, shown: false },
        ]
    }
    function test_checkerboard(data) {
        LMCSettings.imageviewTransparencyMarker = true
        const host = makeHost(data.path)
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        compare(item.hasAlpha, data.shown)
        const board = findChild(item, "checkerboard")
        if (data.shown) {
            // the picture comes from the resources
            tryCompare(board, "status", Image.Ready)
            compare(board.width, 120)
        } else {
            compare(board.source.toString(), "")
        }
        LMCSettings.imageviewTransparencyMarker = false
        compare(board.source.toString(), "")
    }

    // Decoded into the view's box, the item still has the file's size; a zoom that
    // needs more pixels brings a copy with them, whatever the rescaling choice.
    function test_decodedIntoTheBox_data() {
        return [
            { tag: "default scale", scale: 0.8, copy: false },
            { tag: "zoomed in, no rescaling", scale: 2, resc: 4, copy: true, size: Qt.size(1000, 500) },
            { tag: "slightly beyond the box", scale: 0.9, resc: 4, copy: true, size: Qt.size(900, 450) },
        ]
    }
    function test_decodedIntoTheBox(data) {
        LMCSettings.imageviewRescalingWhichImages = data.resc === undefined ? 2 : data.resc
        // larger than the box both ways, so even a whole decode in the cache is fitted
        LMCConstants.availableHeight = 450
        const host = makeHost(fixtures.large, { imageScale: data.scale })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        compare(item.decodedSize, Qt.size(800, 400))
        compare(item.sourceSize, Qt.size(1000, 500))
        compare(host.imageResolution, Qt.size(1000, 500))
        compare(Qt.size(item.width, item.height), Qt.size(1000, 500))
        const loader = findChild(item, "scaledloader")
        if (!data.copy) {
            wait(300)
            verify(!loader.active)
            return
        }
        tryVerify(() => loader.item !== null && loader.item.status === Image.Ready && loader.item.visible
                  && loader.item.implicitWidth === data.size.width && loader.item.implicitHeight === data.size.height)
    }

    // a picture that is not on screen decodes nothing more
    function test_noCopyOffScreen() {
        LMCSettings.imageviewRescalingWhichImages = 0
        const host = makeHost(fixtures.large, { imageScale: 2, isMainImage: false })
        tryCompare(host.item, "status", Image.Ready)
        wait(300)
        verify(!findChild(host.item, "scaledloader").active)
    }

    // The check runs once the show animation is over (no animation here) and hands
    // the video to the player's loader.
    function test_motionPhoto_data() {
        return [
            { tag: "embedded video", path: fixtures.motion, video: "" },
            { tag: "live photo, partner in capitals", path: fixtures.live, video: fixtures.livePartner },
        ]
    }
    function test_motionPhoto(data) {
        LMCSettings.imageviewAnimationDuration = 0
        LMCConstants.currentImageIsMotionPhoto = false
        const host = makeHost(data.path, { isMainImage: true })
        const loader = findChild(host.item, "videoloader")
        tryCompare(loader, "active", true)
        verify(LMCConstants.currentImageIsMotionPhoto)
        if (data.video !== "")
            compare(loader.mediaSrc, data.video)
        else
            verify(loader.mediaSrc.startsWith(LMCScriptsFilesPaths.getApplicationCacheDir()) && loader.mediaSrc.endsWith(".mp4"),
                   loader.mediaSrc)
        compare(loader.forceRotation, 0)
        compare(loader.forceMirror, false)

        // another image becomes current: the still picture is in view again
        host.isMainImage = false
        LMCConstants.currentImageSource = fixtures.still
        compare(loader.active, false)
        compare(LMCConstants.currentImageIsMotionPhoto, true)
        LMCConstants.currentImageSource = ""
        LMCConstants.currentImageIsMotionPhoto = false
        LMCSettings.imageviewAnimationDuration = 3
    }

    function test_motionPhotoNotStarted_data() {
        return [
            { tag: "not the main image", main: false, slideshow: false, path: fixtures.motion },
            { tag: "slideshow", main: true, slideshow: true, path: fixtures.motion },
            { tag: "still picture", main: true, slideshow: false, path: fixtures.still },
        ]
    }
    function test_motionPhotoNotStarted(data) {
        LMCSettings.imageviewAnimationDuration = 0
        LMCConstants.currentImageIsMotionPhoto = false
        LMCConstants.slideshowRunning = data.slideshow
        const host = makeHost(data.path, { isMainImage: data.main })
        const check = findChild(host.item, "motionphotocheck")
        // the one-shot check has fired
        tryVerify(() => host.item.status === Image.Ready && !check.running)
        compare(findChild(host.item, "videoloader").active, false)
        compare(LMCConstants.currentImageIsMotionPhoto, false)
        LMCConstants.slideshowRunning = false
        LMCSettings.imageviewAnimationDuration = 3
    }
}
