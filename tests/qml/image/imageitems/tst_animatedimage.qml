import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "AnimatedImage"
    when: windowShown
    // the items follow the visibility of their slot
    visible: true
    width: 800
    height: 600

    Component {
        id: hostComponent
        ImageSlotHost {
            itemType: "LMImageAnimated"
        }
    }

    function makeHost(path, props) {
        const host = createTemporaryObject(hostComponent, test, Object.assign({ imageSource: path }, props || {}))
        tryVerify(() => host.item !== null)
        return host
    }

    function test_plays_data() {
        return [
            { tag: "plain", path: fixtures.animated },
            { tag: "percent, hash and non-ASCII", path: fixtures.animatedPercent },
        ]
    }
    function test_plays(data) {
        const host = makeHost(data.path)
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        compare(item.frameCount, 4)
        compare(host.imageResolution, Qt.size(16, 12))
        compare(item.width, 16)
        verify(item.playing)
        verify(LMCConstants.animatedImageIsPlaying)
        // it really runs: the frame moves on by itself
        const start = item.currentFrame
        tryVerify(() => item.currentFrame !== start, 2000)
    }

    function test_playPause() {
        const host = makeHost(fixtures.animated)
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        LMCNotify.playPauseAnimationVideo()
        verify(!item.playing)
        verify(!LMCConstants.animatedImageIsPlaying)
        const frame = item.currentFrame
        wait(200)
        compare(item.currentFrame, frame)
        LMCNotify.playPauseAnimationVideo()
        verify(item.playing)
        verify(LMCConstants.animatedImageIsPlaying)
    }

    // the slot clears the flag as it becomes the main image; the item, playing
    // already, says so again
    function test_playingSaidAgainAsTheMainImage() {
        const host = makeHost(fixtures.animated, { isMainImage: false })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        verify(item.playing)
        LMCConstants.animatedImageIsPlaying = false
        host.isMainImage = true
        tryCompare(LMCConstants, "animatedImageIsPlaying", true)
    }

    function test_neighbourIgnoresRequests() {
        const host = makeHost(fixtures.animated, { isMainImage: false })
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        LMCNotify.playPauseAnimationVideo()
        verify(item.playing)
        LMCNotify.playPauseAnimationVideo()
        verify(item.playing)
        item.playing = false
        LMCNotify.currentAnimatedJump(1)
        compare(item.currentFrame, 0)
        // another file becoming current stops it
        item.playing = true
        LMCConstants.currentImageSource = fixtures.still
        verify(!item.playing)
    }

    function test_hiddenNeighbourStaysStill() {
        const host = makeHost(fixtures.animated, { visible: false, isMainImage: false })
        tryCompare(host.item, "status", Image.Ready)
        verify(!host.item.playing)
        host.isMainImage = true
        host.visible = true
        verify(host.item.playing)
    }

    function test_jumpWraps_data() {
        return [
            { tag: "back from the first", from: 0, delta: -1, to: 3 },
            { tag: "on from the last", from: 3, delta: 1, to: 0 },
            { tag: "on", from: 1, delta: 1, to: 2 },
            // the decoder cannot go back by itself
            { tag: "back", from: 2, delta: -1, to: 1 },
        ]
    }
    function test_jumpWraps(data) {
        const host = makeHost(fixtures.animated)
        const item = host.item
        tryCompare(item, "status", Image.Ready)
        LMCNotify.playPauseAnimationVideo()
        item.jumpBy(data.from - item.currentFrame)
        compare(item.currentFrame, data.from)
        LMCNotify.currentAnimatedJump(data.delta)
        compare(item.currentFrame, data.to)
    }

    function test_errorShowsTheErrorPicture_data() {
        return [
            { tag: "corrupt", path: fixtures.animatedCorrupt },
            { tag: "missing", path: fixtures.missing.replace(".png", ".gif") },
        ]
    }
    function test_errorShowsTheErrorPicture(data) {
        const host = makeHost(data.path)
        const item = host.item
        tryCompare(item, "status", Image.Error)
        compare(host.wrapperStatus, Image.Error)
        verify(!item.busy)
        tryVerify(() => findChild(item, "errorpanel") !== null)
        tryCompare(findChild(item, "errorpicture"), "status", Image.Ready)
        tryVerify(() => item.width > 0 && item.width === findChild(item, "errorpanel").width)
    }
}
