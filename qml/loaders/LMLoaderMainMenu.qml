import QtQuick
import Lumento

// The main menu: the panel in the window, or its own window while it is popped out
// or has to be. A change of that choice replaces the one by the other.
Loader {
    asynchronous: true
    sourceComponent: (LMCSettings.interfacePopoutMainMenu || LMCWindowGeometry.mainmenuForcePopout) ? popoutComp : panelComp

    Component {
        id: panelComp
        LMMainMenuModern {}
    }
    Component {
        id: popoutComp
        LMMainMenuModernPopout {}
    }
}
