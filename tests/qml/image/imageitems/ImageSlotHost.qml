import QtQuick
import Lumento

// Stands in for a display slot of the image view: it creates one image item by its
// type name, binds the inputs the slot binds and takes over the outputs it takes.
Item {
    id: loader_top

    property string itemType: ""
    property string imageSource: ""
    property real defaultScale: 1
    // the settled zoom; the wrapper follows it at once here
    property real imageScale: 1
    property bool isMainImage: true
    property bool thisIsAPhotoSphere: false
    property bool videoLoaded: false

    // taken over from the item
    property bool imageMirrorH: false
    property bool imageMirrorV: false
    property size imageResolution: Qt.size(0, 0)
    readonly property alias wrapperStatus: image_wrapper.status
    readonly property alias item: itemloader.item

    width: 800
    height: 600

    onImageScaleChanged: {
        if (item && typeof item.restartResetCurrentScale === "function")
            item.restartResetCurrentScale()
    }

    Item {
        id: image_wrapper

        property int status: Image.Null

        scale: loader_top.imageScale
        width: itemloader.item ? itemloader.item.width : 0
        height: itemloader.item ? itemloader.item.height : 0

        Loader {
            id: itemloader
            asynchronous: true
            active: loader_top.itemType !== ""
            source: active ? "qrc:/qt-project.org/imports/Lumento/qml/image/imageitems/" + loader_top.itemType + ".qml" : ""
            onLoaded: item.imageSource = loader_top.imageSource
        }
    }

    Binding {
        when: itemloader.item !== null && "defaultScale" in itemloader.item
        target: itemloader.item
        property: "defaultScale"
        value: loader_top.defaultScale
    }
    Binding {
        when: itemloader.item !== null && "currentScale" in itemloader.item && !("loaderTopImageScale" in itemloader.item)
        target: itemloader.item
        property: "currentScale"
        value: image_wrapper.scale
    }
    Binding {
        when: itemloader.item !== null && "isMainImage" in itemloader.item
        target: itemloader.item
        property: "isMainImage"
        value: loader_top.isMainImage
    }
    Binding {
        when: itemloader.item !== null && "loaderTopImageScale" in itemloader.item
        target: itemloader.item
        property: "loaderTopImageScale"
        value: loader_top.imageScale
    }
    Binding {
        when: itemloader.item !== null && "loaderTopOpacity" in itemloader.item
        target: itemloader.item
        property: "loaderTopOpacity"
        value: loader_top.opacity
    }

    Connections {
        target: itemloader.item
        ignoreUnknownSignals: true
        function onStatusChanged() { image_wrapper.status = itemloader.item.status }
        function onSourceSizeChanged() { loader_top.imageResolution = itemloader.item.sourceSize }
        function onEnsureSourceSizeSet() { loader_top.imageResolution = itemloader.item.sourceSize }
        function onImageMirrorHChanged() { loader_top.imageMirrorH = itemloader.item.imageMirrorH }
        function onImageMirrorVChanged() { loader_top.imageMirrorV = itemloader.item.imageMirrorV }
    }
}
