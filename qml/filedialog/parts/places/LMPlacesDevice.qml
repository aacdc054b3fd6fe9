import QtQuick
import Lumento
import "../../../other/LMCommonFunctions.js" as LMF

// One row of the storage devices: the volume's name and its size; a click shows its
// root folder. Row 0 is the heading.
Item {
    id: dev_top

    required property var modelData
    required property int index
    property Item places: null
    property Item list: null

    readonly property string folder: modelData.folder
    readonly property string path: modelData.path
    readonly property string fstype: modelData.fstype
    readonly property var fssize: modelData.fssize
    readonly property bool isHeading: index === 0
    readonly property string sizeText: LMCScriptsFilesPaths.convertBytesToGB(fssize) + " GB"

    readonly property bool markCurrent: path === LMCFileFolderModel.folderFileDialog
    readonly property bool markHovered: places !== null && places.hoverIndex[2] === index
    readonly property bool markDown: places !== null && places.pressedIndex[2] === index

    width: list !== null ? list.width : 0
    height: 35

    LMHighlightMarker {
        visible: (dev_top.markCurrent || dev_top.markHovered || dev_top.markDown) && !dev_top.isHeading
        opacity: (dev_top.markDown || dev_top.markHovered) ? 1 : 0.8
    }

    Row {
        x: 5
        Item {
            id: entryicon
            width: 35
            height: 35
            visible: !dev_top.isHeading
            Image {
                anchors.fill: parent
                anchors.margins: 5
                sourceSize: Qt.size(width, height)
                source: dev_top.isHeading ? "" : "image://theme/drive-harddisk"
            }
        }
        LMText {
            objectName: "devicename"
            width: dev_top.width - 35 - (entrysize.visible ? entrysize.width : 0) - 10
            height: 35
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.weight: dev_top.isHeading ? LMCLook.fontWeightBold : LMCLook.fontWeightNormal
            enabled: !dev_top.isHeading
            color: enabled ? palette.text : palette.disabled.text
            text: LMCScriptsFilesPaths.pathWithNativeSeparators(dev_top.folder)
        }
        LMText {
            id: entrysize
            objectName: "devicesize"
            height: 35
            visible: !dev_top.isHeading
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: dev_top.sizeText
        }
    }

    LMMouseArea {
        id: mouseArea
        objectName: "deviceMouse"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: dev_top.isHeading ? Qt.ArrowCursor : Qt.PointingHandCursor
        // rich text: a label is data and is escaped like the rest
        tooltip: dev_top.isHeading ? "" : LMF.escapeHtml(LMCScriptsFilesPaths.pathWithNativeSeparators(dev_top.path))
                                          + " <i>(" + LMF.escapeHtml(dev_top.fstype) + ")</i><br>"
                                          + LMF.escapeHtml(dev_top.sizeText)
        onPressed: {
            LMCNotify.filedialogShowAddressEdit(false)
            dev_top.places.setSlot("pressed", 2, dev_top.index)
        }
        onReleased: dev_top.places.setSlot("pressed", 2, -1)
        onClicked: {
            LMCNotify.filedialogShowAddressEdit(false)
            if (!dev_top.isHeading)
                LMCNotify.filedialogLoadNewPath(dev_top.path)
        }
        onEntered: dev_top.places.setSlot("hover", 2, dev_top.isHeading ? -1 : dev_top.index)
        onExited: dev_top.places.leftRow(2, dev_top.index)
    }
}
