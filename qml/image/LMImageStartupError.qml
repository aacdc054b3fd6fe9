import QtQuick
import Lumento

// What a command line (this start's or a later one's) named but cannot be opened:
// said in place of the image while nothing else is shown, on its way or over it,
// otherwise in a notification. It is said once: whatever is shown next ends it.
Loader {
    id: startuperror_top
    objectName: "startuperror"

    readonly property string problem: LMCConstants.startupFileProblem
    readonly property string title: qsTranslate("startup", "Unable to open")
    // the file dialog, which a start without an image opens, covers the place of the image
    readonly property bool nothingElse: LMCFileFolderModel.countMainView === 0 && LMCConstants.startupFilePath === ""
                                        && LMCFileFolderModel.folderError === "" && !LMCConstants.modalFileDialogOpen

    active: problem !== "" && nothingElse
    sourceComponent: LMImageLoadError {
        title: startuperror_top.title
        reason: startuperror_top.problem
    }

    function sayIfSomethingElseShows() {
        if (problem === "" || nothingElse)
            return
        LMCNotify.showNotificationMessage(title, problem)
        LMCConstants.startupFileProblem = ""
    }

    Component.onCompleted: sayIfSomethingElseShows()

    Connections {
        target: LMCConstants
        function onStartupFileProblemChanged() {
            startuperror_top.sayIfSomethingElseShows()
        }
        function onModalFileDialogOpenChanged() {
            startuperror_top.sayIfSomethingElseShows()
        }
    }

    Connections {
        target: LMCFileFolderModel
        function onCountMainViewChanged() {
            if (LMCFileFolderModel.countMainView > 0)
                LMCConstants.startupFileProblem = ""
        }
    }
}
