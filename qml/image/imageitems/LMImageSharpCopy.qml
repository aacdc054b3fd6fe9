import QtQuick
import Lumento

// A second rendering of the picture at the settled zoom, laid over it: the
// provider's smooth downscale takes the place of the real-time interpolation, and
// where the zoom needs more pixels than the picture was decoded with, it brings
// them. It is hidden while the zoom changes and comes back 200 ms after the last
// change. Only the image on screen has one: a hidden slot's zoom means nothing yet.
Loader {
    id: scaledloader
    objectName: "scaledloader"

    required property Image picture
    // the file's own size and the size the picture holds
    property size fullSize: Qt.size(0, 0)
    property size decodedSize: Qt.size(0, 0)
    property real currentScale: 1
    // the slot's default scale: 1 until the slot has worked it out
    property real defaultScale: 1
    property bool interpThresholdMet: false
    property bool mirrorAnimating: false
    property bool allowed: true
    // The first zoom of a showing settles at once, but for the start-up picture: the
    // view has it before the window shows, and a manager that maximises the window
    // answers later, so its first zoom is the small window's.
    property bool settleAtOnce: true

    property int rescWhich: LMCSettings.imageviewRescalingWhichImages
    property bool manualHidden: false
    // the settled zoom; 0 until the zoom of this showing is known
    property real delayCurrentScale: 0

    // the displayed size in device pixels, never above the picture's own
    readonly property size targetSize: Qt.size(
        Math.min(fullSize.width, Math.round(fullSize.width * delayCurrentScale * LMCConstants.devicePixelRatio)),
        Math.min(fullSize.height, Math.round(fullSize.height * delayCurrentScale * LMCConstants.devicePixelRatio)))
    readonly property bool sameAsDecoded: Math.abs(targetSize.width - decodedSize.width) <= 1
                                          && Math.abs(targetSize.height - decodedSize.height) <= 1
    // the zoom shows more than the decoded picture holds
    readonly property bool detailNeeded: targetSize.width > decodedSize.width + 1
                                         || targetSize.height > decodedSize.height + 1
    // fewer than one physical pixel per decoded pixel
    readonly property bool shownBelowOwnSize: targetSize.width < decodedSize.width - 1
                                              || targetSize.height < decodedSize.height - 1
    readonly property bool wanted: rescWhich === 0
                                   || (rescWhich === 1 && interpThresholdMet)
                                   || (rescWhich === 2 && shownBelowOwnSize)
                                   || (rescWhich === 3 && (interpThresholdMet || shownBelowOwnSize))

    x: picture.x
    y: picture.y
    width: picture.paintedWidth
    height: picture.paintedHeight

    asynchronous: true
    // a decoded size means the picture has loaded
    active: allowed && delayCurrentScale > 0 && decodedSize.width > 0
            && ((wanted && !sameAsDecoded) || detailNeeded) && !mirrorAnimating

    sourceComponent: Image {
        id: scaledimage
        width: scaledloader.width
        height: scaledloader.height
        rotation: scaledloader.picture?.rotation ?? 0
        // An empty size asks the provider for the whole picture: while the zoom is not
        // known (it goes back to 0 when the slot stops and starts being the main
        // image, before the loader lets go) nothing is asked for.
        source: scaledloader.targetSize.width > 0 && scaledloader.targetSize.height > 0
                ? scaledloader.picture.source : ""
        // decoded off the GUI thread like the picture itself
        asynchronous: true
        cache: false
        smooth: true
        mipmap: false
        sourceSize: scaledloader.targetSize
        visible: scaledloader.picture?.status === Image.Ready && !scaledloader.manualHidden
    }

    Component.onCompleted: {
        if (allowed)
            firstSettle()
    }
    function firstSettle() {
        if (settleAtOnce)
            delaySetCurrentScale.settle()
        else
            delaySetCurrentScale.restart()
    }

    // a slot that becomes the image on screen takes its zoom anew
    onAllowedChanged: {
        delaySetCurrentScale.stop()
        delayCurrentScale = 0
        if (allowed)
            delaySetCurrentScale.restart()
    }

    onCurrentScaleChanged: {
        if (!allowed)
            return
        if (delayCurrentScale === 0) {
            delaySetCurrentScale.stop()
            firstSettle()
        } else {
            manualHidden = true
            delaySetCurrentScale.restart()
        }
    }

    Timer {
        id: delaySetCurrentScale
        interval: 200
        // A slot that has just become the main image may not know its default scale
        // yet and still shows 1 for both: a large picture taken at that zoom would be
        // decoded whole for nothing (and kept in the image cache). The scale the slot
        // takes next settles it.
        function unknownZoom() {
            return Math.abs(scaledloader.currentScale - 1) < 1e-9 && Math.abs(scaledloader.defaultScale - 1) < 1e-9
                    && (scaledloader.decodedSize.width <= 0
                        || scaledloader.fullSize.width > scaledloader.decodedSize.width + 1
                        || scaledloader.fullSize.height > scaledloader.decodedSize.height + 1)
        }
        function settle() {
            scaledloader.manualHidden = false
            if (unknownZoom())
                return
            scaledloader.delayCurrentScale = scaledloader.currentScale
        }
        onTriggered: settle()
    }
}
