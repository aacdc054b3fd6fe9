import QtQuick
import QtQuick.Controls
import Lumento
import "../LMStatusInfoText.js" as LMS

// The items row: the chosen facts about the current image side by side, or the hint to open a file.
Rectangle {
    id: box

    required property Item statusinfo

    readonly property alias repeater: repeater
    readonly property var info: statusinfo.info
    readonly property bool anyImage: LMCFileFolderModel.countMainView > 0

    objectName: "itemsbox"
    color: palette.base
    radius: statusinfo.cornerRadius
    width: row.width + 40
    height: row.height + 20

    function componentFor(key) {
        switch (key) {
        case "counter": return rectCounter
        case "filename": return rectFilename
        case "filepathname": return rectFilepath
        case "resolution": return rectResolution
        case "zoom": return rectZoom
        case "rotation": return rectRotation
        case "filesize": return rectFilesize
        case "colorprofile": return rectColorProfile
        case "rating": return rectRating
        }
        return rectDummy
    }

    Row {
        id: row
        x: 20
        y: 10
        spacing: 10

        Repeater {
            id: repeater
            model: box.anyImage ? box.info.length : 1

            Row {
                id: deleg
                required property int modelData
                spacing: 10

                Loader {
                    id: ldr
                    objectName: "statusitem" + deleg.modelData
                    property string t: box.info.length > deleg.modelData ? box.info[deleg.modelData] : ""
                    sourceComponent: box.anyImage ? box.componentFor(t) : rectNoImages
                }

                Rectangle {
                    width: 1
                    height: ldr.height
                    color: palette.text
                    opacity: 0.8
                    visible: deleg.modelData < box.info.length - 1 && box.anyImage
                }
            }
        }
    }

    // while managing the window, the whole box moves the window instead
    LMMouseArea {
        id: movewindow
        anchors.fill: parent
        enabled: LMCSettings.interfaceStatusInfoManageWindow
        visible: enabled
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        text: qsTranslate("statusinfo", "Click and drag to move window around")
        onPressed: LMCNotify.windowStartSystemMove()
        onDoubleClicked: {
            if (LMCConstants.windowState === Window.Maximized)
                LMCNotify.setWindowState(Window.Windowed)
            else if (LMCConstants.windowState === Window.Windowed)
                LMCNotify.setWindowState(Window.Maximized)
        }
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Component {
        id: rectNoImages
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: qsTranslate("statusinfo", "Click anywhere to open a file")
            LMStatusInfoMouseAreaModern { drag.target: box.statusinfo }
        }
    }

    Component {
        id: rectCounter
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: (LMCFileFolderModel.currentIndexNoDelay + 1) + "/" + LMCFileFolderModel.countMainView
            LMStatusInfoMouseAreaModern { drag.target: box.statusinfo }
        }
    }

    Component {
        id: rectFilename
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            textFormat: Text.PlainText
            text: LMCScriptsFilesPaths.getFilename(LMCFileFolderModel.currentFileNoDelay)
            LMStatusInfoMouseAreaModern { drag.target: box.statusinfo }
        }
    }

    Component {
        id: rectFilepath
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            textFormat: Text.PlainText
            text: (LMCFileFolderModel.isARC || LMCFileFolderModel.isPDF)
                  ? LMS.containerPath(LMCFileFolderModel.currentFileNoDelay, LMCScriptsFilesPaths.getFullArchivePath)
                  : LMCFileFolderModel.currentFileNoDelay
            LMStatusInfoMouseAreaModern { drag.target: box.statusinfo }
        }
    }

    Component {
        id: rectResolution
        LMStatusInfoModernResolution { statusinfo: box.statusinfo }
    }

    Component {
        id: rectZoom
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: box.statusinfo.showsCurrentPicture
                  ? LMS.zoomPercent(LMCConstants.currentImageScale, LMCConstants.devicePixelRatio,
                                    LMCConstants.showingPhotoSphere) + "%"
                  : box.statusinfo.notYetKnown
            LMStatusInfoMouseAreaModern {
                drag.target: box.statusinfo
                cursorShape: Qt.PointingHandCursor
                onClicked: LMCNotify.loaderShow("EnterZoom")
            }
        }
    }

    Component {
        id: rectRotation
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: box.statusinfo.showsCurrentPicture ? LMS.rotationDegrees(LMCConstants.currentImageRotation) + "°"
                                                     : box.statusinfo.notYetKnown
            LMStatusInfoMouseAreaModern { drag.target: box.statusinfo }
        }
    }

    Component {
        id: rectFilesize
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: LMCScriptsFilesPaths.getFileSizeHumanReadable(LMCFileFolderModel.currentFileNoDelay)
            LMStatusInfoMouseAreaModern { drag.target: box.statusinfo }
        }
    }

    Component {
        id: rectColorProfile
        LMStatusInfoModernColorProfile { statusinfo: box.statusinfo }
    }

    Component {
        id: rectRating
        LMStatusInfoModernRating { statusinfo: box.statusinfo }
    }

    Component {
        id: rectDummy
        LMText {
            font.pointSize: LMCSettings.interfaceStatusInfoFontSize
            text: "[???]"
        }
    }
}
