import QtQuick
import Lumento

// The picture of a cluster marker: a framed thumbnail of its first image and, for a
// cluster of more than one, a bubble with the count.
Rectangle {
    id: body

    property string filename: ""
    property int count: 0
    readonly property alias source: image.source
    // has a new thumbnail drawn when its turn comes (drawThumbnail, forgetThumbnail);
    // without one, it is drawn at once
    property Item pacer: null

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

        // A thumbnail decoded anew becomes a texture whose mipmaps the software
        // rasteriser makes in the frame that first draws it: the pacer spreads those
        // that arrive together over the next frames. One kept by the image cache
        // comes at once and has its texture already.
        property bool decodedAnew: false
        property bool drawn: false
        visible: status !== Image.Ready || !decodedAnew || drawn
        onStatusChanged: {
            if (status === Image.Loading) {
                decodedAnew = true
                drawn = false
                if (body.pacer !== null)
                    body.pacer.forgetThumbnail(image)
            } else if (status === Image.Ready && decodedAnew && !drawn) {
                if (body.pacer !== null)
                    body.pacer.drawThumbnail(image)
                else
                    drawn = true
            }
        }
        Component.onDestruction: if (body.pacer !== null) body.pacer.forgetThumbnail(image)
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
