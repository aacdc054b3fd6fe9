import QtQuick
import Lumento

// "Zoom:", the size slider and its value. The slider edits the dialog's own size,
// or the thumbnail bar's while the dialog follows it, and saves 200 ms after its
// last change; what it shows in its first 500 ms is never saved.
Row {
    id: zoom_top

    property Item root: null
    readonly property alias slider: zoomslider
    readonly property bool follows: LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails

    spacing: 5

    function showStored() {
        if (follows)
            zoomslider.setValue(Math.min(100, LMCSettings.thumbnailsSize))
        else
            zoomslider.setValue(LMCSettings.filedialogZoom)
    }

    LMText {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTranslate("filedialog", "Zoom:")
        font.weight: LMCLook.fontWeightBold
        LMMouseArea {
            anchors.fill: parent
            tooltip: qsTranslate("filedialog", "Adjust size of files and folders")
        }
    }

    LMFileDialogSlider {
        id: zoomslider
        objectName: "zoomslider"
        anchors.verticalCenter: parent.verticalCenter
        minVal: 1
        maxVal: 100
        stepSize: 1
        property bool isSetup: false

        Component.onCompleted: zoom_top.showStored()

        onRealValueChanged: {
            if (isSetup)
                saveSizeChange.restart()
        }

        Timer {
            id: saveSizeChange
            objectName: "saveSizeChange"
            interval: 200
            repeat: false
            onTriggered: {
                const v = Math.round(zoomslider.realValue)
                if (zoom_top.follows) {
                    if (LMCSettings.thumbnailsSize !== v)
                        LMCSettings.thumbnailsSize = v
                } else if (LMCSettings.filedialogZoom !== v) {
                    LMCSettings.filedialogZoom = v
                }
                if (zoom_top.root !== null)
                    zoom_top.root.forceActiveFocus()
            }
        }

        Timer {
            interval: 500
            running: true
            onTriggered: zoomslider.isSetup = true
        }
    }

    Text {
        objectName: "zoomvalue"
        anchors.verticalCenter: parent.verticalCenter
        text: Math.round(zoomslider.realValue) + "%"
        font.pointSize: LMCLook.fontSize
        color: palette.text
    }

    Connections {
        target: LMCSettings
        function onFiledialogZoomChanged() {
            if (!zoom_top.follows && zoomslider.realValue !== LMCSettings.filedialogZoom)
                zoomslider.setValue(LMCSettings.filedialogZoom)
        }
        function onThumbnailsSizeChanged() {
            if (zoom_top.follows && zoomslider.realValue !== LMCSettings.thumbnailsSize)
                zoomslider.setValue(Math.min(100, LMCSettings.thumbnailsSize))
        }
        function onFiledialogThumbnailSizeFollowsGlobalThumbnailsChanged() {
            if (!zoom_top.follows) {
                LMCSettings.filedialogZoom = LMCSettings.thumbnailsSize
                zoomslider.setValue(LMCSettings.filedialogZoom)
            } else {
                zoomslider.setValue(Math.min(100, LMCSettings.thumbnailsSize))
            }
        }
    }
}
