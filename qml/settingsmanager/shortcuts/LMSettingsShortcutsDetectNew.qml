import QtQuick
import Lumento

import "../../other/LMShortcutsCombos.js" as Combos
import "../../other/LMCommonFunctions.js" as LMF

// Records one combination for whichever shortcut page asked ("newShortcut" [row] or
// "changeShortcut" [combo, row, position]) and answers "newShortcut" [row, position
// or -1, combo] on save. It stores nothing; the asking page stages the answer.
Item {
    id: detect_top

    anchors.fill: parent
    z: 100
    opacity: 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    property string prevShortcut: ""
    property int toChangeCommandIndex: -1
    property int toChangeComboIndex: -1

    property var keyComboMods: []
    property string keyComboKey: ""
    property var mouseComboMods: []
    property string mouseComboButton: ""
    property var mouseComboDirection: []

    // false from hide() on: nothing recorded while fading out
    property bool recording: false

    property alias display: newsh_txt
    property alias savebut: savebut
    property alias cancelbut: cancelbut
    property alias canceltimer: canceltimer
    property alias savetimer: savetimer
    property alias mouseShMouse: mouseShMouse
    property alias resetmessage: resetmessage
    property alias leftbutmessage: leftbutmessage

    readonly property string reservedCombo: "Ctrl+Alt+Shift+R"

    function show() {
        mouseComboMods = []
        mouseComboButton = ""
        mouseComboDirection = []
        keyComboKey = ""
        keyComboMods = []
        newsh_txt.text = "..."
        resetmessage.shown = false
        leftbutmessage.shown = false
        mouseShMouse.pressedEventInProgress = false
        mouseShMouse.ignoreSingleBecauseDouble = false
        restartCancelTimer()
        savebut.enabled = false
        recording = true
        opacity = 1
        forceActiveFocus()
    }

    function hide() {
        recording = false
        canceltimer.stop()
        savetimer.stop()
        opacity = 0
        LMCNotify.resetActiveFocus()
    }

    function restartCancelTimer() {
        savetimer.stop()
        canceltimer.countdown = 15
        canceltimer.restart()
    }

    function restartSaveTimer() {
        canceltimer.stop()
        savetimer.countdown = 2
        savetimer.restart()
    }

    function stopSaveTimer() {
        canceltimer.stop()
        savetimer.stop()
        savetimer.countdown = 1
    }

    // names go into rich text: a key such as "<" must not become markup
    function _esc(s) {
        return LMF.escapeHtml(s)
    }

    function _modsDisplay(mods) {
        if (mods.length === 0)
            return ""
        return "<b>" + _esc(LMCScriptsShortcuts.translateShortcut(mods.join("+"))) + "</b><br>+<br>"
    }

    function _judge(refused, complete) {
        resetmessage.shown = refused === "reset"
        leftbutmessage.shown = refused === "left"
        if (refused !== "") {
            stopSaveTimer()
            savebut.enabled = false
        } else if (!complete) {
            restartCancelTimer()
            savebut.enabled = false
        } else {
            restartSaveTimer()
            savebut.enabled = true
        }
    }

    function keyCombo() {
        return Combos.modifierPart(keyComboMods) + keyComboKey
    }

    function mouseCombo() {
        return Combos.gestureCombo(Combos.modifierPart(mouseComboMods) + mouseComboButton, mouseComboDirection)
    }

    function assembleKeyCombo() {
        newsh_txt.text = _modsDisplay(keyComboMods) + "<b>" + _esc(LMCScriptsShortcuts.translateShortcut(keyComboKey)) + "</b>"
        _judge(keyCombo() === reservedCombo ? "reset" : "", keyComboKey !== "")
    }

    function assembleMouseCombo() {
        let txt = _modsDisplay(mouseComboMods) + "<b>" + _esc(LMCScriptsShortcuts.translateShortcut(mouseComboButton)) + "</b>"
        if (mouseComboDirection.length > 0)
            txt += "<br>+<br><b>" + _esc(LMCScriptsShortcuts.translateMouseDirection(mouseComboDirection)) + "</b>"
        newsh_txt.text = txt
        const left = mouseComboMods.length === 0 && mouseComboButton === "Left Button"
                     && LMCSettings.imageviewUseMouseLeftButtonForImageMove
        _judge(left ? "left" : "", mouseComboButton !== "")
    }

    function keyPressed(key, modifiers) {
        mouseComboMods = []
        mouseComboButton = ""
        mouseComboDirection = []
        keyComboMods = LMCScriptsShortcuts.analyzeModifier(modifiers)
        keyComboKey = LMCScriptsShortcuts.analyzeKeyPress(key)
        assembleKeyCombo()
    }

    function _startMouse(mods, button) {
        keyComboKey = ""
        keyComboMods = []
        mouseComboMods = LMCScriptsShortcuts.analyzeModifier(mods)
        mouseComboButton = button
        mouseComboDirection = []
        assembleMouseCombo()
    }

    function save() {
        const combo = keyComboKey !== "" ? keyCombo() : mouseCombo()
        LMCNotify.settingsmanagerSendCommand("newShortcut", [toChangeCommandIndex, toChangeComboIndex, combo])
        hide()
    }

    Connections {
        target: LMCNotify
        function onSettingsmanagerSendCommand(what, args) {
            if (what === "changeShortcut") {
                detect_top.prevShortcut = args[0]
                detect_top.toChangeCommandIndex = args[1]
                detect_top.toChangeComboIndex = args[2]
                detect_top.show()
            } else if (what === "newShortcut") {
                detect_top.prevShortcut = ""
                detect_top.toChangeCommandIndex = args[0]
                detect_top.toChangeComboIndex = -1
                detect_top.show()
            }
        }
    }

    Connections {
        target: LMCNotify
        enabled: detect_top.recording && detect_top.opacity > 0
        function onLoaderPassOn(what, param) {
            if (what === "keyEvent" && param !== undefined && param.length > 1)
                detect_top.keyPressed(param[0], param[1])
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.alternateBase
        opacity: 0.95
    }

    LMTextL {
        x: (parent.width - width) / 2
        y: parent.height / 10
        font.weight: LMCLook.fontWeightBold
        text: qsTranslate("settingsmanager", "Perform any mouse gesture or press any key combo")
    }

    Column {
        id: centercol
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        LMSettingsShortcutsDetectMessage {
            id: resetmessage
            objectName: "resetmessage"
            text: qsTranslate("settingsmanager", "This key combination is reserved.") + "<br>\n"
                  + qsTranslate("settingsmanager", "You can use it to reset Lumento to its default state.")
        }

        LMSettingsShortcutsDetectMessage {
            id: leftbutmessage
            objectName: "leftbutmessage"
            text: qsTranslate("settingsmanager", "The left button is used for moving the main image around.") + "<br>\n"
                  + qsTranslate("settingsmanager", "It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).")
        }

        LMTextXXL {
            id: newsh_txt
            objectName: "newsh_txt"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.weight: LMCLook.fontWeightBold
            textFormat: Text.RichText
            text: "..."
        }
    }

    LMMouseArea {
        id: mouseShMouse
        objectName: "mouseShMouse"
        anchors.fill: parent
        enabled: detect_top.recording
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        doubleClickThreshold: LMCSettings.interfaceDoubleClickThreshold

        property point pressedPosLast: Qt.point(-1, -1)
        property bool pressedEventInProgress: false
        property bool ignoreSingleBecauseDouble: false
        // the time of a first left press that a second one could still complete
        property double leftPendingSince: 0

        onMouseDoubleClicked: (mouse) => {
            ignoreSingleBecauseDouble = true
            pressedEventInProgress = false
            leftPendingSince = 0
            detect_top.keyComboMods = []
            detect_top.keyComboKey = ""
            detect_top.mouseComboMods = LMCScriptsShortcuts.analyzeModifier(mouse.modifiers)
            detect_top.mouseComboButton = "Double Click"
            detect_top.mouseComboDirection = []
            detect_top.assembleMouseCombo()
        }

        onPressed: (mouse) => {
            if (ignoreSingleBecauseDouble) {
                ignoreSingleBecauseDouble = false
                return
            }
            // a quick second left press that is no double click is not taken: it is
            // recorded, but draws no stroke
            let taken = true
            if (mouse.button === Qt.LeftButton && doubleClickThreshold > 0) {
                const now = Date.now()
                taken = leftPendingSince === 0 || now - leftPendingSince >= doubleClickThreshold
                leftPendingSince = taken ? now : 0
            }
            mouse.accepted = taken
            pressedEventInProgress = taken
            pressedPosLast = Qt.point(mouse.x, mouse.y)
            detect_top._startMouse(mouse.modifiers, LMCScriptsShortcuts.analyzeMouseButton(mouse.button))
        }

        onPositionChanged: (mouse) => {
            if (!pressedEventInProgress)
                return
            const cur = Qt.point(mouse.x, mouse.y)
            const dir = LMCScriptsShortcuts.analyzeMouseDirection(cur, pressedPosLast)
            if (dir !== "") {
                detect_top.mouseComboMods = LMCScriptsShortcuts.analyzeModifier(mouse.modifiers)
                detect_top.mouseComboDirection = Combos.appendStroke(detect_top.mouseComboDirection, dir)
                pressedPosLast = cur
            }
            detect_top.assembleMouseCombo()
        }

        onReleased: pressedEventInProgress = false

        onWheel: (wheel) => {
            detect_top._startMouse(wheel.modifiers, LMCScriptsShortcuts.analyzeMouseWheel(wheel.angleDelta))
        }
    }

    Column {
        id: bottomcol
        width: parent.width
        y: (parent.height - height) * 0.9
        spacing: 50

        Row {
            x: (parent.width - width) / 2
            spacing: 5
            visible: detect_top.prevShortcut !== ""
            LMText {
                text: qsTranslate("settingsmanager", "Old shortcut:")
            }
            LMText {
                objectName: "oldshortcut"
                font.weight: LMCLook.fontWeightBold
                textFormat: Text.PlainText
                text: detect_top.prevShortcut
            }
        }

        Row {
            x: (parent.width - width) / 2
            spacing: 5

            LMButton {
                id: savebut
                objectName: "savebut"
                enabled: false
                text: genericStringSave + (savetimer.running ? " (" + savetimer.countdown + ")" : "")
                fontWeight: savetimer.running ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
                onClicked: detect_top.save()
            }

            LMButton {
                id: cancelbut
                objectName: "cancelbut"
                text: genericStringCancel + (canceltimer.running ? " (" + canceltimer.countdown + ")" : "")
                fontWeight: canceltimer.running ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
                onClicked: detect_top.hide()
            }
        }
    }

    LMSettingsShortcutsDetectTimer {
        id: canceltimer
        onRunOut: cancelbut.clicked()
    }

    LMSettingsShortcutsDetectTimer {
        id: savetimer
        onRunOut: savebut.clicked()
    }
}
