import QtQuick
import QtQuick.Window
import QtTest
import Lumento
import "../../../../qml/ongoing/modern/LMWindowButtonsEntries.js" as Entries

Item {
    id: root
    width: 1000
    height: 800

    Component { id: rowComp; LMWindowButtonsModern {} }
    Component { id: onTopComp; LMWindowButtonsModern { visibleAlways: true } }

    SignalSpy { id: stateSpy; target: LMCNotify; signalName: "setWindowState" }
    SignalSpy { id: closeSpy; target: LMCNotify; signalName: "windowClose" }
    SignalSpy { id: cmdSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommand" }

    readonly property var defaults: ["left_0|0|0", "right_0|0|0", "menu_0|0|0", "ontop_0|1|1", "fullscreen_0|0|1"]

    TestCase {
        name: "WindowButtons"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfaceWindowButtonsItems = root.defaults
            LMCSettings.interfaceWindowButtonsShow = true
            LMCSettings.interfaceWindowButtonsAutoHide = false
            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = false
            LMCSettings.interfaceWindowButtonsAutoHideTimeout = 1000
            LMCSettings.interfaceWindowButtonsSize = 10
            LMCSettings.interfaceHotEdgeSize = 4
            LMCSettings.interfaceEdgeTopAction = ""
            LMCSettings.interfaceWindowMode = true
            LMCConstants.availableWidth = 1000
            LMCConstants.windowFullScreen = false
            LMCConstants.windowState = Window.Windowed
            LMCConstants.modalWindowOpen = false
            LMCConstants.windowButtonsCurrentRect = Qt.rect(0, 0, 0, 0)
            stateSpy.clear()
            closeSpy.clear()
            cmdSpy.clear()
        }
        function cleanup() {
            LMCSettings.interfaceWindowMode = true
            LMCConstants.windowFullScreen = false
            LMCConstants.modalWindowOpen = false
        }

        function cells(r) {
            const row = r.row
            let names = []
            for (let i = 0; i < row.children.length; ++i) {
                const c = row.children[i]
                if (c.comp !== undefined && c.width > 0)
                    names.push(c.comp)
            }
            return names
        }
        function button(r, name) {
            const row = r.row
            for (let i = 0; i < row.children.length; ++i) {
                const c = row.children[i]
                if (c.comp === name && c.children[0].item)
                    return c.children[0].item
            }
            return null
        }

        function test_parse_data() {
            return [
                { tag: "default form", e: "ontop_0|1|1", name: "ontop", f: [false, true, true] },
                { tag: "no flags", e: "close", name: "close", f: [false, false, false] },
                { tag: "underscore only", e: "close_", name: "close", f: [false, false, false] },
                { tag: "short flags", e: "menu_1", name: "menu", f: [true, false, false] },
                { tag: "second underscore ends the flags", e: "left_0|0|1_x|1", name: "left", f: [false, false, true] },
                { tag: "only exact 1 counts", e: "right_1 |true|01", name: "right", f: [false, false, false] },
                { tag: "empty", e: "", name: "", f: [false, false, false] },
            ]
        }

        function test_parse(data) {
            const p = Entries.parse(data.e)
            compare(p.name, data.name)
            compare([p.fullscreenonly, p.windowedonly, p.alwaysontop], data.f)
        }

        function test_cells_data() {
            return [
                { tag: "main, windowed", onTop: false, full: false, items: root.defaults,
                  names: ["left", "right", "menu", "ontop", "fullscreen"], width: 158 },
                { tag: "main, full screen", onTop: false, full: true, items: root.defaults,
                  names: ["left", "right", "menu", "fullscreen"], width: 126 },
                { tag: "on top, windowed", onTop: true, full: false, items: root.defaults,
                  names: ["ontop", "fullscreen"], width: 62 },
                { tag: "close and unknown", onTop: false, full: true, items: ["close", "what_0|0|1"],
                  names: ["close", "what"], width: 62 },
                { tag: "unknown in the on-top copy", onTop: true, full: false, items: ["close", "what_0|0|1"],
                  names: ["what"], width: 30 },
                { tag: "empty list", onTop: false, full: false, items: [], names: [], width: 0 },
            ]
        }

        function test_cells(data) {
            LMCSettings.interfaceWindowButtonsItems = data.items
            LMCConstants.windowFullScreen = data.full
            const r = createTemporaryObject(data.onTop ? onTopComp : rowComp, root)
            tryCompare(r, "width", data.width)
            compare(cells(r), data.names)
            compare(r.x, 1000 - data.width - 5)
            compare(r.y, 5)
        }

        function test_onlyMainCopyPublishes() {
            const t = createTemporaryObject(onTopComp, root)
            tryCompare(t, "width", 62)
            compare(LMCConstants.windowButtonsCurrentRect, Qt.rect(0, 0, 0, 0))
            const r = createTemporaryObject(rowComp, root)
            tryCompare(r, "width", 158)
            compare(LMCConstants.windowButtonsCurrentRect, Qt.rect(1000 - 163, 5, 158, 30))
            LMCSettings.interfaceWindowButtonsSize = 25
            tryCompare(LMCConstants.windowButtonsCurrentRect, "height", 75)
        }

        function test_alwaysVisible() {
            const r = createTemporaryObject(rowComp, root)
            compare(r.state, "visible")
            LMCNotify.mouseMove(10, 300)
            compare(r.state, "visible")
            verify(r.nearTopEdge)
        }

        function test_cursorMoveMode() {
            LMCSettings.interfaceWindowButtonsAutoHide = true
            const r = createTemporaryObject(rowComp, root)
            compare(r.state, "hidden")
            LMCNotify.mouseMove(10, 300)
            compare(r.state, "visible")
            tryCompare(r, "state", "hidden", 3000)
            // inside the zone: shown without a countdown of its own
            LMCNotify.mouseMove(10, 10)
            compare(r.state, "visible")
            verify(r.nearTopEdge)
        }

        // the menu's form (top edge alone) starts shown and its countdown is not pushed back;
        // the settings page's form (both) starts hidden and shows only near the top
        function test_topEdgeForms_data() {
            return [
                { tag: "menu form", autoHide: false, start: "visible", afterFar: "visible" },
                { tag: "settings form", autoHide: true, start: "hidden", afterFar: "hidden" },
            ]
        }

        function test_topEdgeForms(data) {
            LMCSettings.interfaceWindowButtonsAutoHide = data.autoHide
            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = true
            const r = createTemporaryObject(rowComp, root)
            compare(r.state, data.start)
            LMCNotify.mouseMove(10, 100)
            compare(r.state, data.afterFar)
            LMCNotify.mouseMove(10, 5)
            compare(r.state, "visible")
            LMCNotify.mouseMove(10, 100)
            tryCompare(r, "state", "hidden", 3000)
        }

        function test_triggerZone_data() {
            return [
                { tag: "no top action: 19 in", top: "", y: 19, visible: true },
                { tag: "no top action: 20 out", top: "", y: 20, visible: false },
                { tag: "top action doubles: 39 in", top: "thumbnails", y: 39, visible: true },
            ]
        }

        function test_triggerZone(data) {
            LMCSettings.interfaceWindowButtonsAutoHide = true
            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = true
            LMCSettings.interfaceEdgeTopAction = data.top
            const r = createTemporaryObject(rowComp, root)
            LMCNotify.mouseMove(10, data.y)
            compare(r.state === "visible", data.visible)
        }

        function test_messageBoxShows() {
            LMCSettings.interfaceWindowButtonsAutoHide = true
            const r = createTemporaryObject(rowComp, root)
            compare(r.state, "hidden")
            LMCConstants.modalWindowOpen = true
            compare(r.state, "visible")
        }

        function test_buttons_data() {
            return [
                { tag: "close", items: ["close"], name: "close", win: Window.Windowed, close: 1, state: -1, mode: true },
                { tag: "maximize windowed", items: ["maximize"], name: "maximize", win: Window.Windowed, close: 0, state: Window.Maximized, mode: true },
                { tag: "maximize maximised", items: ["maximize"], name: "maximize", win: Window.Maximized, close: 0, state: Window.Windowed, mode: true },
                // full screen leaves through the window mode
                { tag: "maximize full screen", items: ["maximize"], name: "maximize", win: Window.FullScreen, close: 0, state: -1, mode: true, full: true },
                { tag: "minimize", items: ["minimize"], name: "minimize", win: Window.Windowed, close: 0, state: Window.Minimized, mode: true },
                { tag: "fullscreen", items: ["fullscreen"], name: "fullscreen", win: Window.Windowed, close: 0, state: -1, mode: false },
            ]
        }

        function test_buttons(data) {
            LMCSettings.interfaceWindowButtonsItems = data.items
            LMCConstants.windowState = data.win
            if (data.full)
                LMCSettings.interfaceWindowMode = false
            const r = createTemporaryObject(rowComp, root)
            // faded in 200 ms after creation; clicks before reach nothing
            tryCompare(r, "opacity", 1)
            tryVerify(() => button(r, data.name) !== null)
            const b = button(r, data.name)
            mouseClick(b, 10, 10, Qt.MiddleButton)
            compare(closeSpy.count + stateSpy.count, 0)
            mouseClick(b, 10, 10)
            compare(closeSpy.count, data.close)
            compare(stateSpy.count, data.state === -1 ? 0 : 1)
            if (data.state !== -1)
                compare(stateSpy.signalArguments[0][0], data.state)
            compare(LMCSettings.interfaceWindowMode, data.mode)
        }

        function test_arrowsAndMenu() {
            LMCSettings.interfaceWindowButtonsItems = ["menu", "right"]
            const r = createTemporaryObject(rowComp, root)
            tryCompare(r, "opacity", 1)
            tryVerify(() => button(r, "menu") !== null && button(r, "right") !== null)
            mouseClick(button(r, "menu"), 10, 10)
            compare(cmdSpy.signalArguments[0][0], "__toggleMainMenu")
            // an empty folder: the arrow is dimmed and ignores clicks
            compare(button(r, "right").opacity, 0.5)
            mouseClick(button(r, "right"), 10, 10)
            compare(cmdSpy.count, 1)
            LMCConstants.modalWindowOpen = true
            compare(button(r, "menu").visible, false)
        }

        function test_rightClickBetweenButtonsOpensMenu() {
            const r = createTemporaryObject(rowComp, root)
            tryVerify(() => r.menuItem !== null && r.width === 158 && r.opacity === 1, 2000)
            mouseClick(r, 31, 10, Qt.MiddleButton)
            verify(!r.menuItem.opened)
            mouseClick(r, 31, 10, Qt.RightButton)
            tryVerify(() => r.menuItem.opened)
            verify(LMCConstants.whichContextMenusOpen.indexOf("windowbuttons") !== -1)
            // hidden by the countdown's state change, the menu goes too
            r.state = "hidden"
            tryVerify(() => !r.menuItem.visible)
            tryVerify(() => LMCConstants.whichContextMenusOpen.indexOf("windowbuttons") === -1, 1000)
        }

        // the main menu opens under the menu button's tip: the tip goes
        function test_menuTipGoesWithTheMenu() {
            LMCSettings.interfaceWindowButtonsItems = ["menu"]
            LMCConstants.mainmenuOpacity = 0
            const r = createTemporaryObject(rowComp, root)
            tryCompare(r, "opacity", 1)
            tryVerify(() => button(r, "menu") !== null)
            const area = findChild(button(r, "menu"), "buttonarea")
            mouseMove(area, 10, 10)
            tryVerify(() => area.tip !== null && area.tip.visible)
            LMCConstants.mainmenuOpacity = 0.5
            verify(!area.tip.visible)
            LMCConstants.mainmenuOpacity = 0
        }
    }
}
