import QtQuick
import Lumento
import "../LMImageMath.js" as LMMath

// The item that carries a slot's scale and rotation: it keeps the image's centre in
// place while the scale changes and takes the default scale once the content loads.
Item {
    id: image_wrapper

    required property Item slot
    required property Item loaderTop
    required property Flickable flickable
    required property Timer resetDefaults

    readonly property point offset: LMMath.wrapperOffset(width, height, scale, loaderTop.rotatedUpright)
    x: offset.x
    y: offset.y

    scale: loaderTop.defaultScale
    rotation: 0

    property int status: Image.Null
    property real prevW: loaderTop.defaultWidth
    property real prevH: loaderTop.defaultHeight
    property bool startupScale: false
    property real kenBurnsZoomFactor: loaderTop.defaultScale

    signal setMirrorHVToImage(bool mirH, bool mirV)

    function computeDefaultScale() {
        return LMMath.baseDefaultScale(flickable.width, flickable.height, width, height,
                                       loaderTop.rotatedUpright, loaderTop.dpr)
    }

    onRotationChanged: {
        if (LMCSettings.imageviewFitInWindow && Math.abs(scale - loaderTop.defaultScale) < 1e-6)
            resetDefaults.resetScale()
        if (loaderTop.isMainImage)
            LMCConstants.currentImageRotation = rotation
    }

    onStartupScaleChanged: {
        if (startupScale)
            resetStartupScale.restart()
    }

    onWidthChanged: {
        startupScale = false
        if (slot.imageLoadedAndReady)
            resetDefaults.triggered()
    }
    onHeightChanged: {
        startupScale = false
        if (slot.imageLoadedAndReady)
            resetDefaults.triggered()
    }

    // Keeps the centre of the image in place; the axes are those of the rotated
    // content on screen, and content smaller than the view was centred in it.
    onScaleChanged: {
        const cs = LMMath.containerSize(width, height, scale, loaderTop.rotatedUpright)
        let nx = 0
        let ny = 0
        if (cs.width > flickable.width)
            nx = flickable.contentX + (cs.width - Math.max(prevW, flickable.width)) / 2
        if (cs.height > flickable.height)
            ny = flickable.contentY + (cs.height - Math.max(prevH, flickable.height)) / 2
        flickable.contentX = nx
        flickable.contentY = ny
        prevW = cs.width
        prevH = cs.height
        if (loaderTop.isMainImage)
            LMCConstants.currentImageScale = scale
    }

    // A failed load is shown too: the item then draws its error picture.
    onStatusChanged: {
        if (status !== Image.Ready && status !== Image.Error)
            return
        slot.imageLoadedAndReady = true
        if (!loaderTop.isMainImage)
            return
        const tmp = computeDefaultScale()
        if (Math.abs(tmp - 1) > 1e-6)
            startupScale = true
        loaderTop.defaultWidth = width * loaderTop.defaultScale
        loaderTop.defaultHeight = height * loaderTop.defaultScale
        loaderTop.defaultScale = tmp
        LMCConstants.currentImageDefaultScale = loaderTop.defaultScale
        slot.iAmReady()
        loaderTop.setUpImageWhenReady()
    }

    Timer {
        id: resetStartupScale
        interval: 100
        onTriggered: image_wrapper.startupScale = false
    }
}
