import QtQuick
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// One crumb: the folder's name, which loads it (right click: its path menu), and an
// arrow with the menu of its subfolders.
Row {
    id: deleg

    property Item bar: null
    property string subdir: ""
    property string label: ""
    readonly property bool subdirIsNetwork: LMCScriptsFilesPaths.isOnNetwork(subdir)

    readonly property alias labelbox: labelbox
    readonly property alias labelmouse: labelmouse
    readonly property alias folder: folder
    readonly property alias pathmenu: pathmenu
    readonly property alias crumbrect: crumbrect
    readonly property alias arrowmouse: arrowmouse
    readonly property alias folderlist: folderlist

    function openFolderList() {
        if (bar !== null)
            bar.folderListCurrentMenuSubDir = subdir
        folderlist.popup(0, crumbrect.height)
    }

    Rectangle {
        id: labelbox
        height: 50
        width: folder.text === "" ? 0 : folder.width + foldertypeicon.width + 20
        clip: true
        color: labelmouse.containsPress ? LMCLook.baseBorder : (labelmouse.containsMouse ? palette.alternateBase : palette.base)

        Image {
            id: foldertypeicon
            x: 5
            y: (labelbox.height - height) / 2
            height: deleg.subdirIsNetwork ? labelbox.height / 3 : 0
            width: height
            sourceSize: Qt.size(width, height)
            source: deleg.subdirIsNetwork ? "image://svg/:/" + LMCLook.iconShade + "/network.svg" : ""
        }

        LMText {
            id: folder
            x: foldertypeicon.width + 10
            y: (labelbox.height - height) / 2
            // folder names are data
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            font.pointSize: LMCLook.fontSize
            text: deleg.label
        }

        LMMouseArea {
            id: labelmouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            tooltip: Paths.tooltipText(deleg.subdir)
            onClicked: (mouse) => {
                if (mouse.button === Qt.RightButton)
                    pathmenu.popup()
                else
                    LMCNotify.filedialogLoadNewPath(deleg.subdir)
            }
        }

        LMBreadCrumbsPathMenu {
            id: pathmenu
            subdir: deleg.subdir
        }
    }

    Rectangle {
        id: crumbrect

        // drawn pressed while the subfolder menu of this folder is open
        property bool down: false

        height: 50
        width: height * 2 / 3
        color: (down || arrowmouse.containsPress) ? LMCLook.baseBorder
                                                  : (arrowmouse.containsMouse ? palette.alternateBase : palette.base)

        Image {
            property int fact: 3
            anchors.centerIn: parent
            height: crumbrect.height / fact
            width: height
            smooth: false
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width, height)
            source: "image://svg/:/" + LMCLook.iconShade + "/breadcrumb.svg"
        }

        MouseArea {
            id: arrowmouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: deleg.openFolderList()
        }

        LMBreadCrumbsFolderList {
            id: folderlist
            subdir: deleg.subdir
        }

        Connections {
            target: LMCConstants
            function onWhichContextMenusOpenChanged() {
                crumbrect.down = LMCConstants.isContextmenuOpen("FileDialogBreadCrumbsFolderList")
                        && deleg.bar !== null && deleg.bar.folderListCurrentMenuSubDir === deleg.subdir
            }
        }
    }
}
