import QtQuick
import Lumento

// Lies behind a picture with transparency so that its clear parts can be told apart.
Image {
    property bool show: false

    objectName: "checkerboard"

    fillMode: Image.Tile
    smooth: false
    asynchronous: true
    source: show ? "/other/checkerboard.png" : ""
}
