import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1400

    Component { id: mouseComp; LMSettingsShortcutsExtraMouse {} }
    Component { id: keysComp; LMSettingsShortcutsExtraKeys {} }

    TestCase {
        name: "ExtraPages"
        when: windowShown

        readonly property var mouseNames: ["imageviewUseMouseLeftButtonForImageMove", "imageviewUseMouseWheelForImageMove",
                                           "interfaceDoubleClickThreshold", "interfaceFlickAdjustSpeed",
                                           "interfaceFlickAdjustSpeedSpeedup", "imageviewMouseWheelRepeatDelay",
                                           "imageviewHideCursorTimeout"]
        readonly property var keyNames: ["imageviewEscapeExitDocument", "imageviewEscapeExitArchive", "imageviewEscapeExitBarcodes",
                                         "imageviewEscapeExitFilter", "imageviewEscapeExitSphere"]

        function restoreDefaults() {
            for (const n of mouseNames.concat(keyNames))
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.generalCompactSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            restoreDefaults()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function reset(page, name) { c(page, name).resetToDefaults() }

        function test_mouseLoad() {
            const p = createTemporaryObject(mouseComp, root)
            verify(c(p, "moveleft").checked && !c(p, "movewheel").checked)
            compare(c(p, "threshold").value, 300)
            verify(c(p, "flickspeed").checked)
            compare(c(p, "speedup").value, 1)
            compare(c(p, "repeatdelay").value, 0)
            verify(c(p, "hidecursor").checked)
            compare(c(p, "hidecursor").text, "hide cursor after timeout: ")
            compare(c(p, "hidetimeout").value, 1)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // a stored value outside a slider's range shows at its nearer end, unflagged,
        // and the next apply writes what is shown
        function test_mouseOutOfRange_data() {
            return [
                { tag: "threshold above", name: "interfaceDoubleClickThreshold", stored: 2000, written: 1000 },
                { tag: "factor below", name: "interfaceFlickAdjustSpeedSpeedup", stored: 0, written: 1 },
                { tag: "delay above", name: "imageviewMouseWheelRepeatDelay", stored: 300, written: 250 },
                { tag: "timeout above", name: "imageviewHideCursorTimeout", stored: 30, written: 10 },
                { tag: "timeout 0 is the unticked box", name: "imageviewHideCursorTimeout", stored: 0, written: 0 },
            ]
        }
        function test_mouseOutOfRange(data) {
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(mouseComp, root)
            verify(!LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings[data.name], data.written)
        }

        function test_hideCursor() {
            LMCSettings.imageviewHideCursorTimeout = 0
            const p = createTemporaryObject(mouseComp, root)
            const box = c(p, "hidecursor"), slider = c(p, "hidetimeout")
            verify(!box.checked)
            compare(box.text, "hide cursor after timeout  ")
            verify(!slider.enabled)
            compare(slider.value, 1)
            box.checked = true
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.imageviewHideCursorTimeout, 1)

            slider.setValue(4)
            apply()
            compare(LMCSettings.imageviewHideCursorTimeout, 4)
            // unticked stores 0, the slider keeps its value for the next tick
            box.checked = false
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.imageviewHideCursorTimeout, 0)
            compare(slider.value, 4)
            box.checked = true
            apply()
            compare(LMCSettings.imageviewHideCursorTimeout, 4)
        }

        function test_mouseFlagAndZero() {
            const p = createTemporaryObject(mouseComp, root)
            c(p, "threshold").setValue(0)
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "threshold").setValue(300)
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, "threshold").setValue(0)
            apply()
            compare(LMCSettings.interfaceDoubleClickThreshold, 0)
            verify(!LMCConstants.settingsManagerSettingChanged)
            // the factor counts while its slider is disabled
            c(p, "flickspeed").checked = false
            verify(!c(p, "speedup").enabled)
            c(p, "speedup").setValue(5)
            apply()
            compare(LMCSettings.interfaceFlickAdjustSpeed, false)
            compare(LMCSettings.interfaceFlickAdjustSpeedSpeedup, 5)
        }

        function test_mouseResets() {
            LMCSettings.imageviewUseMouseWheelForImageMove = true
            LMCSettings.imageviewUseMouseLeftButtonForImageMove = false
            LMCSettings.interfaceDoubleClickThreshold = 500
            LMCSettings.interfaceFlickAdjustSpeed = false
            LMCSettings.interfaceFlickAdjustSpeedSpeedup = 7
            LMCSettings.imageviewMouseWheelRepeatDelay = 100
            LMCSettings.imageviewHideCursorTimeout = 0
            const p = createTemporaryObject(mouseComp, root)
            for (const r of ["resetmove", "resetdouble", "resetwheel", "resethide"]) {
                reset(p, r)
                verify(LMCConstants.settingsManagerSettingChanged, r)
            }
            // staged only
            compare(LMCSettings.interfaceFlickAdjustSpeedSpeedup, 7)
            compare(c(p, "speedup").value, 1)
            compare(c(p, "repeatdelay").value, 0)
            apply()
            restoreDefaults()
            for (const n of mouseNames)
                compare(LMCSettings[n], LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)](), n)
            // a reset over the defaults flags nothing
            reset(p, "resetwheel")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_mouseAutoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const p = createTemporaryObject(mouseComp, root)
            c(p, "hidecursor").checked = false
            compare(LMCSettings.imageviewHideCursorTimeout, 0)
            c(p, "movewheel").checked = true
            compare(LMCSettings.imageviewUseMouseWheelForImageMove, true)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_mouseCompactNote() {
            const p = createTemporaryObject(mouseComp, root)
            verify(c(p, "wheelnote").height > 20)
            LMCSettings.generalCompactSettings = true
            compare(c(p, "wheelnote").height, 0)
            verify(!c(p, "wheelnote").visible)
        }

        function test_keys() {
            const p = createTemporaryObject(keysComp, root)
            const boxes = ["escdocument", "escarchive", "escbarcodes", "escfilter", "escsphere"].map(n => c(p, n))
            verify(boxes.every(b => b.checked))
            verify(!LMCConstants.settingsManagerSettingChanged)
            // reset over the defaults changes nothing
            reset(p, "resetescape")
            verify(!LMCConstants.settingsManagerSettingChanged)

            boxes[3].checked = false
            verify(LMCConstants.settingsManagerSettingChanged)
            boxes[3].checked = true
            verify(!LMCConstants.settingsManagerSettingChanged)
            boxes[3].checked = false
            boxes[0].checked = false
            apply()
            compare(keyNames.map(n => LMCSettings[n]), [false, true, true, false, true])
            verify(!LMCConstants.settingsManagerSettingChanged)

            reset(p, "resetescape")
            verify(boxes.every(b => b.checked))
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.imageviewEscapeExitFilter, false, "staged only")
        }

        // a shared setting written elsewhere shows at the next load
        function test_keysLoadAndAutoSave() {
            LMCSettings.imageviewEscapeExitSphere = false
            const p = createTemporaryObject(keysComp, root)
            verify(!c(p, "escsphere").checked)
            LMCSettings.imageviewEscapeExitArchive = false
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            verify(!c(p, "escarchive").checked)

            LMCSettings.generalAutoSaveSettings = true
            c(p, "escbarcodes").checked = false
            compare(keyNames.map(n => LMCSettings[n]), [true, false, false, true, false])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
