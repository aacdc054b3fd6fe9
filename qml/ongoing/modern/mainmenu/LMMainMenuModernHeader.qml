import QtQuick
import Lumento

// The heading of one section of the main menu: its name on a band as wide as the column.
Item {
    property alias text: headertxt.text
    property alias font: headertxt.font

    height: headertxt.height + 10

    Rectangle {
        anchors.fill: parent
        color: palette.alternateBase
        opacity: 0.8
        radius: 5
    }
    LMTextL {
        id: headertxt
        x: 5
        y: 5
        font.weight: LMCLook.fontWeightBold
        opacity: 0.8
    }
}
