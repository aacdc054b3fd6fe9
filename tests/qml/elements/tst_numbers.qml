import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 400

    Component { id: spinComp; LMSpinBox { from: 0; to: 100 } }
    Component { id: sliderComp; LMSlider { from: 0; to: 100 } }
    Component { id: advComp; LMAdvancedSlider {} }
    // a slider on a page of the palette's base colour, as the settings manager shows it
    Component {
        id: pageComp
        Rectangle {
            property alias slider: pageslider
            width: 220
            height: 30
            color: palette.base
            LMSlider { id: pageslider; x: 10; y: 5; from: 0; to: 100; value: 40 }
        }
    }
    Component { id: advSpinComp; LMAdvancedSpinBox {} }
    Component {
        id: spinWindowComp
        Window {
            property alias box: ownspin
            width: 300
            height: 100
            LMSpinBox { id: ownspin; from: 0; to: 100 }
        }
    }

    TestCase {
        name: "Numbers"
        when: windowShown

        function test_spinBoxDefaults() {
            const box = createTemporaryObject(spinComp, root)
            box.loadAndSetDefault(40)
            verify(!box.hasChanged())
            box.setValue(60)
            verify(box.hasChanged())
            compare(box.tooltip, "60")
            box.saveDefault()
            verify(!box.hasChanged())
            box.setDefault(10)
            compare(box.value, 60)
            verify(box.hasChanged())
            box.tooltipSuffix = " %"
            compare(box.tooltip, "60 %")
            box.increase()
            compare(box.liveValue, 61, "a change by the indicators reaches the number shown")
        }

        // a value clamped by the range must not leave the box changed for ever
        function test_spinBoxClamped() {
            const box = createTemporaryObject(spinComp, root)
            box.setValue(150)
            compare(box.value, 100)
            compare(box.liveValue, 100)
            box.saveDefault()
            verify(!box.hasChanged())
            box.loadAndSetDefault(-5)
            compare(box.value, 0)
            verify(!box.hasChanged())
        }

        function test_sliderFraction() {
            const slider = createTemporaryObject(sliderComp, root)
            slider.value = 42.5
            slider.saveDefault()
            verify(!slider.hasChanged(), "a fractional value is saved as it is")
            slider.value = 43
            verify(slider.hasChanged())
            slider.loadAndSetDefault(250)
            compare(slider.value, 100)
            verify(!slider.hasChanged())
        }

        function test_sliderSizes_data() {
            return [
                { tag: "default", small: false, wide: false, len: 200 },
                { tag: "small", small: true, wide: false, len: 150 },
                { tag: "both", small: true, wide: true, len: 300 },
            ]
        }

        function test_sliderSizes(data) {
            const h = createTemporaryObject(sliderComp, root, { extraSmall: data.small, extraWide: data.wide })
            compare(h.implicitWidth, data.len)
            compare(h.implicitHeight, 20)
            const v = createTemporaryObject(sliderComp, root, { extraSmall: data.small, extraWide: data.wide, orientation: Qt.Vertical })
            compare(v.implicitWidth, 20)
            compare(v.implicitHeight, data.len)
        }

        function findSlider(item) {
            if (item.wheelStepSize !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findSlider(item.children[i])
                if (found)
                    return found
            }
            return null
        }

        function test_advancedLinear() {
            const adv = createTemporaryObject(advComp, root)
            const slider = findSlider(adv)
            slider.value = 7
            compare(adv.value, 7)
        }

        function test_advancedLogScale() {
            const adv = createTemporaryObject(advComp, root, { minval: 50, maxval: 800, logarithmicScale: true })
            const slider = findSlider(adv)
            compare(slider.to, 1000)
            slider.value = 500
            compare(adv.value, 183)

            // whatever the mapping makes of a number on the way, it arrives exactly
            for (const v of [51, 185, 204, 640, 799]) {
                adv.loadAndSetDefault(v)
                compare(adv.value, v)
                verify(!adv.hasChanged())

                adv.loadAndSetDefault(60)
                adv.spinboxItem.setValue(v)
                adv.saveDefault()
                compare(adv.value, v, "saving does not take the number through the slider and back")
                verify(!adv.hasChanged())

                adv.loadAndSetDefault(60)
                adv.setDefault(v)
                compare(adv.value, v)
                verify(!adv.hasChanged())
            }
        }

        function test_advancedEditMode() {
            const adv = createTemporaryObject(advComp, root, { minval: 1, maxval: 10, overrideMinValText: "off" })
            adv.loadAndSetDefault(1)
            const slider = findSlider(adv)
            adv.editMode = true
            adv.spinboxItem.setValue(8)
            adv.spinboxItem.forceActiveFocus()
            keyClick(Qt.Key_Return)
            verify(!adv.editMode)
            compare(slider.value, 8)
            compare(adv.value, 8)
            adv.editMode = true
            adv.visible = false
            verify(!adv.editMode, "hiding ends the edit mode")
        }

        function test_advancedSpinBox() {
            const adv = createTemporaryObject(advSpinComp, root, { minval: 0, maxval: 5 })
            adv.loadAndSetDefault(0)
            compare(adv.value, 0)
            verify(!adv.hasChanged())
            adv.setValue(5)
            adv.increase()
            compare(adv.value, 5)
            verify(adv.hasChanged())
        }

        // a spin box in a window made after the accent's palette went in has the window's colours
        function test_spinBoxInAWindowOfItsOwn() {
            LMCLook.testColor("#ffd7c0")
            LMCLook.testColor("")
            const win = createTemporaryObject(spinWindowComp, root)
            win.show()
            tryVerify(() => win.visible && win.box.width > 0)
            const box = win.box
            compare(box.background.color, win.palette.alternateBase)
            compare(box.contentItem.color, win.palette.text)
            compare(box.up.indicator.color, win.palette.base)
            compare(box.down.indicator.border.color, win.palette.highlight)
        }

        // the colours follow the installed palette: back at the stored accent a slider
        // looks as it did, and its groove stands out from the page in every accent
        function test_sliderFollowsAccent_data() {
            return [ { tag: "light", col: "#ffd7c0" }, { tag: "dark", col: "#051105" }, { tag: "default", col: "#222222" } ]
        }
        function test_sliderFollowsAccent(data) {
            LMCLook.testColor("")
            const page = createTemporaryObject(pageComp, root)
            const s = page.slider
            const groove = Qt.point(s.x + s.width - 20, s.y + s.height / 2)
            const contrast = (msg) => {
                waitForRendering(page)
                const img = grabImage(page)
                const a = img.pixel(groove.x, groove.y), b = img.pixel(2, 2)
                verify(Math.abs(a.hslLightness - b.hslLightness) > 0.1, msg + ": groove " + a + " on " + b)
                return img
            }
            const before = contrast("at the stored accent")
            LMCLook.testColor(data.col)
            contrast("during the preview")
            LMCLook.testColor("")
            verify(contrast("back at the stored accent").equals(before), "the slider looks as it did")
        }
    }
}
