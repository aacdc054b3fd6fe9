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
