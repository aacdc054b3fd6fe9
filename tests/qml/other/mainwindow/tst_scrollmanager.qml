import QtQuick
import QtTest
import Lumento

// The scroll manager on a long list, driven by synthetic wheel events. The list keeps
// the flicks the manager asks for instead of running them, so its own flick (started
// by a first wheel notch) goes on undisturbed.
Item {
    id: root
    width: 400
    height: 400

    Component {
        id: listComp
        ListView {
            id: lv
            anchors.fill: parent
            model: 5000
            flickDeceleration: 30
            maximumFlickVelocity: 20000
            delegate: Rectangle { width: 400; height: 40; color: index % 2 ? "#804040" : "#408040" }
            property var calls: []
            property alias manager: mgr
            function flick(x, y) { calls.push(y) }
            LMScrollManager {
                id: mgr
                flickable: lv
            }
        }
    }

    TestCase {
        name: "ScrollManager"
        when: windowShown

        property var lv: null

        function init() {
            LMCSettings.interfaceFlickAdjustSpeed = true
            LMCSettings.interfaceFlickAdjustSpeedSpeedup = 1
            lv = createTemporaryObject(listComp, root)
            tryVerify(() => lv.manager.item !== null)
        }

        function managerTop() { return lv.manager.item }

        // the list's own flick, from a first notch it handles itself: `dy` < 0 towards
        // the end, > 0 towards the beginning (from further down)
        function startFlick(dy) {
            if (dy > 0)
                lv.contentY = 100000
            mouseWheel(lv, 200, 200, 0, dy)
            verify(lv.flicking)
            tryVerify(() => dy < 0 ? lv.verticalVelocity > 0 : lv.verticalVelocity < 0)
            compare(lv.calls, [])
        }

        // a notch once the barrier of the one before is down
        function notch(dy) {
            tryVerify(() => !managerTop().slightDelay)
            mouseWheel(lv, 200, 200, 0, dy)
        }

        // notches along the flick step its speed up to the cap times the factor
        function test_speeds_data() {
            return [
                { tag: "factor 1, towards the end", factor: 1, dy: -120, speeds: [-600, -900, -1200, -1500, -1500], step: 5 },
                { tag: "factor 3, towards the end", factor: 3, dy: -120, speeds: [-1800, -2700, -3600, -4500, -4500], step: 5 },
                { tag: "factor 1, towards the beginning", factor: 1, dy: 120, speeds: [600, 900, 1200, 1500, 1500], step: 5 },
                { tag: "double notch", factor: 1, dy: -240, speeds: [-600, -900], step: 3 },
            ]
        }
        function test_speeds(data) {
            LMCSettings.interfaceFlickAdjustSpeedSpeedup = data.factor
            startFlick(data.dy)
            for (let i = 0; i < data.speeds.length; ++i)
                notch(data.dy)
            compare(lv.calls, data.speeds)
            compare(managerTop().flickSpeedCounter, data.step)
        }

        // a notch right after a handled one is dropped and changes nothing
        function test_barrier() {
            startFlick(-120)
            notch(-120)
            mouseWheel(lv, 200, 200, 0, -120)
            mouseWheel(lv, 200, 200, 0, 120)
            compare(lv.calls, [-600])
            compare(managerTop().flickSpeedCounter, 2)
            verify(lv.flicking)
            verify(managerTop().slightDelay)
            notch(-120)
            compare(lv.calls, [-600, -900])
        }

        // a notch against the flick stops it at once and starts the steps over
        function test_againstTheFlick_data() {
            return [
                { tag: "flick towards the end", dy: -120 },
                { tag: "flick towards the beginning", dy: 120 },
            ]
        }
        function test_againstTheFlick(data) {
            startFlick(data.dy)
            notch(data.dy)
            notch(data.dy)
            compare(managerTop().flickSpeedCounter, 3)
            notch(-data.dy)
            verify(!lv.flicking)
            verify(!lv.moving)
            compare(managerTop().flickSpeedCounter, 1)
            compare(lv.calls, [5 * data.dy, 7.5 * data.dy, 0])
        }

        // The step reached outlasts a flick that ends without a notch against it.
        function test_stepOutlastsFlick() {
            startFlick(-120)
            notch(-120)
            notch(-120)
            lv.cancelFlick()
            verify(!lv.flicking)
            compare(managerTop().flickSpeedCounter, 3)
            lv.calls = []
            tryVerify(() => !managerTop().slightDelay)
            startFlick(-120)
            notch(-120)
            compare(lv.calls, [-1200])
        }

        // Fine steps look like a touch pad: dropped during a flick, and after five the
        // area steps aside, so that the list has them, until a second after the fifth.
        function test_touchPad() {
            startFlick(-120)
            const area = findChild(lv, "wheelarea")
            verify(area.enabled)
            for (const dy of [-15, -40, -15, -40, -15])
                mouseWheel(lv, 200, 200, 0, dy)
            compare(lv.calls, [])
            compare(managerTop().likelyTouchPad, 5)
            verify(!area.enabled)
            mouseWheel(lv, 200, 200, 0, -120)
            compare(lv.calls, [], "a notch amid touch-pad scrolling is the list's")
            compare(managerTop().flickSpeedCounter, 1)
            tryCompare(managerTop(), "likelyTouchPad", 0, 3000)
            verify(lv.flicking)
            verify(area.enabled)
            notch(-120)
            compare(lv.calls, [-600])
        }

        // a horizontal turn counts as a mouse wheel that asks for no speed
        function test_horizontal() {
            startFlick(-120)
            mouseWheel(lv, 200, 200, 0, -40)
            compare(managerTop().likelyTouchPad, 1)
            mouseWheel(lv, 200, 200, 120, 0)
            compare(managerTop().likelyTouchPad, 0)
            compare(lv.calls, [0])
            verify(managerTop().slightDelay)
        }

        // Only a scroll that a wheel turn caused starts the slow flick, and only one
        // of more than 10 pixels that stays within the top.
        function test_scrollBecomesFlick_data() {
            return [
                { tag: "wheel, 11 px", wheel: true, to: 211, calls: [-300] },
                { tag: "wheel, 10 px", wheel: true, to: 210, calls: [] },
                { tag: "wheel, 11 px up", wheel: true, to: 189, calls: [-300] },
                { tag: "wheel, beyond the top", wheel: true, to: -30, calls: [] },
                { tag: "jump by code", wheel: false, to: 600, calls: [] },
            ]
        }
        function test_scrollBecomesFlick(data) {
            // the list itself ignores the wheel here: what moves it is the test
            lv.interactive = false
            lv.contentY = 200
            if (data.wheel)
                mouseWheel(lv, 200, 200, 0, -120)
            lv.contentY = data.to
            compare(lv.calls, data.calls)
        }

        // a new folder puts its list back at the top, and a drag moves it: no drift
        function test_noDriftWithoutWheel() {
            lv.contentY = 2000
            lv.positionViewAtBeginning()
            mouseDrag(lv, 200, 300, 0, -150, Qt.LeftButton, Qt.NoModifier, 20)
            verify(lv.contentY !== 0)
            compare(lv.calls, [])
        }

        // content left beyond an end when a flick comes to rest settles back inside
        function test_flickEndReturnsToBounds() {
            lv.contentY = -60
            lv.flickEnded()
            tryCompare(lv, "contentY", 0, 3000)
        }

        // Off: no area, the list's own wheel handling, no flicks; on again: a fresh start.
        function test_settingOff() {
            startFlick(-120)
            notch(-120)
            compare(managerTop().flickSpeedCounter, 2)
            lv.cancelFlick()
            lv.calls = []
            LMCSettings.interfaceFlickAdjustSpeed = false
            compare(lv.manager.item, null)
            tryVerify(() => findChild(lv, "wheelarea") === null)
            lv.contentY = 300
            startFlick(-120)
            const at = lv.contentY
            mouseWheel(lv, 200, 200, 0, -120)
            tryVerify(() => lv.contentY > at)
            lv.cancelFlick()
            lv.interactive = false
            mouseWheel(lv, 200, 200, 0, -120)
            lv.contentY += 50
            compare(lv.calls, [])
            lv.interactive = true
            LMCSettings.interfaceFlickAdjustSpeed = true
            tryVerify(() => lv.manager.item !== null)
            compare(managerTop().flickSpeedCounter, 1)
            compare(managerTop().likelyTouchPad, 0)
            verify(!managerTop().slightDelay)
        }
    }
}
