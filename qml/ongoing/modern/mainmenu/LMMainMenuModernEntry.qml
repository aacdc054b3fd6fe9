import QtQuick
import Lumento

// An entry of the main menu's sections, tied to the panel that holds it: as wide as its
// column, and a command that closes the menu hides that panel.
LMMainMenuEntry {
    required property Item sections

    menuColWidth: sections.colwidth
    mainmenuTop: sections.panel
    mainmenuMenuItem: sections.panel.menuItem
    onHideMainMenu: sections.panel.hideMainMenu()
}
