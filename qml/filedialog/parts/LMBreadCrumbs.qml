import QtQuick
import Lumento

// The path bar: back, up and forward through the dialog's history, and the folder
// shown, which the address edit replaces to type a path.
Rectangle {
    id: crumbs_top

    width: parent.width
    height: 50
    color: palette.base

    readonly property alias addressedit: addressedit

    Component.onCompleted: LMCConstants.filedialogBreadcrumbsHeight = height
    onHeightChanged: LMCConstants.filedialogBreadcrumbsHeight = height

    function showEdit() {
        if (addressedit.visible)
            return
        addressedit.text = LMCScriptsFilesPaths.pathWithNativeSeparators(LMCFileFolderModel.folderFileDialog)
        addressedit.visible = true
        addressedit.setFocus()
        LMCConstants.filedialogAddressEditVisible = true
    }

    function hideEdit() {
        if (!addressedit.visible)
            return
        addressedit.visible = false
        LMCConstants.filedialogAddressEditVisible = false
    }

    function loadEditPath() {
        const path = LMCScriptsFilesPaths.cleanPath(addressedit.text)
        if (LMCScriptsFilesPaths.isFolder(path)) {
            LMCNotify.filedialogLoadNewPath(path)
        } else if (LMCScriptsFilesPaths.doesItExist(path)) {
            LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.getDir(path))
            LMCFileFolderModel.fileInFolderMainView = path
            LMCNotify.filedialogClose()
        }
    }

    Connections {
        target: LMCNotify
        function onFiledialogShowAddressEdit(show) {
            if (show)
                crumbs_top.showEdit()
            else
                crumbs_top.hideEdit()
        }
    }

    Row {
        id: buttons
        x: 5
        y: 5
        spacing: 5
        LMButton {
            objectName: "back"
            width: 40
            height: 40
            text: "<"
            tooltip: qsTranslate("filedialog", "Go backwards in history")
            enabled: LMCConstants.filedialogHistoryIndex > 0
            onClicked: LMCNotify.filedialogGoBackInHistory()
        }
        LMButton {
            objectName: "up"
            width: 40
            height: 40
            text: "^"
            tooltip: qsTranslate("filedialog", "Go up a level")
            enabled: LMCFileFolderModel.folderFileDialog !== ":virtual:" && LMCFileFolderModel.folderFileDialog !== "/"
            onClicked: LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.getDir(LMCFileFolderModel.folderFileDialog))
        }
        LMButton {
            objectName: "forwards"
            width: 40
            height: 40
            text: ">"
            tooltip: qsTranslate("filedialog", "Go forwards in history")
            enabled: LMCConstants.filedialogHistoryIndex < LMCConstants.filedialogHistory.length - 1
            onClicked: LMCNotify.filedialogGoForwardsInHistory()
        }
    }

    LMText {
        objectName: "folderlabel"
        x: buttons.x + buttons.width + 10
        width: crumbs_top.width - x - 5
        height: crumbs_top.height
        visible: !addressedit.visible
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        text: LMCFileFolderModel.folderFileDialog === ":virtual:" ? qsTranslate("filedialog", "virtual folder")
                                                                  : LMCScriptsFilesPaths.pathWithNativeSeparators(LMCFileFolderModel.folderFileDialog)
        MouseArea {
            anchors.fill: parent
            onDoubleClicked: crumbs_top.showEdit()
        }
    }

    LMLineEdit {
        id: addressedit
        objectName: "addressedit"
        x: buttons.x + buttons.width + 10
        y: 5
        width: crumbs_top.width - x - 5
        height: 40
        visible: false
        onAccepted: crumbs_top.loadEditPath()
    }

    Rectangle {
        y: crumbs_top.height - 1
        width: crumbs_top.width
        height: 1
        color: LMCLook.baseBorder
    }
}
