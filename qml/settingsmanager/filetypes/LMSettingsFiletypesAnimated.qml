import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "Animated images": the floating frame controls and the keys that step and pause.
LMSetting {
    id: set_anim

    readonly property var pairs: [[animatedcontrol, "filetypesAnimatedControls"], [animatedleftright, "filetypesAnimatedLeftRight"],
                                  [animspace, "filetypesAnimatedSpacePause"]]

    function load() {
        settingsLoaded = false
        V.load(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        V.apply(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]))
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Animated images")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can show controls for animated images that allow for stepping through an animated image frame by frame, jumping to a specific frame, and play/pause the animation. Additionally it is possible to force the left/right arrow keys to load the previous/next frame and/or use the space key to play/pause the animation, no matter what shortcut action is set to these keys.")
        },
        LMCheckBox {
            id: animatedcontrol
            objectName: "animatedcontrol"
            text: qsTranslate("settingsmanager", "show floating controls for animated images")
            onCheckedChanged: set_anim.checkForChanges()
        },
        LMCheckBox {
            id: animatedleftright
            objectName: "animatedleftright"
            text: qsTranslate("settingsmanager", "use left/right arrow to load previous/next frame")
            onCheckedChanged: set_anim.checkForChanges()
        },
        LMCheckBox {
            id: animspace
            objectName: "animspace"
            text: qsTranslate("settingsmanager", "Always use space key to play/pause animation")
            onCheckedChanged: set_anim.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, set_anim.pairs)
                set_anim.checkForChanges()
            }
        }
    ]
}
