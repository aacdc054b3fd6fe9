import QtQuick
import Lumento

// The main menu's navigation section: previous and next, first and last, browsing and
// the map explorer.
Column {
    id: nav_top

    required property Item sections

    readonly property alias browseEntry: browse

    spacing: 20

    component Entry: LMMainMenuModernEntry { sections: nav_top.sections }

    LMMainMenuModernHeader {
        id: nav_txt
        width: nav_top.sections.width
        text: qsTranslate("MainMenu", "navigation")
    }

    Column {
        id: nav_col
        spacing: 5

        Row {
            Entry {
                id: prevarrow
                objectName: "prev"
                txt: qsTranslate("MainMenu", "previous")
                img: "previous.svg"
                cmd: "__prev"
                smallestWidth: Math.trunc(nav_top.sections.colwidth / 2)
                alignCenter: true
                font.pointSize: LMCLook.fontSizeL
                font.weight: LMCLook.fontWeightBold
            }
            Entry {
                id: nextarrow
                objectName: "next"
                txt: qsTranslate("MainMenu", "next")
                img_end: "next.svg"
                cmd: "__next"
                smallestWidth: Math.trunc(nav_top.sections.colwidth / 2)
                alignCenter: true
                font.pointSize: LMCLook.fontSizeL
                font.weight: LMCLook.fontWeightBold
            }
        }
        Row {
            Entry {
                txt: qsTranslate("MainMenu", "first")
                img: "first.svg"
                cmd: "__goToFirst"
                smallestWidth: prevarrow.width
                alignCenter: true
            }
            Entry {
                txt: qsTranslate("MainMenu", "last")
                img_end: "last.svg"
                cmd: "__goToLast"
                smallestWidth: nextarrow.width
                alignCenter: true
            }
        }
        Entry {
            id: browse
            objectName: "browse"
            txt: qsTranslate("MainMenu", "Browse images")
            img: "browse.svg"
            cmd: "__open"
            closeMenu: true
            visible: nav_top.sections.knows("FileDialog")
            // a hidden entry keeps its height, so the icons still follow it
            onHeightChanged: nav_top.sections.panel.normalEntryHeight = height
            Component.onCompleted: nav_top.sections.panel.normalEntryHeight = height
        }
        Entry {
            objectName: "mapexplorer"
            txt: qsTranslate("MainMenu", "Map Explorer")
            img: "mapmarker.svg"
            cmd: "__showMapExplorer"
            closeMenu: true
            visible: LMCScriptsConfig.isLocationSupportEnabled() && nav_top.sections.knows("MapExplorer")
        }
    }
}
