import QtQuick
import QtTest
import Lumento

// The zoom slider's curve and wheel, and the delete confirmation's answers.
Item {
    id: root
    width: 900
    height: 600

    Component {
        id: sliderComponent
        LMFileDialogSlider {
            x: 100
            y: 100
            minVal: 1
            maxVal: 100
        }
    }

    Component {
        id: confirmComponent
        LMFileDeleteConfirm {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "FileDialogElements"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
        }

        function test_setValueReadsBack() {
            const s = createTemporaryObject(sliderComponent, root)
            const wrong = []
            for (let v = 1; v <= 100; ++v) {
                s.setValue(v)
                if (s.realValue !== v)
                    wrong.push(v + " -> " + s.realValue)
            }
            compare(wrong, [])
        }

        function test_curve_data() {
            return [
                { tag: "0", value: 0, real: 1 },
                { tag: "250", value: 250, real: 4 },
                { tag: "500", value: 500, real: 19 },
                { tag: "750", value: 750, real: 49 },
                { tag: "900", value: 900, real: 77 },
                { tag: "1000", value: 1000, real: 100 },
            ]
        }

        function test_curve(data) {
            const s = createTemporaryObject(sliderComponent, root)
            s.value = data.value
            compare(s.realValue, data.real)
        }

        function test_setValueBounds_data() {
            return [
                { tag: "at the minimum", val: 1, value: 0 },
                { tag: "below it", val: -5, value: 0 },
                { tag: "at the maximum", val: 100, value: 1000 },
                { tag: "far above", val: 4000, value: 1000 },
            ]
        }

        function test_setValueBounds(data) {
            const s = createTemporaryObject(sliderComponent, root)
            s.setValue(data.val)
            compare(s.value, data.value)
        }

        function test_wheel_data() {
            return [
                { tag: "away from the user", start: 500, dy: 120, value: 490 },
                { tag: "toward the user", start: 500, dy: -120, value: 510 },
                { tag: "sideways raises", start: 500, dy: 0, dx: 120, value: 510 },
                { tag: "toward at the end", start: 1000, dy: -120, value: 1000 },
                { tag: "away at the start", start: 0, dy: 120, value: 0 },
                { tag: "reversed", start: 500, dy: 120, reverse: true, value: 510 },
            ]
        }

        function test_wheel(data) {
            const s = createTemporaryObject(sliderComponent, root)
            s.reverseWheelChange = data.reverse === true
            s.value = data.start
            // on the track, away from the handle
            const x = data.start > 500 ? 10 : s.width - 10
            mouseWheel(s, x, s.height / 2, data.dx === undefined ? 0 : data.dx, data.dy)
            compare(s.value, data.value)
        }

        function test_wheelOverHandle() {
            const s = createTemporaryObject(sliderComponent, root)
            s.value = 500
            const h = s.handle
            mouseWheel(h, h.width / 2, h.height / 2, 0, 120)
            compare(s.value, 500, "wheel over the handle does nothing while wheelEnabled is false")
            s.wheelEnabled = true
            mouseWheel(h, h.width / 2, h.height / 2, 0, 120)
            compare(s.value, 490)
        }

        function test_confirmAnswers() {
            const c = createTemporaryObject(confirmComponent, root)
            const accepted = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'accepted' }", root)
            const rejected = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'rejected' }", root)
            accepted.target = c
            rejected.target = c
            verify(!c.visible)
            compare(findChild(c, "header").text, "Are you sure?")

            let seen = []
            c.accepted.connect(() => { seen = [c.action, c.payload] })
            c.show("First", "one", "trash", ["/a"], "a")
            c.show("Second", "two", "permanent", ["/b", "/c"], "2 files/folders")
            verify(c.visible)
            compare(findChild(c, "header").text, "Second")
            // clicks and wheel turns outside the buttons change nothing
            mouseClick(c, 5, 5, Qt.LeftButton)
            mouseClick(c, 5, 5, Qt.RightButton)
            mouseWheel(c, 5, 5, 0, 120)
            verify(c.visible)
            compare(accepted.count + rejected.count, 0)

            mouseClick(findChild(c, "ok"))
            compare(accepted.count, 1)
            compare(rejected.count, 0)
            compare(seen, ["permanent", ["/b", "/c"]])
            compare(c.opacity, 0)

            c.show("Third", "three", "trash", ["/d"], "d")
            mouseClick(findChild(c, "cancel"))
            compare(rejected.count, 1)
            compare(accepted.count, 1)
            compare(c.payload, ["/d"], "the request stays until the next show")

            c.show("Fourth", "four", "trash", ["/e"], "e")
            c.hide()
            compare(accepted.count + rejected.count, 2, "hide answers nothing")
        }

        function test_confirmTextIsPlain() {
            const c = createTemporaryObject(confirmComponent, root)
            c.show("Move to Trash?", "x", "trash", ["/t/<img src=x.png>"], "<img src=x.png>")
            compare(findChild(c, "detail").textFormat, Text.PlainText)
        }
    }
}
