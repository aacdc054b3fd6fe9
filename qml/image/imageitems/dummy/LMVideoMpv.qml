import QtQuick

// Stands in for the video item of the second video back end, which this build does
// not have: it declares the item's inputs and outputs and nothing else.
Item {
    property string imageSource: ""
    property bool isMainImage: false
    property Item loaderTop: null
    property bool videoLoaded: false

    property int status: Image.Null
    property bool imageMirrorH: false
    property bool imageMirrorV: false
    property bool videoHasAudio: false
}
