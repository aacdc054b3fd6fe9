import QtQuick
import QtQuick.Controls
import Lumento

SpinBox {
    id: control

    // follows value: the spin box clamps every assignment, so the number shown and
    // compared is always one that the box can hold
    property int liveValue: value
    property string tooltip: liveValue + tooltipSuffix
    property string tooltipSuffix: ""
    property int _defaultValue

    Component.onCompleted: _defaultValue = value

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: 30
        color: control.palette.alternateBase
        border.color: control.palette.text
    }

    contentItem: TextInput {
        z: 2
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        color: control.palette.text
        selectionColor: control.palette.highlight
        selectedTextColor: control.palette.highlightedText
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }

    up.indicator: Rectangle {
        x: control.width - width
        height: control.height / 2
        implicitWidth: 40
        implicitHeight: 20
        color: control.up.pressed ? control.palette.highlight : control.palette.base
        border.color: control.palette.highlight
        Text {
            anchors.fill: parent
            text: "+"
            color: control.palette.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // a font given in points has no pixel size: start from the half's height
            font.pixelSize: control.font.pixelSize > 0 ? 2 * control.font.pixelSize : Math.max(1, parent.height)
            fontSizeMode: Text.Fit
        }
    }

    down.indicator: Rectangle {
        x: control.width - width
        y: height
        height: control.height / 2
        implicitWidth: 40
        implicitHeight: 20
        color: control.down.pressed ? control.palette.highlight : control.palette.base
        border.color: control.palette.highlight
        Text {
            anchors.fill: parent
            text: "-"
            color: control.palette.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            // a font given in points has no pixel size: start from the half's height
            font.pixelSize: control.font.pixelSize > 0 ? 2 * control.font.pixelSize : Math.max(1, parent.height)
            fontSizeMode: Text.Fit
        }
    }

    LMHoverToolTip {
        shown: control.hovered
        text: control.tooltip
    }

    function _bound(val) {
        return Math.max(Math.min(from, to), Math.min(Math.max(from, to), val))
    }

    function saveDefault() {
        _defaultValue = value
    }

    // a default outside the range could never be reached again
    function setDefault(val) {
        _defaultValue = _bound(val)
    }

    function loadAndSetDefault(val) {
        value = val
        _defaultValue = value
    }

    function setValue(val) {
        value = val
    }

    // value, not liveValue: a handler of value's change can run before liveValue follows
    function hasChanged() {
        return _defaultValue !== value
    }
}
