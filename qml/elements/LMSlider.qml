import QtQuick
import QtQuick.Controls
import Lumento

Slider {
    id: control

    property string suffix: ""
    property string tooltip: ""
    property bool _horizontal: orientation === Qt.Horizontal
    property bool extraSmall: false
    property bool extraWide: false
    property real wheelStepSize: 1.0
    property bool reverseWheelChange: false
    // a real, like value: a dragged value with a fraction is stored as it is, so
    // that saving it leaves nothing changed
    property real _defaultValue

    orientation: Qt.Horizontal
    live: true
    stepSize: 1.0
    opacity: enabled ? 1 : 0.6

    readonly property int _length: extraWide ? 300 : (extraSmall ? 150 : 200)
    implicitWidth: _horizontal ? _length : 20
    implicitHeight: _horizontal ? 20 : _length

    Component.onCompleted: _defaultValue = value

    LMHoverToolTip {
        shown: control.hovered
        text: (control.tooltip !== "" ? control.tooltip : control.value) + control.suffix
    }

    function saveDefault() {
        _defaultValue = value
    }

    function setDefault(val) {
        _defaultValue = Math.max(Math.min(from, to), Math.min(Math.max(from, to), val))
    }

    // value clamps to the range: the default takes what value became
    function loadAndSetDefault(val) {
        value = val
        _defaultValue = value
    }

    function hasChanged() {
        return _defaultValue !== value
    }
}
