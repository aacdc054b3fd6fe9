import QtQuick
import Lumento

// "Font weight": the weights of normal and of bold text, which the look takes over
// once the settings are committed.
LMSetting {
    id: set_fowe

    readonly property var values: [qsTranslate("settingsmanager", "thin"), qsTranslate("settingsmanager", "very light"),
        qsTranslate("settingsmanager", "light"), qsTranslate("settingsmanager", "normal"), qsTranslate("settingsmanager", "medium"),
        qsTranslate("settingsmanager", "medium bold"), qsTranslate("settingsmanager", "bold"), qsTranslate("settingsmanager", "extra bold"),
        qsTranslate("settingsmanager", "black")]

    // The values loaded or applied: a stored weight outside the sliders' range shows at
    // their end but still counts as differing from what is shown.
    property real normalRecorded: 400
    property real boldRecorded: 700

    function normalName(v) {
        return values[Math.max(0, Math.min(8, Math.floor(v / 100) - 1))]
    }
    function boldName(v) {
        return values[Math.max(0, Math.min(8, Math.floor(v / 100 + 0.5) - 1))]
    }

    function _differs() {
        return fw_normalslider.value !== normalRecorded || fw_boldslider.value !== boldRecorded
    }

    function load() {
        settingsLoaded = false
        fw_normalslider.loadAndSetDefault(LMCSettings.interfaceFontNormalWeight)
        fw_boldslider.loadAndSetDefault(LMCSettings.interfaceFontBoldWeight)
        normalRecorded = LMCSettings.interfaceFontNormalWeight
        boldRecorded = LMCSettings.interfaceFontBoldWeight
        settingsLoaded = true
        LMCConstants.settingsManagerSettingChanged = !LMCSettings.generalAutoSaveSettings && _differs()
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = _differs()
    }

    function applyChanges() {
        LMCSettings.interfaceFontNormalWeight = fw_normalslider.value
        LMCSettings.interfaceFontBoldWeight = fw_boldslider.value
        fw_normalslider.saveDefault()
        normalRecorded = fw_normalslider.value
        fw_boldslider.saveDefault()
        boldRecorded = fw_boldslider.value
        LMCConstants.settingsManagerSettingChanged = false
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Font weight")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "All text in Lumento is shown with one of two weights, either as regular text or in bold face. Here the actual weight used can be adjusted for the two types. The default weight for normal text is 400 and for bold text is 700.")
        },

        Flow {
            width: set_fowe.contentWidth
            spacing: 5
            LMText {
                height: fw_normalslider.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "normal font weight:")
            }
            LMSlider {
                id: fw_normalslider
                objectName: "fw_normalslider"
                from: 100
                to: 900
                stepSize: 10
                onValueChanged: set_fowe.checkForChanges()
            }
        },

        LMText {
            objectName: "normallabel"
            text: qsTranslate("settingsmanager", "current weight:") + " " + fw_normalslider.value + " (" + set_fowe.normalName(fw_normalslider.value) + ")"
        },

        Item {
            width: 1
            height: 10
        },

        Flow {
            width: set_fowe.contentWidth
            spacing: 5
            LMText {
                height: fw_boldslider.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "bold font weight:")
            }
            LMSlider {
                id: fw_boldslider
                objectName: "fw_boldslider"
                from: 100
                to: 900
                stepSize: 10
                onValueChanged: set_fowe.checkForChanges()
            }
        },

        LMText {
            objectName: "boldlabel"
            text: qsTranslate("settingsmanager", "current weight:") + " " + fw_boldslider.value + " (" + set_fowe.boldName(fw_boldslider.value) + ")"
        },

        LMSettingsResetButton {
            objectName: "reset"
            onResetToDefaults: {
                fw_normalslider.value = LMCSettings.getDefaultForInterfaceFontNormalWeight()
                fw_boldslider.value = LMCSettings.getDefaultForInterfaceFontBoldWeight()
                set_fowe.checkForChanges()
            }
        }
    ]
}
