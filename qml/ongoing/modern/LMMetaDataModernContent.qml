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

    // one hit area per item, shifted a third of the item to the right
    component HitArea: LMMouseArea {
        property int value: 0
        x: parent.width / 3
        y: 0
        width: parent.width + starrow.spacing
        height: parent.height
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: {
            resetRating.stop()
            starrow.rating = value
        }
        onExited: {
            resetRating.startedBy = value
            resetRating.restart()
        }
        onClicked: LMCScriptsShortcuts.executeInternalCommand("__setRating" + value)
    }


    readonly property alias starrow: starrow
    readonly property alias resetRating: resetRating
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
        if (mouse.modifiers === Qt.ControlModifier) {
            const url = mapAddress(gpsrow.valtxt)
            if (url !== "")
                _openUrl(url)
        } else {
            _clipboard.copyTextToClipboard(gpsrow.valtxt)
        }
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

            Row {
                id: starrow
                x: (starcontainer.width - width) / 2
                y: 0
                spacing: 5
                property int rating: LMCConstants.currentStarRating > -1 ? LMCConstants.currentStarRating : 0
                Component.onCompleted: rating = rating

                Item {
                    id: zerostardeleg
                    width: 20
                    height: 20
                    HitArea { value: 0 }
                }
                Repeater {
                    model: 5
                    Image {
                        id: stardeleg
                        required property int modelData
                        width: 20
                        height: 20
                        sourceSize: Qt.size(20, 20)
                        source: "image://svg/:/" + LMCLook.iconShade + (modelData < starrow.rating ? "/star.svg" : "/star_empty.svg")
                        opacity: modelData < starrow.rating ? 1 : 0.5
                        HitArea { value: stardeleg.modelData + 1 }
                    }
                }
                Item {
                    id: fivestardeleg
                    width: 20
                    height: 20
                    HitArea { value: 5 }
                }
            }

            Timer {
                id: resetRating
                interval: 500
                property int startedBy: -1
                onTriggered: {
                    if (starrow.rating === startedBy)
                        starrow.rating = LMCConstants.currentStarRating
                }
            }

            Connections {
                target: LMCConstants
                function onCurrentStarRatingChanged() {
                    if (LMCConstants.currentStarRating > -1)
                        starrow.rating = LMCConstants.currentStarRating
                }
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
