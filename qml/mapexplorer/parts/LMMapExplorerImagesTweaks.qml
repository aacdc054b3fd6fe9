import QtQuick
import Lumento

// Under the image list: the size of its tiles and how their thumbnails fill them.
Rectangle {
    id: explorertweaks

    color: palette.base

    property int closeButtonWidth
    // the width at which the row shows whole, right of the close button
    readonly property int neededWidth: Math.ceil(row.x + row.width + 10)

    Row {
        id: row
        x: 10 + explorertweaks.closeButtonWidth / 2
        y: (parent.height - height) / 2
        spacing: 10

        LMText {
            id: zoomtext
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("mapexplorer", "Image zoom:")
        }

        LMSlider {
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 20
            live: true
            from: 10
            to: 50
            stepSize: 1
            tooltip: value
            value: LMCSettings.mapviewExplorerThumbnailsZoomLevel
            onValueChanged: {
                if (value !== LMCSettings.mapviewExplorerThumbnailsZoomLevel)
                    LMCSettings.mapviewExplorerThumbnailsZoomLevel = value
            }
        }

        Item {
            width: 10
            height: 1
        }

        LMCheckBox {
            text: qsTranslate("mapexplorer", "scale and crop thumbnails")
            checked: LMCSettings.mapviewExplorerThumbnailsScaleCrop
            onCheckedChanged: {
                if (checked !== LMCSettings.mapviewExplorerThumbnailsScaleCrop)
                    LMCSettings.mapviewExplorerThumbnailsScaleCrop = checked
            }
        }
    }

    Rectangle {
        width: parent.width
        height: 1
        color: "#aaaaaa"
    }
}
