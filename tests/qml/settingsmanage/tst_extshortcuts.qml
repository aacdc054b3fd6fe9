import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1200
    height: 700

    Component { id: pageComp; LMSettingsExtensionsShortcuts { width: 1180 } }
    Component { id: handlerComp; HandlerStandIn {} }
    Component { id: engineComp; EngineStandIn {} }

    SignalSpy { id: askSpy; target: LMCNotify; signalName: "settingsmanagerSendCommand" }

    readonly property string a: "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    readonly property string b: "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"
    readonly property string d: "dddddddddddddddddddddddddddddddd"

    TestCase {
        name: "ExtensionShortcuts"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            askSpy.clear()
        }
        function cleanup() { init() }

        // A and B enabled, D disabled; A holds Ctrl+A, D holds Ctrl+D; the table binds
        // Ctrl+I internally and Ctrl+E externally
        function make(extra) {
            const h = createTemporaryObject(handlerComp, root, {
                records: { [root.a]: { name: "Alpha" }, [root.b]: { name: "A much longer name" }, [root.d]: { name: "Delta" } },
                enabled: [root.a, root.b], disabled: [root.d],
                id2sh: Object.assign({ [root.a]: "Ctrl+A", [root.d]: "Ctrl+D" }, extra || {})
            })
            const e = createTemporaryObject(engineComp, root, { table: { "Ctrl+I": [1, 0], "Ctrl+E": [0, 1] } })
            const p = createTemporaryObject(pageComp, root, { _handler: h, _shortcuts: e })
            return { page: p, handler: h, row: i => p.rows.itemAt(i) }
        }
        function shown(row) {
            return ["errExt", "errExtDef", "errInt", "errIntDef"].filter(n => row[n].visible)
        }
        // the overlay's answer to the recording the row asked for
        function record(row, combo) {
            row.button.clicked()
            const last = askSpy.signalArguments[askSpy.count - 1]
            compare(last[0], "changeShortcut")
            compare(last[1], [row.extShortcut, row.index, row.index])
            if (combo !== null)
                LMCNotify.settingsmanagerSendCommand("newShortcut", [row.index, row.index, combo])
        }

        function test_rows() {
            const s = make()
            compare(s.page.rows.count, 3)
            compare(s.row(0).button.text, "Ctrl+A")
            compare(s.row(1).button.text, "")
            // disabled last, dimmed and struck out
            compare(s.row(2).extName, "Delta")
            compare(s.row(2).opacity, 0.6)
            verify(findChild(s.row(2), "name").font.strikeout)
            verify(s.row(2).tooltipText.startsWith("<b><i>currently disabled</i></b><h2>Delta</h2>"))
            verify(s.row(0).tooltipText.indexOf("A &lt;b&gt;author&lt;/b&gt;") !== -1, "manifest texts are escaped")
            // every name cell as wide as the widest
            const w = findChild(s.row(1), "name").implicitWidth
            compare(findChild(s.row(0), "name").width, Math.ceil(w))
            // the rows lay out at the next polish
            tryVerify(() => s.row(0).button.x === s.row(1).button.x, 2000, "the buttons line up")
            verify(!findChild(s.page, "noExtensions").visible)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_conflicts_data() {
            return [
                { tag: "internal", row: 1, combo: "Ctrl+I", shown: ["errInt"], staged: "" },
                { tag: "external command", row: 1, combo: "Ctrl+E", shown: ["errInt"], staged: "" },
                { tag: "another extension's, a disabled one too", row: 1, combo: "Ctrl+D", shown: ["errExt"], staged: "" },
                { tag: "its own", row: 0, combo: "Ctrl+A", shown: [], staged: "Ctrl+A" },
                { tag: "free", row: 1, combo: "Ctrl+F", shown: [], staged: "Ctrl+F" },
            ]
        }
        function test_conflicts(data) {
            const s = make()
            const row = s.row(data.row)
            record(row, data.combo)
            compare(shown(row), data.shown)
            compare(row.button.text, data.staged)
            if (data.shown.length > 0)
                verify(row[data.shown[0]].text.indexOf("(" + data.combo + ")") !== -1, "names the refused combination")
            compare(LMCConstants.settingsManagerSettingChanged, data.staged !== s.handler.getShortcutForExtension(row.extensionId))
            compare(s.page.extensionIdIndexForDetectingNewShortcut, -1)
        }

        // a stored combination the table or another extension holds says so at once
        function test_loadedConflicts() {
            const s = make({ [root.b]: "Ctrl+I" })
            compare(shown(s.row(1)), ["errIntDef"])
            record(s.row(1), "Ctrl+D")
            compare(shown(s.row(1)), ["errExt", "errIntDef"])
            record(s.row(1), "Ctrl+G")
            compare(shown(s.row(1)), [])
        }

        function test_cancelledRecording() {
            const s = make()
            record(s.row(1), null)
            // an answer meant for no row of this page: the next click replaces the index
            record(s.row(0), "Ctrl+Q")
            compare(s.row(1).button.text, "")
            compare(s.row(0).button.text, "Ctrl+Q")
        }

        // only changed rows are handed over, in list order; the earlier of two rows
        // staged alike wins, the later one says so and stays pending
        function test_applyTwoRowsOneCombination() {
            const s = make()
            record(s.row(1), "Ctrl+N")
            record(s.row(2), "Ctrl+N")
            verify(LMCConstants.settingsManagerSettingChanged)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare(s.handler.named("addShortcut"), [["addShortcut", root.b, "Ctrl+N"], ["addShortcut", root.d, "Ctrl+N"]])
            compare(s.handler.getShortcutForExtension(root.b), "Ctrl+N")
            compare(s.handler.getShortcutForExtension(root.d), "Ctrl+D")
            compare(shown(s.row(2)), ["errExt"])
            verify(s.row(2).errExt.text.indexOf("(Ctrl+N)") !== -1)
            verify(LMCConstants.settingsManagerSettingChanged, "the refused row is still pending")
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(s.row(2).button.text, "Ctrl+D")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_autoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const s = make()
            record(s.row(0), "Ctrl+Z")
            compare(s.handler.getShortcutForExtension(root.a), "Ctrl+Z")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_noExtensions() {
            const h = createTemporaryObject(handlerComp, root)
            const p = createTemporaryObject(pageComp, root, { _handler: h, _shortcuts: createTemporaryObject(engineComp, root) })
            verify(findChild(p, "noExtensions").visible)
            compare(p.rows.count, 0)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare(h.calls, [])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
