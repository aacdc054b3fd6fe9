import QtQuick
import Lumento

// The label of a labelled row of the main menu, right-aligned in a cell of its
// group's width and centred on the row's reference entry.
Item {
    property alias text: labeltxt.text
    property alias labelWidth: labeltxt.width
    property int cellWidth: labeltxt.width
    property Item reference: null

    width: cellWidth
    height: labeltxt.height
    y: reference ? (reference.height - height) / 2 : 0

    LMText {
        id: labeltxt
        x: parent.width - width
        font.weight: LMCLook.fontWeightBold
        opacity: 0.6
    }
}
