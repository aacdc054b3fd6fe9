import QtQuick
import QtQuick.Controls.Basic
import Lumento

TabButton {
    id: control

    implicitHeight: 40
    // the marker follows the pointer on every platform
    hoverEnabled: true

    property bool isCurrentTab: false
    property bool lineAbove: false
    property bool settingsManagerMainTab: false

    font.weight: settingsManagerMainTab ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
    font.pointSize: settingsManagerMainTab ? LMCLook.fontSize : LMCLook.fontSize - 2

    // The drawings read their own palette, which is the program's: the control's own
    // is the style's fixed one, on which the highlight marker does not show.
    contentItem: Text {
        leftPadding: 20
        text: control.text
        font: control.font
        color: palette.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        opacity: control.enabled ? 1.0 : 0.3
    }

    background: Rectangle {
        color: palette.base
        opacity: control.enabled ? 1 : 0.3

        Rectangle {
            width: parent.width
            height: 1
            color: palette.text
            opacity: 0.2
            visible: control.lineAbove
        }

        LMHighlightMarker {
            visible: control.isCurrentTab || control.hovered
            opacity: control.isCurrentTab ? 1 : 0.5
        }
    }
}
