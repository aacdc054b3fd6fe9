import QtQuick
import QtQuick.Controls
import Lumento

// A slider over 0..1000 whose shown value grows with the power 2.5 of its position,
// so that small sizes get room; realValue rounds to the nearest whole number.
Slider {
    id: control

    property int minVal: 1
    property int maxVal: 4000
    readonly property int realValue: Math.round(minVal + (maxVal - minVal) * Math.pow(value / 1000, 2.5))

    from: 0
    to: 1000
    stepSize: 1.0
    snapMode: Slider.SnapAlways
    orientation: Qt.Horizontal
    implicitWidth: 200
    implicitHeight: 20

    function setValue(val) {
        // below the range the power is not defined
        const frac = Math.max(0, Math.min(1, (val - minVal) / (maxVal - minVal)))
        value = 1000 * Math.pow(frac, 1 / 2.5)
    }
}
