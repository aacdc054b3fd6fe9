import QtQuick
import QtMultimedia
import Lumento
import "../imageitems/LMImageItemFunctions.js" as ItemFunctions

// Plays the video of a motion or live photo over its still picture, turned and
// mirrored like the picture. It does not loop: at its end the still shows through
// the last frame until the next play request.
Item {
    id: player

    // inputs, set by the still-image item before it loads the player
    property string sourceCache: ""
    property bool isMainImage: false
    property int forceRotation: 0
    property bool forcedMirror: false

    readonly property alias media: media
    readonly property alias videoElement: videoElement
    property bool playWhenLoaded: false

    // a camera records the video unmirrored: a mirrored photo's video needs the flip
    transform: Rotation {
        origin.x: player.width / 2
        origin.y: player.height / 2
        axis.x: player.forceRotation % 180 === 0 ? 0 : 1
        axis.y: player.forceRotation % 180 === 0 ? 1 : 0
        axis.z: 0
        angle: player.forcedMirror ? 180 : 0
    }

    // An orientation stored in the stream is applied by the multimedia module
    // itself; only a video without one is turned here.
    function applyOrientation(value) {
        videoElement.alreadyRotated = value
        videoElement.videoAlreadyTransformed = value !== 0 || value === forceRotation
    }

    // what this player last said of itself; a player that goes while it plays takes
    // it back, or the next motion photo would show "pause" over a still video
    property bool reportedPlaying: false
    function report(playing) {
        if (!isMainImage)
            return
        reportedPlaying = playing
        LMCConstants.motionPhotoIsPlaying = playing
    }
    Component.onDestruction: {
        if (reportedPlaying)
            LMCConstants.motionPhotoIsPlaying = false
    }

    function play() {
        const ms = media.mediaStatus
        if (ms === MediaPlayer.NoMedia || ms === MediaPlayer.LoadingMedia) {
            playWhenLoaded = true
            return
        }
        media.play()
    }

    Item {
        id: videoElement
        objectName: "videoElement"

        property bool videoAlreadyTransformed: false
        property int alreadyRotated: 0

        rotation: videoAlreadyTransformed ? 0 : player.forceRotation
        // turned by a quarter, it is as wide as the player is high, centred on it
        readonly property real sideMargin: rotation % 180 === 0 ? 0 : -(player.height - player.width) / 2
        anchors.fill: parent
        anchors.margins: sideMargin

        VideoOutput {
            id: output
            anchors.fill: parent
        }
    }

    MediaPlayer {
        id: media
        source: ItemFunctions.localFileUrl(player.sourceCache)
        videoOutput: output
        audioOutput: AudioOutput {}

        onMetaDataChanged: {
            const value = media.metaData.value(MediaMetaData.Orientation)
            if (value !== undefined && value !== null && value !== "")
                player.applyOrientation(Number(value))
        }
        onPlaybackStateChanged: player.report(media.playbackState === MediaPlayer.PlayingState)
        onMediaStatusChanged: {
            if (media.mediaStatus === MediaPlayer.LoadedMedia && player.playWhenLoaded && player.isMainImage) {
                player.playWhenLoaded = false
                media.play()
            }
        }
    }

    Component.onCompleted: {
        if (LMCSettings.filetypesMotionAutoPlay)
            play()
    }

    Connections {
        target: LMCNotify
        function onPlayPauseAnimationVideo() {
            if (!player.isMainImage)
                return
            if (media.playbackState === MediaPlayer.PlayingState || player.playWhenLoaded) {
                player.playWhenLoaded = false
                media.pause()
            } else {
                // from paused it goes on, from stopped (its end) it starts again
                player.play()
            }
        }
    }
}
