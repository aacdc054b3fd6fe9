import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 600
    height: 400

    Component { id: buttonComp; LMButton { text: "Press me" } }
    Component { id: iconComp; LMButtonIcon { tooltip: "Icon"; checkable: true } }
    Component {
        id: markerComp
        Item {
            width: 20
            height: 20
            property alias marker: marker
            LMHighlightMarker { id: marker }
        }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }
    SignalSpy { id: rightSpy; signalName: "rightClicked" }

    TestCase {
        name: "Buttons"
        when: windowShown

        function test_modernSizes_data() {
            return [
                { tag: "plain", props: {}, extra: 40 },
                { tag: "wide", props: { extraWide: true }, extra: 100 },
                { tag: "both wide", props: { extraWide: true, extraextraWide: true }, extra: 300 },
                { tag: "small changes nothing", props: { extraSmall: true, extraextraSmall: true }, extra: 40 },
            ]
        }

        function test_modernSizes(data) {
            const b = createTemporaryObject(buttonComp, root, data.props)
            compare(b.item.implicitWidth, b.item.children[0].implicitWidth + data.extra)
            compare(b.tooltip, "Press me")
            const forced = createTemporaryObject(buttonComp, root, { forceWidth: 200, text: "a very long label that cannot fit in two hundred pixels at all" })
            compare(forced.item.implicitWidth, 200)
            verify(forced.item.children[0].truncated)
        }

        function test_rightClick() {
            const b = createTemporaryObject(buttonComp, root, { enableContextMenu: false })
            clickSpy.target = b
            rightSpy.target = b
            clickSpy.clear(); rightSpy.clear()
            mouseClick(b, 10, 10, Qt.RightButton)
            compare(rightSpy.count, 1)
            mouseClick(b, 10, 10)
            compare(clickSpy.count, 1)
            compare(rightSpy.count, 1)
        }

        function test_variantSwitch() {
            const b = createTemporaryObject(buttonComp, root)
            clickSpy.target = b
            clickSpy.clear()
            LMCSettings.generalInterfaceVariant = "integrated"
            verify(!b.isModern)
            compare(b.item.text, "Press me")
            mouseClick(b)
            compare(clickSpy.count, 1)
            LMCSettings.generalInterfaceVariant = "modern"
            verify(b.isModern)
        }

        function test_checkableIcon() {
            const b = createTemporaryObject(iconComp, root)
            clickSpy.target = b
            clickSpy.clear()
            mousePress(b, 10, 10)
            verify(b.checked, "checked changes on the press")
            verify(!b.down)
            mouseRelease(b, 10, 10)
            compare(clickSpy.count, 1)
        }

        function test_marker() {
            const m = createTemporaryObject(markerComp, root).marker
            compare(m.width, 14)
            compare(m.height, 14)
        }
    }
}
