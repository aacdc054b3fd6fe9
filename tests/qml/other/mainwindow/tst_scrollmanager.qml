import QtQuick
import QtTest
import Lumento

// The scroll manager on a long list, driven by synthetic wheel events: every notch
// moves the list by the same distance, however fast the notches come.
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
            delegate: Rectangle { width: 400; height: 40; color: index % 2 ? "#804040" : "#408040" }
            property alias manager: mgr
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
            LMCSettings.generalDisableAllAnimations = false
            lv = createTemporaryObject(listComp, root)
            tryVerify(() => lv.manager.item !== null)
        }

        function managerTop() { return lv.manager.item }

        // notches in a burst, during the glide of the first, or one by one after it ends
        function test_everyNotchCounts_data() {
            return [
                { tag: "burst", notches: [-120, -120, -120, -120, -120], wait: 0, factor: 1, end: 500 },
                { tag: "slow", notches: [-120, -120, -120, -120, -120], wait: 400, factor: 1, end: 500 },
                { tag: "during the glide", notches: [-120, -120], wait: 60, factor: 1, end: 200 },
                { tag: "double notch", notches: [-240], wait: 0, factor: 1, end: 200 },
                { tag: "factor 3", notches: [-120, -120], wait: 0, factor: 3, end: 600 },
            ]
        }
        function test_everyNotchCounts(data) {
            LMCSettings.interfaceFlickAdjustSpeedSpeedup = data.factor
            for (const dy of data.notches) {
                mouseWheel(lv, 200, 200, 0, dy)
                if (data.wait > 0)
                    wait(data.wait)
            }
            tryCompare(lv, "contentY", data.end, 3000)
            wait(300)
            compare(lv.contentY, data.end)
        }

        // a notch against the glide starts from where the list is, and the ends hold
        function test_againstAndBounds() {
            lv.contentY = 1000
            for (let i = 0; i < 3; ++i)
                mouseWheel(lv, 200, 200, 0, -120)
            wait(80)
            const at = lv.contentY
            verify(at > 1000 && at < 1300, at)
            mouseWheel(lv, 200, 200, 0, 120)
            tryCompare(managerTop(), "target", at - 100)
            tryCompare(lv, "contentY", at - 100, 3000)

            lv.contentY = 50
            mouseWheel(lv, 200, 200, 0, 120)
            mouseWheel(lv, 200, 200, 0, 120)
            tryCompare(lv, "contentY", 0, 3000)

            const bottom = lv.contentHeight - lv.height
            lv.contentY = bottom - 30
            mouseWheel(lv, 200, 200, 0, -120)
            tryCompare(lv, "contentY", bottom, 3000)
        }

        function test_noAnimations() {
            LMCSettings.generalDisableAllAnimations = true
            mouseWheel(lv, 200, 200, 0, -120)
            compare(lv.contentY, 100)
            LMCSettings.generalDisableAllAnimations = false
        }

        // Fine steps look like a touch pad: they go on to the list, and after five
        // also whole notches do, until a second after the last fine one.
        function test_touchPad() {
            for (const dy of [-15, -40, -15, -40, -15, -15])
                mouseWheel(lv, 200, 200, 0, dy)
            compare(managerTop().likelyTouchPad, 6)
            compare(managerTop().target, 0)
            mouseWheel(lv, 200, 200, 0, -120)
            compare(managerTop().target, 0, "a notch amid touch-pad scrolling is the list's")
            tryCompare(managerTop(), "likelyTouchPad", 0, 3000)
            lv.cancelFlick()
            lv.contentY = 0
            mouseWheel(lv, 200, 200, 0, -120)
            tryCompare(lv, "contentY", 100, 3000)
        }

        // a drag by hand takes over from the glide
        function test_dragStopsGlide() {
            for (let i = 0; i < 10; ++i)
                mouseWheel(lv, 200, 200, 0, -120)
            mouseDrag(lv, 200, 300, 0, 150, Qt.LeftButton, Qt.NoModifier, 20)
            wait(400)
            verify(lv.contentY < 1000, lv.contentY)
        }

        // the list's own wheel handling while the setting is off
        function test_settingOff() {
            LMCSettings.interfaceFlickAdjustSpeed = false
            compare(lv.manager.item, null)
            tryVerify(() => findChild(lv, "wheelarea") === null)
            mouseWheel(lv, 200, 200, 0, -120)
            tryVerify(() => lv.contentY > 0)
            LMCSettings.interfaceFlickAdjustSpeed = true
            tryVerify(() => lv.manager.item !== null)
        }
    }
}
