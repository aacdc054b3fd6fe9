import QtQuick
import Lumento

// Hosts one content item of a display slot and copies what it reports (size, load
// status, mirror state, resolution) into the slot. The item keeps the file it was
// created for: the slot may move on to a file of another kind meanwhile.
Loader {
    id: itemloader

    // the slot (LMImageDisplay), its root item and the item that carries scale and rotation
    property Item slot
    property Item loaderTop
    property Item wrapper

    asynchronous: true
    active: false

    onLoaded: {
        // inputs that the kinds differ in: bound only where the item has them, and
        // before the file, which starts the load
        const inputs = {
            "decodeSize": () => slot.decodeSize,
            "defaultScale": () => loaderTop.defaultScale,
            "currentScale": () => wrapper.scale,
            "isMainImage": () => loaderTop.isMainImage,
            "loaderTopOpacity": () => loaderTop.opacity,
            "loaderTopImageScale": () => loaderTop.imageScale
        }
        for (const name in inputs)
            if (name in item)
                item[name] = Qt.binding(inputs[name])
        item.imageSource = slot.imageSource
        wrapper.width = item.width
        wrapper.height = item.height
        loaderTop.imageResolution = item.sourceSize
        wrapper.status = item.status
    }

    Connections {
        target: itemloader.item
        ignoreUnknownSignals: true
        function onWidthChanged() { itemloader.wrapper.width = itemloader.item.width }
        function onHeightChanged() { itemloader.wrapper.height = itemloader.item.height }
        function onStatusChanged() { itemloader.wrapper.status = itemloader.item.status }
        function onImageMirrorHChanged() { itemloader.loaderTop.imageMirrorH = itemloader.item.imageMirrorH }
        function onImageMirrorVChanged() { itemloader.loaderTop.imageMirrorV = itemloader.item.imageMirrorV }
        function onSourceSizeChanged() { itemloader.loaderTop.imageResolution = itemloader.item.sourceSize }
        function onEnsureSourceSizeSet() { itemloader.loaderTop.imageResolution = itemloader.item.sourceSize }
    }

    Connections {
        target: itemloader.item ? itemloader.wrapper : null
        function onSetMirrorHVToImage(mirH, mirV) { itemloader.item.setMirrorHV(mirH, mirV) }
    }

    Connections {
        target: itemloader.item && ("restartResetCurrentScale" in itemloader.item) ? itemloader.loaderTop : null
        function onImageScaleChanged() { itemloader.item.restartResetCurrentScale() }
    }
}
