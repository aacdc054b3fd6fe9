import QtQuick
import Lumento

// The main menu's general section: settings, about, online help and quitting.
Column {
    id: general_top

    required property Item sections

    spacing: 20

    component Entry: LMMainMenuModernEntry {
        sections: general_top.sections
        smallestWidth: Math.trunc(general_top.sections.width / 2)
    }

    LMMainMenuModernHeader {
        id: lumento_txt
        width: general_top.sections.width
        text: qsTranslate("MainMenu", "general")
    }

    Column {
        id: lumento_col
        spacing: 5
        Row {
            Entry {
                txt: qsTranslate("MainMenu", "Settings")
                img: "setup.svg"
                cmd: "__settings"
                closeMenu: true
                visible: general_top.sections.knows("SettingsManager")
            }
            Entry {
                txt: qsTranslate("MainMenu", "About")
                img: "about.svg"
                cmd: "__about"
                closeMenu: true
                visible: general_top.sections.knows("About")
            }
        }
        Row {
            Entry {
                txt: qsTranslate("MainMenu", "Online help")
                img: "help.svg"
                cmd: "__onlineHelp"
                closeMenu: true
            }
            Entry {
                objectName: "quit"
                txt: qsTranslate("MainMenu", "Quit")
                img: "quit.svg"
                cmd: "__quit"
            }
        }
    }
}
