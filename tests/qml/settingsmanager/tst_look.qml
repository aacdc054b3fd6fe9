import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1400

    Component { id: lookComp; LMSettingsImageViewLook {} }

    TestCase {
        name: "LookPage"
        when: windowShown

        readonly property var names: ["imageviewMargin", "imageviewAlwaysActualSize", "imageviewFitInWindow", "imageviewRespectDevicePixelRatio",
                                      "imageviewRescalingWhichImages", "imageviewInterpolationFullImage", "imageviewRescalingSmooth"]

        function restoreDefaults() {
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            restoreDefaults()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }

        function test_defaults() {
            const p = createTemporaryObject(lookComp, root)
            compare(c(p, "marginslider").value, 5)
            verify(c(p, "large_fit").checked && !c(p, "large_full").checked)
            verify(!c(p, "small_fit").checked && c(p, "small_asis").checked)
            verify(c(p, "scale_check").checked)
            verify(c(p, "interp_all").checked && !c(p, "interp_exceptsmall").checked && c(p, "interp_noupscale").checked && !c(p, "interp_none").checked)
            verify(c(p, "interp_smooth").checked && !c(p, "interp_mipmap").checked)
            compare(c(p, "rescalemode").currentIndex, 1)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // stored value -> controls, and the same controls -> the value written
        function test_rescaleValue_data() {
            return [
                { tag: "0", v: 0, s: [true, false, false, false] },
                { tag: "1", v: 1, s: [true, true, false, false] },
                { tag: "2", v: 2, s: [true, false, true, false] },
                { tag: "3", v: 3, s: [true, true, true, false] },
                { tag: "4", v: 4, s: [false, false, false, true] },
            ]
        }
        function test_rescaleValue(data) {
            LMCSettings.imageviewRescalingWhichImages = data.v
            const p = createTemporaryObject(lookComp, root)
            compare(["interp_all", "interp_exceptsmall", "interp_noupscale", "interp_none"].map(n => c(p, n).checked), data.s)
            LMCSettings.imageviewRescalingWhichImages = data.v === 0 ? 4 : 0
            apply()
            compare(LMCSettings.imageviewRescalingWhichImages, data.v)
        }

        function test_interpolationValue_data() {
            return [
                { tag: "0", v: 0, s: [false, false] },
                { tag: "1", v: 1, s: [true, false] },
                { tag: "2", v: 2, s: [false, true] },
                { tag: "3", v: 3, s: [true, true] },
            ]
        }
        function test_interpolationValue(data) {
            LMCSettings.imageviewInterpolationFullImage = data.v
            const p = createTemporaryObject(lookComp, root)
            compare([c(p, "interp_smooth").checked, c(p, "interp_mipmap").checked], data.s)
            LMCSettings.imageviewInterpolationFullImage = data.v === 0 ? 3 : 0
            apply()
            compare(LMCSettings.imageviewInterpolationFullImage, data.v)
        }

        // "none" wins over the check boxes it disables, which keep their states
        function test_noneIgnoresTheBoxes() {
            LMCSettings.imageviewRescalingWhichImages = 3
            const p = createTemporaryObject(lookComp, root)
            c(p, "interp_none").checked = true
            verify(!c(p, "interp_exceptsmall").enabled)
            verify(c(p, "interp_exceptsmall").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.imageviewRescalingWhichImages, 4)
            c(p, "interp_all").checked = true
            apply()
            compare(LMCSettings.imageviewRescalingWhichImages, 3)
        }

        // a stored value outside a control's range shows at the nearer end, unflagged
        function test_outOfRange_data() {
            return [
                { tag: "margin above", name: "imageviewMargin", stored: 120, written: 100 },
                { tag: "margin below", name: "imageviewMargin", stored: -3, written: 0 },
                { tag: "rescale above", name: "imageviewRescalingWhichImages", stored: 9, written: 4 },
                { tag: "interpolation below", name: "imageviewInterpolationFullImage", stored: -1, written: 0 },
            ]
        }
        function test_outOfRange(data) {
            LMCSettings[data.name] = data.stored
            createTemporaryObject(lookComp, root)
            verify(!LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings[data.name], data.written)
        }

        function test_exclusivePairsFlagAndClear() {
            const p = createTemporaryObject(lookComp, root)
            c(p, "large_full").checked = true
            verify(!c(p, "large_fit").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "large_fit").checked = true
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, "small_asis").checked = false
            c(p, "small_fit").checked = true
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            verify(LMCSettings.imageviewFitInWindow)
        }
    }
}
