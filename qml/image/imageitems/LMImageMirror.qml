import QtQuick
import Lumento

// The mirror state of an image item: its two flags, the turns that show them (for
// the item's transform list, horizontal first) and the commands that flip them. The
// commands reach only the item that is shown; setMirrorHV applies regardless.
QtObject {
    id: mirror

    required property Item target
    property bool active: target.visible
    // the vertical turn's direction differs between the items
    property real verticalAngle: -180

    property bool mirrorH: false
    property bool mirrorV: false

    readonly property bool animating: turnH.animating || turnV.animating

    function setMirrorHV(mH, mV) {
        mirrorH = mH
        mirrorV = mV
    }

    readonly property LMImageMirrorTurn turnH: LMImageMirrorTurn {
        origin.x: mirror.target.width / 2
        origin.y: mirror.target.height / 2
        axis { x: 0; y: 1; z: 0 }
        mirrored: mirror.mirrorH
        mirroredAngle: 180
    }

    readonly property LMImageMirrorTurn turnV: LMImageMirrorTurn {
        origin.x: mirror.target.width / 2
        origin.y: mirror.target.height / 2
        axis { x: 1; y: 0; z: 0 }
        mirrored: mirror.mirrorV
        mirroredAngle: mirror.verticalAngle
    }

    readonly property Connections commands: Connections {
        target: LMCScriptsShortcuts
        enabled: mirror.active
        function onSendShortcutMirrorHorizontal() { mirror.mirrorH = !mirror.mirrorH }
        function onSendShortcutMirrorVertical() { mirror.mirrorV = !mirror.mirrorV }
        function onSendShortcutMirrorReset() { mirror.setMirrorHV(false, false) }
    }
}
