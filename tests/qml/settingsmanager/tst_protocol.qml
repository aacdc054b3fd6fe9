import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    Component { id: pageComp; StubPage {} }
    Component { id: bareComp; LMSetting { content: [ Rectangle { width: 50; height: 30 } ] } }
    SignalSpy { id: marginSpy; target: LMCSettings; signalName: "imageviewMarginChanged" }

    TestCase {
        name: "PageProtocol"
        when: windowShown

        function init() {
            LMCSettings.imageviewMargin = 5
            LMCSettings.imageviewFitInWindow = false
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            marginSpy.clear()
        }
        function cleanup() { init() }

        function test_loadingIsNoEdit_data() {
            return [ { tag: "staging", autosave: false }, { tag: "auto-save", autosave: true } ]
        }
        function test_loadingIsNoEdit(data) {
            LMCSettings.generalAutoSaveSettings = data.autosave
            LMCSettings.imageviewMargin = 40
            LMCConstants.settingsManagerSettingChanged = true
            marginSpy.clear()
            const page = createTemporaryObject(pageComp, root)
            compare(page.margin.value, 40)
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(page.applied, 0)
            LMCSettings.imageviewMargin = 60
            marginSpy.clear()
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(page.margin.value, 60)
            compare(page.applied, 0)
            compare(marginSpy.count, 0)
        }

        function test_editAndTakeBack() {
            const page = createTemporaryObject(pageComp, root)
            page.margin.setValue(30)
            verify(LMCConstants.settingsManagerSettingChanged)
            page.fit.checked = true
            page.margin.setValue(5)
            verify(LMCConstants.settingsManagerSettingChanged, "the box still differs")
            page.fit.checked = false
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(page.applied, 0)
            compare(marginSpy.count, 0)
        }

        // apply writes every setting, also those left alone since someone else changed them
        function test_applyWritesEverything() {
            const page = createTemporaryObject(pageComp, root)
            page.fit.checked = true
            LMCSettings.imageviewMargin = 77
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare(LMCSettings.imageviewMargin, 5)
            verify(LMCSettings.imageviewFitInWindow)
            verify(!LMCConstants.settingsManagerSettingChanged)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_revertRestores() {
            const page = createTemporaryObject(pageComp, root)
            page.margin.setValue(50)
            page.fit.checked = true
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(page.margin.value, 5)
            verify(!page.fit.checked)
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.imageviewMargin, 5)
        }

        function test_resetStages_data() {
            return [
                { tag: "stored values are the defaults", margin: 5, flagged: false },
                { tag: "stored value differs", margin: 70, flagged: true },
            ]
        }
        function test_resetStages(data) {
            LMCSettings.imageviewMargin = data.margin
            const page = createTemporaryObject(pageComp, root)
            page.reset.resetToDefaults()
            compare(page.margin.value, LMCSettings.getDefaultForImageviewMargin())
            compare(LMCConstants.settingsManagerSettingChanged, data.flagged)
            compare(LMCSettings.imageviewMargin, data.margin, "nothing written before apply")
        }

        function test_autoSaveAppliesEachEdit() {
            LMCSettings.generalAutoSaveSettings = true
            const page = createTemporaryObject(pageComp, root)
            page.margin.setValue(20)
            compare(page.applied, 1)
            compare(LMCSettings.imageviewMargin, 20)
            page.fit.checked = true
            compare(page.applied, 2)
            verify(LMCSettings.imageviewFitInWindow)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_frameLayout_data() {
            return [
                { tag: "indented, blank space", noIndent: false, blank: true, indent: 20, height: 30 + 50 },
                { tag: "no indentation", noIndent: true, blank: true, indent: 0, height: 30 + 50 },
                { tag: "no blank space", noIndent: false, blank: false, indent: 20, height: 30 },
            ]
        }
        function test_frameLayout(data) {
            const page = createTemporaryObject(bareComp, root, { disabledAutoIndentation: data.noIndent, addBlankSpaceBottom: data.blank })
            compare(page.indentWidth, data.indent)
            compare(page.contentWidth, root.width - data.indent)
            compare(page.height, data.height)
        }

        function test_variantFixedAtCreation() {
            const before = LMCSettings.generalInterfaceVariant
            try {
                LMCSettings.generalInterfaceVariant = "modern"
                const page = createTemporaryObject(bareComp, root)
                verify(page.modernInterface)
                LMCSettings.generalInterfaceVariant = "integrated"
                verify(page.modernInterface)
            } finally {
                LMCSettings.generalInterfaceVariant = before
            }
        }
    }
}
