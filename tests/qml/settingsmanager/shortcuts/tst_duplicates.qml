import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 700

    Component { id: pageComp; LMSettingsShortcutsDuplicateShortcuts { availableHeight: 650 } }

    readonly property string script: "/tmp/s.sh:/:/:%f:/:/:0"

    TestCase {
        name: "DuplicateShortcuts"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCConstants.settingsManagerCacheShortcutNames = [["-", "Navigation"], ["__open", "Open file"], ["__next", "Next image"]]
            table.setReadOnly(false)
            verify(table.setRows([
                ["A", "__next:://::__prev", 0, 3, 1],
                ["B", "__next:://::__prev", 0, 3, 1],
                ["C", "__zoomIn", 1, 0, 0],
                ["Esc", "__open:://::" + root.script, 1, 0, 0],
            ]))
            LMCShortcuts.readDB()
        }
        function cleanup() {
            table.setReadOnly(false)
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.generalAutoSaveSettings = false
        }

        function makePage() {
            const p = createTemporaryObject(pageComp, root, { width: 880 })
            waitForRendering(p)
            return p
        }
        function row(p, i) {
            p.list.positionViewAtIndex(i, ListView.Contain)
            return p.list.itemAtIndex(i)
        }
        function rowFor(rows, combo) { return rows.find(r => r.startsWith(combo + "|")) }

        function test_rows() {
            const p = makePage()
            compare(p.model.count, 3)
            const a = row(p, 0)
            compare(a.combo, "A")
            verify(a.allButton.checked)
            verify(!a.timeout.enabled, "no time-out while all run at once")
            compare(a.timeout.value, 3)
            compare(row(p, 1).combo, "B")
            const esc = row(p, 2)
            compare(esc.combo, "Esc")
            verify(esc.cycleButton.checked)
            compare(esc.timeout.value, 0)
            compare(esc.commandList.itemAtIndex(0).label.text, "1. Open file")
            compare(esc.commandList.itemAtIndex(1).label.text, "2. /tmp/s.sh %f (don't quit)")
        }

        function test_names_data() {
            return [
                { tag: "published", cmd: "__next", name: "Next image" },
                { tag: "unknown internal", cmd: "__nope", name: "__nope" },
                { tag: "external, quit", cmd: "/bin/a:/:/:-x %f:/:/:1", name: "/bin/a -x %f (quit)" },
                { tag: "external, don't quit", cmd: "/bin/a:/:/::/:/:0", name: "/bin/a  (don't quit)" },
            ]
        }
        function test_names(data) {
            const p = makePage()
            compare(p.getFullNameForShortcut(data.cmd), data.name)
        }

        // each combination keeps its own mode, time-out and order
        function test_storedPerCombination() {
            const p = makePage()
            const esc = row(p, 2)
            esc.allButton.checked = true
            verify(!esc.cycleButton.checked)
            esc.moveCommand(1, 0)
            compare(esc.cmds, [root.script, "__open"])
            tryVerify(() => esc.commandList.itemAtIndex(0) !== null && esc.commandList.itemAtIndex(0).label.text === "1. /tmp/s.sh %f (don't quit)")
            const a = row(p, 0)
            a.cycleButton.checked = true
            a.timeout.setValue(7)
            verify(LMCConstants.settingsManagerSettingChanged)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            verify(!LMCConstants.settingsManagerSettingChanged)
            const rows = table.rows()
            compare(rowFor(rows, "Esc"), "Esc|" + root.script + ":://::__open|0|0|1")
            compare(rowFor(rows, "A"), "A|__next:://::__prev|1|7|0")
            compare(rowFor(rows, "B"), "B|__next:://::__prev|0|3|1")
            compare(rowFor(rows, "C"), "C|__zoomIn|1|0|0")
        }

        function test_backToLoadedIsNoChange() {
            const p = makePage()
            const esc = row(p, 2)
            esc.moveCommand(0, 1)
            verify(LMCConstants.settingsManagerSettingChanged)
            esc.moveCommand(1, 0)
            verify(!LMCConstants.settingsManagerSettingChanged)
            esc.allButton.checked = true
            verify(LMCConstants.settingsManagerSettingChanged)
            esc.cycleButton.checked = true
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // after an apply the applied state is the new baseline
        function test_applyThenUndo() {
            const p = makePage()
            row(p, 2).moveCommand(0, 1)
            p.applyChanges()
            row(p, 2).moveCommand(1, 0)
            verify(LMCConstants.settingsManagerSettingChanged)
        }

        function test_dragReorders() {
            const p = makePage()
            const esc = row(p, 2)
            const list = esc.commandList
            mousePress(list, 100, 25)
            for (let y = 30; y <= 85; y += 5)
                mouseMove(list, 100, y, 10, Qt.LeftButton)
            compare(esc.dragItemIndex, 1, "the order follows while dragging")
            mouseRelease(list, 100, 85)
            compare(esc.cmds, [root.script, "__open"])
            compare(esc.dragItemIndex, -1)
            verify(LMCConstants.settingsManagerSettingChanged)
            tryVerify(() => list.itemAtIndex(0) !== null && list.itemAtIndex(0).label.text === "1. /tmp/s.sh %f (don't quit)")
        }

        function test_scrolledRowKeepsStaged() {
            const rows = []
            for (let i = 0; i < 20; ++i)
                rows.push(["K" + (100 + i), "__a:://::__b:://::__c", 1, 0, 0])
            verify(table.setRows(rows))
            LMCShortcuts.readDB()
            const p = makePage()
            compare(p.model.count, 20)
            const r = row(p, 0)
            r.moveCommand(2, 0)
            r.allButton.checked = true
            p.list.positionViewAtEnd()
            waitForRendering(p)
            verify(p.list.itemAtIndex(0) === null, "the first row was dropped")
            p.list.positionViewAtBeginning()
            waitForRendering(p)
            const again = row(p, 0)
            compare(again.cmds, ["__c", "__a", "__b"])
            verify(again.allButton.checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            again.cycleButton.checked = true
            again.moveCommand(0, 2)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_readOnlyKeepsEdits() {
            const p = makePage()
            row(p, 2).moveCommand(0, 1)
            table.setReadOnly(true)
            ignoreWarning(new RegExp("SQL error:"))
            p.applyChanges()
            verify(LMCConstants.settingsManagerSettingChanged)
            table.setReadOnly(false)
            compare(rowFor(table.rows(), "Esc"), "Esc|__open:://::" + root.script + "|1|0|0")
        }

        function test_autoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const p = makePage()
            row(p, 2).moveCommand(0, 1)
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(rowFor(table.rows(), "Esc"), "Esc|" + root.script + ":://::__open|1|0|0")
        }

        function test_noDuplicates() {
            verify(table.setRows([["C", "__zoomIn", 1, 0, 0]]))
            LMCShortcuts.readDB()
            const p = makePage()
            compare(p.model.count, 0)
            verify(findChild(p, "emptytext").visible)
        }
    }
}
