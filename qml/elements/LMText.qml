import QtQuick
import Lumento

Text {
    id: txt_top

    property bool animateColorChanged: true

    // read out as what it says
    Accessible.role: Accessible.StaticText
    Accessible.name: txt_top.text

    color: palette.text
    font.pointSize: LMCLook.fontSize
    font.weight: LMCLook.fontWeightNormal

    Behavior on color {
        enabled: animateColorChanged && !LMCSettings.generalDisableAllAnimations
        ColorAnimation { duration: 200 }
    }
}
