import QtQuick
import Lumento

// One row of the about pop-up: a label and an address, the whole row a link.
Item {
    id: link_top

    property string label: ""
    property string value: ""
    property alias tooltip: mouse.text

    signal activated()

    width: txt.width
    height: txt.height

    LMText {
        id: txt
        textFormat: Text.PlainText
        text: link_top.label + " " + link_top.value
    }

    LMMouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link_top.activated()
    }
}
