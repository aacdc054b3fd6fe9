import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "RAW images": whether a large embedded preview stands in for the full decode.
LMSetting {
    id: set_raw

    readonly property var pairs: [[rawembed, "filetypesRAWUseEmbeddedIfAvailable"]]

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
        LMCConstants.settingsManagerSettingChanged = rawembed.hasChanged()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "RAW images")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Some RAW images have embedded thumbnail images. If available, Lumento will always use those for generating a thumbnail image. Some embedded thumbnails are even as large as the actual RAW image. In that case, Lumento can simply load those embedded images instead of the full RAW image. This can result in much faster load times.")
        },
        LMCheckBox {
            id: rawembed
            objectName: "rawembed"
            text: qsTranslate("settingsmanager", "use embedded image if available")
            onCheckedChanged: set_raw.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, set_raw.pairs)
                set_raw.checkForChanges()
            }
        }
    ]
}
