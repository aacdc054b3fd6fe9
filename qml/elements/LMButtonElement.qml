import QtQuick
import Lumento

LMButton {
    id: control

    height: 40
    flat: true
    opacity: enabled ? 1 : 0.5
    enableRadiusModern: false
    fontPointSize: LMCLook.fontSize
    fontWeight: LMCLook.fontWeightBold

    // the lines over both side edges divide it from its neighbours in a row
    Rectangle {
        x: 0
        z: control.z + 1
        width: 1
        height: control.height
        color: LMCLook.baseBorder
    }
    Rectangle {
        x: control.width - 1
        z: control.z + 1
        width: 1
        height: control.height
        color: LMCLook.baseBorder
    }
}
