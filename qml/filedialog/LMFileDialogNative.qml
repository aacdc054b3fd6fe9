import QtQuick
import Lumento

// Stands in for the program's own file dialog: every request opens the system's
// open dialog, and the chosen file goes to the main view.
Item {
    id: native_top

    width: 0
    height: 0
    visible: false

    // the frame this replaces may have gone while open
    Component.onCompleted: LMCConstants.modalFileDialogOpen = false

    function startPath() {
        let start = LMCSettings.filedialogStartupRestorePrevious ? LMCScriptsFileDialog.getLastLocation()
                                                                 : LMCScriptsFilesPaths.getHomeDir()
        if (LMCFileFolderModel.currentIndex !== -1 && LMCFileFolderModel.currentFile !== "")
            start = LMCScriptsFilesPaths.getDir(LMCFileFolderModel.currentFile)
        return start
    }

    // the dialog is open or about to open: a request meanwhile is no second one
    property bool asking: false

    // the dialog opens after the request's handler has returned
    function show() {
        if (asking)
            return
        asking = true
        LMCConstants.modalFileDialogOpen = true
        LMCScriptsFilesPaths.openFileFromDialog("Open", startPath(), LMCImageHandler.getEnabledSuffixes(), chosen => {
            native_top.asking = false
            if (chosen !== "") {
                LMCScriptsFileDialog.setLastLocation(LMCScriptsFilesPaths.getDir(chosen))
                LMCFileFolderModel.fileInFolderMainView = chosen
            }
            LMCConstants.modalFileDialogOpen = false
        })
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            console.debug("args: what =", what)
            console.debug("args: param =", param)
            if (what === "show" && param.length > 0 && param[0] === "FileDialog")
                native_top.show()
        }
    }
}
