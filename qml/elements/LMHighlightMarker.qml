import QtQuick

Rectangle {
    id: control

    anchors.fill: parent
    anchors.margins: 3
    color: "transparent"
    border.width: 1
    border.color: palette.highlight
    radius: 5

    Rectangle {
        id: highlightMarker
        anchors.fill: parent
        color: palette.highlight
        opacity: 0.5
        radius: 5
    }
}
