import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 900

    Component { id: pageComp; LMSettingsInterfacePopout {} }

    TestCase {
        name: "PopoutPage"
        when: windowShown

        readonly property var settings: ["interfacePopoutFileDialog", "interfacePopoutMapExplorer", "interfacePopoutSettingsManager",
            "interfacePopoutMainMenu", "interfacePopoutMetadata", "interfacePopoutSlideshowSetup", "interfacePopoutSlideshowControls",
            "interfacePopoutFileRename", "interfacePopoutFileDelete", "interfacePopoutAbout", "interfacePopoutFilter",
            "interfacePopoutAdvancedSort", "interfacePopoutChromecast", "interfaceMinimapPopout", "interfacePopoutFind"]
        readonly property var onByDefault: ["interfacePopoutMapExplorer", "interfacePopoutSlideshowSetup", "interfacePopoutAdvancedSort", "interfacePopoutChromecast"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const s of settings)
                LMCSettings[s] = onByDefault.includes(s)
            LMCSettings.interfacePopoutFileDialogNonModal = false
            LMCSettings.interfacePopoutMapExplorerNonModal = false
            LMCSettings.interfacePopoutSettingsManagerNonModal = false
            LMCSettings.interfacePopoutWhenWindowIsSmall = true
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function entry(p, setting) { return c(p, "pop_" + setting) }
        function shownLabels(p) { return p.pops.filter(x => entry(p, x[0]).visible).map(x => x[1]) }
        function loaded() {
            const p = createTemporaryObject(pageComp, root)
            tryVerify(() => p._defaultCurrentCheckBoxStates !== "", 10000, "the snapshot 100 ms after the load")
            return p
        }

        function test_filter_data() {
            return [
                { tag: "none", text: "", shown: 15 },
                { tag: "slide, any case", text: "SLIDE", shown: ["Slideshow setup", "Slideshow controls"] },
                { tag: "a setting's name is no label", text: "popout", shown: [] },
                { tag: "inside a word", text: "ile d", shown: ["File dialog"] },
            ]
        }
        function test_filter(data) {
            const p = loaded()
            c(p, "filter").text = data.text
            if (typeof data.shown === "number")
                tryVerify(() => shownLabels(p).length === data.shown, 10000)
            else
                tryVerify(() => JSON.stringify(shownLabels(p)) === JSON.stringify(data.shown), 10000, JSON.stringify(shownLabels(p)))
            // hidden entries have no height and leave assistive technology
            const hidden = p.pops.find(x => !p.matches(x[1]))
            if (hidden !== undefined)
                compare(entry(p, hidden[0]).height, 0)
        }

        // the buttons act on every entry, the ones the filter hides too
        function test_buttons() {
            const p = loaded()
            c(p, "filter").text = "SLIDE"
            c(p, "selectnone").clicked()
            compare(p.currentCheckBoxStates.join(""), "000000000000000")
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "invert").clicked()
            compare(p.currentCheckBoxStates.join(""), "111111111111111")
            apply()
            verify(p.pops.every(x => LMCSettings[x[0]] === true))
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, "selectall").clicked()
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_snapshotAndToggle() {
            const p = loaded()
            compare(p._defaultCurrentCheckBoxStates, "010001000001100")
            const e = entry(p, "interfacePopoutFileDialog")
            mouseClick(e, e.width - 5, e.height / 2)
            compare(p.currentCheckBoxStates[0], "1", "a click on the empty right part toggles")
            verify(LMCConstants.settingsManagerSettingChanged)
            mouseClick(e, 15, e.height / 2)
            verify(!LMCConstants.settingsManagerSettingChanged, "back to the snapshot")
            compare(findChild(e, "check").Accessible.name, "File dialog")
        }

        function test_settingsManagerApplied() {
            const p = loaded()
            const e = entry(p, "interfacePopoutSettingsManager")
            mouseClick(e)
            c(p, "keepopen_me_check").checked = true
            c(p, "checksmall").checked = false
            apply()
            verify(LMCSettings.interfacePopoutSettingsManager)
            verify(LMCSettings.interfacePopoutMapExplorerNonModal)
            verify(!LMCSettings.interfacePopoutWhenWindowIsSmall)
        }

        function test_resetsAndAutoSave() {
            LMCSettings.interfaceMinimapPopout = true
            LMCSettings.interfacePopoutFileDialogNonModal = true
            LMCSettings.interfacePopoutWhenWindowIsSmall = false
            const p = loaded()
            c(p, "reset1").resetToDefaults()
            c(p, "reset2").resetToDefaults()
            c(p, "reset3").resetToDefaults()
            compare(p.currentCheckBoxStates.join(""), "010001000001100")
            verify(!c(p, "keepopen_fd_check").checked)
            verify(c(p, "checksmall").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            verify(LMCSettings.interfaceMinimapPopout, "a reset only stages")
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            verify(!LMCConstants.settingsManagerSettingChanged)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "selectnone").clicked()
            verify(!LMCSettings.interfacePopoutMapExplorer)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
