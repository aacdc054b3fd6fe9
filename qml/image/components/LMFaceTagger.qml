import QtQuick
import Lumento

// Face tagging mode on the main image: a left drag draws a face, the name box names
// it, a left click inside a tag deletes it; every change is written to the file at
// once. Pre-loaded slots build a tagger too, but only the main slot's acts: a hidden
// name box must never write into a file the user is not looking at.
Loader {
    id: ldr_top

    objectName: "facetagger"

    property string imageSource: ""
    property bool isMainImage: false
    // the item pointer positions arrive in
    property Item toplevelItem: LMGlobalItems.toplevelItem
    // the slot's zoom animation, stopped before the scale is read
    property Animation scaleAnimation: null
    // the service, replaceable in tests
    property var _metadata: LMCScriptsMetaData

    // the item that carries the zoom: the wrapper of the slot
    readonly property Item wrapper: parent

    anchors.fill: parent
    asynchronous: true
    active: !LMCConstants.currentImageIsDocument && !LMCConstants.currentImageIsAnimated
            && !LMCConstants.currentImageIsArchive && !LMCConstants.currentImageIsPhotoSphere
            && !LMCConstants.slideshowRunning && !LMCConstants.showingPhotoSphere

    // By file name, resolved here (a loader resolves a name against the file using it).
    // The tagger given with it stays for every later activation.
    Component.onCompleted: setSource(Qt.resolvedUrl("LMFaceTaggerContent.qml"), { "tagger": ldr_top })
}
