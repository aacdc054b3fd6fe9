import QtQuick
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// The subfolders of a crumb's folder. They are read when the menu opens for another
// folder than the last time, and kept otherwise.
LMMenu {
    id: folderlist

    property string subdir: ""
    property var subfolders: []

    readonly property alias inst: inst

    onAboutToShow: {
        if (inst.currentParentFolder !== subdir) {
            subfolders = LMCScriptsFilesPaths.getFoldersIn(subdir)
            inst.currentParentFolder = subdir
            inst.model = subfolders
        }
        LMCConstants.addToWhichContextMenusOpen("FileDialogBreadCrumbsFolderList")
        registered = true
    }
    onAboutToHide: unregister()
    // picking a folder can replace the crumb, and the menu with it, before it hides:
    // a name left behind would keep the file view from its keys
    Component.onDestruction: unregister()

    property bool registered: false

    function unregister() {
        if (!registered)
            return
        registered = false
        LMCConstants.removeFromWhichContextMenusOpen("FileDialogBreadCrumbsFolderList")
    }

    LMMenuItem {
        text: qsTranslate("filedialog", "no subfolders found")
        font.italic: true
        enabled: false
        visible: folderlist.subfolders.length === 0
        implicitHeight: 40
    }

    Repeater {
        id: inst
        property string currentParentFolder: ""
        model: []
        delegate: LMMenuItem {
            required property string modelData
            markup: true
            text: Paths.escapeStyled(modelData)
            onTriggered: LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.cleanPath(Paths.joinName(folderlist.subdir, modelData)))
        }
    }
}
