import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1600

    Component { id: pageComp; LMSettingsInterfaceOverallInterface {} }
    SignalSpy { id: notifySpy; target: LMCNotify; signalName: "showNotificationMessage" }

    TestCase {
        name: "OverallInterfacePage"
        when: windowShown

        readonly property var names: ["interfaceLanguage", "filedialogUseNativeFileDialog", "metadataSideBar", "metadataSideBarLocation", "generalDisableAllAnimations"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.generalCompactSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
            LMCScriptsConfig.setInterfaceForNextStartup("")
            LMCScriptsLocalization.updateTranslation("en")
            notifySpy.clear()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }

        function test_languageList() {
            const p = createTemporaryObject(pageComp, root)
            compare(c(p, "langcombo").model, ["Deutsch", "English", "Español", "Français", "lietuvių kalba", "Nederlands", "Русский", "Українська", "简体中文"])
            compare(c(p, "langcombo").currentIndex, 1)
        }

        // the stored code selects an entry unflagged; any apply writes that entry's code
        function test_storedLanguage_data() {
            return [
                { tag: "de finds de_DE", stored: "de", shown: "Deutsch", written: "de_DE" },
                { tag: "de_DE", stored: "de_DE", shown: "Deutsch", written: "de_DE" },
                { tag: "uk finds uk_UA", stored: "uk", shown: "Українська", written: "uk_UA" },
                { tag: "fr finds fr_FR", stored: "fr", shown: "Français", written: "fr_FR" },
                { tag: "pt_BR has no catalogue", stored: "pt_BR", shown: "English", written: "en" },
                { tag: "pt_XX", stored: "pt_XX", shown: "English", written: "en" },
                { tag: "unknown code", stored: "qq", shown: "English", written: "en" },
            ]
        }
        function test_storedLanguage(data) {
            LMCSettings.interfaceLanguage = data.stored
            const p = createTemporaryObject(pageComp, root)
            const combo = c(p, "langcombo")
            compare(combo.model[combo.currentIndex], data.shown)
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, "animcheck").checked = true
            apply()
            compare(LMCSettings.interfaceLanguage, data.written)
        }

        function test_variantAtNextStart_data() {
            return [
                { tag: "nothing staged", staged: "", expected: "modern" },
                { tag: "integrated staged", staged: "integrated", expected: "integrated" },
                { tag: "modern staged", staged: "modern", expected: "modern" },
                { tag: "anything else", staged: "sideways", expected: "modern" },
            ]
        }
        function test_variantAtNextStart(data) {
            LMCScriptsConfig.setInterfaceForNextStartup(data.staged)
            const p = createTemporaryObject(pageComp, root)
            compare(p.getCurrentInterfaceVariant(), data.expected)
            compare(p.currentInterfaceVariant, data.expected)
            compare(c(p, "integ_tile").enabled, data.expected !== "integrated")
            compare(c(p, "modern_tile").enabled, data.expected !== "modern")
        }

        function test_tilesStageTheVariant() {
            const p = createTemporaryObject(pageComp, root)
            const integ = c(p, "integ_tile")
            const modern = c(p, "modern_tile")
            compare(integ.height, modern.height)
            mouseClick(integ)
            verify(LMCConstants.settingsManagerSettingChanged)
            verify(!integ.enabled && modern.enabled)
            mouseClick(modern)
            verify(!LMCConstants.settingsManagerSettingChanged, "back to the running variant")
            mouseClick(integ)
            apply()
            compare(LMCScriptsConfig.getInterfaceForNextStartup(), "integrated")
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.generalInterfaceVariant, "modern")
            // the running variant chosen again is staged, not unstaged
            mouseClick(modern)
            apply()
            compare(LMCScriptsConfig.getInterfaceForNextStartup(), "modern")
        }

        // a variant the cache file did not take is said and stays pending
        function test_variantNotStaged() {
            const p = createTemporaryObject(pageComp, root)
            const real = p.stageVariant
            p.stageVariant = v => false
            mouseClick(c(p, "integ_tile"))
            apply()
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(notifySpy.count, 1)
            compare(p.currentInterfaceVariant, "integrated")
            compare(LMCScriptsConfig.getInterfaceForNextStartup(), "")
            p.stageVariant = real
            apply()
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCScriptsConfig.getInterfaceForNextStartup(), "integrated")
            compare(notifySpy.count, 1)
        }

        function test_sidebarLocation_data() {
            return [
                { tag: "left", stored: "left", left: true, right: false, written: "left" },
                { tag: "right", stored: "right", left: false, right: true, written: "right" },
                { tag: "neither", stored: "top", left: false, right: false, written: "right" },
            ]
        }
        function test_sidebarLocation(data) {
            LMCSettings.metadataSideBarLocation = data.stored
            const p = createTemporaryObject(pageComp, root)
            compare([c(p, "sidebarleft").checked, c(p, "sidebarright").checked], [data.left, data.right])
            verify(!c(p, "sidebarcheck").visible, "the modern variant hides the side bar")
            apply()
            compare(LMCSettings.metadataSideBarLocation, data.written)
        }

        function test_sidebarResetWhileOff() {
            LMCSettings.metadataSideBar = false
            LMCSettings.metadataSideBarLocation = "left"
            const p = createTemporaryObject(pageComp, root)
            verify(!c(p, "sidebarleft").enabled && c(p, "sidebarleft").checked)
            c(p, "reset_sidebar").resetToDefaults()
            verify(c(p, "sidebarcheck").checked && c(p, "sidebarright").checked && !c(p, "sidebarleft").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.metadataSideBarLocation, "left", "nothing written before apply")
        }

        function test_resetsStage_data() {
            return [
                { tag: "language", reset: "reset_language", name: "interfaceLanguage", stored: "de_DE" },
                { tag: "file dialog", reset: "reset_filedialog", name: "filedialogUseNativeFileDialog", stored: true },
                { tag: "animations", reset: "reset_animations", name: "generalDisableAllAnimations", stored: true },
            ]
        }
        function test_resetsStage(data) {
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(pageComp, root)
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, data.reset).resetToDefaults()
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings[data.name], data.stored)
            apply()
            compare(LMCSettings[data.name], LMCSettings["getDefaultFor" + data.name.charAt(0).toUpperCase() + data.name.slice(1)]())
        }

        function test_revertAndAutoSave() {
            const p = createTemporaryObject(pageComp, root)
            c(p, "fd_native").checked = true
            verify(!c(p, "fd_custom").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            verify(c(p, "fd_custom").checked && !LMCConstants.settingsManagerSettingChanged)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "animcheck").checked = true
            verify(LMCSettings.generalDisableAllAnimations)
            mouseClick(c(p, "integ_tile"))
            compare(LMCScriptsConfig.getInterfaceForNextStartup(), "integrated")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_thanksInCompactModeOnly() {
            const p = createTemporaryObject(pageComp, root)
            verify(!c(p, "thanks").visible)
            LMCSettings.generalCompactSettings = true
            verify(c(p, "thanks").visible)
        }
    }
}
