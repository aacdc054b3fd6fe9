import QtQuick
import Qt5Compat.GraphicalEffects

// Every blur, desaturation and drop shadow of the interface, drawn with the
// graphical effects this Qt has. It always covers its source, which must therefore
// be its parent or a sibling.
Item {
    id: effect_top

    property var source: null
    property bool blurEnabled: false
    property int blurMax: 32
    property real blur: 0.0
    property bool autoPaddingEnabled: true
    // -1 grey, 0 unchanged; more colour than the source has is not offered
    property real saturation: 0.0
    property bool shadowEnabled: false
    property bool maskEnabled: false
    property Item maskSource: null
    property real shadowVerticalOffset: 0.0

    anchors.fill: source

    readonly property bool _masked: maskEnabled && maskSource !== null
    readonly property bool _filtered: blurEnabled || saturation < 0 || _masked
    readonly property Item _result: _masked ? masked : desaturated

    // A shadow draws its source on top of itself.
    DropShadow {
        anchors.fill: parent
        visible: effect_top.shadowEnabled
        source: effect_top._filtered ? effect_top._result : effect_top.source
        verticalOffset: effect_top.shadowVerticalOffset
        radius: 16
        samples: 33
        color: "black"
        transparentBorder: effect_top.autoPaddingEnabled
    }

    FastBlur {
        id: blurred
        anchors.fill: parent
        visible: false
        source: effect_top.source
        radius: effect_top.blurEnabled ? effect_top.blur * effect_top.blurMax : 0
        transparentBorder: effect_top.autoPaddingEnabled
    }

    Desaturate {
        id: desaturated
        anchors.fill: parent
        visible: !effect_top._masked && !effect_top.shadowEnabled
        source: blurred
        desaturation: Math.max(0, Math.min(1, -effect_top.saturation))
    }

    OpacityMask {
        id: masked
        anchors.fill: parent
        visible: effect_top._masked && !effect_top.shadowEnabled
        source: desaturated
        maskSource: effect_top.maskSource
    }
}
