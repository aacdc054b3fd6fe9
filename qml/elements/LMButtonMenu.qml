import QtQuick
import Lumento

// A button's right-click menu: its name, and an entry that presses it. Buttons make
// it the first time it is asked for, since few are ever right-clicked.
LMMenu {
    id: menu

    property bool showEmptyTitle: true

    signal activate()

    LMMenuItem {
        text: menu.title
        enabled: false
        visible: menu.showEmptyTitle || menu.title !== ""
    }
    LMMenuItem {
        text: qsTranslate("buttongeneric", "Activate button")
        onTriggered: menu.activate()
    }
}
