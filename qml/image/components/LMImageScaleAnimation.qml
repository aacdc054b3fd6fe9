import QtQuick

// The animation from the displayed to the requested scale. It carries the zoom point
// (unscaled units from the image's centre) and the scale of the previous frame, which
// keep the point under the pointer while the scale moves.
PropertyAnimation {
    property: "scale"

    property real prevScale: 1
    property point pos: Qt.point(0, 0)
}
