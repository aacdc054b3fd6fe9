import QtQuick
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// A crumb's own menu: its full path, and the way to it.
LMMenu {
    id: pathmenu

    property string subdir: ""

    property bool registered: false

    onAboutToShow: {
        LMCConstants.addToWhichContextMenusOpen("FileDialogBreadCrumbsPath")
        registered = true
    }
    onAboutToHide: unregister()
    // going to the crumb's folder can replace the crumb, and the menu with it, before
    // it hides: a name left behind would keep the file view from its keys
    Component.onDestruction: unregister()

    function unregister() {
        if (!registered)
            return
        registered = false
        LMCConstants.removeFromWhichContextMenusOpen("FileDialogBreadCrumbsPath")
    }

    LMMenuItem {
        markup: true
        text: Paths.escapeStyled(pathmenu.subdir)
        font.italic: true
        enabled: false
    }

    LMMenuItem {
        text: qsTranslate("filedialog", "Navigate to this location")
        onTriggered: LMCNotify.filedialogLoadNewPath(pathmenu.subdir)
    }
}
