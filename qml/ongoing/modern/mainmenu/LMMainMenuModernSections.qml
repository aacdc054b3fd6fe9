import QtQuick
import QtQuick.Controls
import Lumento

// The scrolling column of command sections of the main menu. Entries that open an
// element the pop-up hub does not have are left out, not shown as dead buttons.
Flickable {
    id: flickable

    required property Item panel

    readonly property int colwidth: panel.colwidth
    readonly property var extensionList: (typeof LMCExtensionsHandler !== "undefined" && LMCExtensionsHandler.mainmenu)
                                         ? LMCExtensionsHandler.mainmenu : []

    // parts the tests look at
    readonly property alias browseEntry: browse
    readonly property alias customColumn: custom_col
    readonly property alias labelWidthView: view_col.labelWidth

    clip: true
    contentHeight: flickable_col.height
    ScrollBar.vertical: LMVerticalScrollBar {}

    function knows(ele) {
        const hub = LMGlobalItems.loaderHub
        return hub !== null && hub !== undefined && hub.knows(ele)
    }

    // a path as a local-file address, with every name part encoded
    function fileUrl(path) {
        return "file://" + path.split("/").map(encodeURIComponent).join("/")
    }

    component SectionHeader: Item {
        property alias text: headertxt.text
        property alias font: headertxt.font
        width: flickable.width
        height: headertxt.height + 10
        Rectangle {
            anchors.fill: parent
            color: palette.alternateBase
            opacity: 0.8
            radius: 5
        }
        LMTextL {
            id: headertxt
            x: 5
            y: 5
            font.weight: LMCLook.fontWeightBold
            opacity: 0.8
        }
    }

    component Entry: LMMainMenuEntry {
        menuColWidth: flickable.colwidth
        mainmenuTop: flickable.panel
        mainmenuMenuItem: flickable.panel.menuItem
        onHideMainMenu: flickable.panel.hideMainMenu()
    }

    component Icon: LMMainMenuIcon {
        scaleFactor: 1
        normalEntryHeight: flickable.panel.normalEntryHeight
        active: flickable.panel.anythingLoaded
    }

    // the label of a labelled row, right-aligned in a cell of its group's width
    component RowLabel: Item {
        property alias text: labeltxt.text
        property alias labelWidth: labeltxt.width
        property int cellWidth: labeltxt.width
        property Item reference: null
        width: cellWidth
        height: labeltxt.height
        y: reference ? (reference.height - height) / 2 : 0
        LMText {
            id: labeltxt
            x: parent.width - width
            font.weight: LMCLook.fontWeightBold
            opacity: 0.6
        }
    }

    component Padlock: Entry {
        property bool setting: false
        property Item reference: null
        img: "padlock.svg"
        smallestWidth: 10
        y: reference ? (reference.height - height) / 2 : 0
        opacity: setting ? 1 : 0.1
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    Column {
        id: flickable_col
        spacing: 20

        SectionHeader {
            id: nav_txt
            text: qsTranslate("MainMenu", "navigation")
        }

        Column {
            id: nav_col
            spacing: 5

            Row {
                Entry {
                    id: prevarrow
                    objectName: "prev"
                    txt: qsTranslate("MainMenu", "previous")
                    img: "previous.svg"
                    cmd: "__prev"
                    smallestWidth: Math.trunc(flickable.colwidth / 2)
                    alignCenter: true
                    font.pointSize: LMCLook.fontSizeL
                    font.weight: LMCLook.fontWeightBold
                }
                Entry {
                    id: nextarrow
                    objectName: "next"
                    txt: qsTranslate("MainMenu", "next")
                    img_end: "next.svg"
                    cmd: "__next"
                    smallestWidth: Math.trunc(flickable.colwidth / 2)
                    alignCenter: true
                    font.pointSize: LMCLook.fontSizeL
                    font.weight: LMCLook.fontWeightBold
                }
            }
            Row {
                Entry {
                    txt: qsTranslate("MainMenu", "first")
                    img: "first.svg"
                    cmd: "__goToFirst"
                    smallestWidth: prevarrow.width
                    alignCenter: true
                }
                Entry {
                    txt: qsTranslate("MainMenu", "last")
                    img_end: "last.svg"
                    cmd: "__goToLast"
                    smallestWidth: nextarrow.width
                    alignCenter: true
                }
            }
            Entry {
                id: browse
                objectName: "browse"
                txt: qsTranslate("MainMenu", "Browse images")
                img: "browse.svg"
                cmd: "__open"
                closeMenu: true
                visible: flickable.knows("FileDialog")
                // a hidden entry keeps its height, so the icons still follow it
                onHeightChanged: flickable.panel.normalEntryHeight = height
                Component.onCompleted: flickable.panel.normalEntryHeight = height
            }
            Entry {
                txt: qsTranslate("MainMenu", "Map Explorer")
                img: "mapmarker.svg"
                cmd: "__showMapExplorer"
                closeMenu: true
                visible: LMCScriptsConfig.isLocationSupportEnabled() && flickable.knows("MapExplorer")
            }
        }

        SectionHeader {
            id: view_txt
            text: qsTranslate("MainMenu", "current image")
        }

        Column {
            id: view_col
            spacing: 5
            readonly property int labelWidth: Math.max(zoom_txt.labelWidth, rotate_txt.labelWidth, flip_txt.labelWidth)

            Row {
                spacing: 10
                RowLabel {
                    id: zoom_txt
                    text: qsTranslate("MainMenu", "Zoom") + ":"
                    cellWidth: view_col.labelWidth
                    reference: zoomin_icn
                }
                Icon { id: zoomin_icn; objectName: "zoomin"; img: "zoomin.svg"; cmd: "__zoomIn" }
                Icon { img: "zoomout.svg"; cmd: "__zoomOut"; y: (zoomin_icn.height - height) / 2 }
                Entry {
                    img: "actualsize.svg"; txt: "100%"; cmd: "__zoomActual"; smallestWidth: 10
                    active: flickable.panel.anythingLoaded
                    y: (zoomin_icn.height - height) / 2
                }
                Entry {
                    img: "reset.svg"; txt: qsTranslate("MainMenu", "reset"); cmd: "__zoomReset"; smallestWidth: 10
                    active: flickable.panel.anythingLoaded
                    y: (zoomin_icn.height - height) / 2
                }
                Padlock {
                    objectName: "lockzoom"
                    setting: LMCSettings.imageviewPreserveZoom
                    reference: zoomin_icn
                    tooltip: qsTranslate("MainMenu", "Enable to preserve zoom levels across images")
                    onClicked: LMCSettings.imageviewPreserveZoom = !LMCSettings.imageviewPreserveZoom
                }
            }
            Row {
                spacing: 10
                RowLabel {
                    id: rotate_txt
                    text: qsTranslate("MainMenu", "Rotation")
                    cellWidth: view_col.labelWidth
                    reference: rotate_left
                }
                Icon { id: rotate_left; img: "rotateleft.svg"; cmd: "__rotateL" }
                Icon { img: "rotateright.svg"; cmd: "__rotateR"; y: (rotate_left.height - height) / 2 }
                Entry {
                    img: "reset.svg"; txt: qsTranslate("MainMenu", "reset"); cmd: "__rotate0"; smallestWidth: 10
                    active: flickable.panel.anythingLoaded
                    y: (rotate_left.height - height) / 2
                }
                Padlock {
                    setting: LMCSettings.imageviewPreserveRotation
                    reference: zoomin_icn
                    tooltip: qsTranslate("MainMenu", "Enable to preserve rotation angle across images")
                    onClicked: LMCSettings.imageviewPreserveRotation = !LMCSettings.imageviewPreserveRotation
                }
            }
            Row {
                spacing: 10
                RowLabel {
                    id: flip_txt
                    text: qsTranslate("MainMenu", "Mirror")
                    cellWidth: view_col.labelWidth
                    reference: flip_ver
                }
                Icon { img: "leftrightarrow.svg"; cmd: "__flipH"; y: (flip_ver.height - height) / 2 }
                Icon { id: flip_ver; img: "updownarrow.svg"; cmd: "__flipV" }
                Entry {
                    img: "reset.svg"; txt: qsTranslate("MainMenu", "reset"); cmd: "__flipReset"; smallestWidth: 10
                    active: flickable.panel.anythingLoaded
                    y: (flip_ver.height - height) / 2
                }
                Padlock {
                    setting: LMCSettings.imageviewPreserveMirror
                    reference: zoomin_icn
                    tooltip: qsTranslate("MainMenu", "Enable to preserve mirror across images")
                    onClicked: LMCSettings.imageviewPreserveMirror = !LMCSettings.imageviewPreserveMirror
                }
            }
        }

        SectionHeader {
            id: folder_txt
            text: qsTranslate("MainMenu", "all images")
        }

        Column {
            id: folder_col
            spacing: 5
            readonly property int labelWidth: Math.max(slideshow_txt.labelWidth, advanced_txt.labelWidth)

            Row {
                spacing: 10
                // from the conditions, not the entries: an entry of a hidden row reads hidden
                visible: flickable.knows("SlideshowHandler") || flickable.knows("SlideshowSetup")
                RowLabel {
                    id: slideshow_txt
                    text: qsTranslate("MainMenu", "Slideshow") + ":"
                    cellWidth: folder_col.labelWidth
                    reference: slideshow_start
                }
                Entry {
                    id: slideshow_start
                    objectName: "slideshowstart"
                    txt: qsTranslate("MainMenu", "Start")
                    img: "slideshow.svg"
                    cmd: "__slideshowQuick"
                    closeMenu: true
                    active: flickable.panel.anythingLoaded
                    smallestWidth: Math.trunc((flickable.colwidth - folder_col.labelWidth - 20) / 2)
                    visible: flickable.knows("SlideshowHandler")
                }
                Entry {
                    id: slideshow_setup
                    txt: qsTranslate("MainMenu", "Setup")
                    img: "setup.svg"
                    cmd: "__slideshow"
                    closeMenu: true
                    active: flickable.panel.anythingLoaded
                    smallestWidth: slideshow_start.width
                    visible: flickable.knows("SlideshowSetup")
                }
            }
            Row {
                spacing: 10
                visible: flickable.knows("AdvancedSort")
                RowLabel {
                    id: advanced_txt
                    text: qsTranslate("MainMenu", "Sort") + ":"
                    cellWidth: folder_col.labelWidth
                    reference: advanced_start
                }
                Entry {
                    id: advanced_start
                    objectName: "sortstart"
                    txt: qsTranslate("MainMenu", "Start")
                    img: "sort.svg"
                    cmd: "__advancedSortQuick"
                    closeMenu: true
                    active: flickable.panel.anythingLoaded
                    smallestWidth: Math.trunc((flickable.colwidth - folder_col.labelWidth - 20) / 2)
                    visible: flickable.knows("AdvancedSort")
                }
                Entry {
                    txt: qsTranslate("MainMenu", "Setup")
                    img: "setup.svg"
                    cmd: "__advancedSort"
                    closeMenu: true
                    active: flickable.panel.anythingLoaded
                    smallestWidth: advanced_start.width
                    visible: flickable.knows("AdvancedSort")
                }
            }
            Row {
                spacing: 10
                Entry {
                    txt: qsTranslate("MainMenu", "Find")
                    img: "find.svg"
                    cmd: "__find"
                    closeMenu: true
                    active: flickable.panel.anythingLoaded
                    smallestWidth: Math.trunc((flickable.colwidth - 20) / 2)
                    visible: flickable.knows("Find")
                }
                Entry {
                    objectName: "findnext"
                    txt: qsTranslate("MainMenu", "Find next")
                    img: "findnext.svg"
                    cmd: "__findNext"
                    active: flickable.panel.anythingLoaded && LMCConstants.searchText !== ""
                    smallestWidth: Math.trunc((flickable.colwidth - 20) / 2)
                }
            }
            Entry {
                txt: qsTranslate("MainMenu", "Filter images")
                img: "filter.svg"
                cmd: "__filterImages"
                closeMenu: true
                active: flickable.panel.anythingLoaded
                visible: flickable.knows("Filter")
            }
            Entry {
                txt: qsTranslate("MainMenu", "Streaming (Chromecast)")
                img: "streaming.svg"
                cmd: "__chromecast"
                closeMenu: true
                active: flickable.panel.anythingLoaded
                visible: LMCScriptsConfig.isChromecastEnabled() && flickable.knows("ChromecastManager")
            }
            Entry {
                txt: qsTranslate("MainMenu", "Open in default file manager")
                img: "browse.svg"
                cmd: "__defaultFileManager"
                closeMenu: true
                active: flickable.panel.anythingLoaded
            }
        }

        Loader {
            active: flickable.extensionList.length > 0
            sourceComponent: SectionHeader {
                id: ext_txt
                text: qsTranslate("MainMenu", "extensions")
            }
        }

        Loader {
            active: flickable.extensionList.length > 0
            sourceComponent: Column {
                spacing: 5
                Repeater {
                    model: flickable.extensionList.length
                    Entry {
                        id: extentry
                        required property int index
                        readonly property string eId: flickable.extensionList[index]
                        txt: LMCExtensionsHandler.getExtensionLongName(eId)
                        extensionId: eId
                        closeMenu: true
                        active: flickable.panel.anythingLoaded
                        img: {
                            const base = LMCExtensionsHandler.getExtensionLocation(eId) + "/img/" + LMCLook.iconShade + "/extension"
                            if (LMCScriptsFilesPaths.doesItExist(base + ".svg"))
                                return "image://svg/" + base + ".svg"
                            if (LMCScriptsFilesPaths.doesItExist(base + ".png"))
                                return flickable.fileUrl(base + ".png")
                            if (LMCScriptsFilesPaths.doesItExist(base + ".jpg"))
                                return flickable.fileUrl(base + ".jpg")
                            return ""
                        }
                    }
                }
            }
        }

        SectionHeader {
            id: lumento_txt
            text: qsTranslate("MainMenu", "general")
        }

        Column {
            id: lumento_col
            spacing: 5
            Row {
                Entry {
                    txt: qsTranslate("MainMenu", "Settings")
                    img: "setup.svg"
                    cmd: "__settings"
                    closeMenu: true
                    smallestWidth: Math.trunc(flickable.width / 2)
                    visible: flickable.knows("SettingsManager")
                }
                Entry {
                    txt: qsTranslate("MainMenu", "About")
                    img: "about.svg"
                    cmd: "__about"
                    closeMenu: true
                    smallestWidth: Math.trunc(flickable.width / 2)
                    visible: flickable.knows("About")
                }
            }
            Row {
                Entry {
                    txt: qsTranslate("MainMenu", "Online help")
                    img: "help.svg"
                    cmd: "__onlineHelp"
                    closeMenu: true
                    smallestWidth: Math.trunc(flickable.width / 2)
                }
                Entry {
                    objectName: "quit"
                    txt: qsTranslate("MainMenu", "Quit")
                    img: "quit.svg"
                    cmd: "__quit"
                    smallestWidth: Math.trunc(flickable.width / 2)
                }
            }
        }

        SectionHeader {
            id: custom_txt
            visible: LMCSettings.mainmenuShowExternal
            text: qsTranslate("MainMenu", "custom")
            font.pointSize: LMCLook.fontSizeXL
        }

        Column {
            id: custom_col
            spacing: 5
            visible: LMCSettings.mainmenuShowExternal
            property var entries: []

            function reload() {
                entries = LMCSettings.mainmenuShowExternal ? LMCScriptsContextMenu.getEntries() : []
            }

            Component.onCompleted: {
                if (LMCSettings.mainmenuShowExternal)
                    entries = LMCScriptsContextMenu.getEntries()
            }

            Connections {
                target: LMCSettings
                function onMainmenuShowExternalChanged() {
                    custom_col.reload()
                }
            }
            Connections {
                target: LMCScriptsContextMenu
                function onCustomEntriesChanged() {
                    custom_col.reload()
                }
            }

            Repeater {
                model: custom_col.entries.length
                Entry {
                    required property int index
                    readonly property var entry: custom_col.entries[index]
                    objectName: "custom" + index
                    customEntry: true
                    img: entry[0] === "" ? "application.svg" : "data:image/png;base64," + entry[0]
                    cmd: entry[1]
                    txt: entry[2]
                    custom_close: entry[3]
                    custom_args: entry[4]
                    smallestWidth: flickable.width
                    closeMenu: true
                }
            }
        }
    }
}
