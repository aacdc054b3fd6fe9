import QtQuick
import QtMultimedia
import Lumento
import "LMImageItemFunctions.js" as ItemFunctions

// A video played through the multimedia module. It starts only when the slot shows
// it (or a play request or a slideshow asks), pauses just before its end or loops,
// and publishes duration, position and playing state, in whole seconds, for the
// control bar and the slideshow.
Item {
    id: videoItem

    // inputs, bound by the display slot
    property string imageSource: ""
    property bool isMainImage: false
    property bool videoLoaded: false
    property Item loaderTop: null

    // outputs; the item is ready at once, the media loads on its own
    readonly property bool imageMirrorH: myMirrorH
    readonly property bool imageMirrorV: myMirrorV
    readonly property bool videoHasAudio: player.hasAudio
    property int status: Image.Loading
    readonly property string source: ""
    // what the player said when it gave up; the item then shows the error panel
    property string errorText: ""
    readonly property bool loadFailed: status === Image.Error

    property alias myMirrorH: mirror.mirrorH
    property alias myMirrorV: mirror.mirrorV

    readonly property alias player: player
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState
    readonly property string fileUrl: ItemFunctions.localFileUrl(imageSource)
    // a play request that came before the media was loaded
    property bool playWhenLoaded: false

    width: loadFailed ? errorloader.width : output.width
    height: loadFailed ? errorloader.height : output.height

    transform: [mirror.turnH, mirror.turnV]

    LMImageMirror {
        id: mirror
        target: videoItem
        verticalAngle: 180
    }

    function setMirrorHV(mH, mV) {
        mirror.setMirrorHV(mH, mV)
    }

    function seconds(ms) {
        return Math.floor(Math.max(0, ms) / 1000)
    }

    function play() {
        if (loadFailed)
            return
        const ms = player.mediaStatus
        if (ms === MediaPlayer.NoMedia || ms === MediaPlayer.LoadingMedia) {
            // started before it is loaded, the back end may never leave "loaded"
            playWhenLoaded = true
            return
        }
        player.play()
    }
    function pause() {
        playWhenLoaded = false
        player.pause()
    }
    // A seek lands a little later: until it has, the position still reads the old
    // one, which must not count as the end after a jump back from it.
    property bool seekPending: false
    function seek(ms) {
        seekPending = player.duration > 0 && ms < player.duration - 100
        player.position = Math.max(0, ms)
    }

    function toggle() {
        if (playing || playWhenLoaded) {
            pause()
            return
        }
        if (player.duration > 0 && player.position > player.duration - 150)
            seek(0)
        play()
    }

    function videoToPos(pos) {
        if (isMainImage)
            seek(pos * 1000)
    }
    function videoClicked() {
        if (isMainImage)
            toggle()
    }
    function stopVideoAndReset() {
        if (isMainImage && playing) {
            pause()
            seek(0)
        }
    }
    function restartVideoIfAutoplay() {
        if (!isMainImage)
            return
        const autoplay = LMCSettings.filetypesVideoAutoplay || LMCConstants.slideshowRunning
        if (playing) {
            if (autoplay)
                seek(0)
            else
                pause()
            return
        }
        seek(0)
        pause()
        if (autoplay)
            play()
    }

    // The player ran to the end by itself (not stopped by a request): loop, or wait
    // just before the end. The two reports come in either order.
    function ranToEnd() {
        if (player.playbackState !== MediaPlayer.StoppedState || player.mediaStatus !== MediaPlayer.EndOfMedia
                || loadFailed || player.duration <= 0)
            return
        if (LMCSettings.filetypesVideoLoop && !LMCConstants.slideshowRunning) {
            play()
        } else {
            pause()
            seek(player.duration - 100)
        }
    }

    function fail(text) {
        if (loadFailed)
            return
        playWhenLoaded = false
        errorText = text !== "" ? text : qsTranslate("imageprovider", "The video could not be played.")
        status = Image.Error
    }

    Component.onCompleted: status = Image.Ready

    onVisibleChanged: {
        if (!visible) {
            pause()
            seek(0)
        } else {
            LMCConstants.currentlyShowingVideoDuration = seconds(player.duration)
            LMCConstants.currentlyShowingVideoPosition = seconds(player.position)
        }
    }

    VideoOutput {
        id: output
        objectName: "videooutput"
        visible: !videoItem.loadFailed
        fillMode: VideoOutput.PreserveAspectFit
        // the video's own size, or the slot's while images are fitted to it
        readonly property bool fit: LMCSettings.imageviewFitInWindow && videoItem.loaderTop !== null
        width: fit ? videoItem.loaderTop.width : implicitWidth
        height: fit ? videoItem.loaderTop.height : implicitHeight
    }

    MediaPlayer {
        id: player
        source: videoItem.fileUrl
        videoOutput: output
        audioOutput: AudioOutput {
            volume: LMCConstants.slideshowRunning ? LMCConstants.slideshowVolume : LMCSettings.filetypesVideoVolume / 100
        }

        onDurationChanged: {
            if (videoItem.isMainImage)
                LMCConstants.currentlyShowingVideoDuration = videoItem.seconds(player.duration)
        }

        // The end, for every item. The duration is 0 until it is known: without the
        // guard every position would count as the end.
        onPositionChanged: {
            if (videoItem.isMainImage)
                LMCConstants.currentlyShowingVideoPosition = videoItem.seconds(player.position)
            if (player.duration <= 0 || player.position < player.duration - 100) {
                videoItem.seekPending = false
                return
            }
            if (videoItem.seekPending)
                return
            if (LMCSettings.filetypesVideoLoop && !LMCConstants.slideshowRunning)
                videoItem.seek(0)
            else if (player.playbackState === MediaPlayer.PlayingState)
                videoItem.pause()
        }

        onPlaybackStateChanged: {
            videoItem.ranToEnd()
            if (videoItem.isMainImage)
                LMCConstants.currentlyShowingVideoPlaying = player.playbackState === MediaPlayer.PlayingState
        }

        onMediaStatusChanged: {
            if (player.mediaStatus === MediaPlayer.InvalidMedia) {
                videoItem.fail(player.errorString)
                return
            }
            videoItem.ranToEnd()
            if (player.mediaStatus === MediaPlayer.LoadedMedia && videoItem.playWhenLoaded) {
                videoItem.playWhenLoaded = false
                play()
            }
        }

        // some back ends report a stream they cannot read only here, and read
        // "no error" again afterwards
        onErrorOccurred: (error, text) => videoItem.fail(text)
    }

    Connections {
        target: LMCNotify
        function onCurrentVideoJump(s) {
            if (videoItem.isMainImage && player.seekable)
                videoItem.seek(player.position + s * 1000)
        }
        function onCurrentVideoToPos(pos) { videoItem.videoToPos(pos) }
        function onPlayPauseAnimationVideo() {
            if (videoItem.isMainImage)
                videoItem.toggle()
        }
    }

    Connections {
        target: LMCConstants
        function onSlideshowRunningChanged() {
            if (videoItem.isMainImage && LMCConstants.slideshowRunning) {
                videoItem.seek(0)
                videoItem.play()
            }
        }
    }

    Loader {
        id: errorloader
        active: videoItem.loadFailed
        asynchronous: true
        sourceComponent: LMImageLoadError {
            imageSource: videoItem.imageSource
            title: qsTranslate("imageprovider", "Video failed to load!")
            reason: videoItem.errorText
        }
    }
}
