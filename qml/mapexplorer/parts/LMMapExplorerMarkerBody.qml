import QtQuick
import Lumento

// The picture of a cluster marker: a framed thumbnail of its first image and, for a
// cluster of more than one, a bubble with the count.
Rectangle {
    id: body

    property string filename: ""
    property int count: 0
    readonly property alias source: image.source

    width: 68
    height: 68
    color: "white"

    Image {
        id: image
        x: 2
        y: 2
        width: 64
        height: 64
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(64, 64)
        mipmap: true
        cache: true
        asynchronous: true
        source: body.filename === "" ? "" : "image://thumb/" + LMCScriptsFilesPaths.toPercentEncoding(body.filename)
    }

    Rectangle {
        objectName: "countbubble"
        visible: body.count > 1
        width: numlabel.width + 20
        height: numlabel.height + 4
        radius: height / 4
        x: 68 - 0.8 * width
        y: -0.2 * height
        color: "#0088ff"
        LMText {
            id: numlabel
            anchors.centerIn: parent
            font.weight: LMCLook.fontWeightBold
            text: body.count
            color: "white"
        }
    }
}
