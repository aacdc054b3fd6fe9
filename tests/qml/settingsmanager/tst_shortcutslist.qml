import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 900

    Component { id: listComp; LMSettingsShortcutsList { availableHeight: 800 } }

    SignalSpy { id: notifySpy; target: LMCNotify; signalName: "showNotificationMessage" }
    SignalSpy { id: commandSpy; target: LMCNotify; signalName: "settingsmanagerSendCommand" }

    TestCase {
        name: "ShortcutsList"
        when: windowShown

        readonly property string ext: "/usr/bin/touch:/:/:%d/ext-%u.txt:/:/:0"

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCShortcuts.resetToDefault()
            notifySpy.clear()
            commandSpy.clear()
        }
        function cleanup() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCShortcuts.reopenDatabase()
            LMCShortcuts.resetToDefault()
        }

        function page() { return createTemporaryObject(listComp, root) }
        // the list makes only the rows in view: it is scrolled to the row first
        function row(p, i) {
            p.rows.positionViewAtIndex(i, ListView.Contain)
            const l = p.rows.itemAtIndex(i)
            return l !== null ? l.item : null
        }
        function rowOf(p, cmd) { return row(p, p.list_shortcuts.findIndex(e => e[0] === cmd)) }
        function answer(args) { LMCNotify.settingsmanagerSendCommand("newShortcut", args) }
        function shownCommands(p) {
            const r = []
            for (let i = 0; i < p.rows.count; ++i)
                if (row(p, i).visible)
                    r.push(p.list_shortcuts[i][0])
            return r
        }

        function test_catalogue() {
            const p = page()
            const l = p.list_shortcuts
            compare(l.length, 86)
            const headings = []
            for (let i = 0; i < l.length; ++i)
                if (l[i][0] === "-")
                    headings.push(i)
            compare(headings, [0, 45, 64, 72, 80])
            const cmds = l.filter(e => e[0] !== "-").map(e => e[0])
            compare(cmds.length, 81)
            compare(new Set(cmds).size, 81, "each command once")
            verify(cmds.every(c => c.startsWith("__")))
            // each command stands under the heading of its category
            let cat = -1
            for (const e of l) {
                if (e[0] === "-")
                    ++cat
                else
                    compare(e[3], cat, e[0])
            }
            compare(l.filter(e => e.length > 4).map(e => e[0] + "=" + e[4]),
                    ["__nextSiblingFile=siblings", "__prevSiblingFile=siblings"])
            compare(l[1].slice(0, 4), ["__next", "Next image", "Next image", 0])
            compare(l[85][0], "__resetSessionAndHide")

            compare(LMCConstants.settingsManagerCacheShortcutNames, l)
            // every row is listed at once, and every command's entry is read without its row
            compare(p.rows.count, 86)
            verify(p.rows.itemAtIndex(85) === null, "the rows out of view are not made")
            compare(Object.keys(p.currentData), cmds)
            compare(p.currentData, p.defaultData)
            compare(p.currentData["__open"], LMCShortcuts.getShortcutsForCommand("__open"))
            compare(p.duplicateCombos, [])
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(rowOf(p, "__crop").combos, [])
        }

        function test_duplicates_data() {
            return [
                { tag: "two commands", cmd: "__prev", add: "Right", dup: ["Right"] },
                { tag: "twice in one list", cmd: "__next", add: "Right", dup: ["Right"] },
                { tag: "an external one", external: "Ctrl+N", cmd: "__next", add: "Ctrl+N", dup: ["Ctrl+N"] },
                { tag: "external alone is none", external: "Ctrl+Alt+N", cmd: "__next", add: "Ctrl+N", dup: [] },
            ]
        }
        function test_duplicates(data) {
            if (data.external !== undefined)
                LMCShortcuts.saveExternalShortcutCombos([[[data.external], "/usr/bin/touch", "%d/x", 0]])
            const p = page()
            compare(p.duplicateCombos, [])
            const r = rowOf(p, data.cmd)
            answer([r.rowIndex, -1, data.add])
            compare(p.duplicateCombos, data.dup)
            compare(findChild(p, "legend").visible, data.dup.length > 0)
            verify(LMCConstants.settingsManagerSettingChanged)
            // the added chip carries the mark, the first one only when it is the same
            const chip = r.strip.itemAtIndex(r.combos.length - 1)
            verify(chip !== null)
            compare(chip.duplicate, data.dup.length > 0)
            compare(r.strip.itemAtIndex(0).duplicate, r.combos[0] === data.add)
            // taking it back clears the mark and the flag
            const chips = r.combos.filter(c => c === data.add).length
            r.remove(data.add)
            compare(p.duplicateCombos, [])
            verify(!findChild(p, "legend").visible)
            if (chips === 1)
                verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_duplicatesStoredAtLoad() {
            LMCShortcuts.saveExternalShortcutCombos([[["Ctrl+N"], "/usr/bin/touch", "%d/x", 0]])
            LMCShortcuts.saveInternalShortcutCombos([["__next", ["Ctrl+N", "Right"]]])
            const p = page()
            compare(p.duplicateCombos, ["Ctrl+N"])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // one page for the whole table: making the page is what takes the time
        function test_filter() {
            const cases = [
                { tag: "ZOOM", f: "ZOOM", cmds: ["__zoomIn", "__zoomOut", "__zoomActual", "__zoomEnter", "__fitInWindow", "__zoomReset"] },
                { tag: "wheel", f: "wheel", cmds: ["__zoomIn", "__zoomOut"] },
                { tag: "category title", f: "Current Folder",
                  cmds: ["__open", "__showMapExplorer", "__filterImages", "__advancedSort", "__advancedSortQuick", "__slideshow", "__slideshowQuick"] },
                { tag: "not trimmed", f: " zoom", cmds: ["__zoomEnter", "__zoomReset"] },
                { tag: "non-ASCII lower-cased", f: "Ð", cmds: ["__logging"] },
                { tag: "raw combination", f: "button+we", cmds: ["__open"] },
                { tag: "shown combination", f: "↓→", cmds: ["__close"] },
                { tag: "nothing", f: "qqqq", cmds: [] },
            ]
            const p = page()
            for (const data of cases) {
                p.filterText = data.f
                compare(shownCommands(p), data.cmds, data.tag)
                // the list's height follows at the next layout
                tryCompare(findChild(p, "noshortcut"), "visible", data.cmds.length === 0, 5000, data.tag)
                p.filterText = ""
                compare(shownCommands(p).length, 86, data.tag)
                tryCompare(findChild(p, "noshortcut"), "visible", false, 5000, data.tag)
            }
        }

        // a filter typed while the list is scrolled to its end shows what it keeps
        function test_filterFromScrolledList() {
            const p = page()
            p.rows.positionViewAtEnd()
            verify(p.rows.contentY > 1000)
            p.filterText = "rotate"
            const l = p.rows
            tryVerify(() => {
                const i = l.indexAt(10, l.contentY + 10)
                return i >= 0 && p.list_shortcuts[i][0] === "__rotateR"
            }, 5000, "the first row kept is at the top of the view")
        }

        // the predicate reads the combinations as they are when the text changes
        function test_filterSeesEdits() {
            const p = page()
            answer([rowOf(p, "__crop").rowIndex, -1, "Ctrl+Alt+Q"])
            p.filterText = "alt+q"
            compare(shownCommands(p), ["__crop"])
            const r = rowOf(p, "__crop")
            verify(r.height === 50 && r.visible)
            p.filterText = "alt+qq"
            verify(r.height === 0 && !r.visible)
        }

        function test_rowChanges() {
            const p = page()
            const r = rowOf(p, "__prev")
            const stored = r.combos.slice()
            verify(stored.length >= 2)

            // the same combination twice: two chips, both marked
            answer([r.rowIndex, -1, "K"])
            answer([r.rowIndex, -1, "K"])
            compare(r.combos, stored.concat(["K", "K"]))
            compare(p.duplicateCombos, ["K"])
            compare(p.currentData["__prev"], r.combos)
            verify(LMCConstants.settingsManagerSettingChanged)
            // deleting a doubled one takes both, and the flag follows the undo
            r.remove("K")
            compare(r.combos, stored)
            compare(p.duplicateCombos, [])
            verify(!LMCConstants.settingsManagerSettingChanged)

            // a replacement with itself changes nothing, another one keeps the place
            answer([r.rowIndex, 1, stored[1]])
            compare(r.combos, stored)
            verify(!LMCConstants.settingsManagerSettingChanged)
            answer([r.rowIndex, 1, "'"])
            compare(r.combos, [stored[0], "'"].concat(stored.slice(2)))
            compare(p.currentData["__prev"], r.combos)
            verify(LMCConstants.settingsManagerSettingChanged)
            // the same combinations in another order count as a change
            r.remove("'")
            answer([r.rowIndex, -1, stored[1]])
            verify(LMCConstants.settingsManagerSettingChanged)
        }

        function test_unknownAnswers() {
            const cases = [
                { tag: "no such row", args: [999, -1, "X"] },
                { tag: "a heading", args: [0, -1, "X"] },
                { tag: "no such chip", args: [2, 7, "X"] },
                { tag: "negative position", args: [2, -2, "X"] },
                { tag: "position as text", args: [2, "0", "X"] },
                { tag: "request", args: [2] },
                { tag: "too few", args: [2, -1] },
            ]
            const p = page()
            const before = JSON.stringify(p.currentData)
            for (const data of cases) {
                answer(data.args)
                LMCNotify.settingsmanagerSendCommand("changeShortcut", ["Left", 2, 0])
                compare(JSON.stringify(p.currentData), before, data.tag)
                compare(rowOf(p, "__prev").combos, p.defaultData["__prev"], data.tag)
                verify(!LMCConstants.settingsManagerSettingChanged, data.tag)
            }
        }

        function test_requests() {
            const p = page()
            const r = rowOf(p, "__prev")
            p.extrasettings.show("siblings")
            r.addButton.clicked()
            verify(!p.extrasettings.shown, "the add button hides the panel")
            let last = commandSpy.signalArguments[commandSpy.count - 1]
            compare([last[0], last[1]], ["newShortcut", [r.rowIndex]])
            r.strip.itemAtIndex(1).change()
            last = commandSpy.signalArguments[commandSpy.count - 1]
            compare([last[0], last[1]], ["changeShortcut", [r.combos[1], r.rowIndex, 1]])
            // neither request changed a list
            compare(r.combos, p.defaultData["__prev"])
        }

        function test_apply() {
            const p = page()
            answer([rowOf(p, "__prev").rowIndex, -1, "K"])
            answer([rowOf(p, "__goToLast").rowIndex, -1, "Right Button+N"])
            rowOf(p, "__next").remove("Space")
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCShortcuts.getCommandsForShortcut("K"), [["__prev"], 1, 0, 0])
            compare(LMCShortcuts.getCommandsForShortcut("Right Button+N"), [["__goToLast"], 1, 0, 0])
            compare(LMCShortcuts.getCommandsForShortcut("Space"), [])
            // a binding no row shows survives
            compare(LMCShortcuts.getCommandsForShortcut("Ctrl+Shift+I"), [["__imgurAnonym"], 1, 0, 0])
            compare(p.defaultData, p.currentData)
            // after the apply, an edit undone by hand leaves nothing pending
            answer([rowOf(p, "__crop").rowIndex, -1, "C"])
            verify(LMCConstants.settingsManagerSettingChanged)
            rowOf(p, "__crop").remove("C")
            verify(!LMCConstants.settingsManagerSettingChanged)
            p.extrasettings.show("siblings")
            p.extrasettings.hide()
            verify(!LMCConstants.settingsManagerSettingChanged)
            // a reload reads what was stored
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            verify(rowOf(p, "__prev").combos.indexOf("K") !== -1)
        }

        function test_failedApply() {
            const p = page()
            answer([rowOf(p, "__prev").rowIndex, -1, "K"])
            LMCShortcuts.closeDatabase()
            ignoreWarning(/SQL error/)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            verify(LMCConstants.settingsManagerSettingChanged, "stays lit")
            compare(notifySpy.count, 1)
            compare(LMCShortcuts.getCommandsForShortcut("K"), [])
            verify(rowOf(p, "__prev").combos.indexOf("K") !== -1, "the edit is kept")
            LMCShortcuts.reopenDatabase()
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCShortcuts.getCommandsForShortcut("K"), [["__prev"], 1, 0, 0])
        }

        function test_autoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const p = page()
            answer([rowOf(p, "__crop").rowIndex, -1, "Ctrl+Alt+C"])
            compare(LMCShortcuts.getCommandsForShortcut("Ctrl+Alt+C"), [["__crop"], 1, 0, 0])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_panel() {
            const p = page()
            const panel = p.extrasettings
            verify(!panel.shown)
            ignoreWarning("Unknown component: other")
            panel.show("other")
            verify(!panel.shown)
            verify(!LMCConstants.settingsManagerSettingChanged)

            panel.show("siblings")
            verify(panel.shown && panel.visible)
            compare(panel.height, 250)
            verify(LMCConstants.settingsManagerSettingChanged, "flagged while shown")
            panel.hide()
            verify(!panel.shown && !panel.visible)
            verify(!LMCConstants.settingsManagerSettingChanged)

            // scrolling the list, an edit and a load hide it
            panel.show("siblings")
            findChild(p, "shortcutlist").contentY = 100
            verify(!panel.shown)
            panel.show("siblings")
            rowOf(p, "__next").remove("Space")
            verify(!panel.shown)
            panel.show("siblings")
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            verify(!panel.shown)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_panelHalfHeight() {
            const p = createTemporaryObject(listComp, root, { availableHeight: 300 })
            // only the sibling commands have the button, and it opens the panel
            const withButton = []
            for (let i = 0; i < p.rows.count; ++i)
                if (row(p, i).extraButton !== undefined && row(p, i).extraButton.item !== null)
                    withButton.push(p.list_shortcuts[i][0])
            compare(withButton, ["__nextSiblingFile", "__prevSiblingFile"])
            rowOf(p, "__prevSiblingFile").extraButton.item.clicked()
            compare(p.extrasettings.height, 150)
        }
    }
}
