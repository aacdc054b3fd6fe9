import QtQuick
import QtQuick.Controls
import Lumento

CheckBox {
    id: control

    property int enforceMaxWidth: 0
    property int elide: enforceMaxWidth === 0 ? Text.ElideNone : Text.ElideRight
    property string tooltip: text
    property bool extraHovered: false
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
        radius: 4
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

        // the marks are drawn only for a box that shows one
        Loader {
            anchors.fill: parent
            active: control.checked
            sourceComponent: Canvas {
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = palette.text
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.moveTo(0.2 * width, 0.55 * height)
                    ctx.lineTo(0.45 * width, 0.75 * height)
                    ctx.lineTo(0.8 * width, 0.25 * height)
                    ctx.stroke()
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: control.tristate && control.checkState === Qt.PartiallyChecked
            sourceComponent: Canvas {
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = palette.text
                    ctx.lineWidth = 2
                    ctx.lineCap = "round"
                    ctx.beginPath()
                    ctx.moveTo(0.25 * width, 0.5 * height)
                    ctx.lineTo(0.75 * width, 0.5 * height)
                    ctx.stroke()
                }
            }
        }
    }

    contentItem: Text {
        text: control.text
        // labels also name extensions and files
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
