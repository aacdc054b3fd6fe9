import QtQuick
import Lumento

// Asks before the current file goes: to the trash (Enter) or for good (Shift+Enter).
LMMessageBox {
    id: delete_top

    visible: false
    title: qsTranslate("filemanagement", "Delete?")
    text: qsTranslate("filemanagement", "Are you sure you want to delete this file?")
    informativeText: qsTranslate("filemanagement", "You can either move the file to trash (Enter) from where you can restore it again, or you can delete it permanently (Shift+Enter).")

    button1.text: qsTranslate("filemanagement", "Move to trash")
    button1.fontWeight: LMCLook.fontWeightBold
    button2.text: qsTranslate("filemanagement", "Delete permanently")
    button2.visible: true
    button3.text: button3.genericStringCancel
    button3.visible: true

    // services, replaced by stand-ins in tests
    property var _files: LMCScriptsFileManagement
    property var _config: LMCScriptsConfig
    property var _model: LMCFileFolderModel

    // 1 trash, 2 for good, anything else nothing
    function handleDeleting(ask) {
        if (ask === 1 || ask === 2) {
            const file = _model.currentFile
            LMCConstants.ignoreFileFolderChangesTemporary = true
            const ok = ask === 1 ? _files.moveFileToTrash(file) : _files.deletePermanent(file)
            LMCConstants.ignoreFileFolderChangesTemporary = false
            if (ok)
                _model.removeEntryMainView(_model.currentIndex)
            else
                _config.inform(qsTranslate("filemanagement", "Error"),
                               (ask === 1 ? qsTranslate("filemanagement", "An error occured, file could not be moved to trash (%1).")
                                          : qsTranslate("filemanagement", "An error occured, file could not be deleted permanently (%1)."))
                                   .arg(_files.lastError()))
        }
        LMCNotify.resetActiveFocus()
    }

    onButtonClicked: (butId) => handleDeleting(butId)

    onVisibleChanged: {
        LMCConstants.modalFileDeleteOpen = visible
        if (!visible)
            LMCNotify.resetActiveFocus()
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything")
                delete_top.close()
            else if (what === "show" && args.length > 0 && args[0] === "FileDelete") {
                if (delete_top._model.currentFile !== "")
                    delete_top.show()
            } else if (what === "hide" && args.length > 0 && args[0] === "FileDelete")
                delete_top.close()
            else if (what === "keyEvent" && delete_top.visible && args.length > 1) {
                const key = args[0]
                const mods = args[1]
                if (key === Qt.Key_Escape)
                    delete_top.close()
                else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
                    // the keypad's Enter carries its own flag and does nothing
                    if (mods === Qt.ShiftModifier)
                        delete_top._buttonClicked(2)
                    else if (mods === Qt.NoModifier)
                        delete_top._buttonClicked(1)
                }
            }
        }
    }
}
