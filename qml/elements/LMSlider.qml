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

    // Groove and handle take the window's colours one by one, as they change. A
    // control's own palette starts from the style's fixed colours and only learns the
    // installed one at its next change: the style's groove, drawn from that palette as
    // a whole, showed other colours than the page and, after an accent change and its
    // reset, the accent's own, nearly invisible on the page. Shades of the text stand
    // out on any accent.
    readonly property var _colours: Window.window !== null ? Window.window.palette : palette
    readonly property color _text: _colours.text
    readonly property color _groove: Qt.rgba(_text.r, _text.g, _text.b, 0.25)
    readonly property color _outline: Qt.rgba(_text.r, _text.g, _text.b, 0.5)

    background: Rectangle {
        x: control.leftPadding + (control._horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control._horizontal ? (control.availableHeight - height) / 2 : 0)
        width: control._horizontal ? control.availableWidth : 5
        height: control._horizontal ? 5 : control.availableHeight
        radius: 2
        color: control._groove
        border.color: control._outline
        scale: control._horizontal && control.mirrored ? -1 : 1

        Rectangle {
            y: control._horizontal ? 0 : control.visualPosition * parent.height
            width: control._horizontal ? control.position * parent.width : parent.width
            height: control._horizontal ? parent.height : (1 - control.visualPosition) * parent.height
            radius: 2
            color: control._colours.highlight
            border.color: control._outline
        }
    }

    handle: Rectangle {
        x: control.leftPadding + Math.round(control._horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2)
        y: control.topPadding + Math.round(control._horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height))
        implicitWidth: 13
        implicitHeight: 13
        radius: 2
        color: control.pressed || (control.hovered && control.enabled) ? control._colours.highlight : control._colours.alternateBase
        border.color: control.visualFocus ? control._colours.highlight : control._text
    }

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
