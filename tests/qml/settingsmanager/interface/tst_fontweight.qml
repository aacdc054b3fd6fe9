import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 600

    Component { id: pageComp; LMSettingsInterfaceFontWeight {} }

    TestCase {
        name: "FontWeightPage"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.interfaceFontNormalWeight = 400
            LMCSettings.interfaceFontBoldWeight = 700
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }

        // the normal label names the hundred at or below, the bold one the nearest
        function test_labels_data() {
            return [
                { tag: "100", v: 100, normal: "thin", bold: "thin" },
                { tag: "150", v: 150, normal: "thin", bold: "very light" },
                { tag: "450", v: 450, normal: "normal", bold: "medium" },
                { tag: "850", v: 850, normal: "extra bold", bold: "black" },
                { tag: "900", v: 900, normal: "black", bold: "black" },
            ]
        }
        function test_labels(data) {
            const p = createTemporaryObject(pageComp, root)
            c(p, "fw_normalslider").value = data.v
            c(p, "fw_boldslider").value = data.v
            compare(c(p, "normallabel").text, "current weight: " + data.v + " (" + data.normal + ")")
            compare(c(p, "boldlabel").text, "current weight: " + data.v + " (" + data.bold + ")")
        }

        function test_storedOutsideRange() {
            LMCSettings.interfaceFontBoldWeight = 1000
            const p = createTemporaryObject(pageComp, root)
            compare(c(p, "fw_boldslider").value, 900)
            compare(c(p, "boldlabel").text, "current weight: 900 (black)")
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.interfaceFontBoldWeight, 900)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_editResetAndApply() {
            LMCSettings.interfaceFontNormalWeight = 300
            const p = createTemporaryObject(pageComp, root)
            const slider = c(p, "fw_normalslider")
            verify(!LMCConstants.settingsManagerSettingChanged)
            slider.value = 500
            verify(LMCConstants.settingsManagerSettingChanged)
            slider.value = 300
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, "reset").resetToDefaults()
            compare(c(p, "normallabel").text, "current weight: 400 (normal)")
            compare(c(p, "boldlabel").text, "current weight: 700 (bold)")
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.interfaceFontNormalWeight, 300)
            c(p, "fw_boldslider").value = 900
            apply()
            compare([LMCSettings.interfaceFontNormalWeight, LMCSettings.interfaceFontBoldWeight], [400, 900])
        }

        // keys move in whole steps of ten, to both ends
        function test_stepsAndAutoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const p = createTemporaryObject(pageComp, root)
            const slider = c(p, "fw_normalslider")
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(slider.value, 410)
            compare(LMCSettings.interfaceFontNormalWeight, 410)
            for (let i = 0; i < 60; ++i)
                keyClick(Qt.Key_Right)
            compare(slider.value, 900)
            for (let i = 0; i < 100; ++i)
                keyClick(Qt.Key_Left)
            compare(slider.value, 100)
            compare(LMCSettings.interfaceFontNormalWeight, 100)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
