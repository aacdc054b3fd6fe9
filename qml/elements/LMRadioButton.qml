import QtQuick
import QtQuick.Controls
import Lumento

RadioButton {
    id: control

    property int enforceMaxWidth: 0
    property int elide: enforceMaxWidth === 0 ? Text.ElideNone : Text.ElideRight
    property string tooltip: text
    property bool _defaultChecked

    font.pointSize: LMCLook.fontSize
    font.weight: LMCLook.fontWeightNormal
    width: enforceMaxWidth === 0 ? implicitWidth : Math.min(enforceMaxWidth, implicitWidth)

    Component.onCompleted: _defaultChecked = checked

    // The drawings read their own palette, which is the program's: the control's own
    // can be the style's fixed one (inside pop-ups, or made in the background).
    indicator: Rectangle {
        x: control.leftPadding
        y: (control.height - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 10
        color: palette.base
        border.width: 1
        border.color: control.checked ? palette.highlight : palette.disabled.text

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: control.checked
            color: palette.highlight
            opacity: 0.3
        }

        Rectangle {
            x: 5
            y: 5
            width: 6
            height: 6
            radius: 5
            visible: control.checked
            color: palette.text
        }
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: palette.text
        elide: control.elide
        verticalAlignment: Text.AlignVCenter
        leftPadding: control.indicator.width + control.spacing
    }

    LMHoverToolTip {
        shown: control.hovered
        text: control.tooltip
    }

    function saveDefault() {
        _defaultChecked = checked
    }

    function setDefault(chk) {
        _defaultChecked = chk
    }

    function loadAndSetDefault(chk) {
        checked = chk
        _defaultChecked = chk
    }

    function hasChanged() {
        return _defaultChecked !== checked
    }
}
