import QtQuick
import QtQuick.Controls
import Lumento

// The pop-up menu of the main window: file operations, image actions, colour profiles,
// extension entries, the program's management and the user's own entries. It lies at
// the window's origin without a size of its own, so that a point given to it is a
// point of the window. Entries whose pop-up or overlay is not part of the program
// are left out, and a sub-menu with nothing to show is left out with them.
Loader {
    id: contextmenu_top

    property bool opened: false

    signal popup(var pos)
    signal dismiss()

    // services, replaced by stand-ins in tests
    property var _shortcuts: LMCScriptsShortcuts
    property var _images: LMCScriptsImages
    property var _colors: LMCScriptsColorProfiles
    property var _entries: LMCScriptsContextMenu
    property var _extensions: typeof LMCExtensionsHandler !== "undefined" ? LMCExtensionsHandler : null
    property var _files: LMCScriptsFilesPaths

    x: 0
    y: 0
    width: 0
    height: 0
    asynchronous: false
    active: true

    function hubKnows(ele) {
        const hub = LMGlobalItems.loaderHub
        return hub !== null && hub !== undefined && hub.knows(ele)
    }

    // A change of the stored entries or of the colour switch builds the menu anew; an
    // open menu vanishes and leaves the record at once.
    function recreate() {
        active = false
        LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
        opened = false
        active = true
    }

    onPopup: (pos) => {
        if (item !== null)
            item.openAt(pos)
    }
    onDismiss: {
        if (item !== null)
            item.dismiss()
    }

    Connections {
        target: contextmenu_top._shortcuts
        function onSendShortcutShowGlobalContextMenuAt(pos) {
            if (pos.x === -1 || pos.y === -1)
                contextmenu_top.popup(undefined)
            else
                contextmenu_top.popup(pos)
        }
        function onSendShortcutDismissGlobalContextMenu() {
            contextmenu_top.dismiss()
        }
    }

    Connections {
        target: LMCNotify
        function onCloseAllContextMenus() {
            contextmenu_top.dismiss()
        }
    }

    Connections {
        target: contextmenu_top._entries
        function onCustomEntriesChanged() {
            contextmenu_top.recreate()
        }
    }

    Connections {
        target: LMCSettings
        function onImageviewColorSpaceEnableChanged() {
            contextmenu_top.recreate()
        }
    }

    // one entry per extension id: its long name and, when it brings one, its icon
    component ExtensionEntry: LMMenuItem {
        required property var modelData
        property var owner
        text: contextmenu_top._extensions.getExtensionLongName(modelData)
        iconSource: owner.extensionIcon(modelData)
        onTriggered: LMCNotify.loaderShowExtension(modelData)
    }

    // a Loader builds items only: the menu lies in one, at the window's origin
    sourceComponent: Item {
        readonly property alias menu: rootmenu
        function openAt(pos) { rootmenu.openAt(pos) }
        function dismiss() { rootmenu.dismiss() }

        LMMenu {
            id: rootmenu

            readonly property bool haveFile: LMCFileFolderModel.currentFile !== ""
            readonly property string shade: LMCLook.iconShade

            property var availableColorProfiles: []
            property bool currentFileSupportsColorSpaces: false
            property var customentries: contextmenu_top._entries.getEntries()

            readonly property var _ext: contextmenu_top._extensions
            readonly property var manipulateIds: _ext !== null ? _ext.contextMenuManipulate : []
            readonly property var useIds: _ext !== null ? _ext.contextMenuUse : []
            readonly property var aboutIds: _ext !== null ? _ext.contextMenuAbout : []
            readonly property var otherIds: _ext !== null ? _ext.contextMenuOther : []

            // what the program has of the targets of the fixed entries
            readonly property var _hub: LMGlobalItems.loaderHub
            readonly property bool haveRename: _hub !== null && contextmenu_top.hubKnows("FileRename")
            readonly property bool haveCopy: _hub !== null && contextmenu_top.hubKnows("FileCopy")
            readonly property bool haveMove: _hub !== null && contextmenu_top.hubKnows("FileMove")
            readonly property bool haveFaces: _hub !== null && contextmenu_top.hubKnows("FaceTagger")
            readonly property bool haveBarcodes: _zxing && _hub !== null && contextmenu_top.hubKnows("BarCodes")
            readonly property bool haveBrowse: _hub !== null && contextmenu_top.hubKnows("FileDialog")
            readonly property bool haveMap: _hub !== null && contextmenu_top.hubKnows("MapExplorer")
            readonly property bool haveSettings: _hub !== null && contextmenu_top.hubKnows("SettingsManager")
            readonly property bool _zxing: LMCScriptsConfig.isZXingSupportEnabled()

            // the optional sub-menus in their fixed order, and whether each is in
            readonly property var subOrder: ["manipulate", "use", "about", "color", "extensions"]
            property var inserted: ({})

            function iconUrl(name) {
                return "image://svg/:/" + shade + "/" + name
            }

            function run(cmd) {
                contextmenu_top._shortcuts.executeInternalCommand(cmd)
            }

            function openAt(pos) {
                if (pos === undefined)
                    popup()
                else
                    popup(pos.x, pos.y)
            }

            function indexOfItem(it) {
                for (let i = 0; i < count; ++i)
                    if (itemAt(i) === it)
                        return i
                return -1
            }

            // after the first separator, behind those of the earlier ones that are in
            function placeSubMenu(name, sub, enabledTest) {
                let at = indexOfItem(sepFiles) + 1
                for (const n of subOrder) {
                    if (n === name)
                        break
                    if (inserted[n] !== undefined)
                        ++at
                }
                insertMenu(at, sub)
                inserted[name] = sub
                const it = itemAt(at)
                if (it !== null)
                    it.enabled = Qt.binding(enabledTest)
            }
            function takeSubMenu(name, sub) {
                if (inserted[name] === sub)
                    delete inserted[name]
                // by its entry: removeMenu left the entry in place here
                for (let i = 0; i < count; ++i) {
                    const it = itemAt(i)
                    if (it !== null && it.subMenu === sub) {
                        removeItem(it)
                        break
                    }
                }
            }

            // the ids of the sub-menus in, in menu order, for tests and checks
            function subMenuTitles() {
                const ret = []
                for (let i = 0; i < count; ++i) {
                    const it = itemAt(i)
                    if (it !== null && it.subMenu !== undefined && it.subMenu !== null)
                        ret.push(it.subMenu.title)
                }
                return ret
            }

            function extensionIcon(id) {
                const base = contextmenu_top._extensions.getExtensionLocation(id) + "/img/" + shade + "/extension"
                if (contextmenu_top._files.doesItExist(base + ".svg"))
                    return "image://svg/" + base + ".svg"
                if (contextmenu_top._files.doesItExist(base + ".png"))
                    return "file://" + base + ".png"
                if (contextmenu_top._files.doesItExist(base + ".jpg"))
                    return "file://" + base + ".jpg"
                return ""
            }

            function runCustom(entry) {
                const cmd = entry[1]
                if (cmd.startsWith("__")) {
                    run(cmd)
                    return
                }
                if (!contextmenu_top._shortcuts.executeExternal(cmd, entry[4], LMCFileFolderModel.currentFile)) {
                    LMCNotify.showNotificationMessage(qsTranslate("contextmenu", "The program could not be started:"), cmd)
                    return
                }
                // as in the main menu: the window closes only after the program started
                if (entry[3] === "1")
                    LMCNotify.windowClose()
            }

            onAboutToShow: {
                LMCConstants.addToWhichContextMenusOpen("globalcontextmenu")
                contextmenu_top.opened = true
            }
            onAboutToHide: {
                recordAsClosed.restart()
                contextmenu_top.opened = false
            }

            property Timer recordAsClosed: Timer {
                interval: 200
                onTriggered: {
                    if (!rootmenu.visible)
                        LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
                }
            }

            property Timer evaluateEnabledStatus: Timer {
                interval: 200
                running: true
                onTriggered: {
                    if (!LMCSettings.imageviewColorSpaceEnable)
                        return
                    const f = LMCFileFolderModel.currentFile
                    const img = contextmenu_top._images
                    rootmenu.currentFileSupportsColorSpaces = f !== "" && !img.isItAnimated(f) && !img.isQtVideo(f)
                            && !img.isMpvVideo(f) && !LMCConstants.showingPhotoSphere
                }
            }

            property Connections _model: Connections {
                target: LMCFileFolderModel
                function onCurrentFileChanged() {
                    rootmenu.evaluateEnabledStatus.restart()
                }
            }

            LMMenuItem {
                visible: rootmenu.haveRename
                enabled: rootmenu.haveFile
                text: qsTranslate("contextmenu", "Rename file")
                iconSource: rootmenu.iconUrl("rename.svg")
                onTriggered: rootmenu.run("__rename")
            }
            LMMenuItem {
                visible: rootmenu.haveCopy
                enabled: rootmenu.haveFile
                text: qsTranslate("contextmenu", "Copy file")
                iconSource: rootmenu.iconUrl("copy.svg")
                onTriggered: rootmenu.run("__copy")
            }
            LMMenuItem {
                visible: rootmenu.haveMove
                enabled: rootmenu.haveFile
                text: qsTranslate("contextmenu", "Move file")
                iconSource: rootmenu.iconUrl("move.svg")
                onTriggered: rootmenu.run("__move")
            }
            LMMenuItem {
                enabled: rootmenu.haveFile
                text: qsTranslate("contextmenu", "Delete file")
                iconSource: rootmenu.iconUrl("delete.svg")
                onTriggered: rootmenu.run("__deleteTrash")
            }

            LMMenuSeparator { id: sepFiles }

            // the optional sub-menus: an Instantiator each, placed by placeSubMenu
            property Instantiator _manipulate: Instantiator {
                model: 1
                active: rootmenu.haveFaces || rootmenu.manipulateIds.length > 0
                delegate: LMMenu {
                    id: manipulatemenu
                    title: qsTranslate("contextmenu", "Manipulate image")
                    LMMenuItem {
                        visible: rootmenu.haveFaces
                        enabled: !LMCConstants.showingPhotoSphere
                        text: qsTranslate("contextmenu", "Tag faces")
                        iconSource: rootmenu.iconUrl("faces.svg")
                        onTriggered: rootmenu.run("__tagFaces")
                    }
                    property Instantiator _exts: Instantiator {
                        model: rootmenu.manipulateIds
                        delegate: ExtensionEntry { owner: rootmenu }
                        onObjectAdded: (index, object) => manipulatemenu.insertItem(1 + index, object)
                        onObjectRemoved: (index, object) => manipulatemenu.removeItem(object)
                    }
                }
                onObjectAdded: (index, object) => rootmenu.placeSubMenu("manipulate", object, () => rootmenu.haveFile)
                onObjectRemoved: (index, object) => rootmenu.takeSubMenu("manipulate", object)
            }

            property Instantiator _use: Instantiator {
                model: 1
                delegate: LMMenu {
                    id: usemenu
                    title: qsTranslate("contextmenu", "Use image")
                    LMMenuItem {
                        text: qsTranslate("contextmenu", "Copy to clipboard")
                        iconSource: rootmenu.iconUrl("clipboard.svg")
                        onTriggered: rootmenu.run("__clipboard")
                    }
                    LMMenuItem {
                        visible: rootmenu.haveBarcodes
                        text: LMCConstants.barcodeDisplayed ? qsTranslate("contextmenu", "Hide QR/barcodes")
                                                            : qsTranslate("contextmenu", "Detect QR/barcodes")
                        iconSource: rootmenu.iconUrl("qrcode.svg")
                        onTriggered: rootmenu.run("__detectBarCodes")
                    }
                    property Instantiator _exts: Instantiator {
                        model: rootmenu.useIds
                        delegate: ExtensionEntry { owner: rootmenu }
                        onObjectAdded: (index, object) => usemenu.insertItem(2 + index, object)
                        onObjectRemoved: (index, object) => usemenu.removeItem(object)
                    }
                }
                onObjectAdded: (index, object) => rootmenu.placeSubMenu("use", object, () => rootmenu.haveFile)
                onObjectRemoved: (index, object) => rootmenu.takeSubMenu("use", object)
            }

            property Instantiator _about: Instantiator {
                model: 1
                active: rootmenu.aboutIds.length > 0
                delegate: LMMenu {
                    id: aboutmenu
                    title: qsTranslate("contextmenu", "About image")
                    property Instantiator _exts: Instantiator {
                        model: rootmenu.aboutIds
                        delegate: ExtensionEntry { owner: rootmenu }
                        onObjectAdded: (index, object) => aboutmenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => aboutmenu.removeItem(object)
                    }
                }
                onObjectAdded: (index, object) => rootmenu.placeSubMenu("about", object, () => rootmenu.haveFile)
                onObjectRemoved: (index, object) => rootmenu.takeSubMenu("about", object)
            }

            property Instantiator _color: Instantiator {
                model: 1
                active: LMCSettings.imageviewColorSpaceEnable
                delegate: LMMenu {
                    id: colormenu
                    title: qsTranslate("contextmenu", "Select color profile")
                    // the descriptions are read when the sub-menu opens, not with the menu
                    onAboutToShow: rootmenu.availableColorProfiles = contextmenu_top._colors.getColorProfileDescriptions()
                    LMMenuItem {
                        text: qsTranslate("contextmenu", "Default color profile")
                        font.weight: LMCLook.fontWeightBold
                        onTriggered: rootmenu.chooseColorProfile(-1)
                    }
                    LMMenuSeparator {}
                    property Instantiator _profiles: Instantiator {
                        model: rootmenu.availableColorProfiles
                        delegate: LMMenuItem {
                            required property int index
                            required property var modelData
                            // imported descriptions come escaped, with the mark of their origin
                            markup: true
                            text: modelData
                            implicitHeight: 30
                            visible: LMCSettings.imageviewColorSpaceContextMenu.indexOf(contextmenu_top._colors.getColorProfileID(index)) !== -1
                            onTriggered: rootmenu.chooseColorProfile(index)
                        }
                        onObjectAdded: (index, object) => colormenu.insertItem(2 + index, object)
                        onObjectRemoved: (index, object) => colormenu.removeItem(object)
                    }
                }
                onObjectAdded: (index, object) => rootmenu.placeSubMenu("color", object, () => rootmenu.currentFileSupportsColorSpaces)
                onObjectRemoved: (index, object) => rootmenu.takeSubMenu("color", object)
            }

            property Instantiator _other: Instantiator {
                model: 1
                active: rootmenu.otherIds.length > 0
                delegate: LMMenu {
                    id: othermenu
                    title: qsTranslate("contextmenu", "Extensions")
                    property Instantiator _exts: Instantiator {
                        model: rootmenu.otherIds
                        delegate: ExtensionEntry { owner: rootmenu }
                        onObjectAdded: (index, object) => othermenu.insertItem(index, object)
                        onObjectRemoved: (index, object) => othermenu.removeItem(object)
                    }
                }
                onObjectAdded: (index, object) => rootmenu.placeSubMenu("extensions", object, () => true)
                onObjectRemoved: (index, object) => rootmenu.takeSubMenu("extensions", object)
            }

            function chooseColorProfile(index) {
                contextmenu_top._colors.setColorProfileById(LMCFileFolderModel.currentFile, index)
                LMCNotify.currentImageReload()
                LMCFileFolderModel.currentFileChanged()
            }

            LMMenuSeparator { id: sepManage }

            LMMenu {
                title: qsTranslate("contextmenu", "Manage Lumento")
                LMMenuItem {
                    visible: rootmenu.haveBrowse
                    text: qsTranslate("contextmenu", "Browse images")
                    iconSource: rootmenu.iconUrl("browse.svg")
                    onTriggered: rootmenu.run("__open")
                }
                LMMenuItem {
                    visible: rootmenu.haveMap
                    text: qsTranslate("contextmenu", "Map Explorer")
                    iconSource: rootmenu.iconUrl("mapmarker.svg")
                    onTriggered: rootmenu.run("__showMapExplorer")
                }
                LMMenuItem {
                    visible: rootmenu.haveSettings
                    text: qsTranslate("contextmenu", "Open settings manager")
                    iconSource: rootmenu.iconUrl("settings.svg")
                    onTriggered: rootmenu.run("__settings")
                }
                LMMenuItem {
                    text: qsTranslate("contextmenu", "Quit")
                    iconSource: rootmenu.iconUrl("quit.svg")
                    onTriggered: rootmenu.run("__quit")
                }
            }

            LMMenuSeparator {
                id: sepCustom
                visible: rootmenu.customentries.length > 0
                height: visible ? implicitHeight : 0
            }

            property Instantiator _custom: Instantiator {
                model: rootmenu.customentries
                delegate: LMMenuItem {
                    required property var modelData
                    implicitHeight: 30
                    text: String(modelData[2])
                    iconSource: modelData[0] === "" ? rootmenu.iconUrl("application.svg")
                                                    : "data:image/png;base64," + modelData[0]
                    onTriggered: rootmenu.runCustom(modelData)
                }
                // objects may come in any order: each goes behind those of lower index
                property var placed: []
                onObjectAdded: (index, object) => {
                    const before = placed.filter(i => i < index).length
                    rootmenu.insertItem(rootmenu.indexOfItem(sepCustom) + 1 + before, object)
                    placed.push(index)
                }
                onObjectRemoved: (index, object) => {
                    placed.splice(placed.indexOf(index), 1)
                    rootmenu.removeItem(object)
                }
            }
        }
    }
}
