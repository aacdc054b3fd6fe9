import QtQuick
import Lumento

// The side bar's context menu: the rows to show, the web map of GPS positions and the
// way to the metadata settings. It is recorded open under "metadata" until 200 ms
// after it closes, so a quick reopen leaves no gap.
LMMenu {
    id: themenu

    required property Item bar

    readonly property alias labelsMenu: labels
    readonly property alias mapsMenu: maps

    LMMenuItem {
        text: qsTranslate("metadata", "Metadata")
        enabled: false
        font.italic: true
        moveToRightABit: true
    }
    LMMenuSeparator {}
    LMMetaDataLabelsMenu {
        id: labels
        title: qsTranslate("metadata", "Visible labels")
    }
    LMMetaDataMapsMenu {
        id: maps
        title: qsTranslate("metadata", "Map service")
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: qsTranslate("settingsmanager", "Manage in settings manager")
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
        onTriggered: LMCNotify.openSettingsManagerAt(1, "meta")
    }

    onAboutToShow: LMCConstants.addToWhichContextMenusOpen("metadata")
    onAboutToHide: recordAsClosed.restart()

    Timer {
        id: recordAsClosed
        interval: 200
        onTriggered: {
            if (!themenu.visible)
                LMCConstants.removeFromWhichContextMenusOpen("metadata")
        }
    }

    Component.onCompleted: bar.menuItem = themenu
}
