import QtQuick
import Lumento
import "LMImageItemFunctions.js" as ItemFunctions

// A vector image, first drawn into the box it takes on screen (the view's area in
// device pixels) while the item keeps its natural size for the slot to scale, then
// drawn again at the zoom once that has settled for 500 ms, so it stays sharp. A few
// bytes of SVG may claim any size: it is never drawn larger than it is shown.
Item {
    id: imageItem

    // inputs, bound by the display slot
    property string imageSource: ""
    property real loaderTopOpacity: 1
    property real loaderTopImageScale: 1
    // only the image on screen is drawn again at its zoom
    property bool isMainImage: false
    // the box to draw into first, in device pixels; taken once, when the file is set
    property size decodeSize: Qt.size(LMCConstants.availableWidth * LMCConstants.devicePixelRatio,
                                      LMCConstants.availableHeight * LMCConstants.devicePixelRatio)

    // outputs
    readonly property bool imageMirrorH: myMirrorH
    readonly property bool imageMirrorV: myMirrorV
    readonly property alias source: baseimage.source
    // the natural size, whatever size the picture was drawn at
    readonly property size sourceSize: loadFailed ? Qt.size(0, 0) : published.fullSize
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

    property size decodeBox: Qt.size(0, 0)
    property bool decodeBoxFixed: false
    function fixDecodeBox() {
        if (decodeBoxFixed || imageSource === "")
            return
        decodeBox = Qt.size(Math.max(1, Math.round(decodeSize.width)), Math.max(1, Math.round(decodeSize.height)))
        decodeBoxFixed = true
    }
    onImageSourceChanged: fixDecodeBox()
    Component.onCompleted: fixDecodeBox()

    transform: [mirror.turnH, mirror.turnV]

    // What the provider recorded for the picture, asked once as it arrives and before
    // its status is passed on.
    QtObject {
        id: published
        property int status: Image.Null
        property string failure: ""
        property size fullSize: Qt.size(0, 0)

        function take() {
            const ready = baseimage.status === Image.Ready
            const done = ready || baseimage.status === Image.Error
            failure = done ? LMCProviderFull.failureFor(imageItem.imageSource) : ""
            fullSize = ready ? LMCProviderFull.fullSizeFor(imageItem.imageSource) : Qt.size(0, 0)
            status = baseimage.status
        }
    }

    LMImageMirror {
        id: mirror
        target: imageItem
    }

    // also without a slot that calls restartResetCurrentScale
    onLoaderTopImageScaleChanged: resetCurrentScale.restart()

    // No copy before a zoom has rested, the first one after loading too: until the
    // slot has fitted the picture, its scale says nothing about the size shown.
    property bool zoomSettled: false

    Timer {
        id: resetCurrentScale
        interval: imageItem.settleDelay
        onTriggered: {
            imageItem.currentScale = imageItem.loaderTopImageScale
            imageItem.zoomSettled = true
        }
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
        source: imageItem.decodeBoxFixed ? ItemFunctions.fullImageUrl(imageItem.imageSource) : ""
        sourceSize: imageItem.decodeBox
        asynchronous: true
        cache: false
        onStatusChanged: published.take()
        // the natural size, whatever the texture holds
        width: published.fullSize.width
        height: published.fullSize.height
        fillMode: Image.Stretch
        smooth: LMCSettings.imageviewInterpolationFullImage === 1 || LMCSettings.imageviewInterpolationFullImage === 3
        mipmap: LMCSettings.imageviewInterpolationFullImage === 2 || LMCSettings.imageviewInterpolationFullImage === 3
    }

    Image {
        id: scaledimage
        objectName: "scaledimage"
        anchors.fill: parent
        visible: source != "" && status === Image.Ready && !imageItem.loadFailed
        // also near the natural size when the first drawing was smaller than that
        readonly property bool baseIsSharp: baseimage.implicitWidth >= imageItem.sourceSize.width
                                            && baseimage.implicitHeight >= imageItem.sourceSize.height
        source: baseimage.status === Image.Ready && imageItem.zoomSettled && imageItem.isMainImage
                && (Math.abs(1 - imageItem.currentScale) > 0.01 || !baseIsSharp) ? baseimage.source : ""
        // drawn off the GUI thread, and never larger than the view can show
        asynchronous: true
        cache: false
        smooth: true
        mipmap: false
        sourceSize: ItemFunctions.vectorRenderSize(imageItem.sourceSize, imageItem.currentScale, LMCConstants.availableWidth,
                                                   LMCConstants.availableHeight, LMCConstants.devicePixelRatio)
    }

    onStatusChanged: {
        if (status !== Image.Ready)
            return
        resetCurrentScale.restart()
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
