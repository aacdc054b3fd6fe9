import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Lumento

Item {
    id: root
    width: 600
    height: 600

    Component {
        id: textsComp
        Column {
            property alias s: s
            property alias l: l
            property alias xl: xl
            property alias xxl: xxl
            LMTextS { id: s; text: "s" }
            LMTextL { id: l; text: "l" }
            LMTextXL { id: xl; text: "xl" }
            LMTextXXL { id: xxl; text: "xxl" }
        }
    }

    Component {
        id: barComp
        LMTabBar {
            id: bar
            width: 200
            property int rows: 5
            Repeater {
                model: bar.rows
                LMTabButton {
                    width: bar.width
                    text: "Row " + index
                    isCurrentTab: bar.currentIndex === index
                }
            }
        }
    }

    Component { id: tabComp; LMTabButton { width: 200; text: "Tab" } }

    Component {
        id: listComp
        ListView {
            width: 100
            height: 200
            clip: true
            property int rows: 3
            model: rows
            delegate: Rectangle { width: 100; height: 20 }
            ScrollBar.vertical: LMVerticalScrollBar { }
        }
    }

    Component { id: areaComp; LMTextArea { width: 200; height: 100 } }

    TestCase {
        name: "Basics"
        when: windowShown

        function cleanup() {
            LMCLook.fontSize = 11
        }

        function test_textSizes() {
            const c = createTemporaryObject(textsComp, root)
            LMCLook.fontSize = 12
            compare(c.s.font.pointSize, 9)
            compare(c.l.font.pointSize, 16)
            compare(c.xl.font.pointSize, 21)
            compare(c.xxl.font.pointSize, 26)
        }

        function test_tabButton() {
            const t = createTemporaryObject(tabComp, root)
            compare(t.height, 40)
            compare(t.font.pointSize, LMCLook.fontSize - 2)
            t.settingsManagerMainTab = true
            compare(t.font.pointSize, LMCLook.fontSize)
            compare(t.font.weight, LMCLook.fontWeightBold)
            const marker = t.background.children[1]
            verify(!marker.visible)
            mouseMove(t, 50, 20)
            tryVerify(() => marker.visible)
            compare(marker.opacity, 0.5)
            t.isCurrentTab = true
            compare(marker.opacity, 1)
            t.enabled = false
            compare(t.contentItem.opacity, 0.3)
            compare(t.background.opacity, 0.3)
        }

        function test_tabBarScrolls_data() {
            return [ { tag: "fits", height: 200, rows: 5, scrolls: false }, { tag: "lower bar", height: 120, rows: 8, scrolls: true } ]
        }
        function test_tabBarScrolls(data) {
            const b = createTemporaryObject(barComp, root, { height: data.height, rows: data.rows })
            const view = b.contentItem
            b.currentIndex = 4
            wait(0)
            // no animation: the row is in place at once
            if (data.scrolls) {
                verify(view.contentY > 0)
                const rowY = 4 * 40 - view.contentY
                verify(rowY >= 40 && rowY + 40 <= data.height - 40)
            } else {
                compare(view.contentY, 0)
            }
        }

        function test_textAreaHandle() {
            const a = createTemporaryObject(areaComp, root, { text: "one line" })
            const handle = a.ScrollBar.vertical.contentItem
            tryVerify(() => !handle.visible)
            a.text = "line\n".repeat(50)
            tryVerify(() => handle.visible)
            a.text = "short"
            tryVerify(() => !handle.visible)
        }

        function test_scrollBar() {
            const v = createTemporaryObject(listComp, root)
            const bar = v.ScrollBar.vertical
            verify(!bar.contentItem.visible)
            v.rows = 1000
            tryVerify(() => bar.contentItem.visible)
            verify(Math.abs(bar.visualSize - 0.1) < 1e-6)
        }
    }
}
