import QtQuick
import Lumento

// The corner bar of a photo sphere: the lock under which the bare arrow keys turn
// the view. It takes the left button only.
Loader {
    id: ldr_top

    asynchronous: true
    active: LMCConstants.showingPhotoSphere && LMCSettings.filetypesPhotoSphereControls

    sourceComponent: Item {
        id: controlitem

        parent: ldr_top.parent
        x: parent.width - width - 10
        y: parent.height - height - 10
        z: LMCConstants.currentZValue + 1
        width: cont_row.width
        height: cont_row.height

        Rectangle {
            anchors.fill: parent
            color: palette.base
            opacity: 0.8
            border.width: 1
            border.color: LMCLook.baseBorder
            radius: 3
        }

        Row {
            id: cont_row

            LMControlBarLock {
                objectName: "leftrightlock"
                y: (cont_row.height - height) / 2
                iconSize: cont_row.height / 2
                acceptedButtons: Qt.LeftButton
                checked: LMCSettings.filetypesPhotoSphereArrowKeys
                tooltip: qsTranslate("image", "Lock arrow keys to moving photo sphere")
                onToggled: LMCSettings.filetypesPhotoSphereArrowKeys = !LMCSettings.filetypesPhotoSphereArrowKeys
            }
        }
    }
}
