import QtQuick
import Lumento

// The text menu of the address edit.
LMMenu {
    id: menu

    property Item edit: null

    readonly property string _icons: "image://svg/:/" + LMCLook.iconShade

    LMMenuItem {
        text: "Undo"
        iconSource: menu._icons + "/rotateleft.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.canUndo
        onTriggered: menu.edit.lineedit.undo()
    }
    LMMenuItem {
        text: "Redo"
        iconSource: menu._icons + "/rotateright.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.canRedo
        onTriggered: menu.edit.lineedit.redo()
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: "Cut"
        iconSource: menu._icons + "/cut.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.selectedText !== ""
        onTriggered: menu.edit.actionCut()
    }
    LMMenuItem {
        text: "Copy"
        iconSource: menu._icons + "/copy.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.selectedText !== ""
        onTriggered: menu.edit.actionCopy()
    }
    LMMenuItem {
        text: "Paste"
        iconSource: menu._icons + "/clipboard.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.canPaste
        onTriggered: menu.edit.actionPaste()
    }
    LMMenuItem {
        text: "Delete"
        iconSource: menu._icons + "/delete.svg"
        onTriggered: menu.edit.actionDelete()
    }
    LMMenuItem {
        text: "Clear"
        iconSource: menu._icons + "/quit.svg"
        onTriggered: menu.edit.text = ""
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: "Select all"
        iconSource: menu._icons + "/leftrightarrow.svg"
        onTriggered: menu.edit.setFocus()
    }
}
