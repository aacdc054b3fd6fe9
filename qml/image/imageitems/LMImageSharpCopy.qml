import QtQuick
import Lumento

// A second rendering of the picture at the settled zoom, laid over it: the
// provider's smooth downscale then takes the place of the real-time interpolation.
// It is hidden while the zoom changes and comes back 200 ms after the last change.
Loader {
    id: scaledloader
    objectName: "scaledloader"

    required property Image picture
    property real currentScale: 1
    property bool interpThresholdMet: false
    property bool initialLoad: true
    property bool mirrorAnimating: false
    property bool allowed: true

    property int rescWhich: LMCSettings.imageviewRescalingWhichImages
    property bool manualHidden: false
    property real delayCurrentScale: 0

    // fewer than one physical pixel per picture pixel
    readonly property bool shownBelowOwnSize: LMCConstants.devicePixelRatio * LMCConstants.currentImageScale < 1
    readonly property bool wanted: rescWhich === 0
                                   || (rescWhich === 1 && interpThresholdMet)
                                   || (rescWhich === 2 && shownBelowOwnSize)
                                   || (rescWhich === 3 && (interpThresholdMet || shownBelowOwnSize))

    x: picture.x
    y: picture.y
    width: picture.paintedWidth
    height: picture.paintedHeight

    asynchronous: true
    active: allowed && (!initialLoad || picture.status === Image.Ready) && wanted && !mirrorAnimating

    sourceComponent: Image {
        id: scaledimage
        width: scaledloader.width
        height: scaledloader.height
        rotation: scaledloader.picture.rotation
        source: scaledloader.picture.source
        // decoded off the GUI thread like the picture itself
        asynchronous: true
        cache: false
        smooth: true
        mipmap: false
        // the displayed size in device pixels, never above the picture's own
        sourceSize: Qt.size(Math.min(scaledloader.picture.sourceSize.width, Math.round(width * scaledloader.delayCurrentScale * LMCConstants.devicePixelRatio)),
                            Math.min(scaledloader.picture.sourceSize.height, Math.round(height * scaledloader.delayCurrentScale * LMCConstants.devicePixelRatio)))
        visible: scaledloader.picture.status === Image.Ready && !scaledloader.manualHidden
    }

    Component.onCompleted: delayCurrentScale = currentScale

    onCurrentScaleChanged: {
        if (delayCurrentScale === 0) {
            delaySetCurrentScale.stop()
            delaySetCurrentScale.settle()
        } else {
            manualHidden = true
            delaySetCurrentScale.restart()
        }
    }

    Timer {
        id: delaySetCurrentScale
        interval: 200
        function settle() {
            scaledloader.manualHidden = false
            scaledloader.delayCurrentScale = scaledloader.currentScale
        }
        onTriggered: settle()
    }
}
