import QtQuick
import QtQuick.Controls
import QtTest
import Lumento

Item {
    id: root
    width: 600
    height: 400

    Component { id: checkComp; LMCheckBox { text: "An option with a rather long label text" } }
    Component {
        id: groupComp
        Column {
            property alias a: a
            property alias b: b
            LMRadioButton { id: a; text: "A"; checked: true }
            LMRadioButton { id: b; text: "B" }
        }
    }

    // the places where the program's choices live: in pop-ups, made in the background
    Component {
        id: popupComp
        Popup {
            property alias check: pcheck
            property alias radio: pradio
            property alias tab: ptab
            width: 300
            height: 200
            Column {
                LMCheckBox { id: pcheck; text: "enable"; checked: true }
                LMRadioButton { id: pradio; text: "in ascending order"; checked: true }
                LMTabButton { id: ptab; width: 200; text: "Resolution"; isCurrentTab: true }
            }
        }
    }
    Component {
        id: asyncComp
        Loader {
            asynchronous: true
            sourceComponent: Column {
                property alias check: acheck
                property alias radio: aradio
                property alias tab: atab
                LMCheckBox { id: acheck; text: "enable"; checked: true }
                LMRadioButton { id: aradio; text: "in ascending order"; checked: true }
                LMTabButton { id: atab; width: 200; text: "Resolution"; isCurrentTab: true }
            }
        }
    }

    Component {
        id: checkWindowComp
        Window {
            property alias box: owncheck
            width: 300
            height: 100
            LMCheckBox { id: owncheck; text: "enable"; checked: true }
        }
    }

    // a plain item's colours: the program's palette
    Item { id: reference }

    TestCase {
        name: "Choices"
        when: windowShown

        function test_checkBoxDefaults() {
            const box = createTemporaryObject(checkComp, root)
            box.loadAndSetDefault(true)
            verify(!box.hasChanged())
            mouseClick(box)
            verify(box.hasChanged())
            mouseClick(box)
            verify(!box.hasChanged())
            box.setDefault(false)
            verify(box.checked)
            verify(box.hasChanged())
        }

        function test_maxWidth() {
            const free = createTemporaryObject(checkComp, root)
            compare(free.width, free.implicitWidth)
            compare(free.contentItem.elide, Text.ElideNone)
            const capped = createTemporaryObject(checkComp, root, { enforceMaxWidth: 100 })
            compare(capped.width, 100)
            compare(capped.contentItem.elide, Text.ElideRight)
            compare(capped.tooltip, capped.text)
            const empty = createTemporaryObject(checkComp, root, { text: "" })
            compare(empty.tooltip, "")
        }

        function test_plainLabel() {
            const box = createTemporaryObject(checkComp, root, { text: "<b>extension</b>" })
            compare(box.contentItem.textFormat, Text.PlainText)
        }

        function test_palette_data() {
            return [ { tag: "in a pop-up", async: false }, { tag: "made in the background", async: true } ]
        }

        // labels, marks and the current tab in the program's colours, not the style's
        function test_palette(data) {
            let holder
            if (data.async) {
                const ld = createTemporaryObject(asyncComp, root)
                tryCompare(ld, "status", Loader.Ready)
                holder = ld.item
            } else {
                holder = createTemporaryObject(popupComp, root)
                holder.open()
                tryCompare(holder, "opened", true)
            }
            const pal = reference.palette
            for (const c of [holder.check, holder.radio]) {
                verify(Qt.colorEqual(c.contentItem.color, pal.text), c.text + ": " + c.contentItem.color + ", palette " + pal.text)
                verify(Qt.colorEqual(c.indicator.color, pal.base), c.text + " mark: " + c.indicator.color)
            }
            verify(Qt.colorEqual(holder.tab.contentItem.color, pal.text))
            verify(Qt.colorEqual(holder.tab.background.color, pal.base), "tab: " + holder.tab.background.color)
        }

        // a box in a window made after the accent's palette went in has the window's colours
        function test_checkBoxInAWindowOfItsOwn() {
            LMCLook.testColor("#ffd7c0")
            LMCLook.testColor("")
            const win = createTemporaryObject(checkWindowComp, root)
            win.show()
            tryVerify(() => win.visible && win.box.width > 0)
            compare(win.box.contentItem.color, win.palette.text)
            compare(win.box.indicator.color, win.palette.base)
            compare(win.box.indicator.border.color, win.palette.highlight)
        }

        function test_radioGroup() {
            const g = createTemporaryObject(groupComp, root)
            g.b.loadAndSetDefault(true)
            verify(!g.a.checked)
            verify(g.a.hasChanged(), "the other button keeps its stored default")
            g.a.loadAndSetDefault(false)
            verify(!g.a.hasChanged())
            verify(!g.b.hasChanged())
        }
    }
}
