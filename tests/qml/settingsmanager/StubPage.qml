import QtQuick
import Lumento

// A page of two settings on the real settings object, for the tests of the page
// protocol and of what the manager and tabs do with pending edits.
LMSetting {
    id: stub

    property int applied: 0
    property int loads: 0
    property alias margin: marginslider
    property alias fit: fitcheck
    property alias reset: resetbutton

    function load() {
        loads++
        settingsLoaded = false
        marginslider.loadAndSetDefault(LMCSettings.imageviewMargin)
        fitcheck.loadAndSetDefault(LMCSettings.imageviewFitInWindow)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = marginslider.hasChanged() || fitcheck.hasChanged()
    }

    function applyChanges() {
        applied++
        LMCSettings.imageviewMargin = marginslider.value
        marginslider.saveDefault()
        LMCSettings.imageviewFitInWindow = fitcheck.checked
        fitcheck.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    content: [
        LMSettingSubtitle {
            title: "Stub"
            helptext: "A page for tests."
            showLineAbove: false
        },
        LMAdvancedSlider {
            id: marginslider
            minval: 0
            maxval: 100
            onValueChanged: stub.checkForChanges()
        },
        LMCheckBox {
            id: fitcheck
            text: "fit"
            onCheckedChanged: stub.checkForChanges()
        },
        LMSettingsResetButton {
            id: resetbutton
            onResetToDefaults: {
                marginslider.setValue(LMCSettings.getDefaultForImageviewMargin())
                fitcheck.checked = LMCSettings.getDefaultForImageviewFitInWindow()
                stub.checkForChanges()
            }
        }
    ]
}
