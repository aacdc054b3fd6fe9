import QtQuick
import Lumento

// The pop-up menu's sub-menu that manages the program: browsing, the map, the
// settings and quitting, each where the program has it.
LMMenu {
    id: manage

    // the menu's root (LMContextMenuRoot)
    required property var root

    title: qsTranslate("contextmenu", "Manage Lumento")

    LMMenuItem {
        visible: manage.root.haveBrowse
        text: qsTranslate("contextmenu", "Browse images")
        iconSource: manage.root.iconUrl("browse.svg")
        onTriggered: manage.root.run("__open")
    }
    LMMenuItem {
        visible: manage.root.haveMap
        text: qsTranslate("contextmenu", "Map Explorer")
        iconSource: manage.root.iconUrl("mapmarker.svg")
        onTriggered: manage.root.run("__showMapExplorer")
    }
    LMMenuItem {
        visible: manage.root.haveSettings
        text: qsTranslate("contextmenu", "Open settings manager")
        iconSource: manage.root.iconUrl("settings.svg")
        onTriggered: manage.root.run("__settings")
    }
    LMMenuItem {
        text: qsTranslate("contextmenu", "Quit")
        iconSource: manage.root.iconUrl("quit.svg")
        onTriggered: manage.root.run("__quit")
    }
}
