import QtQuick
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// The menu of the free space beside the crumbs: the shown folder as stored, and the
// way into the address edit.
LMMenu {
    id: editmenu

    signal editLocation()

    LMMenuItem {
        markup: true
        text: Paths.escapeStyled(LMCFileFolderModel.folderFileDialog)
        font.italic: true
        enabled: false
    }

    LMMenuItem {
        text: qsTranslate("filedialog", "Edit location")
        onTriggered: editmenu.editLocation()
    }
}
