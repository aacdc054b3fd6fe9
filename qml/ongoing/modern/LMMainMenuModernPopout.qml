import QtQuick
import Lumento

// The main menu in a window of its own; the panel fills the window. Registered, so
// that the panel's pop-in closes this window.
LMPopoutWindow {
    id: mainmenu_popout

    readonly property alias panel: mainmenu

    title: qsTranslate("actions", "Main Menu") + " | Lumento"
    elementId: "MainMenu"
    positionSetting: "mainmenuElementPosition"
    sizeSetting: "mainmenuElementSize"
    maximizedGeometry: "mainmenuMaximized"
    popoutSetting: "interfacePopoutMainMenu"
    showWhenReadyConstant: "mainmenuShowWhenReady"
    forced: LMCWindowGeometry.mainmenuForcePopout

    LMMainMenuModern {
        id: mainmenu
        setVisible: true
        state: "popout"
        parentWidth: mainmenu_popout.elementWidth
        parentHeight: mainmenu_popout.elementHeight
        // "Reset size to default" resizes the window the panel fills
        onSizeResetToDefault: mainmenu_popout.applyStoredSize()
    }
}
