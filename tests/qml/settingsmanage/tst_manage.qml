import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 900

    Component { id: pageComp; LMSettingsManageManage { width: 880 } }
    Component { id: configComp; ConfigStandIn {} }
    Component { id: engineComp; EngineStandIn {} }

    SignalSpy { id: noteSpy; target: LMCNotify; signalName: "showNotificationMessage" }
    SignalSpy { id: quitSpy; target: LMCNotify; signalName: "lumentoQuit" }

    TestCase {
        name: "Manage"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            noteSpy.clear()
            quitSpy.clear()
        }
        function cleanup() { LMCSettings.generalDisableAllAnimations = false }

        // the page with every service stood in
        function make() {
            const s = {
                config: createTemporaryObject(configComp, root),
                settings: createTemporaryObject(engineComp, root),
                shortcuts: createTemporaryObject(engineComp, root),
                images: createTemporaryObject(engineComp, root)
            }
            s.page = createTemporaryObject(pageComp, root, { _config: s.config, _settings: s.settings, _shortcuts: s.shortcuts, _images: s.images })
            return s
        }
        function c(p, name) {
            const o = findChild(p, name)
            verify(o !== null, "no " + name)
            return o
        }
        function resetButtons(p) { return ["reset_settings", "reset_shortcuts", "reset_formats"].map(n => c(p, n)) }

        // each language reads the whole text of every reset
        function test_resetTextsWhole_data() {
            return ["de_DE", "fr_FR", "ru_RU", "nl_NL", "en"].map(code => ({ tag: code, code: code }))
        }
        function test_resetTextsWhole(data) {
            LMCScriptsLocalization.updateTranslation(data.code)
            const s = make()
            for (const b of resetButtons(s.page)) {
                const text = findChild(b.item, "buttontext")
                waitForItemPolished(s.page)
                verify(!text.truncated, data.code + ": " + text.text)
            }
            LMCScriptsLocalization.updateTranslation("en")
        }

        // the backup comes first, the reset after it, the notification names the backup
        function test_countdown_data() {
            return [
                { tag: "settings", button: "reset_settings", engine: "settings", call: "resetToDefault" },
                { tag: "shortcuts", button: "reset_shortcuts", engine: "shortcuts", call: "resetToDefault" },
                { tag: "formats", button: "reset_formats", engine: "images", call: "resetAllToDefaultEnabled" },
            ]
        }
        function test_countdown(data) {
            const s = make()
            const p = s.page
            c(p, data.button).clicked()
            verify(p.remaining.running)
            verify(p.countdown.height > 0)
            verify(resetButtons(p).every(b => !b.enabled), "no second reset while one counts")
            const texts = []
            for (let i = 0; i < 4; ++i) {
                texts.push(c(p, "remainingText").text)
                p.tick()
            }
            texts.push(c(p, "remainingText").text)
            compare(texts, ["5 seconds remaining!", "4 seconds remaining!", "3 seconds remaining!", "2 seconds remaining!", "1 second remaining!"])
            compare(s[data.engine].calls.filter(x => x === data.call), [], "nothing reset before the fifth tick")
            p.tick()
            compare(s.config.named("backupConfig").length, 1)
            compare(s[data.engine].calls, ["commitDatabase", data.call].filter(x => data.engine !== "images" || x !== "commitDatabase"))
            compare(noteSpy.count, 1)
            verify(noteSpy.signalArguments[0][1].indexOf("/cfg/backups/lumentoconfig_x.lmt") !== -1)
            verify(!p.remaining.running)
            compare(p.countdown.action, "")
            verify(resetButtons(p).every(b => b.enabled))
        }

        function test_backupFails() {
            const s = make()
            s.config.backupResult = ""
            c(s.page, "reset_settings").clicked()
            for (let i = 0; i < 5; ++i)
                s.page.tick()
            compare(s.settings.calls, ["commitDatabase"])
            compare(s.config.named("inform").map(x => x[1]), ["Reset cancelled"])
            compare(noteSpy.count, 0)
        }

        function test_cancel() {
            const s = make()
            c(s.page, "reset_formats").clicked()
            s.page.tick()
            c(s.page, "cancel").clicked()
            verify(!s.page.remaining.running)
            compare(s.page.countdown.height, 0)
            verify(resetButtons(s.page).every(b => b.enabled), "enabled at once without animations")
            compare(s.images.calls, [])
            compare(s.config.calls, [])
        }

        // hidden, the countdown waits; destroyed, nothing is reset
        function test_pageLeft() {
            const s = make()
            c(s.page, "reset_settings").clicked()
            s.page.visible = false
            verify(!s.page.remaining.running)
            s.page.visible = true
            verify(s.page.remaining.running)
            s.page.destroy()
            wait(50)
            compare(s.settings.calls, [])
        }

        function test_animatedCollapse() {
            LMCSettings.generalDisableAllAnimations = false
            const s = make()
            c(s.page, "reset_settings").clicked()
            tryVerify(() => s.page.countdown.opacity === 1, 2000, "opened")
            c(s.page, "cancel").clicked()
            verify(!c(s.page, "reset_settings").enabled, "still collapsing")
            tryCompare(c(s.page, "reset_settings"), "enabled", true, 2000)
        }

        function test_export_data() {
            return [
                { tag: "written", target: "/home/tester/mine.lmt", result: true, exported: true, note: 1, informed: [] },
                { tag: "failed", target: "/nowhere/mine.lmt", result: false, exported: true, note: 0, informed: ["Export failed"] },
                { tag: "cancelled", target: "", result: true, exported: false, note: 0, informed: [] },
            ]
        }
        function test_export(data) {
            const s = make()
            s.config.exportTarget = data.target
            s.config.exportResult = data.result
            c(s.page, "export").clicked()
            compare(s.shortcuts.calls, ["commitDatabase"])
            compare(s.settings.calls, ["commitDatabase"])
            compare(s.config.named("exportConfigTo"), data.exported ? [["exportConfigTo", data.target]] : [])
            compare(s.config.named("inform").map(x => x[1]), data.informed)
            compare(noteSpy.count, data.note)
            if (data.note > 0)
                verify(noteSpy.signalArguments[0][1].indexOf(data.target) !== -1)
        }

        function test_import_data() {
            return [
                { tag: "staged", result: 1, informed: ["Restart required"], quit: 1 },
                { tag: "declined after the list of programs", result: 0, informed: [], quit: 0 },
                { tag: "refused or cancelled", result: -1, informed: ["Import failed"], quit: 0 },
            ]
        }
        function test_import(data) {
            const s = make()
            s.config.importResult = data.result
            c(s.page, "import").clicked()
            compare(s.config.named("importConfigStage"), [["importConfigStage", ""]])
            compare(s.config.named("inform").map(x => x[1]), data.informed)
            compare(quitSpy.count, data.quit)
            if (data.quit > 0)
                compare(s.config.named("inform")[0][2], "The backup file passed a validation check. Lumento needs to be restarted for the import to complete.")
        }
    }
}
