import QtQuick
import Lumento

// What a display slot follows outside itself: the window's size, the free space,
// margin, thumbnail bar and fit setting recompute the default scale; a new default
// colour space or pixel ratio reloads the main image.
Item {
    id: follow

    required property Item slot
    required property Item loaderTop
    required property Timer resetDefaults

    Connections {
        target: LMCSettings
        function onImageviewColorSpaceDefaultChanged() {
            if (follow.loaderTop.isMainImage)
                follow.loaderTop.reloadTheImage()
        }
        function onImageviewFitInWindowChanged() {
            follow.resetDefaults.resetScale()
            follow.loaderTop.imageScale = follow.loaderTop.defaultScale
        }
        function onThumbnailsVisibilityChanged() { follow.resetDefaults.restart() }
        function onImageviewMarginChanged() { follow.resetDefaults.restart() }
    }

    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() { follow.resetDefaults.restart() }
        function onAvailableHeightChanged() { follow.resetDefaults.restart() }
        // one reload of the main image per change, not one per slot
        function onDevicePixelRatioChanged() {
            if (follow.loaderTop.isMainImage)
                LMCNotify.currentImageReload()
        }
    }

    Connections {
        target: follow.slot.toplevelItem
        function onWidthChanged() { follow.resetDefaults.windowResized() }
        function onHeightChanged() { follow.resetDefaults.windowResized() }
    }

    Connections {
        target: follow.loaderTop
        function onResetToDefaults() { follow.resetDefaults.triggered() }
    }
}
