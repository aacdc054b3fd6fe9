import QtQuick

// Stands in for the motion-photo player of the second video back end, which this
// build does not have: it declares the player's inputs and nothing else.
Item {
    property string sourceCache: ""
    property bool isMainImage: false
    property int forceRotation: 0
}
