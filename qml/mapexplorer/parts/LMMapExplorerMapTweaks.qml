import QtQuick
import Lumento

// Under the map: its zoom and a reset of the view.
Rectangle {
    id: explorertweaks

    color: palette.base

    property real minZoomLevel: 0
    property real maxZoomLevel: 1
    property real mapZoomLevel
    property int closebuttonWidth
    // the width at which the row and the reset button show whole, left of the close button
    readonly property int neededWidth: Math.ceil(zoomrow.x + zoomrow.width + 20 + resetbutton.width + closebuttonWidth / 2)

    signal setMapZoomLevel(var lvl)
    signal resetMap()

    Row {
        id: zoomrow
        x: 10
        y: (parent.height - height) / 2
        spacing: 10

        LMText {
            id: zoomtext
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("mapexplorer", "Map zoom:")
        }

        LMSlider {
            id: zoomslider
            objectName: "mapzoomslider"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 20
            live: true
            from: explorertweaks.minZoomLevel
            to: explorertweaks.maxZoomLevel
            stepSize: 0.1
            tooltip: value.toFixed(1)
            value: explorertweaks.mapZoomLevel
            onValueChanged: explorertweaks.setMapZoomLevel(value)
        }
    }

    LMButtonIcon {
        id: resetbutton
        x: parent.width - width - explorertweaks.closebuttonWidth / 2
        anchors.verticalCenter: parent.verticalCenter
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
        tooltip: qsTranslate("mapexplorer", "Reset view")
        onClicked: explorertweaks.resetMap()
    }

    Rectangle {
        width: parent.width
        height: 1
        color: "#aaaaaa"
    }
}
