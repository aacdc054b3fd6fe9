import QtQuick
import Lumento

// One subfolder in a crumb's menu, drawn as the menu entries are.
Item {
    id: entry

    required property string modelData
    required property int index

    readonly property alias label: label
    // the font of the menu's own entries
    property font font

    signal picked(string name)

    height: 32

    LMHighlightMarker {
        visible: mouse.containsMouse || entry.ListView.isCurrentItem
    }

    LMText {
        id: label
        x: 5
        width: entry.width - 10
        height: entry.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideMiddle
        font: entry.font
        // folder names are data
        textFormat: Text.PlainText
        text: entry.modelData
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: entry.ListView.view.currentIndex = entry.index
        onClicked: entry.picked(entry.modelData)
    }
}
