import QtQuick
import Lumento

// The main menu's section of the extensions that ask for an entry there, each with
// its own icon where it ships one.
Column {
    id: ext_top

    required property Item sections
    required property var extensionList

    spacing: 20

    // a path as a local-file address, with every name part encoded
    function fileUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }

    LMMainMenuModernHeader {
        id: ext_txt
        width: ext_top.sections.width
        text: qsTranslate("MainMenu", "extensions")
    }

    Column {
        spacing: 5
        Repeater {
            model: ext_top.extensionList.length
            LMMainMenuModernEntry {
                id: extentry
                required property int index
                readonly property string eId: ext_top.extensionList[index]
                sections: ext_top.sections
                txt: LMCExtensionsHandler.getExtensionLongName(eId)
                extensionId: eId
                closeMenu: true
                active: ext_top.sections.panel.anythingLoaded
                img: {
                    const base = LMCExtensionsHandler.getExtensionLocation(eId) + "/img/" + LMCLook.iconShade + "/extension"
                    if (LMCScriptsFilesPaths.doesItExist(base + ".svg"))
                        return "image://svg/" + base + ".svg"
                    if (LMCScriptsFilesPaths.doesItExist(base + ".png"))
                        return ext_top.fileUrl(base + ".png")
                    if (LMCScriptsFilesPaths.doesItExist(base + ".jpg"))
                        return ext_top.fileUrl(base + ".jpg")
                    return ""
                }
            }
        }
    }
}
