import QtQuick
import Lumento

// The entry of the virtual folder: the files and folders handed over together.
Item {
    id: virt_top

    height: 35
    visible: LMCFileFolderModel.virtualFiles.length + LMCFileFolderModel.virtualFolders.length > 0

    Row {
        x: 5
        Item {
            width: 35
            height: 35
            Image {
                anchors.fill: parent
                anchors.margins: 5
                sourceSize: Qt.size(width, height)
                source: "image://theme/folder"
            }
        }
        LMText {
            width: virt_top.width - 35 - 10
            height: 35
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.weight: LMCLook.fontWeightNormal
            font.italic: true
            text: qsTranslate("filedialog", "virtual folder")
        }
    }

    LMHighlightMarker {
        objectName: "virtualMarker"
        opacity: virtualMouse.containsMouse ? 1 : 0.8
        visible: virtualMouse.containsMouse || LMCFileFolderModel.loadVirtualFolderFileDialog
    }

    LMMouseArea {
        id: virtualMouse
        objectName: "virtualMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton
        onClicked: {
            LMCNotify.filedialogShowAddressEdit(false)
            LMCFileFolderModel.loadVirtualFolderFileDialog = true
            LMCNotify.filedialogLoadNewPath(":virtual:")
        }
    }
}
