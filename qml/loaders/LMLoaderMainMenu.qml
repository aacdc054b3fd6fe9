import QtQuick
import Lumento

// The main menu: the panel in the window, or its own window while it is popped out
// or has to be. A change of that choice replaces the one by the other.
Loader {
    id: ldr_mainmenu

    asynchronous: true
    sourceComponent: (LMCSettings.interfacePopoutMainMenu || LMCWindowGeometry.mainmenuForcePopout) ? popoutComp : panelComp

    // A request before the menu is made, or while it is made anew, is kept for it.
    Connections {
        target: LMCNotify
        enabled: ldr_mainmenu.status !== Loader.Ready
        function onLoaderPassOn(what, param) {
            if ((what === "show" || what === "toggle") && param.length > 0 && param[0] === "MainMenu")
                LMCConstants.mainmenuShowWhenReady = 1
        }
    }

    Component {
        id: panelComp
        LMMainMenuModern {}
    }
    Component {
        id: popoutComp
        LMMainMenuModernPopout {}
    }
}
