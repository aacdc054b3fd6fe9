import QtQuick
import Lumento

// One found device: its name in bold, its host in italics. Both come from the
// network and are shown as they are, never as markup.
Rectangle {
    id: device_top

    // [friendly name, host]
    property var entry: ["", ""]
    property bool current: false

    signal chosen()

    height: 50
    color: current ? palette.text : (mouse.containsMouse ? palette.alternateBase : palette.base)
    Behavior on color {
        enabled: !LMCSettings.generalDisableAllAnimations
        ColorAnimation { duration: 200 }
    }

    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        LMText {
            objectName: "name"
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            color: device_top.current ? palette.base : palette.text
            text: device_top.entry[0] ?? ""
        }
        LMText {
            objectName: "host"
            textFormat: Text.PlainText
            font.italic: true
            color: device_top.current ? palette.base : palette.text
            text: device_top.entry[1] ?? ""
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: device_top.chosen()
    }
}
