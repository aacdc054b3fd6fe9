import QtQuick
import QtQuick.Controls
import Lumento

// The main window's pop-up menu itself: the file entries, the optional sub-menus in
// their fixed places, the program's management and the user's own entries, with the
// record of the menu being open.
LMMenu {
    id: rootmenu

    // the holder (LMContextMenu): its services and its open flag
    required property Item host

    readonly property bool haveFile: LMCFileFolderModel.currentFile !== ""
    readonly property string shade: LMCLook.iconShade

    property bool currentFileSupportsColorSpaces: false
    property var customentries: host._entries.getEntries()

    readonly property var _ext: host._extensions
    readonly property var manipulateIds: _ext !== null ? _ext.contextMenuManipulate : []
    readonly property var useIds: _ext !== null ? _ext.contextMenuUse : []
    readonly property var aboutIds: _ext !== null ? _ext.contextMenuAbout : []
    readonly property var otherIds: _ext !== null ? _ext.contextMenuOther : []

    // what the program has of the targets of the fixed entries
    readonly property var _hub: LMGlobalItems.loaderHub
    readonly property bool haveRename: _hub !== null && host.hubKnows("FileRename")
    readonly property bool haveCopy: _hub !== null && host.hubKnows("FileCopy")
    readonly property bool haveMove: _hub !== null && host.hubKnows("FileMove")
    readonly property bool haveFaces: _hub !== null && host.hubKnows("FaceTagger")
    readonly property bool haveBarcodes: _zxing && _hub !== null && host.hubKnows("BarCodes")
    readonly property bool haveBrowse: _hub !== null && host.hubKnows("FileDialog")
    readonly property bool haveMap: _hub !== null && host.hubKnows("MapExplorer")
    readonly property bool haveSettings: _hub !== null && host.hubKnows("SettingsManager")
    readonly property bool _zxing: LMCScriptsConfig.isZXingSupportEnabled()

    function iconUrl(name) {
        return "image://svg/:/" + shade + "/" + name
    }

    // closed first: a dialog the command opens would show the menu still drawn behind it
    function run(cmd) {
        close()
        host._shortcuts.executeInternalCommand(cmd)
    }

    function openAt(pos) {
        if (pos === undefined)
            popup()
        else
            popup(pos.x, pos.y)
    }

    // the ids of the sub-menus in, in menu order, for tests and checks
    function subMenuTitles() {
        return places.subMenuTitles()
    }

    onAboutToShow: {
        LMCConstants.addToWhichContextMenusOpen("globalcontextmenu")
        host.opened = true
    }
    onAboutToHide: {
        recordAsClosed.restart()
        host.opened = false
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
            const img = rootmenu.host._images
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

    property LMContextMenuPlaces places: LMContextMenuPlaces {
        menu: rootmenu
        anchor: sepFiles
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

    // the optional sub-menus, each placed behind the file entries while it is in
    property Instantiator _manipulate: LMContextMenuOptional {
        name: "manipulate"
        places: rootmenu.places
        entryEnabled: rootmenu.haveFile
        active: rootmenu.haveFaces || rootmenu.manipulateIds.length > 0
        delegate: LMContextMenuExtensionsMenu {
            title: qsTranslate("contextmenu", "Manipulate image")
            root: rootmenu
            ids: rootmenu.manipulateIds
            leading: 1
            LMMenuItem {
                visible: rootmenu.haveFaces
                enabled: !LMCConstants.showingPhotoSphere
                text: qsTranslate("contextmenu", "Tag faces")
                iconSource: rootmenu.iconUrl("faces.svg")
                onTriggered: rootmenu.run("__tagFaces")
            }
        }
    }

    property Instantiator _use: LMContextMenuOptional {
        name: "use"
        places: rootmenu.places
        entryEnabled: rootmenu.haveFile
        delegate: LMContextMenuExtensionsMenu {
            title: qsTranslate("contextmenu", "Use image")
            root: rootmenu
            ids: rootmenu.useIds
            leading: 2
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
        }
    }

    property Instantiator _about: LMContextMenuOptional {
        name: "about"
        places: rootmenu.places
        entryEnabled: rootmenu.haveFile
        active: rootmenu.aboutIds.length > 0
        delegate: LMContextMenuExtensionsMenu {
            title: qsTranslate("contextmenu", "About image")
            root: rootmenu
            ids: rootmenu.aboutIds
        }
    }

    property Instantiator _color: LMContextMenuOptional {
        name: "color"
        places: rootmenu.places
        entryEnabled: rootmenu.currentFileSupportsColorSpaces
        active: LMCSettings.imageviewColorSpaceEnable
        delegate: LMContextMenuColors {
            colors: rootmenu.host._colors
        }
    }

    property Instantiator _other: LMContextMenuOptional {
        name: "extensions"
        places: rootmenu.places
        entryEnabled: true
        active: rootmenu.otherIds.length > 0
        delegate: LMContextMenuExtensionsMenu {
            title: qsTranslate("contextmenu", "Extensions")
            root: rootmenu
            ids: rootmenu.otherIds
        }
    }

    LMMenuSeparator { id: sepManage }

    LMContextMenuManage {
        root: rootmenu
    }

    LMMenuSeparator {
        id: sepCustom
        visible: rootmenu.customentries.length > 0
        height: visible ? implicitHeight : 0
    }

    property Instantiator _custom: LMContextMenuCustomEntries {
        menu: rootmenu
        anchor: sepCustom
        places: rootmenu.places
        shortcuts: rootmenu.host._shortcuts
        model: rootmenu.customentries
    }
}
