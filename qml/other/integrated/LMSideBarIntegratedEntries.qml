import QtQuick
import Lumento
import "../../ongoing/modern/LMMetaDataMaps.js" as Maps

// What the side bar lists: the file's name, its stars, and the metadata rows in five
// groups. A hidden row takes no room, so a 1-px spacer marks a group's end.
Column {
    id: col

    spacing: 8

    // the map address is handed over here; tests give their own
    property var _openUrl: (url) => Qt.openUrlExternally(url)
    property var _clipboard: LMCScriptsClipboard

    readonly property alias starrow: starrow
    readonly property alias starcontainer: starcontainer
    readonly property alias header: header
    readonly property alias gpsRow: gpsrow
    readonly property alias modifiedRow: modifiedrow

    readonly property string currentFile: LMCFileFolderModel.currentFile
    readonly property bool haveFiles: LMCFileFolderModel.countMainView > 0

    function gpsClicked(mouse) {
        Maps.handleClick(mouse.modifiers, gpsrow.valtxt, LMCSettings.metadataGpsMap,
                         (t) => LMCScriptsMetaData.convertGPSToDecimalForOpenStreetMap(t),
                         _openUrl, (t) => _clipboard.copyTextToClipboard(t))
    }

    Item { width: 1; height: 20 }

    LMTextL {
        id: header
        x: 5
        width: col.width - 10
        visible: col.currentFile !== ""
        // a file name is never read as markup
        textFormat: Text.PlainText
        text: LMCScriptsFilesPaths.getFilename(col.currentFile)
        horizontalAlignment: Text.AlignHCenter
        font.weight: LMCLook.fontWeightBold
        elide: Text.ElideMiddle
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    // keeps the rows in place while there are no stars
    Item {
        width: 1
        height: 30
        visible: !starcontainer.visible
    }

    Item {
        id: starcontainer
        width: col.width
        height: 30
        visible: col.haveFiles && LMCScriptsImages.canHaveStarRating(col.currentFile)

        LMStarRatingRow {
            id: starrow
            x: (starcontainer.width - width) / 2
            y: 0
        }
    }

    Rectangle {
        width: col.width
        height: 1
        color: palette.text
        visible: col.currentFile !== ""
    }

    Item { width: 1; height: 10 }

    LMMetaDataEntry {
        readonly property string mimeType: col.currentFile === "" ? "" : LMCScriptsFilesPaths.getFileType(col.currentFile)
        readonly property string mimeName: col.currentFile === "" ? "" : LMCScriptsImages.getNameFromMimetype(mimeType, col.currentFile)
        whichtxt: qsTranslate("metadata", "Type")
        valtxt: col.currentFile === "" ? "" : mimeName + " (" + mimeType + ")"
        prop: LMCSettings.metadataFileType
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Size")
        valtxt: LMCScriptsFilesPaths.getFileSizeHumanReadable(col.currentFile)
        prop: LMCSettings.metadataFileSize
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Dimensions")
        valtxt: col.haveFiles ? ("%1 x %2").arg(LMCConstants.currentImageResolution.width).arg(LMCConstants.currentImageResolution.height) : ""
        prop: LMCSettings.metadataDimensions
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Image #")
        valtxt: col.haveFiles ? (LMCFileFolderModel.currentIndex + 1) + " / " + LMCFileFolderModel.countMainView : ""
        prop: LMCSettings.metadataImageNumber
    }
    LMMetaDataEntry {
        id: gpsrow
        whichtxt: qsTranslate("metadata", "GPS Position")
        valtxt: LMCMetaData.exifGPS
        prop: LMCSettings.metadataGps
        tooltip: qsTranslate("metadata", "Click to copy value to clipboard, Ctrl+Click to open location in online map service")
        signalClicks: true
        onClicked: (mouse) => col.gpsClicked(mouse)
    }

    Item { width: 1; height: 1 }

    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Created")
        valtxt: LMCMetaData.exifDateTimeOriginal
        prop: LMCSettings.metadataTime
    }
    LMMetaDataEntry {
        id: modifiedrow
        readonly property date modified: LMCScriptsFilesPaths.getFileModified(col.currentFile)
        whichtxt: qsTranslate("metadata", "Last modified")
        valtxt: col.currentFile !== "" && !isNaN(modified.getTime()) ? modified.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
        prop: LMCSettings.metadataTime
    }

    Item { width: 1; height: 1 }

    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Make")
        valtxt: LMCMetaData.exifMake
        prop: LMCSettings.metadataMake
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Model")
        valtxt: LMCMetaData.exifModel
        prop: LMCSettings.metadataModel
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Software")
        valtxt: LMCMetaData.exifSoftware
        prop: LMCSettings.metadataSoftware
    }

    Item { width: 1; height: 1 }

    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Exposure Time")
        valtxt: LMCMetaData.exifExposureTime
        prop: LMCSettings.metadataExposureTime
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Flash")
        valtxt: LMCMetaData.exifFlash
        prop: LMCSettings.metadataFlash
    }
    LMMetaDataEntry {
        whichtxt: "ISO"
        valtxt: LMCMetaData.exifISOSpeedRatings
        prop: LMCSettings.metadataIso
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Scene Type")
        valtxt: LMCMetaData.exifSceneCaptureType
        prop: LMCSettings.metadataSceneType
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Focal Length")
        valtxt: LMCMetaData.exifFocalLength
        prop: LMCSettings.metadataFLength
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "F Number")
        valtxt: LMCMetaData.exifFNumber
        prop: LMCSettings.metadataFNumber
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Light Source")
        valtxt: LMCMetaData.exifLightSource
        prop: LMCSettings.metadataLightSource
    }

    Item { width: 1; height: 1 }

    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Keywords")
        valtxt: LMCMetaData.iptcKeywords
        prop: LMCSettings.metadataKeywords
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Location")
        valtxt: LMCMetaData.iptcLocation
        prop: LMCSettings.metadataLocation
    }
    LMMetaDataEntry {
        whichtxt: qsTranslate("metadata", "Copyright")
        valtxt: LMCMetaData.iptcCopyright
        prop: LMCSettings.metadataCopyright
    }

    Item { width: 1; height: 1 }
}
