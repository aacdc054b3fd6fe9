import QtQuick
import Lumento

// The round close button of the floating extension frames.
Item {
    id: close_top

    property real idleOpacity: 0.05

    signal clicked()

    width: 25
    height: 25

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: palette.base
        opacity: 0.8 * closeimg.opacity
    }

    Image {
        id: closeimg
        anchors.fill: parent
        sourceSize: Qt.size(25, 25)
        source: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
        opacity: closemouse.containsMouse ? 0.8 : close_top.idleOpacity
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 150 }
        }
    }

    LMMouseArea {
        id: closemouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: close_top.clicked()
    }
}
