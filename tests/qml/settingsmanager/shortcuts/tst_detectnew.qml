import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    Component { id: overlayComp; LMSettingsShortcutsDetectNew {} }
    SignalSpy { id: commandSpy; target: LMCNotify; signalName: "settingsmanagerSendCommand" }

    TestCase {
        name: "DetectNew"
        when: windowShown

        property var ov: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.imageviewUseMouseLeftButtonForImageMove = true
            LMCSettings.interfaceDoubleClickThreshold = 300
            ov = createTemporaryObject(overlayComp, root)
            LMCNotify.settingsmanagerSendCommand("newShortcut", [3])
            commandSpy.clear()
        }
        function cleanup() {
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.imageviewUseMouseLeftButtonForImageMove = true
            LMCSettings.interfaceDoubleClickThreshold = 300
        }

        function answers() {
            const ret = []
            for (let i = 0; i < commandSpy.count; ++i)
                if (commandSpy.signalArguments[i][0] === "newShortcut" && commandSpy.signalArguments[i][1].length === 3)
                    ret.push(commandSpy.signalArguments[i][1])
            return ret
        }
        function key(k, m) { LMCNotify.loaderPassOn("keyEvent", [k, m]) }
        function tick(timer, n) {
            for (let i = 0; i < n && timer.running; ++i)
                timer.triggered()
        }
        function area() { return ov.mouseShMouse }

        // one step of a stroke from the press point (100, 100)
        function test_strokeLetter_data() {
            return [
                { tag: "60 down", x: 100, y: 160, letters: "S" },
                { tag: "50 down: none", x: 100, y: 150, letters: "" },
                { tag: "51 down", x: 100, y: 151, letters: "S" },
                { tag: "60 up", x: 100, y: 40, letters: "N" },
                { tag: "60 right", x: 160, y: 100, letters: "E" },
                { tag: "60 left", x: 40, y: 100, letters: "W" },
                { tag: "down right", x: 160, y: 160, letters: "E" },
                { tag: "up right", x: 160, y: 40, letters: "N" },
                { tag: "down left", x: 40, y: 160, letters: "S" },
                { tag: "up left", x: 40, y: 40, letters: "W" },
            ]
        }
        function test_strokeLetter(data) {
            mousePress(area(), 100, 100, Qt.RightButton)
            mouseMove(area(), data.x, data.y, -1, Qt.RightButton)
            mouseRelease(area(), data.x, data.y, Qt.RightButton)
            compare(ov.mouseComboDirection.join(""), data.letters)
            compare(ov.mouseCombo(), "Right Button" + (data.letters === "" ? "" : "+" + data.letters))
        }

        // measured from the last sample point, a repeated letter dropped; moving keeps Save at 2
        function test_strokeAnswered() {
            mousePress(area(), 100, 100, Qt.RightButton)
            mouseMove(area(), 100, 160, -1, Qt.RightButton)
            mouseMove(area(), 100, 230, -1, Qt.RightButton)
            tick(ov.savetimer, 1)
            compare(ov.savebut.text, "Save (1)")
            mouseMove(area(), 160, 230, -1, Qt.RightButton)
            compare(ov.savebut.text, "Save (2)")
            mouseMove(area(), 160, 290, -1, Qt.RightButton)
            mouseRelease(area(), 160, 290, Qt.RightButton)
            mouseMove(area(), 300, 290)
            compare(ov.mouseCombo(), "Right Button+SES")
            tick(ov.savetimer, 2)
            compare(answers(), [[3, -1, "Right Button+SES"]])
            verify(!ov.recording)
        }

        function test_keys_data() {
            const C = Qt.ControlModifier, A = Qt.AltModifier, S = Qt.ShiftModifier, M = Qt.MetaModifier
            return [
                { tag: "Ctrl and plus", k: Qt.Key_Plus, m: C, combo: "Ctrl++", complete: true },
                { tag: "keypad plus with Ctrl", k: Qt.Key_Plus, m: C | Qt.KeypadModifier, combo: "Ctrl+Keypad++", complete: true },
                { tag: "Escape", k: Qt.Key_Escape, m: 0, combo: "Esc", complete: true },
                { tag: "Return", k: Qt.Key_Return, m: 0, combo: "Return", complete: true },
                { tag: "Tab", k: Qt.Key_Tab, m: 0, combo: "Tab", complete: true },
                { tag: "F6", k: Qt.Key_F6, m: 0, combo: "F6", complete: true },
                { tag: "Ctrl alone", k: Qt.Key_Control, m: C, combo: "Ctrl+", complete: false },
                { tag: "reserved", k: Qt.Key_R, m: C | A | S, combo: "Ctrl+Alt+Shift+R", complete: false, reserved: true },
                { tag: "reserved with Meta is ordinary", k: Qt.Key_R, m: C | A | S | M, combo: "Ctrl+Alt+Shift+Meta+R", complete: true },
                { tag: "less-than shows as text", k: Qt.Key_Less, m: 0, combo: "<", complete: true },
            ]
        }
        function test_keys(data) {
            key(data.k, data.m)
            compare(ov.keyCombo(), data.combo)
            compare(ov.savebut.enabled, data.complete)
            compare(ov.resetmessage.shown, data.reserved === true)
            verify(!ov.leftbutmessage.shown)
            if (data.reserved) {
                verify(!ov.savetimer.running && !ov.canceltimer.running)
                compare(ov.cancelbut.text, "Cancel")
                compare(ov.savebut.text, "Save")
                tick(ov.canceltimer, 20)
                verify(ov.recording, "a refusal waits without time limit")
            } else if (data.complete) {
                compare(ov.savebut.text, "Save (2)")
                compare(ov.savebut.fontWeight, LMCLook.fontWeightBold)
                compare(ov.cancelbut.text, "Cancel")
                compare(ov.cancelbut.fontWeight, LMCLook.fontWeightNormal)
            } else {
                compare(ov.cancelbut.text, "Cancel (15)")
            }
            verify(ov.display.text.indexOf("<b>") !== -1)
            if (data.k === Qt.Key_Less)
                verify(ov.display.text.indexOf("&lt;") !== -1)
            tick(ov.savetimer, 2)
            compare(answers(), data.complete ? [[3, -1, data.combo]] : [])
        }

        function test_leftButton_data() {
            return [
                { tag: "alone, moving the image", setting: true, m: 0, refused: true },
                { tag: "with Ctrl", setting: true, m: Qt.ControlModifier, refused: false, combo: "Ctrl+Left Button" },
                { tag: "alone, setting off", setting: false, m: 0, refused: false, combo: "Left Button" },
            ]
        }
        function test_leftButton(data) {
            LMCSettings.imageviewUseMouseLeftButtonForImageMove = data.setting
            mousePress(area(), 100, 100, Qt.LeftButton, data.m)
            mouseRelease(area(), 100, 100, Qt.LeftButton, data.m)
            compare(ov.leftbutmessage.shown, data.refused)
            compare(ov.savebut.enabled, !data.refused)
            tick(ov.savetimer, 2)
            compare(answers(), data.refused ? [] : [[3, -1, data.combo]])
        }

        function test_doubleClick_data() {
            return [
                { tag: "within 50 px", threshold: 300, second: 130, combo: "Double Click", strokes: false },
                { tag: "50 px off", threshold: 300, second: 150, combo: "Left Button", strokes: false },
                { tag: "threshold 0", threshold: 0, second: 130, combo: "Left Button", strokes: true },
            ]
        }
        function test_doubleClick(data) {
            LMCSettings.imageviewUseMouseLeftButtonForImageMove = false
            LMCSettings.interfaceDoubleClickThreshold = data.threshold
            mousePress(area(), 100, 100, Qt.LeftButton)
            mouseRelease(area(), 100, 100, Qt.LeftButton)
            mousePress(area(), data.second, data.second, Qt.LeftButton, Qt.ShiftModifier)
            mouseMove(area(), data.second, data.second + 80, -1, Qt.LeftButton)
            mouseRelease(area(), data.second, data.second + 80, Qt.LeftButton)
            // the second press's modifiers count; a stroke takes those of its move
            compare(ov.mouseCombo(), data.strokes ? data.combo + "+S" : "Shift+" + data.combo)
        }

        function test_wheel_data() {
            return [
                { tag: "up with Ctrl", dx: 0, dy: 120, m: Qt.ControlModifier, combo: "Ctrl+Wheel Up" },
                { tag: "sideways wins", dx: 3, dy: 120, m: 0, combo: "Wheel Right" },
                { tag: "no direction", dx: 1, dy: 0, m: 0, combo: "" },
            ]
        }
        function test_wheel(data) {
            mouseWheel(area(), 100, 100, data.dx, data.dy, Qt.NoButton, data.m)
            compare(ov.keyComboKey, "")
            compare(ov.mouseComboButton === "" ? "" : ov.mouseCombo(), data.combo)
            compare(ov.savebut.enabled, data.combo !== "")
        }

        // one recording at a time: a key empties the mouse fields and the other way round
        function test_lastInputWins() {
            mousePress(area(), 100, 100, Qt.RightButton)
            mouseRelease(area(), 100, 100, Qt.RightButton)
            key(Qt.Key_F6, 0)
            compare(ov.mouseComboButton, "")
            mouseWheel(area(), 100, 100, 0, -120)
            compare(ov.keyComboKey, "")
            tick(ov.savetimer, 2)
            compare(answers(), [[3, -1, "Wheel Down"]])
        }

        // assistive technology reads the buttons by the text they show now
        function test_accessibleButtonNames() {
            compare(ov.cancelbut.item.Accessible.name, "Cancel (15)")
            key(Qt.Key_F6, 0)
            compare(ov.savebut.item.Accessible.name, "Save (2)")
            compare(ov.cancelbut.item.Accessible.name, "Cancel")
            compare(ov.savebut.item.Accessible.role, Accessible.Button)
        }

        function test_cancelCountdown() {
            compare(ov.cancelbut.text, "Cancel (15)")
            compare(ov.cancelbut.fontWeight, LMCLook.fontWeightBold)
            verify(!ov.savebut.enabled)
            tick(ov.canceltimer, 14)
            compare(ov.cancelbut.text, "Cancel (1)")
            // an incomplete recording starts the count again
            key(Qt.Key_Shift, Qt.ShiftModifier)
            compare(ov.cancelbut.text, "Cancel (15)")
            tick(ov.canceltimer, 15)
            verify(!ov.recording)
            compare(ov.opacity, 0)
            verify(!ov.visible)
            compare(answers(), [])
            // hidden: keys are not recorded
            key(Qt.Key_F6, 0)
            compare(ov.keyComboKey, "")
        }

        function test_answerCarriesIndices_data() {
            return [
                { tag: "change", req: ["changeShortcut", ["F5", 4, 2]], answer: [4, 2, "F6"], old: "F5" },
                { tag: "change without old", req: ["changeShortcut", ["", 4, 0]], answer: [4, 0, "F6"], old: "" },
                { tag: "new", req: ["newShortcut", [7]], answer: [7, -1, "F6"], old: "" },
            ]
        }
        function test_answerCarriesIndices(data) {
            LMCNotify.settingsmanagerSendCommand(data.req[0], data.req[1])
            commandSpy.clear()
            compare(ov.prevShortcut, data.old)
            compare(findChild(ov, "oldshortcut").parent.visible, data.old !== "")
            key(Qt.Key_F6, 0)
            ov.savebut.clicked()
            compare(answers(), [data.answer])
            compare(commandSpy.count, 1, "the answer only")
            verify(!ov.recording)
            compare(ov.opacity, 0)
        }

        // a new request while shown starts afresh; the cancel button sends nothing
        function test_requestRestartsAndCancel() {
            key(Qt.Key_F6, 0)
            LMCNotify.settingsmanagerSendCommand("changeShortcut", ["F2", 1, 0])
            compare(ov.keyComboKey, "")
            compare(ov.display.text, "...")
            verify(!ov.savebut.enabled)
            compare(ov.toChangeCommandIndex, 1)
            key(Qt.Key_F8, 0)
            commandSpy.clear()
            ov.cancelbut.clicked()
            verify(!ov.recording)
            compare(commandSpy.count, 0)
        }

        // no input while fading out
        function test_fadingOutTakesNothing() {
            LMCSettings.generalDisableAllAnimations = false
            ov.hide()
            verify(ov.visible)
            key(Qt.Key_F6, 0)
            mousePress(area(), 100, 100, Qt.RightButton)
            mouseRelease(area(), 100, 100, Qt.RightButton)
            compare(ov.keyComboKey, "")
            compare(ov.mouseComboButton, "")
            verify(!ov.savetimer.running)
            tryCompare(ov, "visible", false)
        }
    }
}
