import QtQuick
import QtTest
import Lumento

// The file formats page on a table of its own: the page reads formats and switches
// from its handler, which here records every switch it is given.
Item {
    id: root
    width: 1000
    height: 800

    Component { id: listComp; LMSettingsFiletypesList { availableHeight: 700 } }

    QtObject {
        id: fake

        readonly property var plugins: ["Qt", "ImageMagick", "PDF", "Qt Video"]
        // id: [description, suffixes, category, supporting plug-ins]
        readonly property var table: ({
            11: ["JPEG image", ["jpg", "jpeg"], "image", ["Qt", "ImageMagick"]],
            12: ["Portable Network Graphics", ["png"], "image", ["Qt", "ImageMagick"]],
            13: ["Camera raw", ["CR2", "nef"], "image", ["ImageMagick"]],
            14: ["PDF document", ["pdf"], "document", ["PDF"]],
            15: ["WebM video", ["webm"], "video", ["Qt Video"]],
            16: ["ZIP archive", ["zip"], "archive", ["ImageMagick"]],
            18: ["Twin", ["tw2"], "image", ["Qt"]],
            17: ["Twin", ["tw1"], "image", ["Qt"]],
            19: ["Unsorted", ["uns"], "", ["Qt"]]
        })
        // "plug-in/id" -> off
        property var off: ({})
        property var calls: []

        function reset() {
            off = { "PDF/14": true }
            calls = []
        }
        function ids() { return Object.keys(table).map(Number) }
        function getPluginNames() { return plugins }
        function getEnabledFormats() { return ids().filter(id => table[id][3].some(p => !off[p + "/" + id])) }
        function getDisabledFormats() { return ids().filter(id => table[id][3].some(p => off[p + "/" + id])) }
        function getFormatName(id) { return table[id][0] }
        function getAllSuffixesForFormat(id) { return table[id][1] }
        function getCategoryForFormat(id) { return table[id][2] }
        function getPluginsForFormat(id) { return table[id][3] }
        function isEnabled(p, id) { return table[id] !== undefined && table[id][3].indexOf(p) !== -1 && !off[p + "/" + id] }
        function setEnabled(p, id, on) {
            calls.push([p, id, on])
            if (table[id] !== undefined && table[id][3].indexOf(p) !== -1)
                off[p + "/" + id] = !on
        }
    }

    TestCase {
        name: "FiletypesList"
        when: windowShown

        function init() {
            fake.reset()
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
        }
        function cleanup() { init() }

        function make() { return createTemporaryObject(listComp, root, { handler: fake, width: 1000 }) }
        function rowOf(p, id) { return p.rows.findIndex(r => r.entry === id) }
        function shownIds(p) { return p.shown.map(i => p.rows[i].entry) }
        function filter(p, d, pl) {
            findChild(p, "descfilter").text = d
            findChild(p, "pluginfilter").text = pl
        }
        function col(p, name) { return p.plugins.indexOf(name) }

        function test_rowsSortedAndKeyedById() {
            const p = make()
            compare(p.rows.map(r => r.entry), [13, 11, 14, 12, 17, 18, 19, 15, 16])
            // one description, two rows that switch on their own
            p.toggleCell(rowOf(p, 18), col(p, "Qt"))
            verify(!p.rows[rowOf(p, 18)].cells[col(p, "Qt")])
            verify(p.rows[rowOf(p, 17)].cells[col(p, "Qt")])
            p.applyChanges()
            compare(fake.calls, [["Qt", 18, false]])
        }

        function test_filter_data() {
            return [
                { tag: "description in any case", d: "JPEG", p: "", ids: [11] },
                { tag: "a suffix as typed", d: "webm", p: "", ids: [15] },
                { tag: "capital suffix not found through its capitals", d: "CR2", p: "", ids: [] },
                { tag: "lower-case text misses a capital suffix", d: "cr2", p: "", ids: [] },
                { tag: "plug-in filter", d: "", p: "pdf", ids: [14] },
                { tag: "plug-in filter with a description filter", d: "document", p: "pdf", ids: [14] },
                { tag: "both must hold", d: "jpeg", p: "pdf", ids: [] },
                { tag: "category is no plug-in", d: "", p: "document", ids: [] },
                { tag: "part of a plug-in name", d: "", p: "video", ids: [15] },
                { tag: "empty shows all", d: "", p: "", ids: [13, 11, 14, 12, 17, 18, 19, 15, 16] },
            ]
        }
        function test_filter(data) {
            const p = make()
            filter(p, data.d, data.p)
            compare(shownIds(p), data.ids)
        }

        // the list's model is edited, not replaced, as the filters change: it must hold
        // the rows that pass, in order, after each step of a sequence
        function test_listFollowsFilters() {
            const steps = [
                ["t", ""], ["tw", ""], ["twin", ""], ["tw", ""], ["", "qt"], ["p", "i"],
                ["", ""], ["qqqq", ""], ["", "video"], ["e", ""], ["", ""]
            ]
            const p = make()
            const list = findChild(p, "formatlist")
            for (const [d, pl] of steps) {
                filter(p, d, pl)
                const inModel = []
                for (let i = 0; i < list.model.count; ++i)
                    inModel.push(list.model.get(i).rowIndex)
                compare(inModel, p.shown, d + "/" + pl)
                compare(list.count, p.shown.length, d + "/" + pl)
            }
        }

        // the count is of rows with a cell on, after load, apply and revert alike
        function test_count() {
            const p = make()
            compare(p.countEnabled, 8)
            verify(findChild(p, "countline").text.indexOf("<b>8</b>") !== -1)
            verify(findChild(p, "countline").text.indexOf("<b>4</b>") !== -1)
            // the last cell of a row off: one less; a second cell on: one more only
            p.toggleCell(rowOf(p, 13), col(p, "ImageMagick"))
            compare(p.countEnabled, 7)
            p.toggleCell(rowOf(p, 11), col(p, "Qt"))
            compare(p.countEnabled, 7)
            p.toggleCell(rowOf(p, 14), col(p, "PDF"))
            compare(p.countEnabled, 8)
            p.applyChanges()
            compare(p.countEnabled, 8)
            p.toggleCell(rowOf(p, 15), col(p, "Qt Video"))
            compare(p.countEnabled, 7)
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(p.countEnabled, 8)
            compare(p.changes.length, 0)
            verify(!LMCConstants.settingsManagerSettingChanged)
            const q = make()
            compare(q.countEnabled, 8)
            verify(!q.rows[rowOf(q, 13)].cells[col(q, "ImageMagick")])
        }

        function test_cellTwiceJournalsBoth() {
            const p = make()
            const c = col(p, "Qt")
            p.toggleCell(rowOf(p, 12), c)
            verify(LMCConstants.settingsManagerSettingChanged)
            p.toggleCell(rowOf(p, 12), c)
            compare(p.changes, [["Qt", 12, false], ["Qt", 12, true]])
            // journal, not state, decides: the last entry wins when replayed
            verify(LMCConstants.settingsManagerSettingChanged)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare(fake.calls, [["Qt", 12, false], ["Qt", 12, true]])
            verify(fake.isEnabled("Qt", 12))
            verify(!LMCConstants.settingsManagerSettingChanged)
            // an unsupported cell does not react
            p.toggleCell(rowOf(p, 14), c)
            compare(p.changes.length, 0)
        }

        function test_rowBox() {
            const p = make()
            const r = rowOf(p, 11)
            p.toggleCell(r, col(p, "Qt"))
            // partly on: all on
            p.toggleRow(r)
            compare(p.rows[r].cells, [1, 1, 0, 0])
            // all on: all off, unsupported cells left alone
            p.toggleRow(r)
            compare(p.rows[r].cells, [0, 0, 0, 0])
            compare(p.changes.length, 5)
        }

        // everything, a category or a plug-in reaches rows the filters hide
        function test_broadcasts_data() {
            return [
                { tag: "everything", send: p => p.enableEverything(), on: [[14, "PDF"], [11, "Qt"]], off: [] },
                { tag: "category documents", send: () => LMCNotify.settingsmanagerSendCommand("filetypesToggle", ["categories", 2, true]),
                  on: [[14, "PDF"]], off: [] },
                { tag: "category images off", send: () => LMCNotify.settingsmanagerSendCommand("filetypesToggle", ["categories", 0, false]),
                  on: [[15, "Qt Video"], [19, "Qt"]], off: [[11, "Qt"], [13, "ImageMagick"], [17, "Qt"]] },
                { tag: "plug-in by index", send: () => LMCNotify.settingsmanagerSendCommand("filetypesToggle", ["plugins", 1, false]),
                  on: [[11, "Qt"], [15, "Qt Video"]], off: [[11, "ImageMagick"], [16, "ImageMagick"]] },
            ]
        }
        function test_broadcasts(data) {
            const p = make()
            filter(p, "twin", "")
            compare(shownIds(p), [17, 18])
            data.send(p)
            for (const [id, pl] of data.on)
                compare(p.rows[rowOf(p, id)].cells[col(p, pl)], 1, id + " " + pl)
            for (const [id, pl] of data.off)
                compare(p.rows[rowOf(p, id)].cells[col(p, pl)], 0, id + " " + pl)
            verify(p.changes.length > 0)
            verify(LMCConstants.settingsManagerSettingChanged)
            p.applyChanges()
            for (const [id, pl] of data.on)
                verify(fake.isEnabled(pl, id))
        }

        function test_unknownToggleChangesNothing_data() {
            return [
                { tag: "unknown kind", args: ["formats", 0, true] },
                { tag: "category past the end", args: ["categories", 4, true] },
                { tag: "negative index", args: ["categories", -1, true] },
                { tag: "plug-in past the end", args: ["plugins", 4, false] },
                { tag: "index not a number", args: ["plugins", "Qt", false] },
                { tag: "too few arguments", args: ["plugins"] },
            ]
        }
        function test_unknownToggleChangesNothing(data) {
            const p = make()
            LMCNotify.settingsmanagerSendCommand("filetypesToggle", data.args)
            compare(p.changes.length, 0)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_autoSaveWritesEachEditOnce() {
            const p = make()
            LMCSettings.generalAutoSaveSettings = true
            p.toggleCell(rowOf(p, 12), col(p, "Qt"))
            p.toggleRow(rowOf(p, 15))
            compare(fake.calls, [["Qt", 12, false], ["Qt Video", 15, false]])
            compare(p.changes.length, 0)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_delegatesAndWarning() {
            const p = make()
            const list = findChild(p, "formatlist")
            tryVerify(() => list.count === 9)
            verify(!findChild(p, "widthwarning").visible)
            const h = list.height
            p.width = 500
            verify(findChild(p, "widthwarning").visible)
            compare(list.height, h - findChild(p, "widthwarning").height - 10)
            // a row's box follows its cells: clicked while partly on, all on
            p.width = 1000
            list.positionViewAtBeginning()
            p.toggleCell(rowOf(p, 11), col(p, "Qt"))
            const item = list.itemAtIndex(1)
            verify(item !== null)
            compare(item.howManyEnabled, 1)
            const box = item.children[1].children[0]
            compare(box.checkState, Qt.PartiallyChecked)
            verify(!box.font.strikeout)
            mouseClick(box)
            compare(box.checkState, Qt.Checked)
            compare(p.rows[rowOf(p, 11)].cells, [1, 1, 0, 0])
            mouseClick(box)
            compare(box.checkState, Qt.Unchecked)
            verify(box.font.strikeout)
        }
    }
}
