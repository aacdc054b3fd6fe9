import QtQuick
import Lumento

// Copies or moves the current file to a place picked in a save dialog. No window of
// its own: each "show" asks once and acts on the answer. The dialog opens after the
// request's handler has returned (its own event loop must not run inside it), and a
// request while it is open or about to open is not a second dialog.
Item {
    id: transfer_top

    visible: false

    required property string elementId
    // a move takes the file away from here, a copy leaves the view as it is
    property bool moving: false
    property string buttonLabel: ""
    property string errorText: ""
    // the dialog is open or about to open
    property bool asking: false

    // services, replaced by stand-ins in tests (the dialog cannot run there)
    property var _files: LMCScriptsFileManagement
    property var _paths: LMCScriptsFilesPaths
    property var _config: LMCScriptsConfig
    property var _model: LMCFileFolderModel

    function transfer() {
        const source = _model.currentFile
        if (source === "" || asking)
            return
        asking = true
        _paths.selectFileFromDialog(buttonLabel, source, _paths.getSuffix(source), true,
                                    target => transfer_top.transferTo(source, target))
    }

    function transferTo(source, target) {
        asking = false
        // the current file under another spelling ("./", a linked folder, another case
        // on vfat) is the current file: removing the "existing" target would lose it
        if (target !== "" && !_files.isSameFile(source, target)) {
            const ok = moving ? _files.moveFile(source, target) : _files.copyFile(source, target)
            if (!ok)
                _config.inform(qsTranslate("filemanagement", "Error"), errorText)
            else if (moving && !_paths.doesItExist(source))
                _model.removeEntryMainView(_model.currentIndex)
        }
        // the dialog took the keys
        LMCNotify.resetActiveFocus()
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything")
                LMCNotify.resetActiveFocus()
            else if (what === "show" && args.length > 0 && args[0] === transfer_top.elementId)
                transfer_top.transfer()
            else if (what === "hide" && args.length > 0 && args[0] === transfer_top.elementId)
                LMCNotify.resetActiveFocus()
            else if (what === "keyEvent" && args.length > 0 && args[0] === Qt.Key_Escape)
                LMCNotify.resetActiveFocus()
        }
    }
}
