import QtQuick
import QtTest
import QtMultimedia
import Lumento

TestCase {
    id: test
    name: "MotionPhotoPlayer"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: playerComponent
        LMMotionPhotoPlayer {
            width: 300
            height: 200
        }
    }

    function makePlayer(props) {
        const player = createTemporaryObject(playerComponent, test, props)
        players.push(player.media)
        return player
    }

    // players are stopped before they go: Qt 6.4's back end may still deliver a frame
    property var players: []
    function cleanup() {
        const list = players
        players = []
        for (const p of list) {
            p.stop()
            tryCompare(p, "playbackState", MediaPlayer.StoppedState)
        }
    }

    function init() {
        LMCSettings.filetypesMotionAutoPlay = false
        LMCConstants.motionPhotoIsPlaying = false
    }

    // The turn follows the still's orientation unless the stream carries one of its
    // own; a quarter turn makes the video as wide as the player is high and
    // twice that less the player's width high.
    function test_orientation_data() {
        return [
            { tag: "upright", rotation: 0, mirror: false, stream: undefined, turned: 0, margin: 0, axis: "y" },
            { tag: "quarter", rotation: 90, mirror: false, stream: undefined, turned: 90, margin: 50, axis: "x" },
            { tag: "quarter, stream says 0", rotation: 90, mirror: false, stream: 0, turned: 90, margin: 50, axis: "x" },
            { tag: "quarter, stream turned", rotation: 90, mirror: false, stream: 90, turned: 0, margin: 0, axis: "x" },
            { tag: "half, mirrored", rotation: 180, mirror: true, stream: undefined, turned: 180, margin: 0, axis: "y" },
            { tag: "three quarters, mirrored", rotation: 270, mirror: true, stream: undefined, turned: 270, margin: 50, axis: "x" },
        ]
    }
    function test_orientation(data) {
        const player = makePlayer({ forceRotation: data.rotation, forcedMirror: data.mirror })
        if (data.stream !== undefined)
            player.applyOrientation(data.stream)
        const video = player.videoElement
        compare(video.rotation, data.turned)
        compare(video.anchors.leftMargin, data.margin)
        compare(video.width, 300 - 2 * data.margin)
        compare(video.height, 200 - 2 * data.margin)
        const flip = player.transform[0]
        compare(flip.angle, data.mirror ? 180 : 0)
        compare(flip.axis.x, data.axis === "x" ? 1 : 0)
        compare(flip.axis.y, data.axis === "y" ? 1 : 0)
    }

    // autoplay: it plays at once, stops at its end and plays again on request
    function test_autoplayToEnd() {
        LMCSettings.filetypesMotionAutoPlay = true
        const player = makePlayer({ sourceCache: fixtures.video, isMainImage: true })
        tryCompare(LMCConstants, "motionPhotoIsPlaying", true, 20000)
        tryCompare(LMCConstants, "motionPhotoIsPlaying", false, 20000)
        compare(player.media.playbackState, MediaPlayer.StoppedState)
        LMCNotify.playPauseAnimationVideo()
        tryCompare(LMCConstants, "motionPhotoIsPlaying", true, 20000)
        LMCNotify.playPauseAnimationVideo()
        tryCompare(player.media, "playbackState", MediaPlayer.PausedState)
        compare(LMCConstants.motionPhotoIsPlaying, false)
    }

    function test_requests_data() {
        return [
            { tag: "main image", main: true, plays: true },
            { tag: "not the main image", main: false, plays: false },
        ]
    }
    function test_requests(data) {
        const player = makePlayer({ sourceCache: fixtures.video, isMainImage: data.main })
        tryVerify(() => player.media.mediaStatus === MediaPlayer.LoadedMedia, 20000)
        wait(100)
        compare(LMCConstants.motionPhotoIsPlaying, false)
        LMCNotify.playPauseAnimationVideo()
        if (data.plays) {
            tryCompare(LMCConstants, "motionPhotoIsPlaying", true, 20000)
        } else {
            wait(200)
            compare(player.media.playbackState, MediaPlayer.StoppedState)
        }
    }
}
