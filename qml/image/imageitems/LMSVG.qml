import QtQuick
import Lumento
import "LMImageItemFunctions.js" as ItemFunctions

// A vector image, first drawn at its natural size for the slot to scale, then drawn
// again at the zoom once that has settled for 500 ms, so it stays sharp.
Item {
    id: imageItem

    // inputs, bound by the display slot
    property string imageSource: ""
    property real loaderTopOpacity: 1
    property real loaderTopImageScale: 1

    // outputs
    readonly property bool imageMirrorH: myMirrorH
    readonly property bool imageMirrorV: myMirrorV
    readonly property alias source: baseimage.source
    readonly property size sourceSize: loadFailed ? Qt.size(0, 0) : baseimage.sourceSize
    // a failure picture of the provider is a failure all the same
    readonly property int status: published.status === Image.Ready && published.failure !== "" ? Image.Error : published.status
    readonly property bool loadFailed: status === Image.Error
    readonly property bool busy: status === Image.Loading
    signal ensureSourceSizeSet()

    property alias myMirrorH: mirror.mirrorH
    property alias myMirrorV: mirror.mirrorV
    property bool hasAlpha: false
    // the zoom at which the sharp copy is drawn
    property real currentScale: 1
    // how long the zoom rests before it is drawn again
    property int settleDelay: 500

    function setMirrorHV(mH, mV) {
        mirror.setMirrorHV(mH, mV)
    }

    function restartResetCurrentScale() {
        resetCurrentScale.restart()
    }

    width: loadFailed ? errorloader.width : baseimage.width
    height: loadFailed ? errorloader.height : baseimage.height

    transform: [mirror.turnH, mirror.turnV]

    // What the provider recorded for the picture, asked once as it arrives and before
    // its status is passed on.
    QtObject {
        id: published
        property int status: Image.Null
        property string failure: ""

        function take() {
            const done = baseimage.status === Image.Ready || baseimage.status === Image.Error
            failure = done ? LMCProviderFull.failureFor(imageItem.imageSource) : ""
            status = baseimage.status
        }
    }

    LMImageMirror {
        id: mirror
        target: imageItem
    }

    // also without a slot that calls restartResetCurrentScale
    onLoaderTopImageScaleChanged: resetCurrentScale.restart()

    Timer {
        id: resetCurrentScale
        interval: imageItem.settleDelay
        onTriggered: imageItem.currentScale = imageItem.loaderTopImageScale
    }

    LMImageCheckerboard {
        anchors.fill: parent
        show: LMCSettings.imageviewTransparencyMarker && imageItem.hasAlpha
        visible: baseimage.status === Image.Ready && scaledimage.status === Image.Ready
        opacity: imageItem.loaderTopOpacity
    }

    Image {
        id: baseimage
        objectName: "baseimage"
        visible: !scaledimage.visible && !imageItem.loadFailed
        source: ItemFunctions.fullImageUrl(imageItem.imageSource)
        asynchronous: true
        cache: false
        onStatusChanged: published.take()
        fillMode: Image.Pad
        smooth: LMCSettings.imageviewInterpolationFullImage === 1 || LMCSettings.imageviewInterpolationFullImage === 3
        mipmap: LMCSettings.imageviewInterpolationFullImage === 2 || LMCSettings.imageviewInterpolationFullImage === 3
    }

    Image {
        id: scaledimage
        objectName: "scaledimage"
        anchors.fill: parent
        visible: source != "" && status === Image.Ready && !imageItem.loadFailed
        source: baseimage.status === Image.Ready && Math.abs(1 - imageItem.currentScale) > 0.01 ? baseimage.source : ""
        // drawn off the GUI thread, and never larger than the view can show
        asynchronous: true
        cache: false
        smooth: true
        mipmap: false
        sourceSize: ItemFunctions.vectorRenderSize(baseimage.sourceSize, imageItem.currentScale, LMCConstants.availableWidth,
                                                   LMCConstants.availableHeight, LMCConstants.devicePixelRatio)
    }

    onStatusChanged: {
        if (status !== Image.Ready)
            return
        ensureSourceSizeSet()
        hasAlpha = ItemFunctions.supportsTransparency(imageSource)
    }

    Loader {
        id: errorloader
        active: imageItem.loadFailed
        asynchronous: true
        sourceComponent: LMImageLoadError {
            imageSource: imageItem.imageSource
            reason: published.failure
        }
    }
}
