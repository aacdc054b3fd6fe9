import QtQuick
import Lumento

// A 1 px strip whose icon hangs into the space below it, so a section's end costs
// almost no height.
Item {
    id: reset_top

    signal resetToDefaults()

    width: parent ? parent.width : 0
    height: 1

    LMButtonIcon {
        id: btn
        x: reset_top.width - 30
        y: 0
        width: 20
        height: 20
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
        tooltip: qsTranslate("settingsmanager", "reset to default values")
        opacity: hovered ? 1 : 0.5
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        onClicked: reset_top.resetToDefaults()
    }
}
