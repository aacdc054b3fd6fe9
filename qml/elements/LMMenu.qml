import QtQuick
import QtQuick.Controls

Menu {
    id: control

    // set explicitly so that no platform style brings its own
    topInset: 0
    leftInset: 0
    rightInset: 0
    bottomInset: 0
    topPadding: 1
    leftPadding: 1
    rightPadding: 1
    bottomPadding: 1
    // kept inside the window, sub-menus too, whatever the style's default
    margins: 0

    delegate: LMMenuItem {
        moveToRightABit: true
    }

    // the rectangle's own palette is the program's; the menu's can be the style's
    background: Rectangle {
        implicitWidth: 250
        implicitHeight: 40
        color: palette.base
        radius: 2
        border.width: 1
        border.color: palette.disabled.text
    }
}
