import QtQuick
import QtQuick.Window
import Lumento

// The main menu in a window of its own. The panel fills the window; the window's
// place and size live in the panel's settings rows.
Window {
    id: mainmenu_popout

    property string elementId: "MainMenu"
    readonly property alias panel: mainmenu
    // geometry reports before the stored geometry is applied are not the user's
    property bool _placed: false

    title: qsTranslate("actions", "Main Menu") + " | Lumento"
    minimumWidth: 400
    minimumHeight: 600
    modality: Qt.NonModal
    color: "transparent"

    LMMainMenuModern {
        id: mainmenu
        setVisible: true
        state: "popout"
    }

    Component.onCompleted: {
        // a new map, so that bindings on the register learn of it
        const all = Object.assign({}, LMGlobalItems.allPopouts)
        all[elementId] = mainmenu_popout
        LMGlobalItems.allPopouts = all
        const pos = LMCSettings.mainmenuElementPosition
        const size = LMCSettings.mainmenuElementSize
        x = pos.x
        y = pos.y
        width = size.width
        height = size.height
        mainmenu.parentWidth = width
        mainmenu.parentHeight = height
        _placed = true
        showNormal()
    }

    onWidthChanged: {
        if (!_placed)
            return
        if (width !== LMCSettings.mainmenuElementSize.width)
            LMCSettings.mainmenuElementSize = Qt.size(width, LMCSettings.mainmenuElementSize.height)
        mainmenu.parentWidth = width
    }
    onHeightChanged: {
        if (!_placed)
            return
        if (height !== LMCSettings.mainmenuElementSize.height)
            LMCSettings.mainmenuElementSize = Qt.size(LMCSettings.mainmenuElementSize.width, height)
        mainmenu.parentHeight = height
    }
    onXChanged: {
        if (!_placed)
            return
        if (x !== LMCSettings.mainmenuElementPosition.x)
            LMCSettings.mainmenuElementPosition = Qt.point(x, LMCSettings.mainmenuElementPosition.y)
    }
    onYChanged: {
        if (!_placed)
            return
        if (y !== LMCSettings.mainmenuElementPosition.y)
            LMCSettings.mainmenuElementPosition = Qt.point(LMCSettings.mainmenuElementPosition.x, y)
    }
    onVisibilityChanged: (visibility) => {
        const maxi = visibility === Window.Maximized
        if (maxi !== LMCWindowGeometry.mainmenuMaximized)
            LMCWindowGeometry.mainmenuMaximized = maxi
    }

    onClosing: {
        if (!LMCConstants.lumentoShuttingDown)
            LMCSettings.interfacePopoutMainMenu = false
        LMCConstants.mainmenuShowWhenReady = 1
    }

    // While the window is forced, closing only hides it: "show" and "toggle" bring it back.
    Connections {
        target: LMCNotify
        enabled: LMCWindowGeometry.mainmenuForcePopout
        function onLoaderPassOn(what, param) {
            if ((what !== "show" && what !== "toggle") || param.length === 0 || param[0] !== mainmenu_popout.elementId)
                return
            mainmenu_popout.showNormal()
            mainmenu_popout.raise()
        }
    }
}
