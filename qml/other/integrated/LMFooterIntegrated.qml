import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumento
import "LMFooterIntegrated.js" as LMFI

// The integrated variant's status line: a hint while nothing is listed, the chosen
// facts about the current image, and at most one special action at the right end.
// It exists in both variants; in the modern one it never updates.
ToolBar {
    id: ftr

    readonly property bool isIntegrated: LMCSettings.generalInterfaceVariant === "integrated"
    property var elements: []
    // per element: drawn in the disabled text colour
    property var elementsDimmed: []
    property int currentRating: 0

    // tests give their own services
    property var _files: LMCScriptsFilesPaths
    property var _images: LMCScriptsImages
    property var _profiles: LMCScriptsColorProfiles

    readonly property alias specialAction: specialaction
    readonly property alias statusMenu: statusinfoMenu
    readonly property alias elementRow: elementrow
    readonly property alias ratingTimer: setNewStarRating
    readonly property alias retryTimer: retryForAdditionalInfo

    padding: 0

    function profileOf(f) {
        if (_images.isMpvVideo(f) || _images.isQtVideo(f)) {
            const p = _profiles.detectVideoColorProfile(f)
            return p !== "" ? p : qsTranslate("statusinfo", "unknown color profile")
        }
        const cache = LMCConstants.colorProfileCache
        return (cache !== undefined && cache !== null && Object.prototype.hasOwnProperty.call(cache, f)) ? cache[f] : null
    }

    function craftString() {
        if (!isIntegrated)
            return
        if (LMCFileFolderModel.countMainView === 0) {
            elements = []
            elementsDimmed = []
            return
        }
        if (!LMCSettings.interfaceStatusInfoShow)
            return
        if (isNaN(LMCConstants.currentImageScale)) {
            retryForAdditionalInfo.restart()
            return
        }
        const r = LMFI.elements(LMCSettings.interfaceStatusInfoList, {
            index: LMCFileFolderModel.currentIndexNoDelay,
            count: LMCFileFolderModel.countMainView,
            file: LMCFileFolderModel.currentFileNoDelay,
            filename: (f) => ftr._files.getFilename(f),
            filesize: (f) => ftr._files.getFileSizeHumanReadable(f),
            resolution: LMCConstants.currentImageResolution,
            scale: LMCConstants.currentImageScale,
            dpr: LMCConstants.devicePixelRatio,
            sphere: LMCConstants.showingPhotoSphere,
            rotation: LMCConstants.currentImageRotation,
            rating: ftr.currentRating,
            profile: (f) => ftr.profileOf(f)
        })
        elementsDimmed = r.dimmed
        elements = r.texts
    }

    function checkFooterSpecialAction() {
        if (!isIntegrated)
            return
        specialaction.visible = false
        const what = LMFI.specialAction({
            faceTagging: LMCConstants.faceTaggingMode,
            isSphere: LMCConstants.currentImageIsPhotoSphere,
            sphereAutoLoad: LMCSettings.filetypesPhotoSphereAutoLoad,
            slideshow: LMCConstants.slideshowRunning,
            viewerMode: LMCFileFolderModel.activeViewerMode,
            isArchive: LMCConstants.currentImageIsArchive,
            isDocument: LMCConstants.currentImageIsDocument,
            insideTotal: LMCConstants.currentFileInsideTotal
        })
        if (what === "")
            return
        specialaction.whatisit = what
        if (what === "facetagging")
            specialaction.text = qsTranslate("other", "Exit face tagging mode")
        else if (what === "photosphere")
            specialaction.text = Qt.binding(() => LMCConstants.showingPhotoSphere ? qsTranslate("other", "Exit photo sphere")
                                                                                : qsTranslate("other", "Enter photo sphere"))
        else
            specialaction.text = Qt.binding(() => LMCFileFolderModel.activeViewerMode ? qsTranslate("other", "Exit viewer mode")
                                                                                    : qsTranslate("other", "Enter viewer mode"))
        specialaction.visible = true
    }

    Rectangle {
        implicitWidth: 40
        implicitHeight: 30
        anchors.fill: parent
        color: palette.window

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 5
            anchors.rightMargin: 5
            spacing: 5

            LMText {
                text: qsTranslate("other", "Click anywhere to open a file")
                visible: LMCFileFolderModel.countMainView === 0 && !LMCConstants.modalFileDialogOpen
            }
            LMText {
                text: qsTranslate("other", "Select a file")
                visible: LMCConstants.modalFileDialogOpen
            }

            Row {
                id: elementrow
                spacing: 10
                Repeater {
                    model: ftr.elements.length
                    Row {
                        id: deleg
                        required property int index
                        spacing: 10
                        Text {
                            // names, paths and profiles come from the files: never markup
                            textFormat: Text.PlainText
                            text: ftr.elements[deleg.index] ?? ""
                            color: ftr.elementsDimmed[deleg.index] === true ? palette.disabled.text : palette.text
                            LMMouseArea {
                                readonly property bool isZoom: LMCSettings.interfaceStatusInfoList[deleg.index] === "zoom"
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                hoverEnabled: true
                                cursorShape: isZoom ? Qt.PointingHandCursor : Qt.ArrowCursor
                                text: isZoom ? qsTranslate("other", "Specify zoom level") : ""
                                onClicked: (mouse) => {
                                    if (mouse.button === Qt.RightButton)
                                        statusinfoMenu.popup()
                                    else if (isZoom)
                                        LMCNotify.loaderShow("EnterZoom")
                                }
                            }
                        }
                        Text {
                            text: "|"
                            color: palette.text
                            visible: deleg.index < ftr.elements.length - 1
                        }
                    }
                }
            }

            Item { Layout.fillWidth: true }

            LMText {
                text: qsTranslate("statusinfo", "This is a beta release and is intended for testing only.")
                font.weight: LMCLook.fontWeightBold
                visible: LMCScriptsConfig.isBetaVersion()
            }

            Item { Layout.fillWidth: true }

            LMText {
                text: "|"
                visible: specialaction.visible
            }

            ToolButton {
                id: specialaction
                property string whatisit: ""
                text: qsTranslate("statusinfo", "Special Action")
                visible: false
                contentItem: Text {
                    text: specialaction.text
                    font: specialaction.font
                    color: palette.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    color: (specialaction.down || specialaction.hovered) ? palette.button : palette.window
                    opacity: specialaction.down ? 1 : 0.5
                }
                onClicked: {
                    if (whatisit === "photosphere") {
                        if (LMCConstants.showingPhotoSphere)
                            LMCNotify.exitPhotoSphere()
                        else
                            LMCNotify.enterPhotoSphere()
                    } else if (whatisit === "viewermode") {
                        if (LMCFileFolderModel.isARC || LMCFileFolderModel.isPDF)
                            LMCFileFolderModel.disableViewerMode()
                        else
                            LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, LMCConstants.currentFileInsideNum)
                    } else if (whatisit === "facetagging") {
                        LMCNotify.stopFaceTagging()
                    }
                }
            }
        }
    }

    LMMenu {
        id: statusinfoMenu
        LMMenuItem {
            text: qsTranslate("statusinfo", "Status info")
            enabled: false
            font.italic: true
            moveToRightABit: true
        }
        LMMenuItem {
            text: qsTranslate("statusinfo", "Manage status info")
            onTriggered: LMCNotify.openSettingsManagerAt(0, "stin")
        }
    }

    Timer {
        id: setNewStarRating
        interval: 500
        running: true
        onTriggered: {
            if (LMCConstants.currentStarRating > -1) {
                ftr.currentRating = LMCConstants.currentStarRating
                ftr.craftString()
            }
        }
    }
    Timer {
        id: retryForAdditionalInfo
        interval: 200
        onTriggered: ftr.craftString()
    }

    Connections {
        target: LMCConstants
        enabled: ftr.isIntegrated
        function onFaceTaggingModeChanged() { ftr.checkFooterSpecialAction() }
        function onCurrentImageResolutionChanged() { ftr.craftString() }
        function onShowingPhotoSphereChanged() { ftr.craftString() }
        function onDevicePixelRatioChanged() { ftr.craftString() }
        function onCurrentImageScaleChanged() { ftr.craftString() }
        function onCurrentImageRotationChanged() { ftr.craftString() }
        function onColorProfileCacheChanged() { ftr.craftString() }
        function onCurrentStarRatingChanged() { setNewStarRating.restart() }
    }
    Connections {
        target: LMCNotify
        enabled: ftr.isIntegrated
        function onNewImageHasBeenDisplayed() { ftr.checkFooterSpecialAction() }
    }
    Connections {
        target: LMCFileFolderModel
        enabled: ftr.isIntegrated
        function onCurrentIndexNoDelayChanged() { ftr.craftString() }
        function onCountMainViewChanged() { ftr.craftString() }
        function onCurrentFileNoDelayChanged() {
            setNewStarRating.restart()
            ftr.craftString()
        }
    }
    Connections {
        target: LMCSettings
        function onInterfaceStatusInfoShowChanged() { ftr.craftString() }
        // a new choice of elements shows at once
        function onInterfaceStatusInfoListChanged() { ftr.craftString() }
    }
}
