import QtQuick
import Lumento

// The pop-up menu's entry of one extension: its long name and, when its folder
// brings one, its icon.
LMMenuItem {
    id: entry

    required property var modelData
    // the menu's root (LMContextMenuRoot): its services and its icon shade
    required property var root

    function extensionIcon(id) {
        const base = root._ext.getExtensionLocation(id) + "/img/" + root.shade + "/extension"
        const files = root.host._files
        if (files.doesItExist(base + ".svg"))
            return "image://svg/" + base + ".svg"
        if (files.doesItExist(base + ".png"))
            return "file://" + base + ".png"
        if (files.doesItExist(base + ".jpg"))
            return "file://" + base + ".jpg"
        return ""
    }

    text: root._ext.getExtensionLongName(modelData)
    iconSource: extensionIcon(modelData)
    onTriggered: LMCNotify.loaderShowExtension(modelData)
}
