import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: workingComp
        Item {
            anchors.fill: parent
            property alias working: w
            property int below: 0
            // what lies under the overlay
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onPressed: parent.below++
                onWheel: parent.below++
            }
            LMWorking {
                id: w
                LMButton {
                    objectName: "inside"
                    property int hits: 0
                    x: 10
                    y: 10
                    text: "Cancel"
                    onClicked: hits++
                }
            }
        }
    }

    SignalSpy { id: moveSpy; target: LMCNotify; signalName: "mouseMove" }

    TestCase {
        name: "Working"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            moveSpy.clear()
        }

        function shown(w, name) { return findChild(w, name).opacity }

        function test_pictures_data() {
            return [
                { tag: "busy", call: w => w.showBusy(), busy: 1, success: 0, failure: 0 },
                { tag: "success", call: w => w.showSuccess(), busy: 0, success: 1, failure: 0 },
                { tag: "failure kept", call: w => w.showFailure(true), busy: 0, success: 0, failure: 1 },
            ]
        }
        function test_pictures(data) {
            const w = createTemporaryObject(workingComp, root).working
            verify(!w.visible)
            data.call(w)
            verify(w.visible)
            compare(shown(w, "exportbusy"), data.busy)
            compare(shown(w, "exportsuccess"), data.success)
            compare(shown(w, "exportfailure"), data.failure)
            w.hide()
            verify(!w.visible)
            // hidden, every picture goes back to nothing
            compare(shown(w, "exportbusy"), 0)
            compare(shown(w, "exportsuccess"), 0)
            compare(shown(w, "exportfailure"), 0)
        }

        // a failure that is not kept hides itself and says so; so does a success
        function test_hidesItself_data() {
            return [
                { tag: "failure", call: w => w.showFailure() },
                { tag: "success", call: w => w.showSuccess() },
            ]
        }
        function test_hidesItself(data) {
            const w = createTemporaryObject(workingComp, root).working
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"successHidden\" }", root)
            spy.target = w
            data.call(w)
            spy.wait(3000)
            verify(!w.visible)
        }

        // Which timer runs: the success timer while the check mark is seen, the
        // failure timer only for a cross that is not kept, again from the start on a
        // second call; a success hidden early never reports.
        function test_timers() {
            const w = createTemporaryObject(workingComp, root).working
            const success = findChild(w, "successtimer")
            const failure = findChild(w, "failuretimer")
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"successHidden\" }", root)
            spy.target = w
            w.showFailure(true)
            verify(!failure.running)
            w.showFailure(false)
            verify(failure.running)
            w.showFailure()
            verify(failure.running)
            w.showSuccess()
            verify(success.running)
            w.hide()
            verify(!success.running)
            // the failure timer started above still runs out, and hides what is shown then
            w.showBusy()
            spy.wait(3000)
            compare(spy.count, 1)
            verify(!w.visible)
            w.showSuccess()
            w.hide()
            verify(!success.running)
            compare(spy.count, 1)
        }

        // The arcs turn while shown, with animations off too, and stop when hidden
        // or asked to.
        function test_arcsTurn() {
            const w = createTemporaryObject(workingComp, root).working
            const arcs = findChild(w, "exportbusy")
            w.showBusy()
            const turns = []
            for (let i = 0; i < arcs.children.length; ++i) {
                const t = findChild(arcs.children[i], "arcturn")
                if (t !== null)
                    turns.push(t)
            }
            compare(turns.length, 3)
            for (const t of turns)
                verify(t.running)
            w.animationRunning = false
            for (const t of turns)
                verify(!t.running)
            w.animationRunning = true
            w.hide()
            for (const t of turns)
                verify(!t.running)
        }

        // Left clicks and wheel turns stop at the overlay, items inside it still get
        // theirs, and pointer moves go on in the top-level item's coordinates.
        function test_input() {
            LMGlobalItems.toplevelItem = root
            const host = createTemporaryObject(workingComp, root)
            const w = host.working
            w.showBusy()
            mouseClick(w, 200, 200)
            mouseWheel(w, 200, 200, 0, 120)
            compare(host.below, 0)
            mousePress(w, 200, 200, Qt.RightButton)
            mouseRelease(w, 200, 200, Qt.RightButton)
            compare(host.below, 1)
            const inside = findChild(w, "inside")
            mouseClick(inside)
            compare(inside.hits, 1)
            mouseMove(w, 140, 110)
            mouseMove(w, 150, 120)
            tryVerify(() => moveSpy.count > 0)
            const last = moveSpy.signalArguments[moveSpy.count - 1]
            compare(last[0], 150)
            compare(last[1], 120)
            w.hide()
            mouseClick(w, 200, 200)
            compare(host.below, 2)
            LMGlobalItems.toplevelItem = null
        }

        // told to, it keeps every button from what lies beneath
        function test_allButtons() {
            const host = createTemporaryObject(workingComp, root)
            const w = host.working
            w.acceptedButtons = Qt.AllButtons
            w.showBusy()
            for (const b of [Qt.LeftButton, Qt.RightButton, Qt.MiddleButton])
                mouseClick(w, 200, 200, b)
            compare(host.below, 0)
            mouseClick(findChild(w, "inside"))
            compare(findChild(w, "inside").hits, 1)
        }
    }
}
