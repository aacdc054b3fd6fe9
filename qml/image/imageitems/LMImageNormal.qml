import QtQuick
import Lumento
import "LMImageItemFunctions.js" as ItemFunctions

// A still picture through the full-image provider. It is decoded into the box it
// takes on screen at the default scale (the view's area in device pixels), never
// above its own size, while the item keeps the file's own size: the slot scales it
// as before and the smaller texture is stretched over it. A sharper copy follows
// once the zoom has settled, with more detail where the zoom needs it.
Item {
    id: imageItem

    // inputs, bound by the display slot; the sharp copy is sized by the zoom itself
    // (the default scale only tells it whether the zoom is known yet), so the slot
    // and the sphere flag are accepted and not read
    property string imageSource: ""
    property real defaultScale: 1
    property real currentScale: 1
    property bool isMainImage: false
    property Item loaderTop: null
    property bool thisIsAPhotoSphere: false
    // the darkened background copy of a slideshow effect: it reports nothing
    property bool ignoreSignals: false
    // the box to decode into, in device pixels; empty: the whole picture. It is
    // taken once, when the file is set: a later change is the sharp copy's job, so
    // the picture on screen never goes away for a reload.
    property size decodeSize: Qt.size(LMCConstants.availableWidth * LMCConstants.devicePixelRatio,
                                      LMCConstants.availableHeight * LMCConstants.devicePixelRatio)

    // outputs
    readonly property bool imageMirrorH: !ignoreSignals && myMirrorH
    readonly property bool imageMirrorV: !ignoreSignals && myMirrorV
    readonly property alias source: picture.source
    // the file's own size, whatever size it was decoded at
    readonly property size sourceSize: loadFailed ? Qt.size(0, 0) : fullSize
    readonly property size fullSize: published.fullSize
    // what the picture holds
    readonly property size decodedSize: picture.status === Image.Ready
                                        ? Qt.size(picture.implicitWidth, picture.implicitHeight) : Qt.size(0, 0)
    // a failure picture of the provider is a failure all the same
    readonly property int status: published.status === Image.Ready && published.failure !== "" ? Image.Error : published.status
    readonly property bool loadFailed: status === Image.Error
    // for the host's busy indicator; an error is final
    readonly property bool busy: status === Image.Loading
    signal ensureSourceSizeSet()

    property alias myMirrorH: mirror.mirrorH
    property alias myMirrorV: mirror.mirrorV
    property bool hasAlpha: false
    property alias delayCurrentScale: scaledloader.delayCurrentScale

    function setMirrorHV(mH, mV) {
        mirror.setMirrorHV(mH, mV)
    }

    width: loadFailed ? errorloader.width : picture.width
    height: loadFailed ? errorloader.height : picture.height

    property size decodeBox: Qt.size(0, 0)
    property bool decodeBoxFixed: false
    // the start-up picture, decoded ahead of the interface
    property bool decodedAhead: false
    function fixDecodeBox() {
        if (decodeBoxFixed || imageSource === "")
            return
        // the start-up picture, decoded ahead for the window as it opens: the window
        // may not have that size yet (shown after the view, or maximised by its manager)
        const ahead = LMCProviderFull.decodeAheadBoxFor(imageSource)
        decodedAhead = ahead.width > 0 && ahead.height > 0
        decodeBox = decodedAhead
                ? ahead
                : Qt.size(Math.max(0, Math.round(decodeSize.width)), Math.max(0, Math.round(decodeSize.height)))
        decodeBoxFixed = true
    }
    onImageSourceChanged: {
        partialReported = false
        fixDecodeBox()
    }
    Component.onCompleted: fixDecodeBox()

    transform: [mirror.turnH, mirror.turnV]

    // What the provider recorded for the picture, asked once as it arrives and before
    // its status is passed on, so the item never reports a failure picture as Ready.
    QtObject {
        id: published
        property int status: Image.Null
        property string failure: ""
        property string partial: ""
        property size fullSize: Qt.size(0, 0)

        function take() {
            const ready = picture.status === Image.Ready
            const done = ready || picture.status === Image.Error
            failure = done ? LMCProviderFull.failureFor(imageItem.imageSource) : ""
            partial = ready ? LMCProviderFull.partialFor(imageItem.imageSource) : ""
            fullSize = ready ? LMCProviderFull.fullSizeFor(imageItem.imageSource) : Qt.size(0, 0)
            status = picture.status
        }
    }

    // why the picture shown is only part of the file's, empty for a whole one
    readonly property string partial: loadFailed ? "" : published.partial
    // A picture cut short says so once it is the one on screen, not while preloaded.
    property bool partialReported: false
    function reportPartial() {
        if (ignoreSignals || !isMainImage || partial === "" || partialReported)
            return
        partialReported = true
        LMCNotify.showNotificationMessage(qsTranslate("imageprovider", "The image is incomplete"),
                                          LMCScriptsFilesPaths.getFilename(imageSource) + "\n" + partial)
    }
    onIsMainImageChanged: reportPartial()
    onPartialChanged: reportPartial()

    LMImageMirror {
        id: mirror
        target: imageItem
    }

    Image {
        id: picture
        objectName: "picture"

        readonly property bool interpThresholdMet: imageItem.fullSize.width > LMCConstants.availableWidth || imageItem.fullSize.height > LMCConstants.availableHeight

        visible: !imageItem.loadFailed
        source: imageItem.decodeBoxFixed ? ItemFunctions.fullImageUrl(imageItem.imageSource) : ""
        sourceSize: imageItem.decodeBox
        asynchronous: true
        cache: true
        // the picture's own size, whatever the texture holds
        width: imageItem.fullSize.width
        height: imageItem.fullSize.height
        onStatusChanged: published.take()
        fillMode: Image.Stretch
        // with every picture re-rendered there is nothing to interpolate
        smooth: LMCSettings.imageviewRescalingWhichImages > 0 && (LMCSettings.imageviewInterpolationFullImage === 1 || LMCSettings.imageviewInterpolationFullImage === 3)
        mipmap: LMCSettings.imageviewRescalingWhichImages > 0 && (LMCSettings.imageviewInterpolationFullImage === 2 || LMCSettings.imageviewInterpolationFullImage === 3)

        // The slots re-read the area against which the picture counts as large. Only
        // the main image asks: every slot at its default scale takes the signal as a
        // resize and turns back upright, so a neighbour finishing its pre-load would
        // undo a rotation of the image on screen.
        Component.onCompleted: {
            if (!imageItem.ignoreSignals && imageItem.isMainImage)
                LMCConstants.availableWidthChanged()
        }

        LMImageCheckerboard {
            anchors.fill: parent
            z: -1
            show: LMCSettings.imageviewTransparencyMarker && imageItem.hasAlpha
        }

        Loader {
            anchors.fill: parent
            active: imageItem.ignoreSignals
            asynchronous: true
            sourceComponent: Rectangle {
                color: "black"
                opacity: 0.75
            }
        }
    }

    onStatusChanged: {
        if (ignoreSignals || status !== Image.Ready)
            return
        if (isMainImage)
            LMCConstants.availableWidthChanged()
        ensureSourceSizeSet()
        hasAlpha = ItemFunctions.supportsTransparency(imageSource)
    }

    LMImageSharpCopy {
        id: scaledloader
        picture: picture
        fullSize: imageItem.fullSize
        decodedSize: imageItem.decodedSize
        currentScale: imageItem.currentScale
        defaultScale: imageItem.defaultScale
        interpThresholdMet: picture.interpThresholdMet
        mirrorAnimating: mirror.animating
        allowed: !imageItem.loadFailed && imageItem.isMainImage
        settleAtOnce: !imageItem.decodedAhead
    }

    Loader {
        id: errorloader
        active: imageItem.loadFailed && !imageItem.ignoreSignals
        asynchronous: true
        sourceComponent: LMImageLoadError {
            imageSource: imageItem.imageSource
            reason: published.failure
        }
    }

    // The video part of motion and live photos, looked for once the slot's show
    // animation is over, for the main image only and never during a slideshow.
    Timer {
        id: motionPhotoCheck
        objectName: "motionphotocheck"
        interval: LMCSettings.imageviewAnimationDuration * 100
        running: !imageItem.ignoreSignals && picture.visible
                 && (LMCSettings.filetypesLoadMotionPhotos || LMCSettings.filetypesLoadAppleLivePhotos)
        onTriggered: imageItem.checkMotionPhoto()
    }

    function checkMotionPhoto() {
        if (LMCConstants.slideshowRunning || !isMainImage)
            return
        if (!LMCScriptsConfig.isVideoQtSupportEnabled() && !LMCScriptsConfig.isMPVSupportEnabled())
            return
        if (!LMCScriptsConfig.isMotionPhotoSupportEnabled()
                || (!LMCSettings.filetypesLoadMotionPhotos && !LMCSettings.filetypesLoadAppleLivePhotos)) {
            videoloader.mediaSrc = ""
            return
        }
        const video = ItemFunctions.motionPhotoVideo(imageSource, LMCScriptsImages.isMotionPhoto(imageSource))
        if (video === "")
            return
        LMCConstants.currentImageIsMotionPhoto = true
        if (LMCSettings.metadataAutoRotation) {
            const turn = ItemFunctions.motionVideoTurn(ItemFunctions.exifOrientation(imageSource))
            videoloader.forceRotation = turn.rotation
            videoloader.forceMirror = turn.mirror
        }
        videoloader.active = false
        videoloader.mediaSrc = video
        videoloader.open()
    }

    // another image became current: the still picture is in view again
    Connections {
        target: LMCConstants
        enabled: !imageItem.ignoreSignals
        function onCurrentImageSourceChanged() {
            if (!imageItem.isMainImage)
                videoloader.active = false
        }
    }

    // The player lies inside the item, so the mirror turns apply to the video too. It
    // plays mediaSrc turned by forceRotation and mirrored by forceMirror. The Qt
    // Multimedia player by file name: named as a type it would be compiled, Qt
    // Multimedia with it, with every still picture.
    Loader {
        id: videoloader
        objectName: "videoloader"
        property string mediaSrc: ""
        property int forceRotation: 0
        property bool forceMirror: false
        readonly property bool mpvBackend: LMCScriptsConfig.isMPVSupportEnabled() && LMCSettings.filetypesVideoBackend.length > 0
                                           && LMCSettings.filetypesVideoBackend[0] === "mpv"
        readonly property bool qtBackend: !mpvBackend && LMCScriptsConfig.isVideoQtSupportEnabled()
        active: false
        asynchronous: true
        width: picture.width
        height: picture.height
        sourceComponent: mpvBackend ? mpvPlayer : noPlayer

        // the source and the turn are set before this and stay while it is active
        function open() {
            if (qtBackend)
                setSource(Qt.resolvedUrl("../components/LMMotionPhotoPlayer.qml"),
                          { "sourceCache": mediaSrc, "isMainImage": imageItem.isMainImage,
                            "forceRotation": forceRotation, "forcedMirror": forceMirror })
            active = true
        }
        onLoaded: {
            if (qtBackend)
                item.isMainImage = Qt.binding(() => imageItem.isMainImage)
        }
    }
    Component {
        id: mpvPlayer
        LMMotionPhotoMpv {
            sourceCache: videoloader.mediaSrc
            isMainImage: imageItem.isMainImage
            forceRotation: videoloader.forceRotation
            transform: Rotation {
                origin.x: videoloader.width / 2
                axis { x: 0; y: 1; z: 0 }
                angle: videoloader.forceMirror ? 180 : 0
            }
        }
    }
    Component {
        id: noPlayer
        Item {}
    }
}
