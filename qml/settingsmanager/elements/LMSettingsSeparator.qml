import QtQuick
import Lumento

// Thin lines with room above and below: 30 px plus 11 px per line.
Column {
    id: sep_top

    property int howManyLines: 1

    width: parent ? parent.width : 0
    spacing: 10

    Item {
        width: 1
        height: 10
    }

    Repeater {
        model: Math.max(0, sep_top.howManyLines)
        Rectangle {
            width: sep_top.width
            height: 1
            color: LMCLook.baseBorder
        }
    }

    Item {
        width: 1
        height: 10
    }
}
