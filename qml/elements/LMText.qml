import QtQuick
import Lumento

Text {
    property bool animateColorChanged: true

    color: palette.text
    font.pointSize: LMCLook.fontSize
    font.weight: LMCLook.fontWeightNormal

    Behavior on color {
        enabled: animateColorChanged && !LMCSettings.generalDisableAllAnimations
        ColorAnimation { duration: 200 }
    }
}
