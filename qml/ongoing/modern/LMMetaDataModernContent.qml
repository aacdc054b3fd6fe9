import QtQuick
import QtQuick.Controls
import Lumento
import "LMMetaDataMaps.js" as Maps

// The scrolling part of the metadata panel: the star row and the metadata rows.
Flickable {
    id: flickable

    property Item panel: null
    property Item heading: null

    // the map address is handed over here; tests give their own
    property var _openUrl: (url) => Qt.openUrlExternally(url)
    property var _clipboard: LMCScriptsClipboard

    readonly property alias starrow: starrow
    readonly property alias resetRating: starrow.resetRating
    readonly property alias gpsRow: gpsrow

    x: 10
    y: heading.height + 20
    width: panel.width - 20
    height: Math.max(0, panel.height - y - 10)
    contentHeight: flickable_col.height
    clip: true

    ScrollBar.vertical: LMVerticalScrollBar {}

    // The address for the GPS text under the chosen service; empty opens nothing.
    function mapAddress(txt) {
        return Maps.address(LMCSettings.metadataGpsMap, txt, (t) => LMCScriptsMetaData.convertGPSToDecimalForOpenStreetMap(t))
    }

    function gpsClicked(mouse) {
        Maps.handleClick(mouse.modifiers, gpsrow.valtxt, LMCSettings.metadataGpsMap,
                         (t) => LMCScriptsMetaData.convertGPSToDecimalForOpenStreetMap(t),
                         _openUrl, (t) => _clipboard.copyTextToClipboard(t))
    }

    readonly property bool _haveFiles: LMCFileFolderModel.countMainView > 0

    Column {
        id: flickable_col
        width: flickable.width
        spacing: 8

        Item {
            width: 1
            height: 30
            visible: !starcontainer.visible
        }

        Item {
            id: starcontainer
            width: flickable_col.width
            height: 30
            visible: flickable._haveFiles && LMCScriptsImages.canHaveStarRating(LMCFileFolderModel.currentFile)

            LMStarRatingRow {
                id: starrow
                x: (starcontainer.width - width) / 2
                y: 0
            }
        }

        LMMetaDataEntry {
            whichtxt: qsTranslate("metadata", "Dimensions")
            valtxt: flickable._haveFiles ? ("%1 x %2").arg(LMCConstants.currentImageResolution.width).arg(LMCConstants.currentImageResolution.height) : ""
            prop: LMCSettings.metadataDimensions
        }
        LMMetaDataEntry {
            whichtxt: qsTranslate("metadata", "Image")
            valtxt: flickable._haveFiles ? ((LMCFileFolderModel.currentIndex + 1) + "/" + LMCFileFolderModel.countMainView) : ""
            prop: LMCSettings.metadataImageNumber
        }
        LMMetaDataEntry {
            whichtxt: qsTranslate("metadata", "File size")
            valtxt: LMCScriptsFilesPaths.getFileSizeHumanReadable(LMCFileFolderModel.currentFile)
            prop: LMCSettings.metadataFileSize
        }
        LMMetaDataEntry {
            whichtxt: qsTranslate("metadata", "File type")
            valtxt: LMCScriptsFilesPaths.getFileType(LMCFileFolderModel.currentFile)
            prop: LMCSettings.metadataFileType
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
            whichtxt: qsTranslate("metadata", "Time Photo was Taken")
            valtxt: LMCMetaData.exifDateTimeOriginal
            prop: LMCSettings.metadataTime
        }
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

        LMMetaDataEntry {
            id: gpsrow
            whichtxt: qsTranslate("metadata", "GPS Position")
            valtxt: LMCMetaData.exifGPS
            prop: LMCSettings.metadataGps
            tooltip: qsTranslate("metadata", "Click to copy value to clipboard, Ctrl+Click to open location in online map service")
            signalClicks: true
            onClicked: (mouse) => flickable.gpsClicked(mouse)
        }
    }
}
