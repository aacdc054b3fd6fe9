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
    // the slot's name for the kind: "pdf", "arc", "mpv", "vidqt", "ani", "svg", "sph", "img"
    property string kind: ""

    readonly property bool isPaged: kind === "pdf" || kind === "arc"
    readonly property bool isVideo: kind === "mpv" || kind === "vidqt"
    readonly property bool isSphere: kind === "sph"

    // The start-up file's item is built at once, so that its picture is asked for
    // while the window is still being mapped: built in the background, the request
    // waited for the first frames, which made a small picture come as late as a
    // large one that takes longer to decode.
    asynchronous: !(slot !== null && slot.thisIsStartupFile)
    active: false

    onLoaded: {
        // inputs that the kinds differ in: bound only where the item has them, and
        // before the file, which starts the load
        const inputs = {
            "decodeSize": () => slot.decodeSize,
            "defaultScale": () => loaderTop.defaultScale,
            "currentScale": () => wrapper.scale,
            "isMainImage": () => loaderTop.isMainImage,
            "loaderTop": () => loaderTop,
            "videoLoaded": () => loaderTop.videoLoaded,
            "loaderTopOpacity": () => loaderTop.opacity,
            "loaderTopImageScale": () => loaderTop.imageScale
        }
        for (const name in inputs)
            if (name in item)
                item[name] = Qt.binding(inputs[name])
        // the sphere fills the slot
        if (isSphere) {
            item.width = Qt.binding(() => loaderTop.width)
            item.height = Qt.binding(() => loaderTop.height)
        }
        item.imageSource = slot.imageSource
        wrapper.width = item.width
        wrapper.height = item.height
        if (isSphere) {
            if (loaderTop.isMainImage)
                LMCConstants.showingPhotoSphere = true
            wrapper.status = Image.Ready
            return
        }
        if (isVideo) {
            loaderTop.imageResolution = Qt.size(item.width, item.height)
            takeAudioFlag()
        } else {
            loaderTop.imageResolution = item.sourceSize
        }
        if (kind !== "arc" || item.source !== "")
            wrapper.status = item.status
    }

    // the slot follows the video's audio flag and publishes it for the main image
    function takeAudioFlag() {
        loaderTop.videoHasAudio = Qt.binding(() => itemloader.item !== null && itemloader.item.videoHasAudio)
        loaderTop.videoHasAudioChanged()
    }

    // a page or member of another size starts again at the default view
    function pagedSizeChanged() {
        loaderTop.resetToDefaults()
        wrapper.startupScale = false
    }

    Connections {
        target: itemloader.item
        ignoreUnknownSignals: true
        function onWidthChanged() {
            itemloader.wrapper.width = itemloader.item.width
            if (itemloader.isPaged)
                itemloader.pagedSizeChanged()
            else if (itemloader.isVideo)
                itemloader.loaderTop.imageResolution = Qt.size(itemloader.item.width, itemloader.loaderTop.imageResolution.height)
        }
        function onHeightChanged() {
            if (itemloader.isVideo)
                itemloader.loaderTop.imageResolution = Qt.size(itemloader.loaderTop.imageResolution.width, itemloader.item.height)
            itemloader.wrapper.height = itemloader.item.height
            if (itemloader.isPaged)
                itemloader.pagedSizeChanged()
        }
        function onStatusChanged() {
            if (itemloader.isSphere)
                return
            // an archive reports nothing while it waits for its member list
            if (itemloader.kind === "arc" && itemloader.item.source === "")
                return
            itemloader.wrapper.status = itemloader.item.status
        }
        function onImageMirrorHChanged() { itemloader.loaderTop.imageMirrorH = itemloader.item.imageMirrorH }
        function onImageMirrorVChanged() { itemloader.loaderTop.imageMirrorV = itemloader.item.imageMirrorV }
        function onSourceSizeChanged() {
            itemloader.loaderTop.imageResolution = itemloader.item.sourceSize
            if (itemloader.isPaged)
                itemloader.pagedSizeChanged()
        }
        function onEnsureSourceSizeSet() { itemloader.loaderTop.imageResolution = itemloader.item.sourceSize }
        function onVisibleChanged() {
            if (!itemloader.isVideo || !itemloader.item.visible)
                return
            itemloader.loaderTop.videoLoaded = true
            itemloader.takeAudioFlag()
        }
        function onVideoHasAudioChanged() {
            if (itemloader.isVideo)
                itemloader.loaderTop.videoHasAudio = itemloader.item.videoHasAudio
        }
    }

    Connections {
        target: itemloader.item && !itemloader.isSphere ? itemloader.wrapper : null
        function onSetMirrorHVToImage(mirH, mirV) {
            if (typeof itemloader.item.setMirrorHV === "function")
                itemloader.item.setMirrorHV(mirH, mirV)
        }
    }

    Connections {
        target: itemloader.item && ("restartResetCurrentScale" in itemloader.item) ? itemloader.loaderTop : null
        function onImageScaleChanged() { itemloader.item.restartResetCurrentScale() }
    }

    // the slot's clicks, hide and show reach the video; the placeholder of the second
    // back end has none of the functions
    Connections {
        target: itemloader.item && itemloader.isVideo ? itemloader.loaderTop : null
        function onImageClicked() { itemloader.callOnItem("videoClicked") }
        function onStopVideoAndReset() { itemloader.callOnItem("stopVideoAndReset") }
        function onRestartVideoIfAutoplay() { itemloader.callOnItem("restartVideoIfAutoplay") }
        function onVideoToPos(s) { itemloader.callOnItem("videoToPos", s) }
    }

    function callOnItem(name, arg) {
        if (item && typeof item[name] === "function")
            item[name](arg)
    }
}
