import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: tc
        name: "ContextMenu"
        when: windowShown

        QtObject {
            id: shortcuts
            signal sendShortcutShowGlobalContextMenuAt(point pos)
            signal sendShortcutDismissGlobalContextMenu()
            property var calls: []
            property bool startWorks: true
            // whether the menu still showed when a command ran
            property var menuShownAtCommand: []
            function executeInternalCommand(cmd) {
                calls.push(["internal", cmd])
                menuShownAtCommand.push(tc.menu().visible)
            }
            function executeExternal(exe, args, file) {
                calls.push(["external", exe, args, file])
                return startWorks
            }
        }
        QtObject {
            id: entries
            signal customEntriesChanged()
            property var list: []
            function getEntries() { return list }
        }
        QtObject {
            id: extensions
            property var contextMenuManipulate: []
            property var contextMenuUse: []
            property var contextMenuAbout: []
            property var contextMenuOther: []
            function getExtensionLongName(id) { return "Long " + id }
            function getExtensionLocation(id) { return "/ext/" + id }
        }
        QtObject {
            id: files
            property var existing: []
            function doesItExist(p) { return existing.indexOf(p) !== -1 }
        }
        QtObject {
            id: colors
            property var descriptions: ["&lt;Mine&gt; <i>(imported)</i>", "sRGB", "Adobe RGB"]
            property var ids: ["/icc/mine.icc", "::0", "::2"]
            property var chosen: []
            function getColorProfileDescriptions() { return descriptions }
            function getColorProfileID(i) { return ids[i] }
            function setColorProfileById(f, i) { chosen.push([f, i]) }
        }

        Component {
            id: menuComp
            LMContextMenu {
                _shortcuts: shortcuts
                _entries: entries
                _extensions: extensions
                _files: files
                _colors: colors
            }
        }

        SignalSpy { id: recordSpy; target: LMCConstants; signalName: "whichContextMenusOpenChanged" }
        SignalSpy { id: noteSpy; target: LMCNotify; signalName: "showNotificationMessage" }
        SignalSpy { id: closeSpy; target: LMCNotify; signalName: "windowClose" }

        property var cm: null

        function menu() { return cm.item.menu }
        function listed() { return LMCConstants.isContextmenuOpen("globalcontextmenu") }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.imageviewColorSpaceEnable = false
            extensions.contextMenuManipulate = []
            extensions.contextMenuUse = []
            extensions.contextMenuAbout = []
            extensions.contextMenuOther = []
            entries.list = []
            shortcuts.calls = []
            shortcuts.menuShownAtCommand = []
            shortcuts.startWorks = true
            cm = createTemporaryObject(menuComp, root)
            verify(cm.item !== null)
        }
        function cleanup() {
            if (cm !== null && cm.item !== null)
                menu().dismiss()
            tryVerify(() => !listed(), 1000)
        }

        function test_popupPoint_data() {
            return [
                { tag: "a point", pos: Qt.point(300, 200), atPointer: false },
                { tag: "x is -1", pos: Qt.point(-1, 300), atPointer: true },
                { tag: "y is -1", pos: Qt.point(300, -1), atPointer: true }
            ]
        }
        function test_popupPoint(data) {
            const g = root.mapToGlobal(120, 80)
            fixture.setCursor(g.x, g.y)
            shortcuts.sendShortcutShowGlobalContextMenuAt(data.pos)
            tryCompare(menu(), "opened", true)
            verify(cm.opened)
            const want = data.atPointer ? cm.mapFromGlobal(fixture.cursor().x, fixture.cursor().y) : data.pos
            compare(Math.round(menu().x), Math.round(want.x))
            compare(Math.round(menu().y), Math.round(want.y))
            verify(listed())
            shortcuts.sendShortcutDismissGlobalContextMenu()
            tryCompare(menu(), "visible", false)
            verify(!cm.opened)
        }

        // a menu opened again within 200 ms stays listed; closed for good it leaves after 200 ms
        function test_record() {
            cm.popup(Qt.point(10, 10))
            tryCompare(menu(), "opened", true)
            // already listed: listed once
            LMCConstants.addToWhichContextMenusOpen("globalcontextmenu")
            compare(LMCConstants.whichContextMenusOpen.filter(n => n === "globalcontextmenu").length, 1)
            recordSpy.clear()
            cm.dismiss()
            tryCompare(menu(), "visible", false)
            cm.popup(Qt.point(20, 20))
            tryCompare(menu(), "opened", true)
            tryVerify(() => !menu().recordAsClosed.running, 1000)
            verify(listed())
            compare(recordSpy.count, 0)
            LMCNotify.closeAllContextMenus()
            tryCompare(menu(), "visible", false)
            verify(listed())
            tryVerify(() => !listed(), 1000)
            compare(recordSpy.count, 1)
        }

        // re-creation removes the id at once and leaves a new, closed menu
        function test_recreation_data() {
            return [
                { tag: "entries changed", how: "entries" },
                { tag: "colour switch", how: "color" }
            ]
        }
        function test_recreation(data) {
            cm.popup(Qt.point(10, 10))
            tryCompare(menu(), "opened", true)
            const before = menu()
            entries.list = [["", "__next", "Next", "0", ""]]
            if (data.how === "entries")
                entries.customEntriesChanged()
            else
                LMCSettings.imageviewColorSpaceEnable = true
            verify(!listed())
            verify(!cm.opened)
            verify(menu() !== before)
            verify(!menu().visible)
            compare(menu().customentries.length, 1)
        }

        function permutations(list) {
            if (list.length <= 1)
                return [list]
            const out = []
            for (let i = 0; i < list.length; ++i) {
                const rest = list.slice(0, i).concat(list.slice(i + 1))
                for (const p of permutations(rest))
                    out.push([list[i]].concat(p))
            }
            return out
        }
        function setPresent(name, on) {
            switch (name) {
            case "Manipulate image": extensions.contextMenuManipulate = on ? ["m1"] : []; break
            case "About image": extensions.contextMenuAbout = on ? ["a1", "a2"] : []; break
            case "Select color profile": LMCSettings.imageviewColorSpaceEnable = on; break
            case "Extensions": extensions.contextMenuOther = on ? ["o1"] : []; break
            }
        }

        // whatever order the optional sub-menus come and go in, they stand in one order
        function test_subMenuOrder_data() {
            const names = ["Manipulate image", "About image", "Select color profile", "Extensions"]
            return permutations(names).map(p => ({ tag: p.join(" / "), order: p }))
        }
        function test_subMenuOrder(data) {
            const fixed = ["Manipulate image", "Use image", "About image", "Select color profile", "Extensions", "Manage Lumento"]
            const present = { "Use image": true, "Manage Lumento": true }
            const expected = () => fixed.filter(n => present[n] === true)
            compare(menu().subMenuTitles(), expected())
            for (const n of data.order) {
                setPresent(n, true)
                present[n] = true
                compare(menu().subMenuTitles(), expected())
            }
            for (const n of data.order) {
                setPresent(n, false)
                present[n] = false
                compare(menu().subMenuTitles(), expected())
            }
        }

        function subMenu(title) {
            const m = menu()
            for (let i = 0; i < m.count; ++i) {
                const it = m.itemAt(i)
                if (it !== null && it.subMenu !== undefined && it.subMenu !== null && it.subMenu.title === title)
                    return it
            }
            return null
        }

        // the extension entries: the long name, the icon the folder brings, in list order
        function test_extensionEntries() {
            files.existing = ["/ext/o1/img/" + LMCLook.iconShade + "/extension.svg", "/ext/o1/img/" + LMCLook.iconShade + "/extension.png",
                              "/ext/o2/img/" + LMCLook.iconShade + "/extension.jpg"]
            extensions.contextMenuOther = ["o1", "o2", "o3"]
            const sub = subMenu("Extensions").subMenu
            tryCompare(sub, "count", 3)
            compare(sub.itemAt(0).text, "Long o1")
            compare(String(sub.itemAt(0).iconSource), "image://svg//ext/o1/img/" + LMCLook.iconShade + "/extension.svg")
            compare(String(sub.itemAt(1).iconSource), "file:///ext/o2/img/" + LMCLook.iconShade + "/extension.jpg")
            compare(String(sub.itemAt(2).iconSource), "")
            extensions.contextMenuUse = ["u1"]
            const use = subMenu("Use image").subMenu
            tryVerify(() => use.count > 0 && use.itemAt(use.count - 1).text === "Long u1")
        }

        // the shown profiles follow the setting; the sub-menu is off for animations and videos
        function test_colorRows() {
            LMCSettings.imageviewColorSpaceContextMenu = ["::0", "::1", "::2", "::3", "::4"]
            LMCSettings.imageviewColorSpaceEnable = true
            cm.popup(Qt.point(10, 10))
            tryCompare(menu(), "opened", true)
            const sub = subMenu("Select color profile").subMenu
            sub.open()
            tryCompare(sub, "opened", true)
            tryCompare(sub, "count", 5)
            compare(sub.itemAt(2).height, 0)
            compare(sub.itemAt(3).height, 30)
            compare(sub.itemAt(4).height, 30)
            verify(sub.itemAt(2).markup)
            LMCSettings.imageviewColorSpaceContextMenu = ["/icc/mine.icc", "::0", "::1", "::2", "::3", "::4"]
            compare(sub.itemAt(2).height, 30)
            sub.itemAt(4).triggered()
            compare(colors.chosen[colors.chosen.length - 1][1], 2)
            LMCSettings.imageviewColorSpaceContextMenu = ["::0", "::1", "::2", "::3", "::4"]
        }

        function test_colorEnabled_data() {
            return [
                { tag: "still image", file: "png", enabled: true },
                { tag: "animated GIF", file: "gif", enabled: false },
                { tag: "video", file: "video", enabled: false }
            ]
        }
        function test_colorEnabled(data) {
            LMCSettings.imageviewColorSpaceEnable = true
            const path = fixture[data.file]
            if (LMCFileFolderModel.currentFile !== path) {
                LMCFileFolderModel.fileInFolderMainView = path
                tryCompare(LMCFileFolderModel, "currentFile", path, 3000)
            }
            const it = subMenu("Select color profile")
            tryCompare(menu(), "currentFileSupportsColorSpaces", data.enabled, 1000)
            compare(it.enabled, data.enabled)
            tryVerify(() => !menu().evaluateEnabledStatus.running)
        }

        // own entries: internal commands, programs, the close flag only after a start
        function test_customEntries_data() {
            return [
                { tag: "internal", entry: ["", "__next", "Next", "1", ""], starts: true, call: ["internal", "__next"], note: 0, close: 0 },
                { tag: "program, window stays", entry: ["", "/usr/bin/touch", "Touch", "0", "%d/x"], starts: true,
                  call: ["external", "/usr/bin/touch", "%d/x"], note: 0, close: 0 },
                { tag: "program, window closes", entry: ["", "/usr/bin/touch", "Touch", "1", "%f"], starts: true,
                  call: ["external", "/usr/bin/touch", "%f"], note: 0, close: 1 },
                { tag: "program does not start", entry: ["", "/no/such/program", "Nothing", "1", "%f"], starts: false,
                  call: ["external", "/no/such/program", "%f"], note: 1, close: 0 }
            ]
        }
        function test_customEntries(data) {
            entries.list = [data.entry]
            entries.customEntriesChanged()
            shortcuts.startWorks = data.starts
            noteSpy.clear()
            closeSpy.clear()
            const m = menu()
            const it = m.itemAt(m.count - 1)
            compare(it.text, data.entry[2])
            compare(it.implicitHeight, 30)
            compare(String(it.iconSource), "image://svg/:/" + LMCLook.iconShade + "/application.svg")
            it.triggered()
            compare(shortcuts.calls[0].slice(0, data.call.length), data.call)
            compare(noteSpy.count, data.note)
            if (data.note > 0)
                compare(noteSpy.signalArguments[0][1], data.entry[1])
            compare(closeSpy.count, data.close)
        }

        // several entries stand at the end in their stored order, behind their separator
        function test_customOrder() {
            entries.list = [["", "/usr/bin/touch", "First", "0", ""], ["", "__next", "Second", "0", ""],
                            ["", "__prev", "Third", "0", ""]]
            entries.customEntriesChanged()
            const m = menu()
            const texts = []
            for (let i = m.count - 3; i < m.count; ++i)
                texts.push(m.itemAt(i).text)
            compare(texts, ["First", "Second", "Third"])
            verify(m.itemAt(m.count - 4).visible !== undefined && m.itemAt(m.count - 4).text === undefined)
        }

        // what the program lacks stays out; what is there shows; no current file disables the file rows
        // the menu is gone before the command of an entry runs (a dialog it opens
        // would have it drawn behind it)
        function test_closedBeforeCommand() {
            cm.popup(Qt.point(10, 10))
            tryCompare(menu(), "opened", true)
            const m = menu()
            let entry = null
            for (let i = 0; i < m.count; ++i) {
                const it = m.itemAt(i)
                if (it !== null && it.text === "Delete file")
                    entry = it
            }
            verify(entry !== null)
            entry.triggered()
            compare(shortcuts.calls, [["internal", "__deleteTrash"]])
            compare(shortcuts.menuShownAtCommand, [false])
        }

        function test_presentEntries() {
            cm.popup(Qt.point(10, 10))
            tryCompare(menu(), "opened", true)
            const m = menu()
            const texts = []
            for (let i = 0; i < m.count; ++i) {
                const it = m.itemAt(i)
                if (it !== null && it.text !== undefined && it.visible && it.height > 0)
                    texts.push(it.text)
            }
            verify(texts.indexOf("Delete file") !== -1)
            verify(texts.indexOf("Rename file") === -1)
            verify(texts.indexOf("Manage Lumento") !== -1)
            const manage = subMenu("Manage Lumento").subMenu
            manage.open()
            tryCompare(manage, "opened", true)
            const shown = []
            for (let i = 0; i < manage.count; ++i)
                if (manage.itemAt(i).visible)
                    shown.push(manage.itemAt(i).text)
            compare(shown, ["Quit"])
        }
    }
}
