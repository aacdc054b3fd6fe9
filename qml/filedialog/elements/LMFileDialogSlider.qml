import QtQuick
import QtQuick.Controls
import Lumento

// The size slider of the file dialog: the handle moves in 1000 even steps, the size
// it stands for grows with the power 2.5 of its position, so that the small sizes
// get most of the track.
Slider {
    id: control

    property int minVal: 1
    property int maxVal: 4000
    // rounded to the nearest whole number: setValue(v) then reads back v, where
    // dropping the fraction gave v - 1 for many v
    readonly property int realValue: Math.round(minVal + (maxVal - minVal) * Math.pow(value / 1000, 2.5))
    property real wheelStepSize: 10.0
    property bool reverseWheelChange: false
    property bool extraSmall: false
    property bool extraWide: false

    readonly property bool _horizontal: orientation === Qt.Horizontal
    readonly property int _length: extraWide ? 300 : (extraSmall ? 150 : 200)

    orientation: Qt.Horizontal
    live: true
    from: 0
    to: 1000
    stepSize: 1
    snapMode: Slider.SnapAlways

    implicitWidth: _horizontal ? _length : 20
    implicitHeight: _horizontal ? 20 : _length

    function setValue(val) {
        if (val <= minVal)
            value = 0
        else if (val >= maxVal)
            value = 1000
        else
            value = 1000 * Math.pow((val - minVal) / (maxVal - minVal), 1 / 2.5)
    }

    function _wheel(wheel) {
        const away = wheel.angleDelta.y > 0
        const lower = reverseWheelChange ? !away : away
        value = Math.max(0, Math.min(1000, value + (lower ? -wheelStepSize : wheelStepSize)))
    }

    background: Rectangle {
        x: control.leftPadding + (control._horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control._horizontal ? (control.availableHeight - height) / 2 : 0)
        width: control._horizontal ? control.availableWidth : 6
        height: control._horizontal ? 6 : control.availableHeight
        radius: 2
        color: LMCLook.baseBorder

        Rectangle {
            readonly property real _filled: control.visualPosition * ((control._horizontal ? parent.width : parent.height)
                                                                     - (control._horizontal ? control.handle.implicitWidth
                                                                                            : control.handle.implicitHeight))
            width: control._horizontal ? _filled : parent.width
            height: control._horizontal ? parent.height : _filled
            radius: 2
            color: palette.text
            opacity: control.enabled ? 1 : 0.6
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            propagateComposedEvents: true
            onPressed: (mouse) => { mouse.accepted = false }
            onClicked: (mouse) => { mouse.accepted = false }
            onDoubleClicked: (mouse) => { mouse.accepted = false }
            onPressAndHold: (mouse) => { mouse.accepted = false }
            onWheel: (wheel) => {
                wheel.accepted = true
                control._wheel(wheel)
            }
        }
    }

    handle: Rectangle {
        readonly property int _d: control._horizontal ? control.implicitHeight : control.implicitWidth
        x: control.leftPadding + (control._horizontal ? control.visualPosition * (control.availableWidth - width)
                                                     : (control.availableWidth - width) / 2)
        y: control.topPadding + (control._horizontal ? (control.availableHeight - height) / 2
                                                    : control.visualPosition * (control.availableHeight - height))
        implicitWidth: _d
        implicitHeight: _d
        radius: _d / 2
        color: palette.text
        border.color: palette.base

        MouseArea {
            anchors.fill: parent
            cursorShape: control.pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            propagateComposedEvents: true
            onPressed: (mouse) => { mouse.accepted = false }
            onClicked: (mouse) => { mouse.accepted = false }
            onDoubleClicked: (mouse) => { mouse.accepted = false }
            onPressAndHold: (mouse) => { mouse.accepted = false }
            onWheel: (wheel) => {
                wheel.accepted = true
                if (control.wheelEnabled)
                    control._wheel(wheel)
            }
        }
    }
}
