import QtQuick
import Lumento
import "../../../other/LMCommonFunctions.js" as LMF

// One row of the bookmarks: a left click shows its folder, a right click opens the
// places menu for it, and a vertical drag moves it to another place in the list.
// Row 0 is the heading.
Item {
    id: deleg

    required property var modelData
    required property int index
    property Item places: null
    property Item list: null

    readonly property string folder: modelData.folder
    readonly property string path: modelData.path
    readonly property string icon: modelData.icon
    readonly property string theid: modelData.theid
    readonly property string hidden: modelData.hidden
    readonly property bool isHeading: index === 0

    property bool currentContextMenu: false
    // a press that became a drag gives no click
    property bool dragged: false

    readonly property bool dragActive: mouseArea.drag.active
    readonly property bool markCurrent: path === LMCFileFolderModel.folderFileDialog
    readonly property bool markHovered: (places !== null && places.hoverIndex[1] === index) || dragActive || currentContextMenu
    readonly property bool markDown: (places !== null && places.pressedIndex[1] === index) || dragActive || currentContextMenu

    width: list !== null ? list.width : 0
    height: (hidden === "false" || LMCConstants.filedialogPlacesShowHidden) ? 35 : 0
    visible: height > 0
    opacity: hidden === "false" ? 1 : 0.5
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Drag.active: dragActive
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: -1

    onDragActiveChanged: {
        if (!dragActive)
            return
        dragged = true
        places.dragItemIndex = index
        places.dragItemId = theid
        places.dragReordering = true
    }

    states: State {
        when: deleg.dragActive
        ParentChange { target: deleg; parent: deleg.places }
    }

    Connections {
        target: LMCConstants
        function onWhichContextMenusOpenChanged() {
            deleg.currentContextMenu = LMCConstants.isContextmenuOpen("fileviewplaces")
                    && LMCConstants.filedialogPlacesCurrentEntryId === deleg.theid
        }
    }

    LMHighlightMarker {
        visible: (deleg.markCurrent || deleg.markHovered || deleg.markDown) && !deleg.isHeading
        opacity: (deleg.markDown || deleg.markHovered) ? 1 : 0.8
    }

    Row {
        x: 5
        Item {
            id: entryicon
            width: deleg.height
            height: deleg.height
            visible: !deleg.isHeading
            Image {
                anchors.fill: parent
                anchors.margins: 5
                sourceSize: Qt.size(width, height)
                source: deleg.isHeading ? "" : "image://theme/" + deleg.icon
            }
        }
        LMText {
            objectName: "bookmarktitle"
            width: deleg.width - entryicon.width - 10
            height: deleg.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            enabled: !deleg.isHeading
            font.weight: deleg.isHeading ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
            color: enabled ? palette.text : palette.disabled.text
            text: LMCScriptsFilesPaths.pathWithNativeSeparators(deleg.folder)
        }
    }

    LMMouseArea {
        id: mouseArea
        objectName: "bookmarkMouse"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: deleg.isHeading ? Qt.ArrowCursor : Qt.PointingHandCursor
        // the tip renders markup; a span makes it treat the escaped name as such
        tooltip: deleg.isHeading ? "" : "<span>" + LMF.escapeHtml(LMCScriptsFilesPaths.pathWithNativeSeparators(deleg.path)) + "</span>"
        drag.target: (LMCSettings.filedialogDragDropPlaces && !deleg.isHeading) ? deleg : null
        drag.axis: Drag.YAxis

        onPressed: {
            deleg.dragged = false
            LMCNotify.filedialogShowAddressEdit(false)
            deleg.places.setSlot("pressed", 1, deleg.index)
        }
        onReleased: {
            deleg.places.setSlot("pressed", 1, -1)
            if (deleg.dragActive) {
                // the drop sees the drag's values; they go only after it
                deleg.Drag.drop()
                deleg.places.dragItemIndex = -1
                deleg.places.dragItemId = ""
                deleg.places.dragReordering = false
            }
        }
        onClicked: (mouse) => {
            if (deleg.dragged)
                return
            LMCNotify.filedialogShowAddressEdit(false)
            if (deleg.isHeading)
                return
            if (mouse.button === Qt.LeftButton) {
                LMCNotify.filedialogLoadNewPath(deleg.path)
            } else {
                LMCConstants.filedialogPlacesCurrentEntryId = deleg.theid
                LMCConstants.filedialogPlacesCurrentEntryHidden = deleg.hidden
                deleg.places.places_menu.popup()
            }
        }
        onEntered: deleg.places.setSlot("hover", 1, deleg.isHeading ? -1 : deleg.index)
        onExited: deleg.places.leftRow(1, deleg.index)
    }
}
