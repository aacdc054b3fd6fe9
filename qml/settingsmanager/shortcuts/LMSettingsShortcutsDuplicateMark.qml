import QtQuick
import Lumento

// The pulsing green square with a magnifier: a combination bound more than once.
Item {
    id: mark_top

    property bool pulsing: visible
    property bool showMagnifier: true

    Rectangle {
        anchors.fill: parent
        color: "green"
        radius: 3
        opacity: 0.1
        SequentialAnimation on opacity {
            running: mark_top.pulsing
            loops: Animation.Infinite
            NumberAnimation { from: 0.1; to: 0.3; duration: 750 }
            NumberAnimation { from: 0.3; to: 0.1; duration: 750 }
        }
    }

    Image {
        visible: mark_top.showMagnifier
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.7
        height: width
        sourceSize: Qt.size(width, height)
        source: "image://svgcolor/green:://:::/light/zoomin.svg"
    }
}
