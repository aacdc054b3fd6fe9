import QtQuick
import QtTest
import QtMultimedia
import Lumento

// On a one-second clip: red, green, then blue.
TestCase {
    id: test
    name: "Video"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: videoComponent
        LMVideoQt {
            isMainImage: true
        }
    }

    // the file is set once the item is complete, as the slot does it
    function openVideo(path, props) {
        const item = createTemporaryObject(videoComponent, test, props || {})
        players.push(item.player)
        item.imageSource = path
        compare(item.status, Image.Ready)
        return item
    }

    // loaded and shown, as the slot does it
    function showVideo(props) {
        const item = openVideo(fixtures.video, props)
        tryVerify(() => item.player.mediaStatus !== MediaPlayer.LoadingMedia
                        && item.player.mediaStatus !== MediaPlayer.NoMedia, 20000)
        tryVerify(() => item.player.duration > 0, 20000)
        item.restartVideoIfAutoplay()
        return item
    }

    // players are stopped before they go: Qt 6.4's back end may still deliver a frame
    property var players: []
    function cleanup() {
        const list = players
        players = []
        LMCSettings.filetypesVideoLoop = false
        for (const p of list) {
            p.stop()
            tryCompare(p, "playbackState", MediaPlayer.StoppedState)
        }
    }

    function init() {
        LMCSettings.filetypesVideoAutoplay = true
        LMCSettings.filetypesVideoLoop = false
        LMCSettings.filetypesVideoVolume = 100
        LMCConstants.slideshowRunning = false
        LMCConstants.slideshowVolume = 1
        LMCConstants.currentlyShowingVideoPlaying = false
        LMCConstants.currentlyShowingVideoDuration = 0
    }

    // Without loop it pauses just before the end (not at every position while the
    // duration is unknown); playing again starts from the beginning.
    function test_endAndRestart() {
        const item = showVideo()
        tryCompare(item, "playing", true, 20000)
        compare(LMCConstants.currentlyShowingVideoPlaying, true)
        compare(LMCConstants.currentlyShowingVideoDuration, 1)
        tryCompare(item, "playing", false, 20000)
        verify(item.player.position >= item.player.duration - 150, item.player.position)
        compare(LMCConstants.currentlyShowingVideoPlaying, false)
        item.toggle()
        tryCompare(item, "playing", true)
        verify(item.player.position < item.player.duration - 150)
    }

    // loop: at the end it goes on from the start; a slideshow plays it once, at its volume
    function test_loopAndSlideshow_data() {
        return [
            { tag: "loop", slideshow: false, wraps: true },
            { tag: "loop ignored in a slideshow", slideshow: true, wraps: false },
        ]
    }
    function test_loopAndSlideshow(data) {
        LMCSettings.filetypesVideoLoop = true
        LMCConstants.slideshowVolume = 0.25
        // running from the start: a loop begun before would land after the watch starts
        LMCConstants.slideshowRunning = data.slideshow
        const item = showVideo()
        tryCompare(item, "playing", true, 20000)
        compare(item.player.audioOutput.volume, data.slideshow ? 0.25 : 1)
        let last = item.player.position
        let wrapped = false
        // a wrap is a jump back that playing goes on from: a stop at the end also
        // puts the position back, and may say so before it says it stopped, and the
        // wait just before the end that follows is a seek while paused
        let from = -1
        const watch = () => {
            const now = item.player.position
            if (now < last - 300)
                from = now
            else if (from >= 0 && now > from + 300 && item.player.playbackState === MediaPlayer.PlayingState)
                wrapped = true
            last = now
        }
        item.player.positionChanged.connect(watch)
        if (data.wraps) {
            tryVerify(() => wrapped, 20000)
            verify(item.playing)
        } else {
            tryCompare(item, "playing", false, 20000)
            verify(!wrapped)
        }
        item.player.positionChanged.disconnect(watch)
    }

    // a pause in the middle goes on from there; autoplay off waits at the start
    function test_toggleAndAutoplay() {
        LMCSettings.filetypesVideoAutoplay = false
        const item = showVideo()
        wait(100)
        verify(!item.playing)
        compare(item.player.position, 0)
        LMCNotify.playPauseAnimationVideo()
        tryCompare(item, "playing", true, 20000)
        tryVerify(() => item.player.position > 200, 20000)
        item.videoClicked()
        tryCompare(item, "playing", false)
        const at = item.player.position
        verify(at < item.player.duration - 150)
        item.toggle()
        tryCompare(item, "playing", true)
        verify(item.player.position >= at - 50, item.player.position)
    }

    function test_neighbourIgnoresRequests() {
        const item = showVideo({ isMainImage: false })
        LMCNotify.playPauseAnimationVideo()
        item.videoClicked()
        LMCNotify.currentVideoToPos(0)
        wait(200)
        verify(!item.playing)
        compare(LMCConstants.currentlyShowingVideoDuration, 0)
    }

    // the player's reason is shown, and the item says it failed
    function test_brokenVideo() {
        const item = openVideo(fixtures.videoBroken)
        item.restartVideoIfAutoplay()
        tryCompare(item, "status", Image.Error, 20000)
        verify(item.errorText !== "")
        tryVerify(() => findChild(item, "errorpanel") !== null)
        compare(findChild(item, "errorreason").text, item.errorText)
    }
}
