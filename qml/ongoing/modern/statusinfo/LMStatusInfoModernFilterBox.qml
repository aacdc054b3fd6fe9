import QtQuick
import QtQuick.Controls
import Lumento
import "../LMStatusInfoText.js" as LMS

// The active filter in words with a cross that removes it, shown while a filter is set.
Rectangle {
    id: filterbox

    required property Item statusinfo

    property bool filterset: false
    property alias text: filtertxt.text

    objectName: "filterbox"
    color: palette.base
    radius: statusinfo.cornerRadius
    width: filterrow.width + 30
    height: filterrow.height + 20
    opacity: filterset ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function composeText() {
        const parts = LMS.filterParts(Array.from(LMCFileFolderModel.filenameFilters),
                                      Array.from(LMCFileFolderModel.nameFilters),
                                      LMCFileFolderModel.imageResolutionFilter,
                                      LMCFileFolderModel.fileSizeFilter)
        filterset = parts.length > 0
        LMCConstants.currentFilterString = LMS.filterString(parts)
        //: This refers to the currently set filter
        text = "<b>" + qsTranslate("statusinfo", "Filter:") + "</b>&nbsp;&nbsp;" + LMCConstants.currentFilterString
    }

    Connections {
        target: LMCFileFolderModel
        function onFilenameFiltersChanged() { filterbox.composeText() }
        function onNameFiltersChanged() { filterbox.composeText() }
        function onImageResolutionFilterChanged() { filterbox.composeText() }
        function onFileSizeFilterChanged() { filterbox.composeText() }
    }

    LMStatusInfoModernDragArea {
        statusinfo: filterbox.statusinfo
    }

    Row {
        id: filterrow
        x: 10
        y: 10
        spacing: 10

        Image {
            id: removeicon
            y: (filtertxt.height - height) / 2
            width: filtertxt.height / 2
            height: width
            sourceSize: Qt.size(width, height)
            source: "image://svg/:/" + LMCLook.iconShade + "/x.svg"
            LMMouseArea {
                objectName: "removefilter"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                text: qsTranslate("statusinfo", "Click to remove filter")
                onClicked: LMCFileFolderModel.removeAllUserFilter()
            }
        }

        LMText {
            id: filtertxt
            textFormat: Text.StyledText
        }
    }
}
