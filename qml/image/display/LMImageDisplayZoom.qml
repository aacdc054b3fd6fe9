import QtQuick
import Lumento
import "../LMImageMath.js" as LMMath

// The zoom engine of a display slot: turns requested scales and angles into animated
// changes of the wrapper, keeping the zoom point under the pointer.
Item {
    id: zoom

    required property Item slot
    required property Item loaderTop
    // the item that carries scale and rotation, and the content item of the view
    required property Item wrapper
    required property Flickable flickable
    required property Item content
    required property Timer resetDefaults

    readonly property alias scaleAnimation: scaleAnimation
    readonly property alias rotationAnimation: rotationAnimation

    readonly property bool resetsApply: loaderTop.isMainImage && !LMCConstants.showingPhotoSphere

    // one step from the current scale, about pos (in the slot's coordinates), or by a
    // forced factor
    function performZoom(pos, wheelDelta, zoomIn, forceZoomFactor) {
        flickable.cancelFlick()
        const s = wrapper.scale
        const p = loaderTop.mapToItem(content, pos.x, pos.y)
        // the point relative to the centre of what is on screen: the rotated content
        const rotated = LMMath.containerSize(wrapper.width, wrapper.height, 1, loaderTop.rotatedUpright)
        const px = p.x / s - rotated.width / 2
        const py = p.y / s - rotated.height / 2
        const next = LMMath.zoomedScale({
            current: loaderTop.imageScale, def: loaderTop.defaultScale, dpr: LMCConstants.devicePixelRatio,
            speed: LMCSettings.imageviewZoomSpeed, relative: LMCSettings.imageviewZoomSpeedRelative,
            maxEnabled: LMCSettings.imageviewZoomMaxEnabled, max: LMCSettings.imageviewZoomMax,
            minEnabled: LMCSettings.imageviewZoomMinEnabled, min: LMCSettings.imageviewZoomMin,
            zoomIn: zoomIn, wheelDy: wheelDelta.y, force: forceZoomFactor
        })
        if (!LMCSettings.imageviewZoomToCenter)
            scaleAnimation.pos = Qt.point(px, py)
        loaderTop.imageScale = next
    }

    // a position from a command comes in window coordinates
    function commandPosition(mousePos) {
        if (mousePos.x === -1 || mousePos.y === -1)
            return Qt.point(flickable.width / 2, flickable.height / 2)
        if (slot.toplevelItem !== null)
            return loaderTop.mapFromItem(slot.toplevelItem, mousePos.x, mousePos.y)
        return mousePos
    }

    function resetZoomAtOnce() {
        scaleAnimation.stop()
        wrapper.scale = loaderTop.defaultScale
        loaderTop.imageScale = Qt.binding(() => loaderTop.defaultScale)
    }
    function resetRotationAtOnce() {
        rotationAnimation.stop()
        wrapper.rotation = 0
        loaderTop.imageRotation = 0
    }

    // the first scale after a load is taken at once; later ones animate
    function followImageScale() {
        if (!loaderTop.isMainImage)
            return
        if (wrapper.startupScale) {
            wrapper.startupScale = false
            wrapper.scale = loaderTop.imageScale
            return
        }
        scaleAnimation.from = wrapper.scale
        scaleAnimation.to = loaderTop.imageScale
        scaleAnimation.restart()
    }

    function zoomActualAtOnce() {
        if (!loaderTop.isMainImage || LMCConstants.showingPhotoSphere)
            return
        scaleAnimation.stop()
        wrapper.scale = 1 / LMCConstants.devicePixelRatio
        loaderTop.imageScale = wrapper.scale
    }

    function zoomInForKenBurns() {
        const frame = slot.imageTopGeometryItem
        // a repeated call finds the image beyond the frame already
        if (!loaderTop.isMainImage || frame.width < flickable.contentWidth
                || frame.height < flickable.contentHeight || LMCConstants.showingPhotoSphere)
            return
        scaleAnimation.stop()
        wrapper.kenBurnsZoomFactor = LMMath.kenBurnsScale(
            frame.width, frame.height, flickable.contentWidth, flickable.contentHeight,
            wrapper.width, wrapper.height, loaderTop.defaultScale)
        wrapper.scale = wrapper.kenBurnsZoomFactor
        loaderTop.imageScale = wrapper.scale
    }

    // an image at its default scale takes the default of the new orientation
    function followImageRotation() {
        if (!loaderTop.isMainImage)
            return
        rotationAnimation.stop()
        rotationAnimation.from = wrapper.rotation
        rotationAnimation.to = loaderTop.imageRotation
        rotationAnimation.restart()
        const oldDefault = loaderTop.defaultScale
        resetDefaults.resetScale()
        if (Math.abs(loaderTop.imageScale - oldDefault) < 1e-6)
            loaderTop.imageScale = Qt.binding(() => loaderTop.defaultScale)
        LMCConstants.currentImageDefaultScale = loaderTop.defaultScale
    }

    // Keeps the zoom point in place while the scale changes.
    function keepZoomPoint() {
        const realX = scaleAnimation.pos.x * scaleAnimation.prevScale
        const realY = scaleAnimation.pos.y * scaleAnimation.prevScale
        const z = wrapper.scale / scaleAnimation.prevScale
        if (flickable.contentWidth > flickable.width)
            flickable.contentX = flickable.contentX - (1 - z) * realX
        if (flickable.contentHeight > flickable.height)
            flickable.contentY = flickable.contentY - (1 - z) * realY
        flickable.returnToBounds()
        scaleAnimation.prevScale = wrapper.scale
    }

    LMImageScaleAnimation {
        id: scaleAnimation
        target: zoom.wrapper
        from: zoom.wrapper.scale
        to: zoom.loaderTop.imageScale
        duration: (zoom.loaderTop.dontAnimateNextZoom || LMCSettings.generalDisableAllAnimations) ? 0 : 200
        prevScale: zoom.wrapper.scale
        onFinished: {
            zoom.loaderTop.dontAnimateNextZoom = false
            prevScale = Qt.binding(() => zoom.wrapper.scale)
            pos = Qt.point(0, 0)
        }
    }

    PropertyAnimation {
        id: rotationAnimation
        target: zoom.wrapper
        property: "rotation"
        from: 0
        to: 0
        duration: 200
        onFinished: zoom.loaderTop.dontAnimateNextZoom = false
    }

    Connections {
        target: zoom.wrapper
        enabled: !LMCSettings.imageviewZoomToCenter && !rotationAnimation.running
        function onScaleChanged() { zoom.keepZoomPoint() }
    }

    Connections {
        target: zoom.loaderTop
        function onImageScaleChanged() { zoom.followImageScale() }
        function onImageRotationChanged() { zoom.followImageRotation() }
        function onZoomActualWithoutAnimation() { zoom.zoomActualAtOnce() }
        function onZoomInForKenBurns() { zoom.zoomInForKenBurns() }
        function onZoomResetWithoutAnimation() {
            if (zoom.resetsApply)
                zoom.resetZoomAtOnce()
        }
        function onRotationResetWithoutAnimation() {
            if (zoom.resetsApply)
                zoom.resetRotationAtOnce()
        }
        function onRotationZoomResetWithoutAnimation() {
            if (!zoom.resetsApply)
                return
            scaleAnimation.stop()
            zoom.resetRotationAtOnce()
            zoom.resetZoomAtOnce()
        }
    }

    // the zoom commands of the keyboard, the mouse and the interface
    Connections {
        target: LMCScriptsShortcuts
        enabled: zoom.loaderTop.acceptsZoomCommands
        function onSendShortcutZoomIn(mousePos, wheelDelta) {
            zoom.performZoom(zoom.commandPosition(mousePos), wheelDelta, true, 0)
        }
        function onSendShortcutZoomOut(mousePos, wheelDelta) {
            zoom.performZoom(zoom.commandPosition(mousePos), wheelDelta, false, 0)
        }
        function onSendShortcutZoomReset() {
            zoom.loaderTop.imageScale = Qt.binding(() => zoom.loaderTop.defaultScale)
        }
        function onSendShortcutZoomActual() {
            zoom.loaderTop.imageScale = LMMath.actualSizeToggle(zoom.loaderTop.imageScale, zoom.loaderTop.defaultScale,
                                                                LMCConstants.devicePixelRatio)
        }
        function onSendShortcutZoomKenBurns() {
            zoom.loaderTop.zoomInForKenBurns()
        }
    }

    Connections {
        target: LMCNotify
        function onApplyZoomLevel(fact) {
            if (zoom.loaderTop.isMainImage)
                zoom.loaderTop.imageScale = fact
        }
    }
}
