import QtQuick
import Lumento

// Icon-only button of the main menu; a click runs one internal command.
Item {
    id: icon_top

    property string img: ""
    property string cmd: ""
    property real scaleFactor: 1.5
    property int normalEntryHeight: 0
    property bool active: true
    property bool hovered: false

    // the service the icon runs its command through (tests give their own)
    property var _shortcuts: LMCScriptsShortcuts

    width: image.width + 10
    height: image.height + 4

    Rectangle {
        anchors.fill: parent
        color: LMCLook.baseBorder
        radius: 5
        opacity: icon_top.hovered ? 0.4 : 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    Image {
        id: image
        x: 5
        y: 2
        sourceSize: Qt.size(icon_top.normalEntryHeight * icon_top.scaleFactor, icon_top.normalEntryHeight * icon_top.scaleFactor)
        source: "image://svg/:/" + LMCLook.iconShade + "/" + icon_top.img
        opacity: icon_top.active ? 1 : 0.4
    }

    MouseArea {
        anchors.fill: parent
        enabled: icon_top.active
        hoverEnabled: true
        cursorShape: icon_top.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onEntered: icon_top.hovered = true
        onExited: icon_top.hovered = false
        onClicked: {
            icon_top._shortcuts.executeInternalCommand(icon_top.cmd)
        }
    }
}
