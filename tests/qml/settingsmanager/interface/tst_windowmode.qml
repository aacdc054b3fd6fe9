import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 800

    Component { id: pageComp; LMSettingsInterfaceWindowMode {} }

    TestCase {
        name: "WindowModePage"
        when: windowShown

        readonly property var names: ["interfaceWindowMode", "interfaceKeepWindowOnTop", "interfaceSaveWindowGeometry", "interfaceWindowDecoration"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }

        function test_fullscreenDisablesTheBoxes() {
            LMCSettings.interfaceWindowMode = false
            LMCSettings.interfaceSaveWindowGeometry = true
            const p = createTemporaryObject(pageComp, root)
            verify(c(p, "fullscreenmode").checked && !c(p, "windowmode").checked)
            verify(!c(p, "wmcol").enabled)
            tryCompare(c(p, "wmcol"), "opacity", 0.8)
            c(p, "windowmode").checked = true
            verify(c(p, "wmcol").enabled)
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "fullscreenmode").checked = true
            verify(!LMCConstants.settingsManagerSettingChanged, "back and forth is no edit")
            verify(c(p, "rememberGeometry").checked, "a disabled box keeps its state")
        }

        // the window buttons switch fullscreen and keep-on-top behind the page's back
        function test_applyWritesOnlyEdits() {
            const p = createTemporaryObject(pageComp, root)
            LMCSettings.interfaceWindowMode = false
            LMCSettings.interfaceKeepWindowOnTop = true
            c(p, "wmdecoration").checked = false
            apply()
            verify(!LMCSettings.interfaceWindowDecoration)
            verify(!LMCSettings.interfaceWindowMode)
            verify(LMCSettings.interfaceKeepWindowOnTop)
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, "wmdecoration").checked = true
            c(p, "fullscreenmode").checked = true
            apply()
            verify(LMCSettings.interfaceWindowDecoration && !LMCSettings.interfaceWindowMode)
        }

        function test_reset_data() {
            return [
                { tag: "stored are the defaults", mode: true, top: false, flagged: false },
                { tag: "stored differ", mode: false, top: true, flagged: true },
            ]
        }
        function test_reset(data) {
            LMCSettings.interfaceWindowMode = data.mode
            LMCSettings.interfaceKeepWindowOnTop = data.top
            const p = createTemporaryObject(pageComp, root)
            c(p, "wmdecoration").checked = false
            c(p, "reset").resetToDefaults()
            verify(c(p, "windowmode").checked && !c(p, "fullscreenmode").checked)
            verify(!c(p, "keeptop").checked && c(p, "wmdecoration").checked)
            compare(LMCConstants.settingsManagerSettingChanged, data.flagged)
            compare(LMCSettings.interfaceWindowMode, data.mode)
        }

        function test_revertAndAutoSave() {
            const p = createTemporaryObject(pageComp, root)
            c(p, "keeptop").checked = true
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            verify(!c(p, "keeptop").checked && !LMCConstants.settingsManagerSettingChanged)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "rememberGeometry").checked = true
            verify(LMCSettings.interfaceSaveWindowGeometry)
            c(p, "fullscreenmode").checked = true
            verify(!LMCSettings.interfaceWindowMode)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
