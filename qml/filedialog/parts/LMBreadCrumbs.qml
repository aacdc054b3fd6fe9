import QtQuick
import Lumento

// The path bar along the top of the file dialog: over the places panel the history,
// up, layout and settings buttons; over the file view the crumbs of the shown folder,
// or the address edit while the user types a location.
Item {
    id: bar

    // the folder of the crumb whose subfolder menu was opened last
    property string folderListCurrentMenuSubDir: ""
    // how paths are split and joined; read once, when the bar is made
    property bool windows: LMCScriptsConfig.amIOnWindows()

    readonly property alias leftitem: leftitem
    readonly property alias rightitem: rightitem
    readonly property alias strip: strip
    readonly property alias addressedit: addressedit
    readonly property alias editmenu: editmenu

    width: parent ? parent.width : 0
    height: 50

    // published when the bar is made: the places panel and the file view subtract it
    Component.onCompleted: LMCConstants.filedialogBreadcrumbsHeight = height
    onHeightChanged: LMCConstants.filedialogBreadcrumbsHeight = height

    function disableAddressEdit() {
        addressedit.hide()
    }

    function checkValidEditPath() {
        addressedit.checkValidEditPath()
    }

    function loadEditPath() {
        addressedit.loadEditPath()
    }

    // presses and hovering on the bar's empty places end here
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    Row {
        LMBreadCrumbsNavigation {
            id: leftitem
            bar: bar
            height: bar.height
        }

        Rectangle {
            width: 8
            height: bar.height
            color: LMCLook.baseBorder
        }

        Item {
            id: rightitem
            width: Math.min(LMCConstants.filedialogFileviewWidth, bar.width - leftitem.width - 8)
            height: bar.height

            // a click beside the crumbs edits the location
            MouseArea {
                id: editarea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.IBeamCursor
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                enabled: !addressedit.shown
                visible: enabled
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton)
                        editmenu.popup()
                    else
                        addressedit.show()
                }
            }

            LMBreadCrumbsEditMenu {
                id: editmenu
                onEditLocation: addressedit.show()
            }

            LMBreadCrumbsVirtualLabel {
                x: 10
                height: rightitem.height
                width: rightitem.width - 10 - 30 - 10
                visible: LMCFileFolderModel.loadVirtualFolderFileDialog
            }

            LMBreadCrumbsStrip {
                id: strip
                bar: bar
                height: rightitem.height
                maxWidth: rightitem.width - addressedit.buttonWidth - 10
                visible: !LMCFileFolderModel.loadVirtualFolderFileDialog
                crumbsShown: !addressedit.shown
            }

            LMBreadCrumbsAddressEdit {
                id: addressedit
                x: 5
                width: rightitem.width - 5
                height: rightitem.height
                windows: bar.windows
            }
        }
    }

    Rectangle {
        y: bar.height - 1
        width: bar.width
        height: 1
        color: LMCLook.baseBorder
    }
}
