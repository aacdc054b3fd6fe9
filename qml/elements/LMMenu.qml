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

    delegate: LMMenuItem {
        moveToRightABit: true
    }

    background: Rectangle {
        implicitWidth: 250
        implicitHeight: 40
        color: control.palette.base
        radius: 2
        border.width: 1
        border.color: control.palette.disabled.text
    }
}
