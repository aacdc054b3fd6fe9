import QtQuick
import Lumento
import "../LMImageMath.js" as LMMath

// Recomputes a slot's default scale 50 ms after the last change of the geometry;
// emitting triggered() runs it at once. An image shown at its default scale follows
// the new default, a zoomed one keeps its zoom.
Timer {
    id: resetDefaults

    property Item slot
    property Item loaderTop
    property Item wrapper
    property Flickable flickable
    // the rotation the image is turning to
    property real targetAngle: 0

    interval: 50

    function resetScale() {
        let val = wrapper.computeDefaultScale()
        if (LMCSettings.imageviewFitInWindow)
            val = LMMath.fitInWindowScale(val, flickable.width, flickable.height, loaderTop.imageResolution.width,
                                          loaderTop.imageResolution.height, targetAngle)
        loaderTop.defaultScale = val
    }

    // the view follows a resize at once, and once more when the size has settled
    function windowResized() {
        if (Math.abs(loaderTop.imageScale - loaderTop.defaultScale) < 1e-12)
            loaderTop.dontAnimateNextZoom = true
        triggered()
        restart()
    }

    onTriggered: {
        if (Math.abs(wrapper.scale - loaderTop.defaultScale) < 1e-6) {
            resetScale()
            const remembered = LMCSettings.imageviewRememberZoomRotationMirror
                && (slot.imageSource in LMCConstants.cacheCurrentViewPosScaleMirrorPerImage)
            if (!remembered) {
                if (!LMCSettings.imageviewPreserveZoom && !LMCSettings.imageviewPreserveRotation) {
                    loaderTop.rotationZoomResetWithoutAnimation()
                } else {
                    if (!LMCSettings.imageviewPreserveZoom)
                        loaderTop.zoomResetWithoutAnimation()
                    if (!LMCSettings.imageviewPreserveRotation)
                        loaderTop.rotationResetWithoutAnimation()
                }
            }
        } else {
            loaderTop.defaultScale = wrapper.computeDefaultScale()
        }
        if (loaderTop.isMainImage)
            LMCConstants.currentImageDefaultScale = loaderTop.defaultScale
    }
}
