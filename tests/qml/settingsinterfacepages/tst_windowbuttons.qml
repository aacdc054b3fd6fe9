import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 900

    Component { id: pageComp; LMSettingsInterfaceWindowButtons {} }

    TestCase {
        name: "WindowButtonsPage"
        when: windowShown

        readonly property var defaults: ["left_0|0|0", "right_0|0|0", "menu_0|0|0", "ontop_0|1|1", "fullscreen_0|0|1"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.interfaceWindowButtonsShow = true
            LMCSettings.interfaceWindowButtonsItems = defaults
            LMCSettings.interfaceWindowButtonsSize = 10
            LMCSettings.interfaceWindowButtonsFollowAccentColor = false
            LMCSettings.interfaceWindowButtonsAutoHide = false
            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = false
            LMCSettings.interfaceWindowButtonsAutoHideTimeout = 1000
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function strip(page) { return c(page, "strip") }
        // the list lays its tiles out when it is next polished: now
        function tile(page, i) {
            strip(page).view.forceLayout()
            return strip(page).view.itemAtIndex(i)
        }
        function row(page, i) { return strip(page).model.get(i) }
        function page(stored) {
            if (stored !== undefined)
                LMCSettings.interfaceWindowButtonsItems = stored
            const p = createTemporaryObject(pageComp, root)
            verify(p !== null)
            return p
        }

        function test_defaultTiles() {
            const p = page()
            compare(strip(p).model.count, 5)
            const labels = []
            for (let i = 0; i < 5; ++i)
                labels.push(tile(p, i).label)
            compare(labels, ["previous image", "next image", "main menu", "keep window on top", "toggle fullscreen"])
            const ontop = tile(p, 3)
            verify(findChild(ontop, "mark_fw").source.toString().endsWith("/computer.svg"))
            verify(findChild(ontop, "mark_t").visible)
            verify(!findChild(tile(p, 0), "mark_fw").visible)
            // named for assistive technology, the remove icon after its tile
            compare(findChild(ontop, "tile_3").Accessible.name, "keep window on top")
            compare(findChild(ontop, "remove").Accessible.name, "remove keep window on top")
            // all tiles share the width of the widest icon plus 20 px
            verify(strip(p).tileWidth >= 57)
            compare(tile(p, 0).width, strip(p).tileWidth)
        }

        // entries of other forms keep their place and go back unchanged
        function test_parsing_data() {
            return [
                { tag: "no underscore", stored: "menu", name: "menu", f: false, w: false, t: false, mark: "" },
                { tag: "fewer flags", stored: "ontop_1", name: "ontop", f: true, w: false, t: false, mark: "fullscreen_on" },
                { tag: "both F and W: F shows", stored: "close_1|1|0", name: "close", f: true, w: true, t: false, mark: "fullscreen_on" },
                { tag: "unknown name", stored: "teleport_0|0|1", name: "teleport", f: false, w: false, t: true, mark: "" },
            ]
        }
        function test_parsing(data) {
            const p = page(["left_0|0|0", data.stored])
            const r = row(p, 1)
            compare([r.component, r.fullscreenonly, r.windowedonly, r.alwaysontop], [data.name, data.f, data.w, data.t])
            const mark = findChild(tile(p, 1), "mark_fw")
            compare(mark.visible ? mark.source.toString().replace(/.*\//, "").replace(".svg", "") : "", data.mark)
            c(p, "add").clicked()
            apply()
            compare(LMCSettings.interfaceWindowButtonsItems, ["left_0|0|0", data.stored, "left_0|0|1"])
        }

        function test_addAndRemove() {
            const p = page()
            c(p, "add").clicked()
            compare(p.curEntries[5], "left_0|0|1")
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "addbox").currentIndex = 7
            c(p, "add").clicked()
            c(p, "add").clicked()
            compare(strip(p).model.count, 8)
            // removing one of two alike removes that position only
            mouseClick(findChild(tile(p, 6), "remove"))
            compare(p.curEntries.slice(5), ["left_0|0|1", "close_0|0|1"])
            apply()
            compare(LMCSettings.interfaceWindowButtonsItems, defaults.concat(["left_0|0|1", "close_0|0|1"]))
            verify(!LMCConstants.settingsManagerSettingChanged)
            // an empty list is written as one
            while (strip(p).model.count > 0)
                mouseClick(findChild(tile(p, 0), "remove"))
            apply()
            compare(LMCSettings.interfaceWindowButtonsItems, [])
        }

        // The menu of a tile: F and W exclusive, T apart; a tile younger than 500 ms
        // changes nothing; a change rebuilds the tiles and closes the menu.
        function test_flagMenu_data() {
            return [
                { tag: "fullscreen only", stored: "ontop_0|1|1", item: "fsonly", to: true, written: "ontop_1|0|1" },
                { tag: "windowed only", stored: "left_1|0|0", item: "winonly", to: true, written: "left_0|1|0" },
                { tag: "above everything off", stored: "left_0|0|1", item: "ontop", to: false, written: "left_0|0|0" },
                { tag: "both stored, windowed chosen", stored: "menu_1|1|0", item: "winonly", to: true, written: "menu_0|1|0" },
            ]
        }
        function test_flagMenu(data) {
            const p = page([data.stored])
            const menu = c(p, "flagmenu")
            // in one go, before the event loop turns: the tile is surely new
            const young = tile(p, 0)
            verify(!young.hasBeenSetup)
            menu.openFor(0, young)
            c(p, data.item).checked = data.to
            compare(p.curEntries, [data.stored], "a new tile takes no change")
            menu.close()
            tryVerify(() => !menu.opened)

            tryVerify(() => tile(p, 0).hasBeenSetup)
            mouseClick(tile(p, 0), 10, 10, Qt.RightButton)
            tryVerify(() => menu.opened)
            verify(!LMCConstants.settingsManagerSettingChanged, "opening the menu changes nothing")
            c(p, data.item).checked = data.to
            compare(p.curEntries, [data.written])
            tryVerify(() => !menu.opened)
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.interfaceWindowButtonsItems, [data.written])
        }

        // Dragging "main menu" onto the first tile: its top-left corner passes over the
        // tiles to its left, and it moves at each of them, live in the list; back again
        // nothing is pending.
        function test_drag() {
            const p = page()
            const st = strip(p)
            verify(tile(p, 4) !== null)
            const moves = []
            st.moveRequested.connect((from, to) => moves.push([from, to]))
            const w = st.tileWidth + 5
            st.dragItemIndex = 2
            // the hot spot from the tile's place leftwards, 5 px below the strip's top edge
            for (let x = 5 + 2 * w; x >= 0; x -= 4)
                st.moveTo(st.indexAt(x, 5))
            compare(moves, [[2, 1], [1, 0]])
            compare(p.curEntries.slice(0, 3), ["menu_0|0|0", "left_0|0|0", "right_0|0|0"])
            compare(row(p, 0).component, "menu")
            verify(LMCConstants.settingsManagerSettingChanged)
            st.dragItemIndex = -1
            st.dragFinished()
            tryCompare(row(p, 0), "component", "menu")
            apply()
            compare(LMCSettings.interfaceWindowButtonsItems[0], "menu_0|0|0")

            p.moveEntry(0, 2)
            verify(LMCConstants.settingsManagerSettingChanged)
            p.moveEntry(2, 0)
            verify(!LMCConstants.settingsManagerSettingChanged, "compared by content")
        }

        function test_disabledAndSize() {
            LMCSettings.interfaceWindowButtonsSize = 40
            const p = page()
            compare(c(p, "size").maxval, 25)
            compare(c(p, "size").value, 25)
            c(p, "showcheck").checked = false
            verify(!strip(p).enabled)
            verify(!c(p, "add").enabled)
            verify(!c(p, "reset1").enabled)
            verify(c(p, "reset2").enabled)
            apply()
            compare(LMCSettings.interfaceWindowButtonsSize, 25)
            compare(LMCSettings.interfaceWindowButtonsShow, false)
        }

        function test_resetsRevertAutoSave() {
            LMCSettings.interfaceWindowButtonsItems = ["close_0|0|0"]
            LMCSettings.interfaceWindowButtonsSize = 20
            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = true
            LMCSettings.interfaceWindowButtonsAutoHideTimeout = 4000
            const p = page()
            c(p, "reset1").resetToDefaults()
            compare(p.curEntries, defaults)
            compare(c(p, "size").value, 10)
            c(p, "reset2").resetToDefaults()
            verify(c(p, "always").checked)
            compare(c(p, "timeout").value, 1)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.interfaceWindowButtonsItems, ["close_0|0|0"], "a reset only stages")
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(p.curEntries, ["close_0|0|0"])
            verify(c(p, "topedge").checked)
            verify(!LMCConstants.settingsManagerSettingChanged)

            LMCSettings.generalAutoSaveSettings = true
            c(p, "add").clicked()
            compare(LMCSettings.interfaceWindowButtonsItems, ["close_0|0|0", "left_0|0|1"])
            p.moveEntry(1, 0)
            compare(LMCSettings.interfaceWindowButtonsItems, ["left_0|0|1", "close_0|0|0"])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
