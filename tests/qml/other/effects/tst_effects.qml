import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Rectangle { anchors.fill: parent; color: "white" }

    Item { id: otherParent; x: 200; width: 200; height: 300 }

    Rectangle {
        id: panel
        x: 10; y: 20; width: 100; height: 50
        color: "red"
        LMShadowEffect { id: shadow; masterItem: panel }
    }

    Rectangle { id: src1; x: 5; y: 5; width: 30; height: 30 }
    Rectangle { id: src2; x: 60; y: 70; width: 80; height: 40 }
    LMMultiEffect { id: multi; source: src1; blurEnabled: true; blur: 1.0; saturation: -1 }

    // drawn only where effects render: on a real display, not offscreen
    Rectangle {
        id: lit
        x: 20; y: 200; width: 60; height: 40
        color: "red"
        LMShadowEffect { masterItem: lit }
    }
    Rectangle { id: colourful; x: 300; y: 200; width: 40; height: 40; color: "red" }
    LMMultiEffect { source: colourful; saturation: -1 }

    TestCase {
        name: "Effects"
        when: windowShown

        function coverCheck(eff, it) {
            compare(eff.parent, it.parent)
            compare(Qt.rect(eff.x, eff.y, eff.width, eff.height), Qt.rect(it.x, it.y, it.width, it.height))
        }

        function test_shadowFollowsItsItem() {
            compare(shadow.parent, root)
            coverCheck(shadow, panel)
            verify(shadow.shadowEnabled)
            compare(shadow.shadowVerticalOffset, 5)

            panel.opacity = 0.5
            compare(shadow.opacity, 0.5)
            panel.visible = false
            verify(!shadow.visible)
            panel.visible = true
            verify(shadow.visible)

            panel.parent = otherParent
            panel.width = 60
            coverCheck(shadow, panel)
        }

        function test_drawn() {
            // the offscreen platform would draw nothing
            compare(Qt.platform.pluginName, "xcb")
            waitForRendering(root)
            const img = grabImage(root)
            // below the item: the shadow darkens the white background
            const below = img.pixel(50, 243)
            verify(below.r < 0.9 && below.g < 0.9, "below the item: " + below)
            // far from it: untouched
            compare(img.pixel(150, 280), Qt.rgba(1, 1, 1, 1))
            // no colour left in the desaturated source
            const grey = img.pixel(320, 220)
            verify(Math.abs(grey.r - grey.g) < 0.05 && Math.abs(grey.g - grey.b) < 0.05, "desaturated: " + grey)
        }

        function test_multiEffectCoversANewSource() {
            coverCheck(multi, src1)
            multi.source = src2
            coverCheck(multi, src2)
        }
    }
}
