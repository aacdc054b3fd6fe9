import QtQuick
import QtQuick.Controls
import Lumento

ToolTip {
    id: control
    text: ""
    delay: 500
    font.pointSize: LMCLook.fontSize
    font.weight: LMCLook.fontWeightNormal
}
