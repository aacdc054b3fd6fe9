import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1000

    Component { id: pageComp; LMSettingsInterfaceAccentColor {} }

    TestCase {
        name: "AccentColorPage"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCConstants.modalSettingsManagerOpen = false
            LMCSettings.interfaceAccentColor = LMCSettings.getDefaultForInterfaceAccentColor()
            LMCSettings.interfaceBackgroundCustomOverlay = false
            LMCSettings.interfaceBackgroundCustomOverlayColor = ""
            LMCLook.testColor("")
            // the look follows the stored colour once the settings are committed
            tryCompare(LMCLook, "iconShade", "light", 5000)
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function swatch(page, hex) { return c(page, "swatch_" + hex) }

        function test_load_data() {
            return [
                { tag: "preset", stored: "#a4a4ff", predefined: true, selected: "#a4a4ff", flagged: false },
                { tag: "upper-case spelling", stored: "#A4A4FF", predefined: false, selected: "#a4a4ff", flagged: true },
                { tag: "outside the table", stored: "#123456", predefined: false, selected: "#123456", flagged: false },
            ]
        }
        function test_load(data) {
            LMCSettings.interfaceAccentColor = data.stored
            const p = createTemporaryObject(pageComp, root)
            compare(c(p, "predefined").checked, data.predefined)
            compare(c(p, "custom").checked, !data.predefined)
            compare(p.selectedColor, data.selected)
            // the mark follows the exact value, also in custom mode
            compare(swatch(p, "#a4a4ff").selected, data.selected === "#a4a4ff")
            compare(LMCConstants.settingsManagerSettingChanged, data.flagged)
            apply()
            compare(LMCSettings.interfaceAccentColor, data.selected)
        }

        // hover previews, leaving falls back after 200 ms unless the next swatch is entered
        function test_previewTimer() {
            const p = createTemporaryObject(pageComp, root)
            const timer = c(p, "resetTestColor")
            compare(LMCLook.iconShade, "light")
            mouseMove(swatch(p, "#a4a4ff"))
            compare(p.testcolor, "#a4a4ff")
            compare(LMCLook.iconShade, "dark", "the whole look previews the light colour")
            mouseMove(root, 5, root.height - 5)
            verify(timer.running)
            mouseMove(swatch(p, "#ff8080"))
            verify(!timer.running, "entering the next swatch stops the fallback")
            compare(p.testcolor, "#ff8080")
            mouseMove(root, 5, root.height - 5)
            tryCompare(p, "testcolor", "", 1000)
            compare(LMCLook.iconShade, "light")
            // a staged colour stays on show when the timer fires
            mouseClick(swatch(p, "#a4c4a4"))
            verify(LMCConstants.settingsManagerSettingChanged)
            mouseMove(swatch(p, "#ff8080"))
            mouseMove(root, 5, root.height - 5)
            tryCompare(p, "testcolor", "#a4c4a4", 1000)
            compare(LMCLook.iconShade, "dark")
        }

        function test_previewEndsWithTheManager_data() {
            return [ { tag: "manager hidden", reload: false }, { tag: "loadcurrent", reload: true } ]
        }
        function test_previewEndsWithTheManager(data) {
            LMCConstants.modalSettingsManagerOpen = true
            const p = createTemporaryObject(pageComp, root)
            mouseClick(swatch(p, "#dddddd"))
            compare(LMCLook.iconShade, "dark")
            if (data.reload)
                LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            else
                LMCConstants.modalSettingsManagerOpen = false
            compare(LMCLook.iconShade, "light")
            compare(LMCSettings.interfaceAccentColor, "#222222")
        }

        function test_swatchesOnlyInPresetMode() {
            const p = createTemporaryObject(pageComp, root)
            c(p, "custom").checked = true
            compare(p.selectedColor, "#222222")
            mouseClick(swatch(p, "#ff8080"))
            compare(p.selectedColor, "#222222")
            compare(swatch(p, "#ff8080").opacity, 0.5)
            // the dialog's answer for the custom swatch
            p.section = "accent"
            p.colorAccepted(Qt.rgba(1, 0.5, 0, 1))
            compare(p.selectedColor, "#ff8000")
            compare(p.testcolor, "#ff8000")
            apply()
            compare(LMCSettings.interfaceAccentColor, "#ff8000")
        }

        function test_overlayColour() {
            const p = createTemporaryObject(pageComp, root)
            c(p, "custombg").checked = true
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            verify(LMCSettings.interfaceBackgroundCustomOverlay)
            verify(/^#[0-9a-f]{6}$/.test(LMCSettings.interfaceBackgroundCustomOverlayColor), LMCSettings.interfaceBackgroundCustomOverlayColor)
            p.section = "bgcustom"
            p.colorAccepted(Qt.rgba(0, 0, 1, 1))
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "reset_background").resetToDefaults()
            verify(c(p, "accentbg").checked)
            apply()
            verify(!LMCSettings.interfaceBackgroundCustomOverlay)
            verify(LMCSettings.interfaceBackgroundCustomOverlayColor !== "#0000ff", "the accent in use keeps the stored colour")
        }

        function test_accentReset() {
            LMCSettings.interfaceAccentColor = "#123456"
            const p = createTemporaryObject(pageComp, root)
            c(p, "reset_accent").resetToDefaults()
            verify(c(p, "predefined").checked)
            verify(swatch(p, "#222222").selected)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.interfaceAccentColor, "#123456")
        }

        function test_autoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const p = createTemporaryObject(pageComp, root)
            mouseClick(swatch(p, "#a4a4ff"))
            compare(LMCSettings.interfaceAccentColor, "#a4a4ff")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
