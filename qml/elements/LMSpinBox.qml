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
    // the window's colours, as they change: the box's own palette starts from the
    // style's fixed light colours, so a box made later was light among dark ones
    readonly property var _colours: Window.window !== null ? Window.window.palette : palette

    Component.onCompleted: _defaultValue = value

    background: Rectangle {
        implicitWidth: 140
        implicitHeight: 30
        color: control._colours.alternateBase
        border.color: control._colours.text
    }

    contentItem: TextInput {
        z: 2
        text: control.textFromValue(control.value, control.locale)
        font: control.font
        color: control._colours.text
        selectionColor: control._colours.highlight
        selectedTextColor: control._colours.highlightedText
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
        color: control.up.pressed ? control._colours.highlight : control._colours.base
        border.color: control._colours.highlight
        Text {
            anchors.fill: parent
            text: "+"
            color: control._colours.text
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
        color: control.down.pressed ? control._colours.highlight : control._colours.base
        border.color: control._colours.highlight
        Text {
            anchors.fill: parent
            text: "-"
            color: control._colours.text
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
