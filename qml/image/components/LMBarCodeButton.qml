import QtQuick
import Lumento

// A button of a bar-code mark. It takes no pointer input itself: the mark tells it
// whether the pointer is over it.
Item {
    id: button

    property string icon: ""
    property bool hovered: false

    width: 32
    height: 32
    opacity: hovered ? 1 : 0.4
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        border.width: 1
        border.color: LMCLook.baseBorder
        radius: 5
    }

    Image {
        anchors.fill: parent
        anchors.margins: 5
        sourceSize: Qt.size(width, height)
        fillMode: Image.Pad
        source: button.icon === "" ? "" : "image://svg/:/" + LMCLook.iconShade + "/" + button.icon
    }
}
