import QtQuick
import Lumento

// The 15 px icon of the extension frames that moves the extension into a window of its
// own or back, on a backing a little larger than itself.
Item {
    id: icon_top

    property real hoveredOpacity: 0.8
    property real idleOpacity: 0.1
    property int backingRadius: 2
    property alias tooltip: iconmouse.text

    signal clicked()

    x: 5
    y: 5
    width: 15
    height: 15
    enabled: visible

    Rectangle {
        x: -2
        y: -2
        width: icon.width + 4
        height: icon.height + 4
        radius: icon_top.backingRadius
        color: palette.base
        opacity: 0.8 * icon.opacity
    }

    Image {
        id: icon
        anchors.fill: parent
        sourceSize: Qt.size(15, 15)
        source: "image://svg/:/" + LMCLook.iconShade + "/popinpopout.svg"
        opacity: iconmouse.containsMouse ? icon_top.hoveredOpacity : icon_top.idleOpacity
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    LMMouseArea {
        id: iconmouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: icon_top.clicked()
    }
}
