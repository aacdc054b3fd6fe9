import QtQuick

Rectangle {
    id: control

    // a control in a pop-up names its own palette's colour: the item's may differ from it
    property color tint: palette.highlight

    anchors.fill: parent
    anchors.margins: 3
    color: "transparent"
    border.width: 1
    border.color: control.tint
    radius: 5

    Rectangle {
        id: highlightMarker
        anchors.fill: parent
        color: control.tint
        opacity: 0.5
        radius: 5
    }
}
