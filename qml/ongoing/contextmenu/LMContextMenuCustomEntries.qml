import QtQuick
import QtQuick.Controls
import Lumento

// The user's own entries at the end of the pop-up menu, in their stored order, and
// what choosing one runs.
Instantiator {
    id: custom

    // the menu's root (LMContextMenuRoot), the separator the entries follow
    required property Menu menu
    required property Item anchor
    required property QtObject places
    // the shortcut service that runs commands and programs
    required property var shortcuts

    function runCustom(entry) {
        const cmd = entry[1]
        if (cmd.startsWith("__")) {
            shortcuts.executeInternalCommand(cmd)
            return
        }
        if (!shortcuts.executeExternal(cmd, entry[4], LMCFileFolderModel.currentFile)) {
            LMCNotify.showNotificationMessage(qsTranslate("contextmenu", "The program could not be started:"), cmd)
            return
        }
        // as in the main menu: the window closes only after the program started
        if (entry[3] === "1")
            LMCNotify.windowClose()
    }

    delegate: LMMenuItem {
        required property var modelData
        implicitHeight: 30
        text: String(modelData[2])
        iconSource: modelData[0] === "" ? custom.menu.iconUrl("application.svg")
                                        : "data:image/png;base64," + modelData[0]
        onTriggered: custom.runCustom(modelData)
    }

    // objects may come in any order: each goes behind those of lower index
    property var placed: []
    onObjectAdded: (index, object) => {
        const before = placed.filter(i => i < index).length
        menu.insertItem(places.indexOfItem(anchor) + 1 + before, object)
        placed.push(index)
    }
    onObjectRemoved: (index, object) => {
        placed.splice(placed.indexOf(index), 1)
        menu.removeItem(object)
    }
}
