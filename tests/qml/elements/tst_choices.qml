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
