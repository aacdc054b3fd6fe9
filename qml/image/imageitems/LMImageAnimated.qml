import QtQuick
import Lumento
import "LMImageItemFunctions.js" as ItemFunctions

// An animation played straight from its file. A pre-loaded neighbour stays still;
// the item whose file is current plays and answers the animation requests.
Item {
    id: imageItem

    // inputs, bound by the display slot; the zoom and the slot are not needed here
    property string imageSource: ""
    property real currentScale: 1
    property bool isMainImage: false
    property Item loaderTop: null

    // outputs
    readonly property bool imageMirrorH: myMirrorH
    readonly property bool imageMirrorV: myMirrorV
    readonly property alias source: animation.source
    readonly property size sourceSize: loadFailed ? Qt.size(0, 0) : animation.sourceSize
    // A file whose header passes but that holds no frame shows nothing: a failure. The
    // frame count and size arrive after the Ready status, so they are judged a turn later.
    property bool noFrames: false
    readonly property int status: noFrames ? Image.Error : animation.status
    readonly property bool loadFailed: status === Image.Error
    readonly property bool busy: status === Image.Loading
    signal ensureSourceSizeSet()

    property alias playing: animation.playing
    property alias currentFrame: animation.currentFrame
    readonly property alias frameCount: animation.frameCount
    property alias myMirrorH: mirror.mirrorH
    property alias myMirrorV: mirror.mirrorV
    property bool hasAlpha: false

    function setMirrorHV(mH, mV) {
        mirror.setMirrorHV(mH, mV)
    }

    // Steps with wrap-around. Without the frame cache the decoder moves only on to the
    // next frame or back to the first, so any other target is reached from the first.
    function jumpBy(delta) {
        if (frameCount <= 0)
            return
        const target = ((currentFrame + delta) % frameCount + frameCount) % frameCount
        if (target < currentFrame)
            currentFrame = 0
        while (currentFrame < target) {
            const before = currentFrame
            currentFrame = before + 1
            if (currentFrame === before)
                break
        }
    }

    function startShowing() {
        playing = true
        LMCConstants.animatedImageIsPlaying = true
    }

    width: loadFailed ? errorloader.width : animation.width
    height: loadFailed ? errorloader.height : animation.height

    transform: [mirror.turnH, mirror.turnV]

    LMImageMirror {
        id: mirror
        target: imageItem
        verticalAngle: 180
    }

    // a slot that is shown from the start plays as one that becomes visible
    Component.onCompleted: {
        if (visible)
            startShowing()
    }
    onVisibleChanged: {
        if (visible)
            startShowing()
    }
    onPlayingChanged: {
        if (visible)
            LMCConstants.animatedImageIsPlaying = playing
    }
    // The slot clears the flag when it becomes the main image, also when this item
    // was made (and plays) before that, as for the start-up file: said again after it.
    function publishPlaying() {
        if (isMainImage && visible)
            LMCConstants.animatedImageIsPlaying = playing
    }
    onIsMainImageChanged: {
        if (isMainImage)
            Qt.callLater(publishPlaying)
    }

    onStatusChanged: {
        if (status !== Image.Ready)
            return
        ensureSourceSizeSet()
        hasAlpha = ItemFunctions.supportsTransparency(imageSource)
    }

    LMImageCheckerboard {
        anchors.fill: animation
        show: LMCSettings.imageviewTransparencyMarker && imageItem.hasAlpha
    }

    AnimatedImage {
        id: animation
        objectName: "animation"
        visible: !imageItem.loadFailed
        asynchronous: true
        // the frames of a large animation cost too much memory to keep
        cache: false
        playing: false
        source: ItemFunctions.localFileUrl(imageItem.imageSource)
        smooth: LMCSettings.imageviewInterpolationFullImage === 1 || LMCSettings.imageviewInterpolationFullImage === 3
        mipmap: LMCSettings.imageviewInterpolationFullImage === 2 || LMCSettings.imageviewInterpolationFullImage === 3

        function judgeFrames() {
            imageItem.noFrames = status === Image.Ready && (frameCount < 1 || implicitWidth < 1)
        }
        onStatusChanged: Qt.callLater(judgeFrames)
    }

    Connections {
        target: LMCConstants
        function onCurrentImageSourceChanged() {
            imageItem.playing = imageItem.isMainImage
        }
    }

    Connections {
        target: LMCNotify
        enabled: imageItem.isMainImage
        function onPlayPauseAnimationVideo() {
            imageItem.playing = !imageItem.playing
        }
        function onCurrentAnimatedJump(leftright) {
            imageItem.jumpBy(leftright)
        }
        // a cancelled dialog is the user's answer; a failure would otherwise look like success
        function onCurrentAnimatedSaveFrame() {
            const result = LMCScriptsImages.saveFrame(imageItem.imageSource, imageItem.currentFrame)
            if (result.outcome === "failed")
                LMCNotify.showNotificationMessage(qsTranslate("image", "The frame was not saved"), result.reason)
        }
    }

    Loader {
        id: errorloader
        active: imageItem.loadFailed
        asynchronous: true
        sourceComponent: LMImageLoadError {
            imageSource: imageItem.imageSource
        }
    }
}
