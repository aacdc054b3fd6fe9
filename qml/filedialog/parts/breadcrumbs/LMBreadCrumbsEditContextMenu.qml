import QtQuick
import Lumento

// The text menu of the address edit.
LMMenu {
    id: menu

    property Item edit: null

    readonly property string _icons: "image://svg/:/" + LMCLook.iconShade

    LMMenuItem {
        text: qsTranslate("filedialog", "Undo")
        iconSource: menu._icons + "/rotateleft.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.canUndo
        onTriggered: menu.edit.lineedit.undo()
    }
    LMMenuItem {
        text: qsTranslate("filedialog", "Redo")
        iconSource: menu._icons + "/rotateright.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.canRedo
        onTriggered: menu.edit.lineedit.redo()
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: qsTranslate("filedialog", "Cut")
        iconSource: menu._icons + "/cut.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.selectedText !== ""
        onTriggered: menu.edit.actionCut()
    }
    LMMenuItem {
        text: qsTranslate("filedialog", "Copy")
        iconSource: menu._icons + "/copy.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.selectedText !== ""
        onTriggered: menu.edit.actionCopy()
    }
    LMMenuItem {
        text: qsTranslate("filedialog", "Paste")
        iconSource: menu._icons + "/clipboard.svg"
        enabled: menu.edit !== null && menu.edit.lineedit.canPaste
        onTriggered: menu.edit.actionPaste()
    }
    LMMenuItem {
        text: qsTranslate("filedialog", "Delete")
        iconSource: menu._icons + "/delete.svg"
        onTriggered: menu.edit.actionDelete()
    }
    LMMenuItem {
        text: qsTranslate("filedialog", "Clear")
        iconSource: menu._icons + "/quit.svg"
        onTriggered: menu.edit.text = ""
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: qsTranslate("filedialog", "Select all")
        iconSource: menu._icons + "/leftrightarrow.svg"
        onTriggered: menu.edit.setFocus()
    }
}
