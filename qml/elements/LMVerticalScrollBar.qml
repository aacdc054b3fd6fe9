import QtQuick
import QtQuick.Controls.Basic
import Lumento

ScrollBar {
    id: control

    orientation: Qt.Vertical
    size: 0.3
    position: 0.2
    active: false
    minimumSize: 0.1

    // the Basic style fades its handle through these; ours is always drawn in full
    states: []
    transitions: []

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 100
        radius: width / 2
        opacity: 1
        visible: control.size < 1.0
        color: (control.pressed || control.active) ? control.palette.highlight : control.palette.disabled.text
        Behavior on color {
            enabled: !LMCSettings.generalDisableAllAnimations
            ColorAnimation { duration: 200 }
        }
    }
}
