import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "Photo spheres": how a sphere is entered (one choice stored in two flags), its
// controls and keys, and the panning after loading, which follows the global switch
// of animations.
LMSetting {
    id: set_sphe

    readonly property var pairs: [[ps_controls, "filetypesPhotoSphereControls"], [ps_arrows, "filetypesPhotoSphereArrowKeys"],
                                  [ps_escape, "imageviewEscapeExitSphere"]]
    readonly property bool animationsOff: LMCSettings.generalDisableAllAnimations

    // 0 automatically, 1 through the big button, 2 never; AutoLoad wins
    function _entering(autoLoad, bigButton) {
        return autoLoad ? 0 : (bigButton ? 1 : 2)
    }

    function load() {
        settingsLoaded = false
        ps_entering.loadAndSetDefault(_entering(LMCSettings.filetypesPhotoSphereAutoLoad, LMCSettings.filetypesPhotoSphereBigButton))
        V.load(LMCSettings, pairs)
        ps_pan.loadAndSetDefault(!animationsOff && LMCSettings.filetypesPhotoSpherePanOnLoad)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        if (ps_entering.hasChanged()) {
            LMCSettings.filetypesPhotoSphereAutoLoad = ps_entering.currentIndex === 0
            LMCSettings.filetypesPhotoSphereBigButton = ps_entering.currentIndex === 1
        }
        ps_entering.saveDefault()
        V.apply(LMCSettings, pairs)
        // the box shows nothing stored while animations are off
        if (!animationsOff && ps_pan.hasChanged())
            LMCSettings.filetypesPhotoSpherePanOnLoad = ps_pan.checked
        ps_pan.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged([ps_entering, ps_controls, ps_arrows, ps_escape, ps_pan])
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Photo spheres")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can check whether the current image is a photo sphere by analyzing its metadata. If a equirectangular projection is detected, the photo sphere will be loaded instead of a flat image. In addition, the arrow keys can optionally be forced to be used for moving around the sphere regardless of which shortcut actions they are set to. Both partial photo spheres and 360 degree views are supported.")
        },
        LMSettingsFiletypesFeatureNotice {
            objectName: "notice"
            width: set_sphe.contentWidth
            visible: !LMCScriptsConfig.isPhotoSphereSupportEnabled()
        },
        Row {
            spacing: 10
            LMText {
                height: ps_entering.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "Enter photo spheres:")
            }
            LMComboBox {
                id: ps_entering
                objectName: "ps_entering"
                extrawide: true
                model: [qsTranslate("settingsmanager", "automatically"), qsTranslate("settingsmanager", "through central big button"),
                        qsTranslate("settingsmanager", "never")]
                onCurrentIndexChanged: set_sphe.checkForChanges()
            }
        },
        LMCheckBox {
            id: ps_controls
            objectName: "ps_controls"
            text: qsTranslate("settingsmanager", "show floating controls for photo spheres")
            onCheckedChanged: set_sphe.checkForChanges()
        },
        LMCheckBox {
            id: ps_arrows
            objectName: "ps_arrows"
            text: qsTranslate("settingsmanager", "use arrow keys for moving around photo spheres")
            onCheckedChanged: set_sphe.checkForChanges()
        },
        LMCheckBox {
            id: ps_escape
            objectName: "ps_escape"
            text: qsTranslate("settingsmanager", "Escape key leaves manually entered photo sphere")
            onCheckedChanged: set_sphe.checkForChanges()
        },
        LMCheckBox {
            id: ps_pan
            objectName: "ps_pan"
            enabled: !set_sphe.animationsOff
            text: qsTranslate("settingsmanager", "perform short panning animation after loading photo spheres")
            onCheckedChanged: set_sphe.checkForChanges()
        },
        LMText {
            objectName: "animationsoff"
            visible: set_sphe.animationsOff
            font.weight: LMCLook.fontWeightBold
            text: qsTranslate("settingsmanager", "All animations are currently disabled globally.")
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                ps_entering.currentIndex = set_sphe._entering(LMCSettings.getDefaultForFiletypesPhotoSphereAutoLoad(),
                                                              LMCSettings.getDefaultForFiletypesPhotoSphereBigButton())
                V.reset(LMCSettings, set_sphe.pairs)
                if (!set_sphe.animationsOff)
                    ps_pan.checked = LMCSettings.getDefaultForFiletypesPhotoSpherePanOnLoad()
                set_sphe.checkForChanges()
            }
        }
    ]
}
