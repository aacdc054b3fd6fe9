import QtQuick
import QtQuick.Controls
import Lumento

// The switch into and out of viewer mode, offered while the current file is a document or an archive.
Rectangle {
    id: viewermode

    required property Item statusinfo

    // set when the file changes, not bound: counting a document's pages loads the document
    property bool currentIsPDF: false
    property bool currentIsARC: false

    objectName: "viewermodebox"
    width: 50
    height: 50
    color: palette.base
    radius: 5
    opacity: (!LMCConstants.slideshowRunning
              && ((currentIsPDF && LMCSettings.filetypesDocumentViewerModeExitButton)
                  || (currentIsARC && LMCSettings.filetypesArchiveViewerModeExitButton))) ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function checkFile() {
        const f = LMCFileFolderModel.currentFile
        currentIsPDF = LMCScriptsImages.isPDFDocument(f)
                && (LMCFileFolderModel.isPDF || LMCScriptsImages.getNumberDocumentPages(f) !== 0)
        currentIsARC = LMCScriptsImages.isArchive(f)
    }

    function switchMode() {
        if (LMCFileFolderModel.isPDF || LMCFileFolderModel.isARC)
            LMCFileFolderModel.disableViewerMode()
        else
            LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, LMCConstants.currentFileInsideNum)
    }

    Image {
        anchors.fill: parent
        anchors.margins: 5
        sourceSize: Qt.size(width, height)
        mipmap: true
        source: "image://svg/:/" + LMCLook.iconShade + "/"
                + ((LMCFileFolderModel.isPDF || LMCFileFolderModel.isARC) ? "viewermode_off.svg" : "viewermode_on.svg")
    }

    LMStatusInfoModernDragArea {
        objectName: "viewermodemouse"
        statusinfo: viewermode.statusinfo
        cursorShape: Qt.PointingHandCursor
        onClicked: viewermode.switchMode()
    }

    // the status info is made in the background: the file may be current already
    Component.onCompleted: checkFile()

    Connections {
        target: LMCFileFolderModel
        function onCurrentFileChanged() {
            viewermode.checkFile()
        }
    }
}
