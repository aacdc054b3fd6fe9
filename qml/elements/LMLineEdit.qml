import QtQuick
import Lumento

Rectangle {
    id: edit_top

    property bool highlightBG: false
    property bool fontBold: false
    property bool warning: false
    property alias text: control.text
    property alias controlFocus: control.focus
    property alias controlActiveFocus: control.activeFocus
    property alias lineedit: control
    property bool keepPlaceholderTextVisible: false
    property alias placeholderText: placeholder.text
    property var separators: [" ", "/", "\\", ".", "-", "+", "*", "(", ")", "&", "$", "#", "@", "!", ":",
                              ";", "?", "<", ">", "[", "]", "{", "}", "=", "_", "\"", "'", "^", "%"]

    signal leftPressed()
    signal rightPressed()
    signal endPressed()
    signal accepted()
    signal pressed(var key, var modifiers)
    signal rightClicked()

    width: 300
    height: 40
    z: -1
    border.width: 1
    border.color: LMCLook.baseBorder
    color: warning ? "red" : (enabled ? palette.alternateBase : palette.base)
    Behavior on color {
        enabled: !LMCSettings.generalDisableAllAnimations
        ColorAnimation { duration: 200 }
    }

    Text {
        id: placeholder
        anchors.fill: parent
        anchors.leftMargin: control.leftPadding
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        // also shows the completion of a typed path: never markup
        textFormat: Text.PlainText
        color: palette.text
        opacity: edit_top.highlightBG ? 0.3 : 0.6
        font.pointSize: LMCLook.fontSize
        font.weight: edit_top.fontBold ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
        visible: control.text === "" || edit_top.keepPlaceholderTextVisible
    }

    TextInput {
        id: control
        anchors.fill: parent
        clip: true
        leftPadding: 5
        rightPadding: 5
        verticalAlignment: TextInput.AlignVCenter
        color: palette.text
        selectedTextColor: palette.highlightedText
        selectionColor: palette.highlight
        font.pointSize: LMCLook.fontSize
        font.weight: edit_top.fontBold ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
        focus: true
        Accessible.name: placeholder.text
        // a hidden field takes no keys
        enabled: opacity > 0 && visible

        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Left)
                edit_top.leftPressed()
            else if (event.key === Qt.Key_Right)
                edit_top.rightPressed()
            else if (event.key === Qt.Key_End)
                edit_top.endPressed()
            else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                edit_top.accepted()
            edit_top.pressed(event.key, event.modifiers)
            event.accepted = false
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            propagateComposedEvents: true
            onClicked: edit_top.rightClicked()
            onDoubleClicked: (mouse) => { mouse.accepted = false }
            onPressAndHold: (mouse) => { mouse.accepted = false }
        }
    }

    function moveToEnd() {
        control.cursorPosition = control.text.length
    }

    function setFocus() {
        control.forceActiveFocus()
        control.selectAll()
    }

    function getSelectedText() {
        return control.selectedText
    }

    function isCursorAtEnd() {
        return control.cursorPosition === control.text.length
    }

    function undo() {
        control.undo()
    }

    function redo() {
        control.redo()
    }

    function _isSeparator(ch) {
        return separators.indexOf(ch) !== -1
    }

    // the nearest separator at or left of index from, or 0
    function _leftSeparator(from) {
        for (let i = from; i >= 0; --i)
            if (_isSeparator(control.text.charAt(i)))
                return i
        return 0
    }

    // the nearest separator at or right of index from, or the text's length
    function _rightSeparator(from) {
        for (let i = from; i < control.text.length; ++i)
            if (_isSeparator(control.text.charAt(i)))
                return i
        return control.text.length
    }

    function removeToLeftSeperatorList() {
        const c = control.cursorPosition
        control.remove(_leftSeparator(c - 1), c)
    }

    function removeToRightSeperatorList() {
        const c = control.cursorPosition
        control.remove(c, _rightSeparator(c + 1))
    }

    function _moveTo(p, alsoselect) {
        if (!alsoselect) {
            control.cursorPosition = p
            return
        }
        const c = control.cursorPosition
        let anchor = c
        if (control.selectionStart !== control.selectionEnd)
            anchor = (control.selectionEnd === c) ? control.selectionStart : control.selectionEnd
        control.select(anchor, p)
    }

    function moveToLeftSeperatorList(alsoselect) {
        _moveTo(_leftSeparator(Math.max(0, control.cursorPosition - 1)), alsoselect)
    }

    function moveToRightSeperatorList(alsoselect) {
        _moveTo(_rightSeparator(control.cursorPosition + 1), alsoselect)
    }

    // text goes through the clipboard service, as everywhere else in the interface
    function actionCut() {
        const txt = control.selectedText
        if (txt === "")
            return
        LMCScriptsClipboard.copyTextToClipboard(txt)
        control.remove(control.selectionStart, control.selectionEnd)
    }

    function actionCopy() {
        LMCScriptsClipboard.copyTextToClipboard(control.selectedText !== "" ? control.selectedText : control.text)
    }

    function actionPaste() {
        const txt = LMCScriptsClipboard.getTextFromClipboard()
        if (txt === "")
            return
        if (control.selectionStart !== control.selectionEnd)
            control.remove(control.selectionStart, control.selectionEnd)
        control.insert(control.cursorPosition, txt)
    }

    function actionDelete() {
        if (control.selectionStart !== control.selectionEnd)
            control.remove(control.selectionStart, control.selectionEnd)
    }

    function handleKeyEvents(key, mod) {
        const ctrl = mod === Qt.ControlModifier
        const ctrlShift = (mod & Qt.ControlModifier) && (mod & Qt.ShiftModifier)
        if (key === Qt.Key_Backspace && ctrl)
            removeToLeftSeperatorList()
        else if (key === Qt.Key_Delete && ctrl)
            removeToRightSeperatorList()
        else if (key === Qt.Key_Left && ctrl)
            moveToLeftSeperatorList(false)
        else if (key === Qt.Key_Right && ctrl)
            moveToRightSeperatorList(false)
        else if (key === Qt.Key_Left && ctrlShift)
            moveToLeftSeperatorList(true)
        else if (key === Qt.Key_Right && ctrlShift)
            moveToRightSeperatorList(true)
        else if (key === Qt.Key_A && ctrl)
            setFocus()
        else if (key === Qt.Key_Z && ctrl)
            undo()
        else if ((key === Qt.Key_Y && ctrl) || (key === Qt.Key_Z && ctrlShift))
            redo()
        else if (key === Qt.Key_X && ctrl)
            actionCut()
        else if (key === Qt.Key_C && ctrl)
            actionCopy()
        else if (key === Qt.Key_V && ctrl)
            actionPaste()
    }
}
