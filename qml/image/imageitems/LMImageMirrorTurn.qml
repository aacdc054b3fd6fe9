import QtQuick
import Lumento

// One mirror turn; a change while it runs starts again from the angle reached.
Rotation {
    property bool mirrored: false
    property real mirroredAngle: 180
    readonly property bool animating: ani.running

    angle: mirrored ? mirroredAngle : 0

    Behavior on angle {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation {
            id: ani
            duration: LMCSettings.imageviewMirrorAnimate ? 200 : 0
        }
    }
}
