import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 700

    Component { id: pageComp; LMSettingsShortcutsExternalShortcuts { availableHeight: 650 } }
    SignalSpy { id: noteSpy; target: LMCNotify; signalName: "showNotificationMessage" }

    readonly property string viewer: "/bin/viewer:/:/:%f:/:/:1"
    readonly property string script: "/tmp/s.sh:/:/:%f %u:/:/:0"

    TestCase {
        name: "ExternalShortcuts"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            table.setReadOnly(false)
            verify(table.setRows([
                ["Ctrl+O", "__open", 1, 0, 0],
                ["F7", root.script, 1, 0, 0],
                ["X", "__next:://::" + root.viewer, 1, 0, 0],
                ["Y", root.viewer, 1, 0, 0],
            ]))
            LMCShortcuts.readDB()
            noteSpy.clear()
        }
        function cleanup() {
            table.setReadOnly(false)
            LMCConstants.settingsManagerSettingChanged = false
        }

        function makePage() {
            const p = createTemporaryObject(pageComp, root, { width: 880 })
            waitForRendering(p)
            return p
        }
        function card(p, row) {
            p.list.positionViewAtIndex(row, ListView.Contain)
            return p.list.itemAtIndex(row)
        }
        function answer(row, pos, combo) { LMCNotify.settingsmanagerSendCommand("newShortcut", [row, pos, combo]) }

        // one card per distinct command, with every combination that runs it
        function test_loadAndApply() {
            const p = makePage()
            compare(p.model.count, 2)
            const c0 = card(p, 0)
            compare(c0.executableField.text, "/tmp/s.sh")
            compare(c0.flagsField.text, "%f %u")
            verify(!c0.quitCheck.checked)
            compare(c0.combos, ["F7"])
            const c1 = card(p, 1)
            compare(c1.executableField.text, "/bin/viewer")
            verify(c1.quitCheck.checked)
            compare(c1.combos, ["X", "Y"])
            verify(!LMCConstants.settingsManagerSettingChanged)

            answer(0, -1, "F6")
            answer(1, 0, "Z")
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(card(p, 0).combos, ["F7", "F6"])
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(table.rows(), ["Ctrl+O|__open|1|0|0", "F6|" + root.script + "|1|0|0", "F7|" + root.script + "|1|0|0",
                                   "X|__next|1|0|0", "Y|" + root.viewer + "|1|0|0", "Z|" + root.viewer + "|1|0|0"])
        }

        // added entries are handed over first: they decide the stored command order
        function test_addedEntriesFirst() {
            const p = makePage()
            p.addEntry()
            const c = card(p, 2)
            c.executableField.text = "/bin/first"
            answer(2, -1, "W")
            answer(1, -1, "W")
            p.applyChanges()
            compare(table.rows()[2], "W|/bin/first:/:/::/:/:0:://::" + root.viewer + "|1|0|0")
        }

        // assistive technology reads a chip by its combination and its delete symbol as
        // "Delete " and the same text
        function test_accessibleChip() {
            const p = makePage()
            answer(0, -1, "Ctrl+Keypad++")
            const chips = card(p, 0).chips
            const chip = chips.itemAt(chips.count - 1)
            const shown = LMCScriptsShortcuts.translateShortcut("Ctrl+Keypad++")
            compare(chip.Accessible.name, shown)
            compare(chip.Accessible.role, Accessible.Button)
            const named = (item) => item.Accessible.name === "Delete " + shown
                                    || Array.from(item.children).some(named)
            verify(Array.from(chip.children).some(named))
        }

        function test_marks() {
            const p = makePage()
            compare(p.duplicateCombos, ["X"], "X also runs an internal command")
            verify(findChild(p, "legend").visible)
            answer(0, -1, "Y")
            compare(p.duplicateCombos, ["X", "Y"])
            verify(card(p, 0).chips.itemAt(1).marked)
            // twice in one entry; one delete symbol removes both
            answer(0, -1, "F7")
            verify(p.duplicateCombos.indexOf("F7") !== -1)
            p.removeCombo(p.model.get(0).uniqueId, "F7")
            compare(card(p, 0).combos, ["Y"])
            // removing the other entry takes the mark off the shared combination
            p.removeEntry(1)
            compare(p.duplicateCombos, [])
            verify(!findChild(p, "legend").visible)
        }

        function test_addThenRemoveIsNoChange() {
            const p = makePage()
            p.addEntry()
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(p.model.count, 3)
            p.removeEntry(2)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_quitToggleIsChange() {
            const p = makePage()
            card(p, 0).quitCheck.checked = true
            verify(LMCConstants.settingsManagerSettingChanged)
            card(p, 0).quitCheck.checked = false
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // after an apply, going back to what was loaded is an edit of its own
        function test_applyThenUndo() {
            const p = makePage()
            answer(0, -1, "F6")
            p.applyChanges()
            verify(!LMCConstants.settingsManagerSettingChanged)
            p.removeCombo(p.model.get(0).uniqueId, "F6")
            verify(LMCConstants.settingsManagerSettingChanged)
            p.applyChanges()
            verify(table.rows().indexOf("F6|" + root.script + "|1|0|0") === -1)
        }

        function test_longListKeepsEdits() {
            const rows = []
            for (let i = 0; i < 30; ++i)
                rows.push(["K" + (100 + i), "/bin/p" + i + ":/:/::/:/:0", 1, 0, 0])
            verify(table.setRows(rows))
            LMCShortcuts.readDB()
            const p = makePage()
            compare(p.model.count, 30)
            card(p, 0).executableField.text = "/bin/edited"
            card(p, 0).quitCheck.checked = true
            answer(0, -1, "F6")
            p.list.positionViewAtEnd()
            waitForRendering(p)
            verify(p.list.itemAtIndex(0) === null, "the first card was dropped")
            p.list.positionViewAtBeginning()
            waitForRendering(p)
            const c = card(p, 0)
            compare(c.executableField.text, "/bin/edited")
            verify(c.quitCheck.checked)
            compare(c.combos, ["K100", "F6"])
            p.applyChanges()
            verify(table.rows().indexOf("F6|/bin/edited:/:/::/:/:1|1|0|0") !== -1)
        }

        // a failed write keeps the edits and the flag and says so
        function test_readOnlyKeepsEdits() {
            const p = makePage()
            answer(0, -1, "F6")
            table.setReadOnly(true)
            ignoreWarning(new RegExp("SQL error:"))
            p.applyChanges()
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(noteSpy.count, 1)
            compare(card(p, 0).combos, ["F7", "F6"])
            table.setReadOnly(false)
            LMCShortcuts.readDB()
            verify(table.rows().indexOf("F6|" + root.script + "|1|0|0") === -1)
            p.applyChanges()
            verify(!LMCConstants.settingsManagerSettingChanged)
            verify(table.rows().indexOf("F6|" + root.script + "|1|0|0") !== -1)
        }

        // a command not in three parts: shown with empty flags, kept until its card is edited
        function test_incompleteCommand() {
            verify(table.setRows([["M", "/bin/raw --x", 1, 0, 0]]))
            LMCShortcuts.readDB()
            const p = makePage()
            const c = card(p, 0)
            compare(c.executableField.text, "/bin/raw --x")
            compare(c.flagsField.text, "")
            verify(!c.quitCheck.checked)
            answer(0, -1, "N")
            p.applyChanges()
            compare(table.rows(), ["M|/bin/raw --x|1|0|0", "N|/bin/raw --x|1|0|0"])
            card(p, 0).flagsField.text = "%f"
            p.applyChanges()
            compare(table.rows(), ["M|/bin/raw --x:/:/:%f:/:/:0|1|0|0", "N|/bin/raw --x:/:/:%f:/:/:0|1|0|0"])
        }

        function test_emptyList() {
            verify(table.setRows([["Ctrl+O", "__open", 1, 0, 0]]))
            LMCShortcuts.readDB()
            const p = makePage()
            compare(p.model.count, 0)
            verify(findChild(p, "emptytext").visible)
            verify(!findChild(p, "legend").visible)
        }

        function test_requests() {
            const p = makePage()
            const spy = createTemporaryObject(spyComp, root)
            card(p, 1).addButton.clicked()
            compare(spy.signalArguments[0][0], "newShortcut")
            compare(spy.signalArguments[0][1], [1])
            card(p, 1).chips.itemAt(1).changeRequested()
            compare(spy.signalArguments[1][0], "changeShortcut")
            compare(spy.signalArguments[1][1], ["Y", 1, 1])
            // the page's own request changes nothing
            compare(card(p, 1).combos, ["X", "Y"])
        }

        function test_pickedExecutable_data() {
            return [
                { tag: "found on the search path", chosen: "/usr/bin/sh", found: "file:///usr/bin/sh", field: "sh" },
                { tag: "found under another path", chosen: "/tmp/sh", found: "file:///usr/bin/sh", field: "/tmp/sh" },
                { tag: "not on the search path", chosen: "/opt/tool/run", found: "", field: "/opt/tool/run" },
                { tag: "redundant parts", chosen: "/usr//bin/./sh", found: "file:///usr/bin/sh", field: "sh" },
                { tag: "a link is not followed", chosen: "/usr/bin/sh", found: "file:///usr/bin/dash", field: "/usr/bin/sh" },
                { tag: "encoded url", chosen: "/opt/my tool", found: "file:///opt/my%20tool", field: "my tool" },
            ]
        }
        function test_pickedExecutable(data) {
            const p = makePage()
            compare(p.pickedExecutable(data.chosen, data.found), data.field)
        }
    }

    Component {
        id: spyComp
        SignalSpy { target: LMCNotify; signalName: "settingsmanagerSendCommand" }
    }
}
