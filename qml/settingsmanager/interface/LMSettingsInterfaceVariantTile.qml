import QtQuick
import Lumento

// One choice of interface variant on the overall page: a framed text that the user
// clicks; the chosen variant is disabled and badged.
Item {
    id: tile

    property string text: ""
    property bool chosen: false
    property alias textHeight: tiletxt.implicitHeight
    readonly property alias mouse: mousearea

    signal selected()

    enabled: !chosen

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (!tile.chosen) tile.selected()

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: mousearea.containsPress ? palette.highlight : palette.button
        opacity: 0.5
    }

    Rectangle {
        anchors.fill: parent
        radius: 2
        color: "transparent"
        border.width: 1
        border.color: (mousearea.containsMouse && tile.enabled) ? palette.highlight : LMCLook.baseBorder
    }

    LMText {
        id: tiletxt
        x: 10
        width: tile.width - 20
        height: tile.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: tile.text
    }

    MouseArea {
        id: mousearea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: tile.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: tile.selected()
    }

    Rectangle {
        x: tile.width - width
        y: tile.height - height
        width: 25
        height: 25
        visible: tile.chosen
        opacity: 0.4
        color: palette.base
        border.width: 2
        border.color: palette.text
        Image {
            anchors.fill: parent
            anchors.margins: 5
            sourceSize: Qt.size(width, height)
            source: "image://svg/:/" + LMCLook.iconShade + "/checkmark.svg"
        }
    }
}
