import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 600
    height: 400

    // stands in for the shortcut service and the folder model
    QtObject {
        id: fakeShortcuts
        property var calls: []
        function executeInternalCommand(cmd) { calls.push(["internal", cmd]) }
        function executeExternal(exe, args, file) { calls.push(["external", exe, args, file]) }
    }
    QtObject {
        id: fakeModel
        property string currentFile: "/pics/a.jpg"
    }

    Component {
        id: entryComp
        LMMainMenuEntry {
            txt: "Entry"
            menuColWidth: 380
            _shortcuts: fakeShortcuts
            _folderModel: fakeModel
        }
    }
    Component {
        id: iconComp
        LMMainMenuIcon {
            img: "zoomin.svg"
            cmd: "__zoomIn"
            normalEntryHeight: 20
            _shortcuts: fakeShortcuts
        }
    }

    SignalSpy { id: extSpy; target: LMCNotify; signalName: "loaderShowExtension" }
    SignalSpy { id: closeSpy; target: LMCNotify; signalName: "windowClose" }
    SignalSpy { id: clickedSpy; signalName: "clicked" }
    SignalSpy { id: hideSpy; signalName: "hideMainMenu" }

    TestCase {
        name: "MainMenu"
        when: windowShown

        function init() {
            fakeShortcuts.calls = []
            extSpy.clear()
            closeSpy.clear()
            clickedSpy.clear()
            hideSpy.clear()
        }
        function cleanup() {
            LMCSettings.interfacePopoutMainMenu = false
        }

        // first rule that applies: extension, clicked, internal, external
        function test_clickOrder_data() {
            return [
                { tag: "extension wins over the command", props: { extensionId: "ext1", cmd: "__next" }, ext: 1, clicked: 0, calls: [], close: 0 },
                { tag: "no command", props: {}, ext: 0, clicked: 1, calls: [], close: 0 },
                { tag: "built-in command", props: { cmd: "openfile" }, ext: 0, clicked: 0, calls: [["internal", "openfile"]], close: 0 },
                { tag: "user-defined internal", props: { cmd: "__next", customEntry: true, custom_args: "x", custom_close: "1" }, ext: 0, clicked: 0, calls: [["internal", "__next"]], close: 0 },
                { tag: "user-defined external, closing", props: { cmd: "gimp", customEntry: true, custom_args: "%f", custom_close: "1" }, ext: 0, clicked: 0, calls: [["external", "gimp", "%f", "/pics/a.jpg"]], close: 1 },
                { tag: "external, close true", props: { cmd: "gimp", customEntry: true, custom_close: "true" }, ext: 0, clicked: 0, calls: [["external", "gimp", "", "/pics/a.jpg"]], close: 0 },
                { tag: "external, close 0", props: { cmd: "gimp", customEntry: true, custom_close: "0" }, ext: 0, clicked: 0, calls: [["external", "gimp", "", "/pics/a.jpg"]], close: 0 },
            ]
        }
        function test_clickOrder(data) {
            const e = createTemporaryObject(entryComp, root, data.props)
            clickedSpy.target = e
            mouseClick(e)
            compare(extSpy.count, data.ext)
            if (data.ext)
                compare(extSpy.signalArguments[0][0], "ext1")
            compare(clickedSpy.count, data.clicked)
            compare(fakeShortcuts.calls, data.calls)
            compare(closeSpy.count, data.close)
        }

        function test_hideMenu_data() {
            return [
                { tag: "closes", closeMenu: true, popout: false, hides: 1 },
                { tag: "menu in its own window", closeMenu: true, popout: true, hides: 0 },
                { tag: "not asked", closeMenu: false, popout: false, hides: 0 },
            ]
        }
        function test_hideMenu(data) {
            LMCSettings.interfacePopoutMainMenu = data.popout
            const e = createTemporaryObject(entryComp, root, { closeMenu: data.closeMenu })
            hideSpy.target = e
            clickedSpy.target = e
            mouseClick(e)
            compare(clickedSpy.count, 1)
            compare(hideSpy.count, data.hides)
        }

        function test_inactive() {
            const e = createTemporaryObject(entryComp, root, { active: false, cmd: "__next" })
            mouseMove(e)
            verify(!e.hovered)
            mouseClick(e)
            compare(fakeShortcuts.calls, [])
        }

        function test_touch_data() {
            return [
                { tag: "tap", rest: false, moveBy: 0, menu: false, clicks: 1 },
                { tag: "tap on an inactive entry", rest: false, moveBy: 0, menu: false, clicks: 1, inactive: true },
                { tag: "long press", rest: true, moveBy: 0, menu: true, clicks: 0 },
                { tag: "long press moved away", rest: true, moveBy: 60, menu: false, clicks: 1 },
            ]
        }
        function test_touch(data) {
            const menu = createTemporaryQmlObject("import QtQuick; QtObject { property bool opened: false; property var at: null; function popup(p) { at = p; opened = true } }", root)
            const e = createTemporaryObject(entryComp, root, { x: 20, y: 30, mainmenuTop: root, mainmenuMenuItem: menu,
                                                               active: !data.inactive, longPressDelay: 100 })
            clickedSpy.target = e
            const t = touchEvent(e)
            t.press(0, e, 10, 5).commit()
            if (data.moveBy)
                t.move(0, e, 10 + data.moveBy, 5).commit()
            if (data.menu)
                tryVerify(() => menu.opened, 3000)
            else if (data.rest)
                wait(300)
            t.release(0, e, 10 + data.moveBy, 5).commit()
            compare(menu.opened, data.menu)
            if (data.menu)
                compare(menu.at, Qt.point(30, 35))
            compare(clickedSpy.count, data.clicks)
        }

        function test_widths() {
            const e = createTemporaryObject(entryComp, root)
            compare(e.width, 380)
            e.smallestWidth = 10
            verify(e.width < 380)
            compare(e.width, e.children[1].width + 10)
        }

        function test_iconSources_data() {
            return [
                { tag: "icon of the shade", props: { img: "browse.svg" }, src: "image://svg/:/" + LMCLook.iconShade + "/browse.svg", shown: true },
                { tag: "data url", props: { img: "data:image/png;base64,AAAA" }, src: "data:image/png;base64,AAAA", shown: true },
                { tag: "extension url", props: { img: "file:///ext/icon.svg", extensionId: "ext1" }, src: "file:///ext/icon.svg", shown: true },
                { tag: "none", props: {}, src: "", shown: false },
            ]
        }
        function test_iconSources(data) {
            const e = createTemporaryObject(entryComp, root, data.props)
            const icon = e.children[1].children[0]
            compare(icon.source.toString(), data.src)
            compare(icon.visible, data.shown)
        }

        function test_icon() {
            const i = createTemporaryObject(iconComp, root)
            compare(i.children[1].sourceSize, Qt.size(30, 30))
            i.scaleFactor = 1
            compare(i.children[1].sourceSize, Qt.size(20, 20))
            mouseClick(i, 2, 2)
            compare(fakeShortcuts.calls, [["internal", "__zoomIn"]])
            i.active = false
            compare(i.children[1].opacity, 0.4)
            mouseClick(i, 2, 2)
            compare(fakeShortcuts.calls.length, 1)
        }
    }
}
