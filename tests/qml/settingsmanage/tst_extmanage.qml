import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1200
    height: 900

    Component { id: pageComp; LMSettingsExtensionsManage { width: 1180 } }
    Component { id: handlerComp; HandlerStandIn {} }
    Component { id: configComp; ConfigStandIn {} }
    Component { id: filesComp; FilesStandIn {} }

    readonly property string sys: "11111111111111111111111111111111"
    readonly property string good: "22222222222222222222222222222222"
    readonly property string trusted: "33333333333333333333333333333333"
    readonly property string bad: "44444444444444444444444444444444"

    TestCase {
        name: "ExtensionManage"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.generalExtensionsAllowUntrusted = [root.trusted]
            LMCSettings.generalExtensionsEnabled = []
            LMCConstants.settingsManagerSettingChanged = false
            LMCConstants.settingsManagerStartWithExtensionOpen = ""
        }
        function cleanup() {
            init()
            LMCSettings.generalExtensionsAllowUntrusted = []
            LMCSettings.generalDisableAllAnimations = false
        }

        // a system and a verified one enabled; one that fails its check but is trusted,
        // disabled; one that failed and is not trusted
        function make(props) {
            const h = createTemporaryObject(handlerComp, root, {
                records: {
                    [root.sys]: { name: "System", location: testDataFolder + "/sys", nameId: "Sys", system: true, hasSettings: true },
                    [root.good]: { name: "Good", location: testDataFolder + "/good", nameId: "Good", verified: true },
                    [root.trusted]: { name: "Trusted", location: testDataFolder + "/trusted", nameId: "Trusted" },
                    [root.bad]: { name: "Bad", location: testDataFolder + "/bad", nameId: "Bad", desc: "fails" }
                },
                enabled: [root.sys, root.good], disabled: [root.trusted], failed: [root.bad]
            })
            const s = {
                handler: h,
                config: createTemporaryObject(configComp, root),
                files: createTemporaryObject(filesComp, root)
            }
            s.page = createTemporaryObject(pageComp, root, Object.assign({ _handler: h, _config: s.config, _files: s.files }, props || {}))
            s.row = i => s.page.rows.itemAt(i)
            return s
        }
        function changed() { return LMCConstants.settingsManagerSettingChanged }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }

        function test_lists() {
            const s = make()
            compare(s.page.rows.count, 3)
            compare([0, 1, 2].map(i => s.row(i).checkbox.checked), [true, true, false])
            compare(s.page.failedRows.count, 1)
            verify(!findChild(s.page, "libraryNote").visible, "the libraries are verified with the rest")
            verify(!findChild(s.page, "noExtensions").visible)
            verify(!changed())
            // ticked and unticked again: nothing pending
            s.row(2).checkbox.checked = true
            verify(changed())
            s.row(2).checkbox.checked = false
            verify(!changed())
        }

        function test_applyLists() {
            const s = make()
            s.row(1).checkbox.checked = false
            s.row(2).checkbox.checked = true
            apply()
            compare(s.handler.named("setDisabledExtensions"), [["setDisabledExtensions", [root.good]]])
            compare(s.handler.named("setEnabledExtensions"), [["setEnabledExtensions", [root.sys, root.trusted].sort()]])
            compare(Array.from(LMCSettings.generalExtensionsEnabled), [root.sys, root.trusted].sort())
            verify(!changed())
        }

        // revoked, its row turns grey; ticked again it is handed over as disabled
        function test_revokeThenCheck() {
            const s = make()
            const r = s.row(2)
            const revoke = findChild(r, "revoke")
            verify(revoke.visible)
            r.checkbox.checked = true
            revoke.clicked()
            compare(Array.from(LMCSettings.generalExtensionsAllowUntrusted), [])
            compare(s.handler.named("disableExtension"), [["disableExtension", root.trusted]])
            verify(!r.checkbox.checked)
            verify(!r.usable)
            verify(revoke.visible && !revoke.enabled)
            r.checkbox.checked = true
            apply()
            compare(s.handler.named("setEnabledExtensions")[0][1], [root.good, root.sys].sort())
            verify(s.handler.named("setDisabledExtensions")[0][1].indexOf(root.trusted) !== -1)
        }

        function test_enableAllSkipsGreyRows() {
            LMCSettings.generalExtensionsAllowUntrusted = []
            const s = make()
            verify(!s.row(2).usable)
            findChild(s.page, "disableAll").clicked()
            compare([0, 1, 2].map(i => s.row(i).checkbox.checked), [false, false, false])
            findChild(s.page, "enableAll").clicked()
            compare([0, 1, 2].map(i => s.row(i).checkbox.checked), [true, true, false])
            // a grey row ticked by other means is never enabled
            s.row(2).checkbox.checked = true
            apply()
            compare(s.handler.named("setEnabledExtensions")[0][1], [root.good, root.sys].sort())
        }

        // the strip opens a ticked row with settings, toggles any other
        function test_strip() {
            const s = make()
            s.row(0).stripClicked()
            compare(s.page.currentExpandedSetting, 0)
            compare(s.row(0).height, 300)
            compare(s.row(0).settingsView.source.toString(), "file://" + testDataFolder + "/sys/qml/SysSettings.qml")
            s.row(0).stripClicked()
            compare(s.page.currentExpandedSetting, -1)
            s.row(1).stripClicked()
            verify(!s.row(1).checkbox.checked, "no settings: the strip toggles")
        }

        function test_requestedRow_data() {
            return [
                { tag: "on creation", whileShown: false },
                { tag: "while shown", whileShown: true },
            ]
        }
        function test_requestedRow(data) {
            if (!data.whileShown)
                LMCConstants.settingsManagerStartWithExtensionOpen = root.good
            const s = make()
            if (data.whileShown) {
                compare(s.page.currentExpandedSetting, -1)
                LMCConstants.settingsManagerStartWithExtensionOpen = root.good
            }
            compare(s.page.currentExpandedSetting, 1)
            compare(LMCConstants.settingsManagerStartWithExtensionOpen, "")
            // it has no settings file: nothing is loaded into it
            verify(!s.row(1).settingsView.active)
        }

        function test_requestedGreyRowStaysShut() {
            LMCSettings.generalExtensionsAllowUntrusted = []
            const s = make()
            LMCConstants.settingsManagerStartWithExtensionOpen = root.trusted
            compare(s.page.currentExpandedSetting, -1)
        }

        function test_trust_data() {
            return [
                { tag: "yes", answer: true, allowed: [root.bad], enabled: [] },
                { tag: "no", answer: false, allowed: [], enabled: [root.bad] },
            ]
        }
        function test_trust(data) {
            LMCSettings.generalExtensionsAllowUntrusted = []
            LMCSettings.generalExtensionsEnabled = [root.bad]
            const s = make()
            s.config.confirmAnswer = data.answer
            const button = s.page.failedRows.itemAt(0).trustButton
            button.clicked()
            compare(s.config.named("askForConfirmation")[0].slice(1, 3), ["Trust extension?", "Name: Bad"])
            compare(Array.from(LMCSettings.generalExtensionsAllowUntrusted), data.allowed)
            compare(Array.from(LMCSettings.generalExtensionsEnabled), data.enabled)
            compare(button.enabled, !data.answer)
            verify(!changed())
        }

        function test_install_data() {
            return [
                { tag: "1", code: 1, text: "Result: Extension successfully installed." },
                { tag: "2", code: 2, text: "Result: Extension updated. It stays disabled until the next start of Lumento." },
                { tag: "0", code: 0, text: "Result: Extension failed to install." },
                { tag: "-1", code: -1, text: "Result: Extension was not installed." },
                { tag: "-3", code: -3, text: "Result: Extension was installed but not all files could be extracted. It might not work properly." },
                { tag: "7", code: 7, text: "Result: Unknown status code: 7" },
            ]
        }
        function test_install(data) {
            const s = make()
            s.files.chosen = "/home/tester/new.lme"
            s.files.existing = ["/home/tester/new.lme"]
            s.handler.installResult = data.code
            const status = findChild(s.page, "installStatus")
            verify(!status.visible)
            findChild(s.page, "install").clicked()
            compare(s.files.calls, [["openFileFromDialog", "Install", "/home/tester", ["lme"]]])
            compare(s.handler.named("installExtension"), [["installExtension", "/home/tester/new.lme"]])
            verify(status.visible)
            compare(status.text, data.text)
            // cancelled: the line goes and nothing is installed
            s.files.chosen = ""
            findChild(s.page, "install").clicked()
            verify(!status.visible)
            compare(s.handler.named("installExtension").length, 1)
        }

        // The new extension is listed at once, the staged choices stay, and the status
        // says what is left to do with it.
        function test_installListsItAtOnce_data() {
            return [
                { tag: "verified: disabled, above", failed: false, rows: 4, failedRows: 1, says: "tick it and apply" },
                { tag: "unverified: unavailable, above", failed: true, rows: 3, failedRows: 2, says: "trust it above under \"Unavailable extensions\", then restart Lumento" },
            ]
        }
        function test_installListsItAtOnce(data) {
            const s = make()
            const fresh = "55555555555555555555555555555555"
            s.files.chosen = "/home/tester/new.lme"
            s.files.existing = ["/home/tester/new.lme"]
            s.handler.installAdds = { id: fresh, failed: data.failed,
                                      record: { name: "Fresh", location: testDataFolder + "/fresh", nameId: "Fresh", verified: !data.failed } }
            // a choice staged before the install
            s.row(1).checkbox.checked = false
            verify(changed())
            findChild(s.page, "install").clicked()
            compare(s.page.rows.count, data.rows)
            compare(s.page.failedRows.count, data.failedRows)
            verify(findChild(s.page, "installStatus").text.indexOf(data.says) !== -1, findChild(s.page, "installStatus").text)
            verify(changed())
            verify(!s.row(1).checkbox.checked)
            compare(s.page.extensionsEnabled, [root.sys])
            if (!data.failed) {
                compare(s.row(3).extensionId, fresh)
                verify(!s.row(3).checkbox.checked)
                verify(s.page.extensionsDisabled.indexOf(fresh) !== -1)
            }
            // undoing the staged choice leaves nothing pending: the new one is as the handler has it
            s.row(1).checkbox.checked = true
            verify(!changed())
        }

        function test_trustedFailedRowSaysRestart() {
            const s = make()
            const row = s.page.failedRows.itemAt(0)
            const desc = row => findChild(row, "failedDesc").text
            compare(desc(row), "fails")
            row.trustButton.clicked()
            verify(desc(row).indexOf("restart Lumento") !== -1, desc(row))
        }

        function test_noExtensions() {
            const h = createTemporaryObject(handlerComp, root)
            const p = createTemporaryObject(pageComp, root, { _handler: h, _config: createTemporaryObject(configComp, root) })
            verify(findChild(p, "noExtensions").visible)
            verify(!findChild(p, "enableAll").enabled)
            compare(p.failedRows.count, 0)
        }
    }
}
