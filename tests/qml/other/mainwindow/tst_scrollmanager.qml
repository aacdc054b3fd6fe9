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

        // the list's own flick towards the end, from a first notch it handles itself
        function startFlickTowardsEnd() {
            mouseWheel(lv, 200, 200, 0, -120)
            verify(lv.flicking)
            tryVerify(() => lv.verticalVelocity > 0)
            compare(lv.calls, [])
        }

        function notch(dy) {
            tryVerify(() => !managerTop().slightDelay)
            mouseWheel(lv, 200, 200, 0, dy)
        }

        function test_speeds_data() {
            return [
                { tag: "factor 1", factor: 1, speeds: [-600, -900, -1200, -1500, -1500] },
                { tag: "factor 3", factor: 3, speeds: [-1800, -2700, -3600, -4500, -4500] },
            ]
        }
        function test_speeds(data) {
            LMCSettings.interfaceFlickAdjustSpeedSpeedup = data.factor
            startFlickTowardsEnd()
            for (let i = 0; i < 5; ++i)
                notch(-120)
            compare(lv.calls, data.speeds)
            compare(managerTop().flickSpeedCounter, 5)
        }

        // a notch right after a handled one is dropped and changes nothing
        function test_barrier() {
            startFlickTowardsEnd()
            notch(-120)
            mouseWheel(lv, 200, 200, 0, -120)
            compare(lv.calls, [-600])
            compare(managerTop().flickSpeedCounter, 2)
            verify(managerTop().slightDelay)
        }

        function test_againstTheFlick() {
            startFlickTowardsEnd()
            notch(-120)
            notch(120)
            verify(!lv.flicking)
            compare(managerTop().flickSpeedCounter, 1)
            compare(lv.calls, [-600, 0])
        }

        // Fine steps look like a touch pad: dropped, and after five the area steps
        // aside until a second after the last one.
        function test_touchPad() {
            startFlickTowardsEnd()
            const area = findChild(lv, "wheelarea")
            verify(area.enabled)
            for (const dy of [-15, -40, -15, -40, -15])
                mouseWheel(lv, 200, 200, 0, dy)
            compare(lv.calls, [])
            compare(managerTop().likelyTouchPad, 5)
            verify(!area.enabled)
            tryCompare(managerTop(), "likelyTouchPad", 0, 3000)
        }

        // a horizontal turn counts as a mouse wheel that asks for no speed
        function test_horizontal() {
            startFlickTowardsEnd()
            mouseWheel(lv, 200, 200, 0, -40)
            compare(managerTop().likelyTouchPad, 1)
            mouseWheel(lv, 200, 200, 120, 0)
            compare(managerTop().likelyTouchPad, 0)
            compare(lv.calls, [0])
            verify(managerTop().slightDelay)
        }

        // Only a scroll that a wheel turn caused starts the slow flick, and only one
        // of more than 10 pixels.
        function test_scrollBecomesFlick_data() {
            return [
                { tag: "wheel, 11 px", wheel: true, by: 11, calls: [-300] },
                { tag: "wheel, 10 px", wheel: true, by: 10, calls: [] },
                { tag: "jump by code", wheel: false, by: 400, calls: [] },
            ]
        }
        function test_scrollBecomesFlick(data) {
            // the list itself ignores the wheel here: what moves it is the test
            lv.interactive = false
            lv.contentY = 200
            if (data.wheel)
                mouseWheel(lv, 200, 200, 0, -120)
            lv.contentY += data.by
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

        function test_settingOff() {
            LMCSettings.interfaceFlickAdjustSpeed = false
            compare(lv.manager.item, null)
            tryVerify(() => findChild(lv, "wheelarea") === null)
            lv.contentY = 300
            startFlickTowardsEnd()
            mouseWheel(lv, 200, 200, 0, -120)
            compare(lv.calls, [])
            LMCSettings.interfaceFlickAdjustSpeed = true
            tryVerify(() => lv.manager.item !== null)
            compare(managerTop().flickSpeedCounter, 1)
        }
    }
}
