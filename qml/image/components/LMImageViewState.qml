import QtQuick
import Lumento

// Position, zoom, rotation and mirroring of a slot's image: kept per file or for the
// next image when the slot is hidden, and applied when an image is set up.
QtObject {
    property Item slot
    property Item loaderTop
    property Item wrapper
    property Flickable flickable
    property Animation scaleAnimation
    property Animation rotationAnimation

    function save() {
        if (LMCConstants.slideshowRunning || !loaderTop.isMainImage)
            return
        const remember = LMCSettings.imageviewRememberZoomRotationMirror
        const preserve = LMCSettings.imageviewPreserveZoom || LMCSettings.imageviewPreserveRotation
                         || LMCSettings.imageviewPreserveMirror
        const perImage = LMCConstants.cacheCurrentViewPosScaleMirrorPerImage
        if (remember || preserve) {
            const vals = [loaderTop.imagePosX, loaderTop.imagePosY, loaderTop.imageScale, loaderTop.imageRotation,
                          loaderTop.imageMirrorH, loaderTop.imageMirrorV]
            if (remember) {
                perImage[slot.imageSource] = vals
                LMCConstants.cacheCurrentViewPosScaleMirrorPerImage = perImage
            }
            if (preserve)
                LMCConstants.cacheCurrentViewPosScaleMirrorGlobal = vals
        } else if (slot.imageSource in perImage) {
            delete perImage[slot.imageSource]
            LMCConstants.cacheCurrentViewPosScaleMirrorPerImage = perImage
        }
    }

    // The shown values are set before the requested ones, so nothing is left to animate.
    function apply() {
        if (!loaderTop.isMainImage || LMCConstants.showingPhotoSphere)
            return
        const remember = LMCSettings.imageviewRememberZoomRotationMirror
        const perFile = remember && (slot.imageSource in LMCConstants.cacheCurrentViewPosScaleMirrorPerImage)
        const global = (LMCSettings.imageviewPreserveZoom || LMCSettings.imageviewPreserveRotation
                        || LMCSettings.imageviewPreserveMirror)
            && LMCConstants.cacheCurrentViewPosScaleMirrorGlobal.length > 1
        if (perFile || global) {
            const vals = perFile ? LMCConstants.cacheCurrentViewPosScaleMirrorPerImage[slot.imageSource]
                                 : LMCConstants.cacheCurrentViewPosScaleMirrorGlobal
            if (remember || LMCSettings.imageviewPreserveZoom) {
                wrapper.scale = vals[2]
                loaderTop.imageScale = vals[2]
            }
            const rot = (remember || LMCSettings.imageviewPreserveRotation) ? vals[3] : 0
            wrapper.rotation = rot
            loaderTop.imageRotation = rot
            if (remember || LMCSettings.imageviewPreserveMirror)
                wrapper.setMirrorHVToImage(vals[4], vals[5])
            else
                wrapper.setMirrorHVToImage(false, false)
            if (!LMCSettings.imageviewAlwaysActualSize || perFile) {
                flickable.contentX = vals[0]
                flickable.contentY = vals[1]
                flickable.returnToBounds()
            }
        } else if (!LMCSettings.imageviewAlwaysActualSize) {
            scaleAnimation.stop()
            rotationAnimation.stop()
            wrapper.rotation = 0
            loaderTop.imageRotation = 0
            wrapper.setMirrorHVToImage(false, false)
            wrapper.scale = loaderTop.defaultScale
            loaderTop.imageScale = wrapper.scale
        }
    }
}
