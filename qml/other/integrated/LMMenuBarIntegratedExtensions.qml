import QtQuick
import Lumento
import "../LMCommonFunctions.js" as LMF

// The menu bar's Extensions menu: the way to the extension manager, then one submenu
// per known extension that shows it and switches it on or off. The submenus are made
// anew only when the number of extensions changes.
LMMenu {
    id: menu_extensions

    // tests give their own registry and file service
    property var _ext: LMCExtensionsHandler
    property var _files: LMCScriptsFilesPaths

    readonly property alias instantiator: exts

    title: qsTranslate("other", "&Extensions")

    LMMenuItem {
        text: qsTranslate("other", "Manage extensions")
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
        onTriggered: LMCNotify.openSettingsManagerAt(6, "maex")
    }
    LMMenuSeparator {
        visible: menu_extensions._ext.numExtensionsAll > 0
    }

    // Where the submenu of index goes: after the separator and the submenus of lower
    // index, whatever order the instantiator hands them over in.
    function positionFor(index) {
        let pos = 2
        for (let i = 2; i < count; ++i) {
            const m = menuAt(i)
            if (m !== null && m.index < index)
                ++pos
        }
        return pos
    }

    // made once the menu holds its own entries
    Component.onCompleted: exts.active = true

    property Instantiator _exts: Instantiator {
        id: exts
        active: false
        model: menu_extensions._ext.numExtensionsAll
        delegate: LMMenu {
            id: deleg

            required property int index
            // fixed for the submenu's life: read once when it is made
            property string extensionId: ""
            property bool isEnabled: true
            readonly property bool known: extensionId !== ""

            readonly property string base: known ? menu_extensions._ext.getExtensionLocation(extensionId) + "/img/" + LMCLook.iconShade + "/extension" : ""
            readonly property string sourceSVG: base + ".svg"
            readonly property string sourcePNG: base + ".png"
            readonly property string sourceJPG: base + ".jpg"
            readonly property bool haveSVG: known && menu_extensions._files.doesItExist(sourceSVG)
            readonly property bool havePNG: known && menu_extensions._files.doesItExist(sourcePNG)
            readonly property bool haveJPG: known && menu_extensions._files.doesItExist(sourceJPG)

            readonly property string name: known ? menu_extensions._ext.getExtensionName(extensionId) : ""

            function readEnabled() {
                isEnabled = menu_extensions._ext.getDisabledExtensions().indexOf(extensionId) === -1
            }

            // names come from the extensions' manifests: escaped before they are struck through
            title: isEnabled ? name : "<s>" + LMF.escapeHtml(name) + "</s>"
            titleIsMarkup: !isEnabled
            entryIconSource: haveSVG ? "image://svg/" + LMF.encodePath(sourceSVG)
                                     : (havePNG ? LMF.localFileUrl(sourcePNG)
                                                : (haveJPG ? LMF.localFileUrl(sourceJPG) : ""))

            LMMenuItem {
                text: deleg.known && menu_extensions._ext.getExtensionModal(deleg.extensionId)
                      ? qsTranslate("other", "Show extension") : qsTranslate("other", "Toggle extension")
                enabled: deleg.isEnabled
                onTriggered: LMCNotify.loaderShowExtension(deleg.extensionId)
            }
            LMMenuItem {
                text: deleg.isEnabled ? qsTranslate("other", "Disable extension") : qsTranslate("other", "Enable extension")
                onTriggered: {
                    if (deleg.isEnabled) {
                        menu_extensions._ext.disableExtension(deleg.extensionId)
                        deleg.isEnabled = false
                    } else {
                        menu_extensions._ext.enableExtension(deleg.extensionId)
                        deleg.isEnabled = true
                    }
                    LMCSettings.generalExtensionsEnabled = menu_extensions._ext.getExtensions()
                }
            }

            Connections {
                target: menu_extensions._ext
                function onNumExtensionsAllChanged() {
                    deleg.readEnabled()
                }
            }

            Component.onCompleted: {
                extensionId = menu_extensions._ext.getExtensionsEnabledAndDisabld()[index] ?? ""
                readEnabled()
            }
        }
        onObjectAdded: (index, object) => menu_extensions.insertMenu(menu_extensions.positionFor(index), object)
        onObjectRemoved: (index, object) => menu_extensions.removeMenu(object)
    }
}
