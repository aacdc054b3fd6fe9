import QtQuick
import Lumento

// One combination of an external shortcut: a click asks the overlay for a new one in
// its place, the disc removes it.
Rectangle {
    id: chip_top

    property string combo: ""
    property bool marked: false
    readonly property string shownText: LMCScriptsShortcuts.translateShortcut(combo)

    signal changeRequested()
    signal deleteRequested()

    width: chiprow.width + 20
    height: 30
    radius: 5
    border.width: 1
    border.color: LMCLook.baseBorder
    color: chipmouse.containsMouse ? LMCLook.baseBorder : palette.alternateBase

    Accessible.role: Accessible.Button
    Accessible.name: shownText
    Accessible.onPressAction: changeRequested()

    LMSettingsShortcutsDuplicateMark {
        anchors.fill: parent
        visible: chip_top.marked
        showMagnifier: false
    }

    LMMouseArea {
        id: chipmouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        text: qsTranslate("settingsmanager", "Click to change shortcut")
        onClicked: chip_top.changeRequested()
    }

    Row {
        id: chiprow
        x: 10
        height: parent.height
        spacing: 5

        Image {
            visible: chip_top.marked
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            sourceSize: Qt.size(width, height)
            source: "image://svgcolor/green:://:::/light/zoomin.svg"
        }

        LMText {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: chip_top.shownText
        }

        LMSettingsShortcutsDeleteSymbol {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            name: "Delete " + chip_top.shownText
            onClicked: chip_top.deleteRequested()
        }
    }
}
