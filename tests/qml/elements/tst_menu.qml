import QtQuick
import QtTest
import Lumento
import "../../../qml/other/LMCommonFunctions.js" as LMF

Item {
    id: root
    width: 600
    height: 500

    Component {
        id: menuComp
        LMMenu {
            property alias plain: plain
            property alias check: check
            property alias radio: radio
            property alias closing: closing
            property alias disabledItem: disabledItem
            property alias longItem: longItem
            LMMenuItem { id: plain; text: "&Rename" }
            LMMenuItem { id: check; text: "Check"; checkable: true }
            LMMenuItem { id: radio; text: "Radio"; checkable: true; checked: true; checkableLikeRadioButton: true }
            LMMenuItem { id: closing; text: "Closing"; checkable: true; keepOpenWhenCheckedChanges: false }
            LMMenuItem { id: disabledItem; text: "Title"; enabled: false }
            LMMenuItem { id: longItem; text: "x"; visible: false }
        }
    }

    // The program's menus are made in the background and opened at their owner's place.
    Component {
        id: lookComp
        LMMenu {
            property alias icon: icon
            property alias late: late
            property alias sub: sub
            LMMenuItem { id: icon; text: "Rename file"; iconSource: "image://svg/:/" + LMCLook.iconShade + "/rename.svg" }
            LMMenuItem { text: "Check"; checkable: true; checked: true }
            LMMenuItem { id: late; text: "Shown later"; visible: false }
            LMMenuSeparator {}
            LMMenu {
                id: sub
                title: "Sub-menu"
                Repeater {
                    model: 8
                    LMMenuItem { required property int index; text: "Entry " + index }
                }
            }
            LMMenuItem { text: "Last" }
        }
    }
    Component {
        id: asyncComp
        Loader {
            asynchronous: true
            sourceComponent: lookComp
        }
    }
    Component {
        id: plainOwner
        Item { anchors.fill: parent }
    }

    // a plain item's colours: the program's palette
    Item { id: reference }

    SignalSpy { id: triggerSpy; signalName: "triggered" }

    TestCase {
        name: "Menu"
        when: windowShown

        function test_parseMenuString_data() {
            return [
                { tag: "first letter", txt: "&Rename", out: "<u>R</u>ename" },
                { tag: "middle", txt: "90° &clockwise", out: "90° <u>c</u>lockwise" },
                { tag: "two markers", txt: "A&B&C", out: "A<u>B</u>&amp;C" },
                { tag: "at the end", txt: "End&", out: "End" },
                { tag: "no marker", txt: "plain", out: "plain" },
                { tag: "markup is escaped", txt: "<b>&x</b>", out: "&lt;b&gt;<u>x</u>&lt;/b&gt;" },
                { tag: "escaped letter", txt: "&<i>", out: "<u>&lt;</u>i&gt;" },
            ]
        }

        function test_parseMenuString(data) {
            compare(LMF.parseMenuString(data.txt), data.out)
        }

        function openMenu() {
            const menu = createTemporaryObject(menuComp, root)
            menu.popup(root, 10, 10)
            tryVerify(() => menu.opened)
            // the entries are laid out on the next polish
            waitForItemPolished(menu.contentItem)
            tryVerify(() => menu.check.y > 0)
            return menu
        }

        function test_accelerator() {
            const menu = openMenu()
            const txt = menu.plain.contentItem
            compare(txt.text, "Rename")
            compare(txt.textFormat, Text.PlainText)
            LMCConstants.altKeyPressed = true
            compare(txt.text, "<u>R</u>ename")
            compare(txt.textFormat, Text.StyledText)
            LMCConstants.altKeyPressed = false
            compare(txt.text, "Rename")
        }

        function test_keepOpen() {
            const menu = openMenu()
            triggerSpy.target = menu.check
            triggerSpy.clear()
            mouseClick(menu.check)
            verify(menu.check.checked)
            compare(triggerSpy.count, 0)
            verify(menu.opened)

            mouseClick(menu.radio)
            verify(menu.radio.checked, "a radio entry only checks")
            verify(menu.opened)

            triggerSpy.target = menu.closing
            triggerSpy.clear()
            mouseClick(menu.closing)
            verify(menu.closing.checked)
            compare(triggerSpy.count, 1)
            tryVerify(() => !menu.visible)
        }

        function test_plainAndDisabled() {
            let menu = openMenu()
            triggerSpy.target = menu.disabledItem
            triggerSpy.clear()
            mouseClick(menu.disabledItem)
            compare(triggerSpy.count, 0)
            verify(menu.opened)
            compare(menu.longItem.height, 0, "a hidden entry takes no room")

            triggerSpy.target = menu.plain
            triggerSpy.clear()
            mouseClick(menu.plain)
            compare(triggerSpy.count, 1)
            tryVerify(() => !menu.visible)
        }

        // the menu as the program makes it: at once, or in the background inside an item
        function lookMenu(async) {
            if (!async)
                return createTemporaryObject(lookComp, root)
            const ld = createTemporaryObject(asyncComp, root)
            tryCompare(ld, "status", Loader.Ready)
            return ld.item
        }

        function openAt(menu, x, y) {
            menu.popup(root, x, y)
            tryVerify(() => menu.opened)
            waitForItemPolished(menu.contentItem)
        }

        // the menu's whole rectangle in the window's coordinates
        function rectOf(menu) {
            const box = menu.background.parent
            const p = box.mapToItem(null, 0, 0)
            return Qt.rect(p.x, p.y, box.width, box.height)
        }

        function insideWindow(r) {
            const w = root.Window.window
            return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0
                    && r.x + r.width <= w.width && r.y + r.height <= w.height
        }

        // pixels of the window inside r (coordinates of item) that differ from c
        function pixelsUnlike(item, r, c) {
            const img = grabImage(root)
            const o = item.mapToItem(root, 0, 0)
            let n = 0
            for (let x = Math.ceil(o.x + r.x); x < o.x + r.x + r.width; ++x)
                for (let y = Math.ceil(o.y + r.y); y < o.y + r.y + r.height; ++y)
                    if (!Qt.colorEqual(img.pixel(x, y), c))
                        ++n
            return n
        }

        function test_look_data() {
            return [ { tag: "made at once", async: false }, { tag: "made in the background", async: true } ]
        }

        // background, texts and marks in the program's colours, icons and arrows on them
        function test_look(data) {
            const menu = lookMenu(data.async)
            openAt(menu, 10, 10)
            const bg = menu.background.color
            verify(Qt.colorEqual(bg, reference.palette.base), "background " + bg + ", palette " + reference.palette.base)
            verify(Qt.colorEqual(menu.icon.contentItem.color, reference.palette.text), "text " + menu.icon.contentItem.color)

            // the icon drawn at the left of its entry
            const icon = menu.icon.indicator.children[0]
            verify(icon.visible)
            tryCompare(icon, "status", Image.Ready)
            verify(pixelsUnlike(icon, Qt.rect(0, 0, icon.width, icon.height), bg) > 10, "no icon to be seen")

            // the sub-menu's row shows its arrow at the right edge
            let row = null
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).subMenu === menu.sub)
                    row = menu.itemAt(i)
            verify(row !== null)
            const arrow = row.arrow
            verify(arrow.visible)
            compare(arrow.x + arrow.width, row.width)
            tryVerify(() => pixelsUnlike(arrow, Qt.rect(0, 0, arrow.width, arrow.height), bg) > 10, 2000, "no arrow to be seen")
        }

        function test_insideWindow_data() {
            return [
                { tag: "bottom edge", x: 200, y: 495, async: false },
                { tag: "right edge", x: 595, y: 100, async: false },
                { tag: "bottom right corner", x: 599, y: 499, async: true },
                { tag: "an entry shown while open", x: 300, y: 380, async: true, grow: true },
            ]
        }

        // shifted up and left into the window, also once it grows, and its sub-menu too
        function test_insideWindow(data) {
            const menu = lookMenu(data.async)
            openAt(menu, data.x, data.y)
            tryVerify(() => insideWindow(rectOf(menu)) && rectOf(menu).height > 4 * 32, 2000, JSON.stringify(rectOf(menu)))
            if (data.grow) {
                const h = rectOf(menu).height
                menu.late.visible = true
                tryVerify(() => rectOf(menu).height > h && insideWindow(rectOf(menu)), 2000, JSON.stringify(rectOf(menu)))
            }
            for (let i = 0; i < menu.count; ++i)
                if (menu.itemAt(i).subMenu === menu.sub)
                    mouseClick(menu.itemAt(i))
            tryVerify(() => menu.sub.opened)
            tryVerify(() => rectOf(menu.sub).height > 8 * 32 && insideWindow(rectOf(menu.sub)), 2000, JSON.stringify(rectOf(menu.sub)))
            menu.dismiss()
            tryVerify(() => !menu.visible)
        }

        function test_widening() {
            const menu = openMenu()
            menu.longItem.widenInterval = 20
            menu.longItem.text = "a very long entry text ".repeat(10)
            menu.longItem.visible = true
            tryCompare(menu.longItem, "implicitWidth", 400, 2500)
            wait(150)
            compare(menu.longItem.implicitWidth, 400)
            verify(menu.width >= 400)
            verify(menu.longItem.contentItem.truncated)
        }
    }
}
