import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 600

    Component {
        id: comboComp
        LMComboBox {}
    }

    Component {
        id: listComboComp
        LMComboBox {
            textRole: "name"
            model: ListModel {}
        }
    }

    Component {
        id: checkComp
        LMCheckableComboBox {
            model: ListModel {
                ListElement { txt: "one"; checked: 1 }
                ListElement { txt: "two"; checked: 0 }
                ListElement { txt: "three"; checked: 0 }
            }
        }
    }

    SignalSpy { id: updateSpy; signalName: "entryUpdated" }

    Component {
        id: windowComp
        Window {
            property alias box: ownbox
            width: 300
            height: 300
            LMComboBox { id: ownbox; model: ["one", "two"] }
        }
    }

    // what lies under a box: it counts the keys that pass the box
    Component {
        id: underComp
        FocusScope {
            property int passed: 0
            property alias box: inner
            width: 300
            height: 300
            Keys.onPressed: (event) => { passed++; event.accepted = true }
            LMComboBox {
                id: inner
                focus: true
                model: ["one", "two", "three"]
            }
        }
    }

    TestCase {
        name: "ComboBox"
        when: windowShown

        function test_widthPresets_data() {
            return [
                { tag: "default", wide: false, small: false, w: 200 },
                { tag: "small", wide: false, small: true, w: 100 },
                { tag: "both", wide: true, small: true, w: 300 },
            ]
        }

        function test_widthPresets(data) {
            const box = createTemporaryObject(comboComp, root, { extrawide: data.wide, extrasmall: data.small })
            compare(box.implicitWidth, data.w)
            // wider for a long entry, at most twice as wide
            box.model = ["an entry much longer than any preset width of a box"]
            verify(box.implicitWidth > data.w)
            verify(!box.contentItem.truncated || box.implicitWidth === 2 * data.w)
            box.model = ["an entry much longer than any preset width of a box, and longer still, much longer than that"]
            compare(box.implicitWidth, 2 * data.w)
        }

        function test_displayTextEmpty() {
            const box = createTemporaryObject(comboComp, root, { model: ["a", "b", "c"], currentIndex: 1, selectedPrefix: "Sort: " })
            compare(box.displayText, "")
            compare(box.currentText, "b")
            compare(box.contentItem.text, "Sort: b")
            box.currentIndex = 2
            compare(box.displayText, "")
            compare(box.contentItem.text, "Sort: c")

            const empty = createTemporaryObject(comboComp, root, { selectedPrefix: "P" })
            compare(empty.contentItem.text, "P")
        }

        function test_modelFilledLater() {
            const box = createTemporaryObject(listComboComp, root)
            box.model.append({ name: "x" })
            box.model.append({ name: "y" })
            box.currentIndex = 1
            compare(box.contentItem.text, "y")
            box.model.setProperty(1, "name", "changed")
            compare(box.currentIndex, 1)
            compare(box.contentItem.text, "changed")
        }

        // an open list moves on its keys; another key only closes it, the next one passes
        function test_otherKeyOnlyCloses() {
            const under = createTemporaryObject(underComp, root)
            under.forceActiveFocus()
            const box = under.box
            box.popup.open()
            tryVerify(() => box.popup.opened)
            keyClick(Qt.Key_Down)
            verify(box.popup.opened, "Down moves in the list")
            keyClick(Qt.Key_Right)
            tryVerify(() => !box.popup.visible)
            compare(under.passed, 0)
            keyClick(Qt.Key_Right)
            compare(under.passed, 1)
        }

        function test_heightCap() {
            LMCConstants.availableHeight = 300
            const many = []
            for (let i = 0; i < 50; ++i)
                many.push("entry " + i)
            const box = createTemporaryObject(comboComp, root, { model: many })
            verify(box.popup.contentItem.count === 0, "no entries while closed")
            box.popup.open()
            tryVerify(() => box.popup.opened)
            compare(box.popup.implicitHeight, 300 - box.popup.topMargin - box.popup.bottomMargin)
            verify(box.popup.contentItem.contentHeight > box.popup.height)
            box.popup.close()
            tryVerify(() => !box.popup.visible)
            compare(box.popup.contentItem.count, 0)

            const few = createTemporaryObject(comboComp, root, { model: ["a", "b"] })
            few.popup.open()
            tryVerify(() => few.popup.opened)
            compare(few.popup.implicitHeight, 2 * 40 + 2)
        }

        // a translation longer than the box is read whole in the open list, which
        // stays inside the window
        function test_listFitsLongEntries() {
            LMCConstants.availableHeight = 500
            const box = createTemporaryObject(comboComp, root, { width: 200, model: ["short", "an entry whose words are longer than its box"] })
            box.popup.open()
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            tryCompare(list, "count", 2)
            tryVerify(() => list.itemAtIndex(1) !== null)
            const text = findChild(list.itemAtIndex(1), "entrytext")
            waitForItemPolished(list)
            verify(box.popup.width > box.width)
            verify(!text.truncated, text.text)
            verify(box.popup.width <= root.width)
            box.popup.close()

            const crowded = createTemporaryObject(comboComp, root, { x: 250, width: 200, model: ["an entry whose words are longer than its box and the window"] })
            crowded.popup.open()
            tryVerify(() => crowded.popup.opened)
            compare(crowded.popup.width, Math.max(crowded.width, root.width - 250))
        }

        function test_defaults() {
            const box = createTemporaryObject(comboComp, root, { model: ["a", "b", "c", "d", "e"] })
            box.loadAndSetDefault(2)
            compare(box.currentIndex, 2)
            verify(!box.hasChanged())
            box.currentIndex = 4
            verify(box.hasChanged())
            box.currentIndex = 2
            verify(!box.hasChanged())
        }

        function test_checkable() {
            LMCConstants.availableHeight = 500
            const box = createTemporaryObject(checkComp, root, { mainEntryText: "Libraries" })
            compare(box.contentItem.text, "Libraries")
            updateSpy.target = box
            box.popup.open()
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            tryCompare(list, "count", 3)
            waitForItemPolished(list)
            tryVerify(() => list.itemAtIndex(2) !== null && list.itemAtIndex(2).y > 0)
            updateSpy.clear()
            for (let i = 0; i < 3; ++i) {
                const entry = list.itemAtIndex(i)
                mouseClick(entry)
                verify(box.popup.visible, "the list stays open")
            }
            compare(updateSpy.count, 3)
            compare(box.model.get(0).checked, 0, "the last checked entry can be unchecked")
            compare(box.model.get(1).checked, 1)
            compare(box.model.get(2).checked, 1)
            compare(box.currentIndex, 0)
            compare(updateSpy.signalArguments[2][0], 2)
        }

        // WCAG contrast of a text colour on a background colour
        function contrast(a, b) {
            const lum = (c) => {
                const f = (v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
                return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b)
            }
            const la = lum(a), lb = lum(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }
        // what the highlighted entry shows under its text: the marker's tint at half
        // strength (and its own alpha) over the entry's background
        function underHighlight(bg, tint) {
            const a = 0.5 * tint.a
            return Qt.rgba(bg.r * (1 - a) + tint.r * a, bg.g * (1 - a) + tint.g * a, bg.b * (1 - a) + tint.b * a, 1)
        }

        // The box's own palette need not be the window's: a light one whose highlighted
        // text is white, as a style gives a list, and the dark one of the accent colour.
        // The highlighted and the other entries stay readable in both lists.
        function test_highlightedEntryReadable_data() {
            return [
                { tag: "light list", base: "#f7f7f7", text: "#000000", highlight: "#308cc6", highlightedText: "#ffffff", comp: comboComp },
                { tag: "dark list", base: "#272727", text: "#ffffff", highlight: "#7dffffff", highlightedText: "#ffffff", comp: comboComp },
                { tag: "light checkable list", base: "#f7f7f7", text: "#000000", highlight: "#308cc6", highlightedText: "#ffffff", comp: checkComp },
            ]
        }
        function test_highlightedEntryReadable(data) {
            LMCConstants.availableHeight = 500
            // the current entry is highlighted as the list opens; the checkable one by the pointer
            const box = createTemporaryObject(data.comp, root, data.comp === comboComp ? { model: ["one", "two", "three"], currentIndex: 1 } : {})
            const pal = root.Window.window.palette
            pal.alternateBase = data.base
            pal.text = data.text
            pal.highlight = data.highlight
            pal.highlightedText = data.highlightedText
            box.popup.open()
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            waitForItemPolished(list)
            tryVerify(() => list.itemAtIndex(1) !== null && list.itemAtIndex(1).y > 0)
            if (data.comp === checkComp)
                mouseMove(list.itemAtIndex(1), 20, 10)
            tryVerify(() => list.itemAtIndex(1).highlighted)
            for (let i = 0; i < 3; ++i) {
                const entry = list.itemAtIndex(i)
                const label = findChild(entry, "entrytext")
                verify(label !== null)
                const bg = Qt.color(data.base)
                const shown = entry.highlighted ? underHighlight(bg, Qt.color(data.highlight)) : bg
                const ratio = contrast(label.color, shown)
                verify(ratio >= 4.5, "entry " + i + (entry.highlighted ? " (highlighted)" : "") + ": " + label.color + " on " + shown + " is " + ratio.toFixed(2))
            }
            verify(list.itemAtIndex(1).highlighted)
            box.popup.close()
            pal.alternateBase = undefined
            pal.text = undefined
            pal.highlight = undefined
            pal.highlightedText = undefined
        }

        // a box in a window made after the accent's palette went in has the window's colours
        function test_boxInAWindowOfItsOwn() {
            LMCLook.testColor("#ffd7c0")
            LMCLook.testColor("")
            const win = createTemporaryObject(windowComp, root)
            win.show()
            tryVerify(() => win.visible && win.box.width > 0)
            const box = win.box
            compare(box.background.color, win.palette.alternateBase)
            compare(box.contentItem.color, win.palette.text)
            box.popup.open()
            tryVerify(() => box.popup.opened)
            compare(box.popup.background.color, win.palette.alternateBase)
            box.popup.close()
        }

        // the highlighted entry's tip stands beside the open list, on the side with room
        function test_tipsClearOfTheList_data() {
            return [
                { tag: "room on the right", x: 0, left: false },
                { tag: "room on the left only", x: 200, left: true },
            ]
        }

        function test_tipsClearOfTheList(data) {
            LMCConstants.availableHeight = 500
            const box = createTemporaryObject(comboComp, root, { x: data.x, model: ["one", "two", "three"], currentIndex: 1 })
            box.popup.open()
            tryVerify(() => box.popup.opened)
            const list = box.popup.contentItem
            waitForItemPolished(list)
            tryVerify(() => list.itemAtIndex(1) !== null)
            const entry = list.itemAtIndex(1)
            tryVerify(() => entry.highlighted)
            const tip = findChild(entry, "entrytip")
            tryVerify(() => tip.visible)
            verify(data.left ? tip.x + tip.width <= 0 : tip.x >= entry.width, "the tip at " + tip.x + ", " + tip.width + " wide")
            verify(tip.width <= (data.left ? data.x : root.width - data.x - entry.width))
        }
    }
}
