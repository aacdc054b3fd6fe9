import QtQuick
import QtQuick.Window
import Lumento

// Gives the current file a new name within its folder. The field holds the name up
// to its last dot, so a name with more dots keeps all but the suffix.
Window {
    id: rename_top

    width: 400
    height: content.height + 20
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    modality: Qt.ApplicationModal
    visible: false
    color: "transparent"
    title: qsTranslate("filemanagement", "Rename file")

    LMCentreOnMainWindow { window: rename_top }

    // services, replaced by stand-ins in tests
    property var _files: LMCScriptsFileManagement
    property var _paths: LMCScriptsFilesPaths
    property var _config: LMCScriptsConfig
    property var _model: LMCFileFolderModel

    // the file as it was when the window showed
    property string cacheDir: ""
    property string cacheFileName: ""
    property string cacheSuffix: ""

    // a box of ours is open: the key that answers it reaches us too
    property bool _busy: false

    readonly property alias nameEdit: filenameedit
    readonly property alias suffixLabel: filesuffix

    function showIfFile() {
        if (_model.currentFile !== "")
            show()
    }

    function _error(text) {
        _busy = true
        _config.inform(qsTranslate("filemanagement", "Error"), text, () => { rename_top._busy = false })
    }

    function renameFile() {
        if (filenameedit.text === "")
            return
        const name = filenameedit.text + filesuffix.text
        if (name === cacheFileName) {
            close()
            return
        }
        if (_paths.doesItExist(cacheDir + "/" + name)) {
            _error(qsTranslate("filemanagement", "Unable to continue, a file with the target filename already exists."))
            return
        }
        LMCConstants.ignoreFileFolderChangesTemporary = true
        const ok = _files.renameFile(cacheDir, cacheFileName, name)
        if (!ok) {
            LMCConstants.ignoreFileFolderChangesTemporary = false
            _error(qsTranslate("filemanagement", "An error occured, file could not be renamed."))
            return
        }
        _model.removeEntryMainView(_model.currentIndex)
        LMCConstants.ignoreFileFolderChangesTemporary = false
        _model.fileInFolderMainView = cacheDir + "/" + name
        close()
    }

    onVisibleChanged: {
        if (visible) {
            filenameedit.enabled = true
            const file = _model.currentFile
            cacheDir = _paths.getDir(file)
            cacheFileName = _paths.getFilename(file)
            const suffix = _paths.getSuffix(cacheFileName)
            // a name that is all suffix (".hidden") has none: the field would stay empty
            cacheSuffix = cacheFileName.length > suffix.length + 1 ? suffix : ""
            const base = cacheSuffix === "" ? cacheFileName
                                            : cacheFileName.substring(0, cacheFileName.length - cacheSuffix.length - 1)
            filenameedit.placeholderText = base
            filenameedit.text = base
            filenameedit.setFocus()
            LMCConstants.modalFileRenameOpen = true
        } else {
            filenameedit.enabled = false
            LMCNotify.resetActiveFocus()
            LMCConstants.modalFileRenameOpen = false
        }
    }

    Component.onCompleted: showIfFile()

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything")
                rename_top.close()
            else if (what === "show" && args.length > 0 && args[0] === "FileRename")
                rename_top.showIfFile()
            else if (what === "hide" && args.length > 0 && args[0] === "FileRename")
                rename_top.close()
            else if (what === "keyEvent" && rename_top.visible && !rename_top._busy && args.length > 0) {
                if (args[0] === Qt.Key_Escape)
                    rename_top.close()
                else if (args[0] === Qt.Key_Enter || args[0] === Qt.Key_Return)
                    rename_top.renameFile()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }

    Column {
        id: content
        y: 10
        width: rename_top.width
        spacing: 10

        LMTextL {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.weight: LMCLook.fontWeightBold
            text: qsTranslate("filemanagement", "Rename file")
        }

        Row {
            x: 10
            spacing: 5

            LMLineEdit {
                id: filenameedit
                width: rename_top.width - filesuffix.width - 20
                enabled: false
            }
            LMTextL {
                id: filesuffix
                anchors.verticalCenter: filenameedit.verticalCenter
                textFormat: Text.PlainText
                // a file without a suffix gets none
                text: rename_top.cacheSuffix === "" ? "" : "." + rename_top.cacheSuffix
            }
        }

        Row {
            x: (parent.width - width) / 2
            spacing: 5

            LMButton {
                id: renamebutton
                smallerVersion: true
                text: qsTranslate("filemanagement", "Rename")
                onClicked: rename_top.renameFile()
            }
            LMButton {
                id: cancelbutton
                smallerVersion: true
                text: genericStringCancel
                onClicked: rename_top.close()
            }
        }
    }
}
