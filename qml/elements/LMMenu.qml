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

    // what the entry that stands for this menu in its parent shows: an icon, and a
    // title that is markup on purpose (its outside parts escaped by the menu's maker)
    property string entryIconSource: ""
    property bool titleIsMarkup: false

    // the entries made here stand for submenus: a disabled submenu disables its entry
    delegate: LMMenuItem {
        moveToRightABit: true
        enabled: subMenu === null || subMenu.enabled
        iconSource: subMenu !== null && subMenu.entryIconSource !== undefined ? subMenu.entryIconSource : ""
        markup: subMenu !== null && subMenu.titleIsMarkup === true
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
