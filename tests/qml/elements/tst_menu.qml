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
