import QtQuick
import QtQuick.Controls
import Lumento

// The integrated variant's metadata side bar at the left or right window edge: the
// entries in a scrolling column, a manage button, a context menu and a handle on the
// inner edge that resizes it. Its width is stored on every change.
Rectangle {
    id: metadata_top

    readonly property bool onLeft: LMCSettings.metadataSideBarLocation === "left"
    // the context menu once it has loaded
    property var menuItem: null

    readonly property alias flickable: flickable
    readonly property alias column: flickable_col
    readonly property alias manageButton: managebutton
    readonly property alias manageMenu: managemenu
    readonly property alias rightHandle: righthandle
    readonly property alias leftHandle: lefthandle

    width: LMCSettings.metadataSideBarWidth
    height: LMCConstants.availableHeight
    color: palette.window

    onWidthChanged: {
        if (LMCSettings.metadataSideBarWidth !== width)
            LMCSettings.metadataSideBarWidth = width
    }

    // the line at the edge that faces the image
    Rectangle {
        objectName: "edgeline"
        x: metadata_top.onLeft ? metadata_top.width : 0
        width: 1
        height: metadata_top.height
        color: palette.disabled.text
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton && metadata_top.menuItem !== null)
                metadata_top.menuItem.popup()
        }
    }

    LMTextXL {
        anchors.fill: parent
        anchors.margins: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTranslate("metadata", "No file loaded")
        font.bold: LMCLook.fontWeightBold !== 0
        enabled: false
        visible: LMCFileFolderModel.countMainView === 0
    }

    Flickable {
        id: flickable
        anchors.fill: parent
        anchors.margins: 10
        contentHeight: flickable_col.height
        clip: true

        ScrollBar.vertical: LMVerticalScrollBar { id: scroll }

        LMSideBarIntegratedEntries {
            id: flickable_col
            width: flickable.width
        }
    }

    LMButtonIcon {
        id: managebutton
        x: metadata_top.width - width - 5
        y: 5
        width: 25
        height: 25
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/menu.svg"
        enableContextMenu: false
        onClicked: managemenu.popup(managebutton, 0, managebutton.height)

        LMMenu {
            id: managemenu

            LMMenuItem {
                text: qsTranslate("settingsmanager", "manage sidebar")
                enabled: false
            }
            LMMenuItem {
                text: metadata_top.onLeft ? qsTranslate("settingsmanager", "move to right edge")
                                          : qsTranslate("settingsmanager", "move to left edge")
                onTriggered: LMCSettings.metadataSideBarLocation = metadata_top.onLeft ? "right" : "left"
            }
            LMMenuItem {
                text: qsTranslate("settingsmanager", "close sidebar")
                onTriggered: LMCSettings.metadataSideBar = false
            }
        }
    }

    Loader {
        id: menu
        asynchronous: true
        sourceComponent: LMSideBarIntegratedMenu {
            bar: metadata_top
        }
    }

    // only the handle on the inner edge takes input
    LMSideBarIntegratedHandle {
        id: righthandle
        bar: metadata_top
        enabled: metadata_top.onLeft
    }
    LMSideBarIntegratedHandle {
        id: lefthandle
        bar: metadata_top
        leftEdge: true
        enabled: !metadata_top.onLeft
    }

    Component.onCompleted: {
        if (LMCFileFolderModel.currentIndexNoDelay > -1)
            LMCMetaData.forceUpdateMetadata()
    }
}
