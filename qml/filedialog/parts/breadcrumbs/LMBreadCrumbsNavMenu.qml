import QtQuick
import Lumento

// The history menu of the back, up and forward buttons, opened at the pointer.
LMMenu {
    id: navmenu

    property bool canGoBack: false
    property bool canGoForwards: false
    property bool canGoUp: true

    signal goBack()
    signal goForwards()
    signal goUp()

    LMMenuItem {
        text: qsTranslate("filedialog", "Go backwards in history")
        enabled: navmenu.canGoBack
        onTriggered: navmenu.goBack()
    }

    LMMenuItem {
        text: qsTranslate("filedialog", "Go forwards in history")
        enabled: navmenu.canGoForwards
        onTriggered: navmenu.goForwards()
    }

    LMMenuItem {
        text: qsTranslate("filedialog", "Go up a level")
        enabled: navmenu.canGoUp
        onTriggered: navmenu.goUp()
    }
}
