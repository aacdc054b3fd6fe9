import QtQuick
import QtTest
import Lumento

import "../../../../qml/other/LMShortcutsCombos.js" as Combos

// What the dispatcher makes of keys, buttons, wheels, gestures and double clicks: each
// expected string is bound to a flick command (flicks pass the rate limit), so a
// command runs exactly when the dispatcher built that string.
Item {
    id: root
    width: 400
    height: 400

    LMShortcuts {
        id: dispatcher
        keyWindow: null
    }

    SignalSpy {
        id: flicks
        target: LMCNotify
        signalName: "currentViewFlick"
    }

    TestCase {
        name: "Combos"
        when: windowShown

        function bindOnly(combo) {
            LMCShortcuts.saveAllCurrentShortcuts([[[combo], ["__flickViewLeft"], 0, 0, 1]])
            compare(LMCShortcuts.getCommandsForShortcut(combo).length, 4, "binding stored")
            flicks.clear()
        }

        function cleanupTestCase() {
            LMCSettings.imageviewMouseWheelRepeatDelay = 0
            LMCSettings.imageviewUseMouseWheelForImageMove = false
            LMCShortcuts.setDefault()
        }

        function test_keys_data() {
            return [
                { tag: "letter with every modifier", key: Qt.Key_X, mods: Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier | Qt.MetaModifier, combo: "Ctrl+Alt+Shift+Meta+X" },
                { tag: "keypad plus", key: Qt.Key_Plus, mods: Qt.KeypadModifier, combo: "Keypad++" },
                { tag: "shifted symbol", key: Qt.Key_Exclam, mods: Qt.ShiftModifier, combo: "Shift+!" },
                { tag: "named key", key: Qt.Key_PageDown, mods: 0, combo: "Page Down" },
                { tag: "function key", key: Qt.Key_F11, mods: 0, combo: "F11" },
                { tag: "escape", key: Qt.Key_Escape, mods: 0, combo: "Esc" },
                { tag: "space with control", key: Qt.Key_Space, mods: Qt.ControlModifier, combo: "Ctrl+Space" },
                { tag: "lone control", key: Qt.Key_Control, mods: Qt.ControlModifier, combo: "Ctrl+" },
                { tag: "lone AltGr", key: Qt.Key_AltGr, mods: Qt.AltModifier, combo: "Alt+" },
            ]
        }

        function test_keys(data) {
            bindOnly(data.combo)
            LMCNotify.keyPress(data.key, data.mods)
            compare(flicks.count, 1)
        }

        // A symbol arrives with the Shift that the layout needed for it ("+" on a US
        // keyboard is Shift+"="): the binding without Shift runs unless the shifted one is
        // bound itself. Letters, digits, named keys and the keypad keep their Shift.
        function test_shiftedSymbols_data() {
            return [
                { tag: "US plus zooms as plus", bound: ["+"], key: Qt.Key_Plus, mods: Qt.ShiftModifier, runs: "+" },
                { tag: "US Ctrl and plus", bound: ["Ctrl++"], key: Qt.Key_Plus, mods: Qt.ControlModifier | Qt.ShiftModifier, runs: "Ctrl++" },
                { tag: "a stored Shift+! wins", bound: ["Shift+!", "!"], key: Qt.Key_Exclam, mods: Qt.ShiftModifier, runs: "Shift+!" },
                { tag: "Shift+1 is not 1", bound: ["1"], key: Qt.Key_1, mods: Qt.ShiftModifier, runs: "" },
                { tag: "a Latin-1 symbol", bound: ["§"], key: Qt.Key_section, mods: Qt.ShiftModifier, runs: "§" },
                { tag: "Shift+A is not A", bound: ["A"], key: Qt.Key_A, mods: Qt.ShiftModifier, runs: "" },
                { tag: "Shift+Ä is not Ä", bound: ["Ä"], key: Qt.Key_Adiaeresis, mods: Qt.ShiftModifier, runs: "" },
                { tag: "Shift+Left is not Left", bound: ["Left"], key: Qt.Key_Left, mods: Qt.ShiftModifier, runs: "" },
                { tag: "Shift+Space is not Space", bound: ["Space"], key: Qt.Key_Space, mods: Qt.ShiftModifier, runs: "" },
                { tag: "keypad keeps its Shift", bound: ["Keypad++"], key: Qt.Key_Plus, mods: Qt.ShiftModifier | Qt.KeypadModifier, runs: "" },
            ]
        }

        function test_shiftedSymbols(data) {
            // each bound combination runs a command of its own
            const cmds = ["__flickViewLeft", "__flickViewRight"]
            LMCShortcuts.saveAllCurrentShortcuts(data.bound.map((c, i) => [[c], [cmds[i]], 0, 0, 1]))
            flicks.clear()
            LMCNotify.keyPress(data.key, data.mods)
            const i = data.bound.indexOf(data.runs)
            compare(flicks.count, i === -1 ? 0 : 1)
            if(i !== -1)
                compare(flicks.signalArguments[0][0], i === 0 ? "left" : "right")
        }

        function test_pointer_data() {
            return [
                { tag: "right button", mods: 0, button: Qt.RightButton, wheel: null, combo: "Right Button" },
                { tag: "ctrl back button", mods: Qt.ControlModifier, button: Qt.BackButton, wheel: null, combo: "Ctrl+Back Button" },
                { tag: "wheel right beats vertical", mods: 0, wheel: Qt.point(2, 120), combo: "Wheel Right" },
                { tag: "stray horizontal 1", mods: 0, wheel: Qt.point(1, 120), combo: "Wheel Up" },
                { tag: "wheel down", mods: 0, wheel: Qt.point(0, -120), combo: "Wheel Down" },
                { tag: "shift wheel left", mods: Qt.ShiftModifier, wheel: Qt.point(-120, 0), combo: "Shift+Wheel Left" },
            ]
        }

        function test_pointer(data) {
            bindOnly(data.combo)
            if(data.wheel === null) {
                LMCNotify.mousePressed(data.mods, data.button, Qt.point(10, 10))
                LMCNotify.mouseReleased(0, Qt.LeftButton, Qt.point(10, 10))
            } else {
                LMCNotify.mouseWheel(Qt.point(10, 10), data.wheel, data.mods)
            }
            compare(flicks.count, 1)
        }

        // the button of the double click does not matter, its modifiers do
        function test_doubleClick() {
            bindOnly("Ctrl+Double Click")
            LMCNotify.mouseDoubleClicked(Qt.ControlModifier, Qt.MiddleButton, Qt.point(5, 5))
            compare(flicks.count, 1)
            LMCNotify.mouseDoubleClicked(0, Qt.LeftButton, Qt.point(5, 5))
            compare(flicks.count, 1)
        }

        // moves relative to the press at (200, 200); a step needs more than 50 px
        function test_gestures_data() {
            return [
                { tag: "left then right", moves: [[-60, 0], [60, 0]], combo: "Right Button+WE" },
                { tag: "exactly 50 px is no step", moves: [[50, 0]], combo: "Right Button" },
                { tag: "51 px is a step", moves: [[51, 0]], combo: "Right Button+E" },
                { tag: "the same way twice is one letter", moves: [[60, 0], [120, 0]], combo: "Right Button+E" },
                { tag: "short moves add up from the last step", moves: [[0, 30], [0, 60], [60, 60]], combo: "Right Button+SE" },
                { tag: "up then down", moves: [[0, -60], [0, 0]], combo: "Right Button+NS" },
                { tag: "up-left at 45 degrees counts as left", moves: [[-60, -60]], combo: "Right Button+W" },
            ]
        }

        function test_gestures(data) {
            bindOnly(data.combo)
            LMCNotify.mousePressed(0, Qt.RightButton, Qt.point(200, 200))
            for(let i = 0; i < data.moves.length; ++i)
                LMCNotify.mouseMove(200 + data.moves[i][0], 200 + data.moves[i][1])
            LMCNotify.mouseReleased(0, Qt.RightButton, Qt.point(0, 0))
            compare(flicks.count, 1)
        }

        // strokes made before a press belong to no gesture
        function test_pressStartsAfresh() {
            bindOnly("Right Button")
            LMCNotify.mouseMove(100, 100)
            LMCNotify.mouseMove(300, 100)
            LMCNotify.mousePressed(0, Qt.RightButton, Qt.point(300, 100))
            LMCNotify.mouseReleased(0, Qt.RightButton, Qt.point(300, 100))
            compare(flicks.count, 1)
        }

        // only the first event runs; the wheel works again once the delay from it has
        // run out, however many ignored events came meanwhile
        function test_wheelRepeatDelay() {
            bindOnly("Wheel Up")
            LMCSettings.imageviewMouseWheelRepeatDelay = 200
            const first = Date.now()
            LMCNotify.mouseWheel(Qt.point(1, 1), Qt.point(0, 120), 0)
            LMCNotify.mouseWheel(Qt.point(1, 1), Qt.point(0, 120), 0)
            compare(flicks.count, 1)
            // an ignored event that restarted the delay would keep the wheel blocked here
            tryVerify(() => {
                LMCNotify.mouseWheel(Qt.point(1, 1), Qt.point(0, 120), 0)
                return flicks.count === 2
            }, 3000)
            verify(Date.now() - first >= 190)
            LMCSettings.imageviewMouseWheelRepeatDelay = 0
        }

        function test_wheelMovesImage() {
            LMCShortcuts.saveAllCurrentShortcuts([[["Wheel Up", "Ctrl+Wheel Up"], ["__flickViewLeft"], 0, 0, 1]])
            flicks.clear()
            LMCSettings.imageviewUseMouseWheelForImageMove = true
            LMCNotify.mouseWheel(Qt.point(1, 1), Qt.point(0, 120), 0)
            compare(flicks.count, 0)
            LMCNotify.mouseWheel(Qt.point(1, 1), Qt.point(0, 120), Qt.ControlModifier)
            compare(flicks.count, 1)
            LMCSettings.imageviewUseMouseWheelForImageMove = false
        }

        function test_library() {
            compare(Combos.modifierPart([]), "")
            compare(Combos.modifierPart(["Ctrl", "Shift"]), "Ctrl+Shift+")
            compare(Combos.appendStroke(["E"], "E"), ["E"])
            compare(Combos.appendStroke(["E"], ""), ["E"])
            compare(Combos.appendStroke(["E"], "S"), ["E", "S"])
            compare(Combos.splitExternal("a:/:/:b"), null)
            compare(Combos.splitExternal("/bin/x:/:/:%f:/:/:1").closeWindow, true)
            compare(Combos.splitExternal("/bin/x:/:/:%f:/:/:0").closeWindow, false)
            compare(Combos.ratingOf("__setRating6"), -1)
        }

        function test_clipboardPath_data() {
            return [
                { tag: "plain file", total: 0, archive: true, document: false, path: "/p/a.zip" },
                { tag: "archive member", total: 3, archive: true, document: false, path: "m.png::ARC::/p/a.zip" },
                { tag: "document page", total: 3, archive: false, document: true, path: "2::PDF::/p/a.zip" },
            ]
        }

        function test_clipboardPath(data) {
            compare(Combos.clipboardPath("/p/a.zip", data.total, 2, "m.png", data.archive, data.document), data.path)
            compare(Combos.clipboardPath("m.png::ARC::/p/a.zip", 3, 2, "m.png", true, false), "m.png::ARC::/p/a.zip")
        }
    }
}
