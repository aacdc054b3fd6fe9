import QtQuick
import QtQuick.Controls
import Lumento

// The settings manager: categories and pages on the left, the current page on the
// right, "Apply changes"/"Revert changes"/"Close" below. It stores nothing itself:
// the page stages and writes, and the manager closes only through hiding(), which
// asks first while edits are pending.
LMTemplate {
    id: manager_top

    elementId: "SettingsManager"
    title: qsTranslate("settingsmanager", "Settings Manager")
    letMeHandleClosing: true

    // Every page of the manager; a row whose type the program does not have yet is
    // not listed. A page joins with its line in pageComponents and its Component below.
    readonly property var pageTable: [
        [0, "ovin", "LMSettingsInterfaceOverallInterface"],
        [0, "wimo", "LMSettingsInterfaceWindowMode"],
        [0, "wibu", "LMSettingsInterfaceWindowButtons"],
        [0, "acco", "LMSettingsInterfaceAccentColor"],
        [0, "fowe", "LMSettingsInterfaceFontWeight"],
        [0, "back", "LMSettingsInterfaceBackground"],
        [0, "noti", "LMSettingsInterfaceNotification"],
        [0, "popo", "LMSettingsInterfacePopout"],
        [0, "edge", "LMSettingsInterfaceEdges"],
        [0, "come", "LMSettingsInterfaceContextMenu"],
        [0, "stin", "LMSettingsInterfaceStatusInfo"],
        [1, "look", "LMSettingsImageViewLook"],
        [1, "inte", "LMSettingsImageViewInteraction"],
        [1, "fili", "LMSettingsImageViewFileList"],
        [1, "impr", "LMSettingsImageViewImageProcessing"],
        [1, "capr", "LMSettingsImageViewCache"],
        [1, "meta", "LMSettingsImageViewMetadata"],
        [1, "fata", "LMSettingsImageViewFaceTags"],
        [2, "imag", "LMSettingsThumbnailsImage"],
        [2, "info", "LMSettingsThumbnailsInfo"],
        [2, "bar", "LMSettingsThumbnailsBar"],
        [2, "mana", "LMSettingsThumbnailsManage"],
        [3, "list", "LMSettingsFiletypesList"],
        [3, "anim", "LMSettingsFiletypesAnimated"],
        [3, "raw", "LMSettingsFiletypesRAW"],
        [3, "arch", "LMSettingsFiletypesArchives"],
        [3, "docu", "LMSettingsFiletypesDocuments"],
        [3, "vide", "LMSettingsFiletypesVideos"],
        [3, "moti", "LMSettingsFiletypesMotion"],
        [3, "sphe", "LMSettingsFiletypesSpheres"],
        [4, "list", "LMSettingsShortcutsList"],
        [4, "exsh", "LMSettingsShortcutsExternalShortcuts"],
        [4, "dush", "LMSettingsShortcutsDuplicateShortcuts"],
        [4, "exmo", "LMSettingsShortcutsExtraMouse"],
        [4, "exke", "LMSettingsShortcutsExtraKeys"],
        [5, "seha", "LMSettingsManageSession"],
        [5, "tric", "LMSettingsManageTrayIcon"],
        [5, "mana", "LMSettingsManageManage"],
        [6, "maex", "LMSettingsExtensionsManage"],
        [6, "exsh", "LMSettingsExtensionsShortcuts"],
        [7, "fidi", "LMSettingsOtherFileDialog"],
        [7, "slsh", "LMSettingsOtherSlideshow"],
        [7, "maps", "LMSettingsOtherMapExplorer"]
    ]

    // page type -> its component, for the pages the program has
    property var pageComponents: ({
        "LMSettingsImageViewLook": page_imageviewlook,
        "LMSettingsImageViewInteraction": page_imageviewinteraction,
        "LMSettingsImageViewFileList": page_imageviewfilelist,
        "LMSettingsImageViewImageProcessing": page_imageviewimageprocessing,
        "LMSettingsImageViewCache": page_imageviewcache,
        "LMSettingsImageViewMetadata": page_imageviewmetadata,
        "LMSettingsImageViewFaceTags": page_imageviewfacetags,
        "LMSettingsFiletypesList": page_filetypeslist,
        "LMSettingsFiletypesAnimated": page_filetypesanimated,
        "LMSettingsFiletypesRAW": page_filetypesraw,
        "LMSettingsFiletypesArchives": page_filetypesarchives,
        "LMSettingsFiletypesDocuments": page_filetypesdocuments,
        "LMSettingsFiletypesVideos": page_filetypesvideos,
        "LMSettingsFiletypesMotion": page_filetypesmotion,
        "LMSettingsFiletypesSpheres": page_filetypesspheres,
        "LMSettingsOtherFileDialog": page_otherfiledialog,
        "LMSettingsOtherSlideshow": page_otherslideshow,
        "LMSettingsOtherMapExplorer": page_othermapexplorer,
        "LMSettingsShortcutsExternalShortcuts": page_shortcutsexternal,
        "LMSettingsShortcutsDuplicateShortcuts": page_shortcutsduplicates,
        "LMSettingsInterfaceOverallInterface": page_interfaceoverallinterface,
        "LMSettingsInterfaceWindowMode": page_interfacewindowmode,
        "LMSettingsInterfaceAccentColor": page_interfaceaccentcolor,
        "LMSettingsInterfaceFontWeight": page_interfacefontweight,
        "LMSettingsInterfaceBackground": page_interfacebackground,
        "LMSettingsInterfaceNotification": page_interfacenotification,
        "LMSettingsInterfaceWindowButtons": page_interfacewindowbuttons,
        "LMSettingsInterfacePopout": page_interfacepopout,
        "LMSettingsInterfaceEdges": page_interfaceedges,
        "LMSettingsInterfaceContextMenu": page_interfacecontextmenu,
        "LMSettingsInterfaceStatusInfo": page_interfacestatusinfo,
        "LMSettingsShortcutsList": page_shortcutslist,
        "LMSettingsShortcutsExtraMouse": page_shortcutsextramouse,
        "LMSettingsShortcutsExtraKeys": page_shortcutsextrakeys,
        "LMSettingsThumbnailsImage": page_thumbnailsimage,
        "LMSettingsThumbnailsInfo": page_thumbnailsinfo,
        "LMSettingsThumbnailsBar": page_thumbnailsbar,
        "LMSettingsThumbnailsManage": page_thumbnailsmanage,
        "LMSettingsManageSession": page_managesession,
        "LMSettingsManageTrayIcon": page_managetrayicon,
        "LMSettingsManageManage": page_managemanage,
        "LMSettingsExtensionsManage": page_extensionsmanage,
        "LMSettingsExtensionsShortcuts": page_extensionsshortcuts
    })

    readonly property var listedPages: pageTable.filter(r => pageComponents[r[2]] !== undefined).map(r => r[0] + "_" + r[1])

    readonly property int tabColumnWidth: Math.max(Math.min(width * 0.25, 350), 200)

    // The shortcut-detection overlay over the whole frame. While it records it reads
    // the keys itself.
    property Item detectNew: detectnew_overlay

    property alias maintabbar: maintabbar
    property alias flickable: flickable
    property alias settings_loader: settings_loader
    property alias confirmUnsaved: confirmUnsaved
    property alias filetypesToggleCategory: filetypesToggleCategory
    property alias filetypesTogglePlugins: filetypesTogglePlugins
    property alias autoSaveCheck: autosave
    property alias compactCheck: compact

    readonly property bool _pending: LMCConstants.settingsManagerSettingChanged

    onButton1Changed: {
        if (button1 === null)
            return
        button1.text = Qt.binding(() => qsTranslate("settingsmanager", "Apply changes"))
        button1.enabled = Qt.binding(() => LMCConstants.settingsManagerSettingChanged)
    }
    onButton2Changed: {
        if (button2 === null)
            return
        const b1 = button1
        button2.text = Qt.binding(() => qsTranslate("settingsmanager", "Revert changes"))
        button2.enabled = Qt.binding(() => b1 !== null ? b1.enabled : LMCConstants.settingsManagerSettingChanged)
    }
    onButton3Changed: {
        if (button3 === null)
            return
        const b3 = button3
        button3.text = Qt.binding(() => b3.genericStringClose)
        button3.fontWeight = LMCLook.fontWeightNormal
    }
    // moving to the other frame re-creates the manager: not while edits are pending
    onPopInOutButtonChanged: {
        const b = popInOutButton
        if (b !== null)
            b.enabled = Qt.binding(() => b.visible && !LMCConstants.settingsManagerSettingChanged)
    }

    function button1Action() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
    function button2Action() { LMCNotify.settingsmanagerSendCommand("loadcurrent", []) }
    function button3Action() { hide() }

    function showing() {
        LMCNotify.resetActiveFocus()
        LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
        LMCConstants.modalSettingsManagerOpen = true
        return true
    }

    function hiding() {
        // a recording in progress is cancelled, not left counting behind a closed manager
        if (detectNew === detectnew_overlay && detectNew.visible)
            detectNew.hide()
        if (LMCConstants.settingsManagerSettingChanged) {
            confirmUnsaved.cat = "-"
            confirmUnsaved.opacity = 1
            return false
        }
        filetypesToggleCategory.hide()
        filetypesTogglePlugins.hide()
        confirmUnsaved.opacity = 0
        if (maintabbar.confirmation.visible)
            maintabbar.confirmation.cancelDialog()
        LMCConstants.modalSettingsManagerOpen = false
        return true
    }

    // The page of the open category's current page; an id without a row keeps the shown page.
    function selectPage() {
        const i = maintabbar.currentIndex
        const ids = maintabbar.currentComponents
        if (i < 0 || i >= ids.length)
            return
        const row = pageTable.find(r => r[0] === i && r[1] === ids[i])
        if (row === undefined)
            return
        const comp = pageComponents[row[2]]
        if (comp === undefined || comp === settings_loader.sourceComponent)
            return
        settings_loader.show(comp)
        flickable.contentY = 0
        filetypesToggleCategory.hide()
        filetypesTogglePlugins.hide()
    }

    function forceClose() {
        if (confirmUnsaved.visible)
            confirmUnsaved.cancelDialog()
        if (maintabbar.confirmation.visible)
            maintabbar.confirmation.cancelDialog()
        // the staged edits are not written; the next showing reloads the stored values
        if (LMCConstants.settingsManagerSettingChanged)
            LMCConstants.settingsManagerSettingChanged = false
        hide()
    }

    function _fullyShown(o) {
        return o.opacity === 1
    }

    function handleKey(key, modifiers) {
        // an overlay fading out after its answer records nothing: a Ctrl+S right after
        // a recording was saved must not be lost in its last 200 ms
        if (detectNew !== null && detectNew.visible && detectNew.recording !== false)
            return
        const mods = Number(modifiers)
        const tabConfirm = maintabbar.confirmation
        const asking = _fullyShown(confirmUnsaved) || _fullyShown(tabConfirm)
        if (key === Qt.Key_Escape) {
            if (confirmUnsaved.visible)
                confirmUnsaved.cancelDialog()
            else if (tabConfirm.visible)
                tabConfirm.cancelDialog()
            else if (filetypesToggleCategory.visible)
                filetypesToggleCategory.hide()
            else if (filetypesTogglePlugins.visible)
                filetypesTogglePlugins.hide()
            else
                hide()
        } else if (key === Qt.Key_S && mods === Qt.ControlModifier) {
            if (!asking)
                LMCNotify.settingsmanagerSendCommand("applychanges", [])
        } else if (key === Qt.Key_Enter || key === Qt.Key_Return) {
            if (confirmUnsaved.visible)
                confirmUnsaved.acceptDialog()
            else if (tabConfirm.visible)
                tabConfirm.acceptDialog()
        } else if (key === Qt.Key_R && mods === Qt.ControlModifier) {
            if (!asking)
                LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
        } else if ((key === Qt.Key_Tab && mods === Qt.ControlModifier) || (key === Qt.Key_Down && mods === Qt.AltModifier)) {
            maintabbar.gotoSubCategory(1)
        } else if (((key === Qt.Key_Backtab || key === Qt.Key_Tab) && mods === (Qt.ControlModifier | Qt.ShiftModifier))
                   || (key === Qt.Key_Up && mods === Qt.AltModifier)) {
            maintabbar.gotoSubCategory(-1)
        } else if (key === Qt.Key_Down && mods === Qt.ControlModifier) {
            maintabbar.gotoMainCategory(1)
        } else if (key === Qt.Key_Up && mods === Qt.ControlModifier) {
            maintabbar.gotoMainCategory(-1)
        }
    }

    Component.onCompleted: {
        filetypesTogglePlugins.model = LMCImageHandler.getPluginNames()
        selectPage()
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            // a hidden manager acts on nothing
            if (!LMCConstants.modalSettingsManagerOpen)
                return
            if (what === "forceCloseEverything")
                manager_top.forceClose()
            else if (what === "keyEvent" && param !== undefined && param.length > 1)
                manager_top.handleKey(param[0], param[1])
        }
        function onSettingsmanagerSendCommand(what, args) {
            if (what === "filetypesToggleCategories")
                filetypesToggleCategory.show()
            else if (what === "filetypesTogglePlugins")
                filetypesTogglePlugins.show()
        }
    }

    Connections {
        target: maintabbar
        function onCurrentIndexChanged() { manager_top.selectPage() }
        function onCurrentComponentsChanged() { manager_top.selectPage() }
    }

    Connections {
        target: confirmUnsaved
        function onHideSettingsManager() { manager_top.hide() }
    }

    Component {
        id: page_interfaceoverallinterface
        LMSettingsInterfaceOverallInterface {}
    }
    Component {
        id: page_interfacewindowmode
        LMSettingsInterfaceWindowMode {}
    }
    Component {
        id: page_interfaceaccentcolor
        LMSettingsInterfaceAccentColor {}
    }
    Component {
        id: page_interfacefontweight
        LMSettingsInterfaceFontWeight {}
    }
    Component {
        id: page_interfacebackground
        LMSettingsInterfaceBackground {}
    }
    Component {
        id: page_interfacenotification
        LMSettingsInterfaceNotification {}
    }
    Component {
        id: page_interfacewindowbuttons
        LMSettingsInterfaceWindowButtons {}
    }
    Component {
        id: page_interfacepopout
        LMSettingsInterfacePopout {}
    }
    Component {
        id: page_interfaceedges
        LMSettingsInterfaceEdges {}
    }
    Component {
        id: page_interfacecontextmenu
        LMSettingsInterfaceContextMenu {}
    }
    Component {
        id: page_interfacestatusinfo
        LMSettingsInterfaceStatusInfo {}
    }

    Component {
        id: page_imageviewlook
        LMSettingsImageViewLook {}
    }
    Component {
        id: page_shortcutsexternal
        LMSettingsShortcutsExternalShortcuts {}
    }
    Component {
        id: page_shortcutsduplicates
        LMSettingsShortcutsDuplicateShortcuts {}
    }

    LMSettingsShortcutsDetectNew {
        id: detectnew_overlay
        objectName: "detectNew"
        parent: manager_top.frameArea !== null ? manager_top.frameArea : manager_top
    }

    Component {
        id: page_imageviewinteraction
        LMSettingsImageViewInteraction {}
    }

    Component {
        id: page_imageviewfilelist
        LMSettingsImageViewFileList {}
    }

    Component {
        id: page_imageviewimageprocessing
        LMSettingsImageViewImageProcessing {}
    }

    Component {
        id: page_imageviewcache
        LMSettingsImageViewCache {}
    }

    Component {
        id: page_imageviewmetadata
        LMSettingsImageViewMetadata {}
    }

    Component {
        id: page_imageviewfacetags
        LMSettingsImageViewFaceTags {}
    }

    Component {
        id: page_filetypeslist
        LMSettingsFiletypesList {}
    }

    Component {
        id: page_filetypesanimated
        LMSettingsFiletypesAnimated {}
    }

    Component {
        id: page_filetypesraw
        LMSettingsFiletypesRAW {}
    }

    Component {
        id: page_filetypesarchives
        LMSettingsFiletypesArchives {}
    }

    Component {
        id: page_filetypesdocuments
        LMSettingsFiletypesDocuments {}
    }

    Component {
        id: page_filetypesvideos
        LMSettingsFiletypesVideos {}
    }

    Component {
        id: page_filetypesmotion
        LMSettingsFiletypesMotion {}
    }

    Component {
        id: page_filetypesspheres
        LMSettingsFiletypesSpheres {}
    }

    Component {
        id: page_otherfiledialog
        LMSettingsOtherFileDialog {}
    }

    Component {
        id: page_otherslideshow
        LMSettingsOtherSlideshow {}
    }

    Component {
        id: page_othermapexplorer
        LMSettingsOtherMapExplorer {}
    }

    Component {
        id: page_shortcutslist
        LMSettingsShortcutsList {}
    }

    Component {
        id: page_shortcutsextramouse
        LMSettingsShortcutsExtraMouse {}
    }

    Component {
        id: page_shortcutsextrakeys
        LMSettingsShortcutsExtraKeys {}
    }

    Component {
        id: page_thumbnailsimage
        LMSettingsThumbnailsImage {}
    }
    Component {
        id: page_thumbnailsinfo
        LMSettingsThumbnailsInfo {}
    }
    Component {
        id: page_thumbnailsbar
        LMSettingsThumbnailsBar {}
    }
    Component {
        id: page_thumbnailsmanage
        LMSettingsThumbnailsManage {}
    }
    Component {
        id: page_managesession
        LMSettingsManageSession {}
    }
    Component {
        id: page_managetrayicon
        LMSettingsManageTrayIcon {}
    }
    Component {
        id: page_managemanage
        LMSettingsManageManage {}
    }
    Component {
        id: page_extensionsmanage
        LMSettingsExtensionsManage {}
    }
    Component {
        id: page_extensionsshortcuts
        LMSettingsExtensionsShortcuts {}
    }

    bottomLeftContent: [
        Row {
            y: ((manager_top.bottomLeft !== null ? manager_top.bottomLeft.height : 50) - height) / 2
            spacing: 10

            Item {
                width: 1
                height: 1
            }

            LMCheckBox {
                id: autosave
                text: qsTranslate("settingsmanager", "auto-save")
                font.pointSize: LMCLook.fontSizeS
                checked: LMCSettings.generalAutoSaveSettings
                onToggled: {
                    LMCSettings.generalAutoSaveSettings = checked
                    checked = Qt.binding(() => LMCSettings.generalAutoSaveSettings)
                }
            }

            LMCheckBox {
                id: compact
                text: qsTranslate("settingsmanager", "compact")
                font.pointSize: LMCLook.fontSizeS
                checked: LMCSettings.generalCompactSettings
                onToggled: {
                    LMCSettings.generalCompactSettings = checked
                    checked = Qt.binding(() => LMCSettings.generalCompactSettings)
                }
            }
        }
    ]

    content: [
        Row {
            id: splitrow
            width: manager_top.width
            height: manager_top.availableHeight

            LMSettingsTabs {
                id: maintabbar
                width: manager_top.tabColumnWidth
                height: splitrow.height
                listedPages: manager_top.listedPages
                confirmationHost: tabsConfirmationHost
            }

            Rectangle {
                width: 1
                height: splitrow.height
                color: palette.text
                opacity: 0.2
            }

            Flickable {
                id: flickable
                y: 10
                width: manager_top.width - manager_top.tabColumnWidth - 2
                height: splitrow.height - 10
                contentHeight: settings_loader.height
                clip: true
                interactive: maintabbar.makeFlickableInteractive
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: LMVerticalScrollBar {}

                // Holds the shown page. A new page is made over several frames and shown
                // once complete; the page it replaces is hidden at once and destroyed a
                // moment later on its own: destroying a large page in the same event as
                // making the next one stalled the step by both. Only one page is made at a
                // time: a request meanwhile waits, and of several only the last is made.
                Item {
                    id: settings_loader

                    // the page asked for last; item is the page shown, null while it is made
                    property Component sourceComponent: null
                    property Item item: null
                    readonly property bool making: _incubator !== null
                    property var _incubator: null
                    property Component _waiting: null
                    property var _retired: []

                    // the first page comes with the manager's first frame
                    function show(comp) {
                        if (item === null && _incubator === null && sourceComponent === null) {
                            sourceComponent = comp
                            _place(comp.createObject(settings_loader, { availableHeight: flickable.height }), comp)
                            return
                        }
                        sourceComponent = comp
                        _retire(item)
                        item = null
                        if (_incubator !== null)
                            _waiting = comp
                        else
                            _make(comp)
                    }

                    function _make(comp) {
                        // retired until shown: a half-made page must not apply or reload
                        const inc = comp.incubateObject(settings_loader, { availableHeight: flickable.height, visible: false, retired: true },
                                                        Qt.Asynchronous)
                        if (inc === null) {
                            _place(null, comp)
                            return
                        }
                        if (inc.status !== Component.Loading) {
                            _made(inc, comp)
                            return
                        }
                        _incubator = inc
                        inc.onStatusChanged = (status) => {
                            if (status !== Component.Loading)
                                settings_loader._made(inc, comp)
                        }
                    }

                    function _made(inc, comp) {
                        if (_incubator === inc)
                            _incubator = null
                        const page = inc.status === Component.Ready ? inc.object : null
                        if (comp !== sourceComponent) {
                            // asked for and left before it was complete
                            _retire(page)
                        } else {
                            if (page !== null) {
                                page.retired = false
                                page.load()
                                page.visible = true
                            }
                            _place(page, comp)
                        }
                        const next = _waiting
                        _waiting = null
                        if (next !== null && next === sourceComponent && item === null)
                            _make(next)
                    }

                    function _place(page, comp) {
                        if (page === null)
                            console.warn("settings page not made:", comp.errorString())
                        item = page
                    }

                    function _retire(page) {
                        if (page === null)
                            return
                        // kept in place: without its parent's width the whole page would lay out anew
                        page.retired = true
                        page.visible = false
                        _retired.push(page)
                        retireTimer.start()
                    }

                    x: 10
                    width: flickable.width - 20
                    height: item !== null ? item.height : 0

                    // one page a turn, after the new page's first frames
                    Timer {
                        id: retireTimer
                        interval: 100
                        onTriggered: {
                            const o = settings_loader._retired.shift()
                            if (o !== undefined)
                                o.destroy()
                            if (settings_loader._retired.length > 0)
                                start()
                        }
                    }
                }
            }
        },

        LMScrollManager {
            flickable: flickable
        },

        // over the tabs and the page: the tabs' confirmation reaches onto the page
        // where their column is too narrow for it
        Item {
            id: tabsConfirmationHost
            x: splitrow.x + maintabbar.x
            y: splitrow.y + maintabbar.y
            width: maintabbar.width
            height: maintabbar.height
        },

        LMSettingsConfirmUnsaved {
            id: confirmUnsaved
        },

        LMSettingFiletypesToggle {
            id: filetypesToggleCategory
            title: qsTranslate("settingsmanager", "Toggle a category")
            what: "categories"
            model: [qsTranslate("settingsmanager", "images"), qsTranslate("settingsmanager", "archives"),
                    qsTranslate("settingsmanager", "documents"), qsTranslate("settingsmanager", "videos")]
        },

        LMSettingFiletypesToggle {
            id: filetypesTogglePlugins
            title: qsTranslate("settingsmanager", "Toggle a plugin")
            what: "plugins"
        }
    ]

    Binding {
        target: settings_loader.item
        when: settings_loader.item !== null
        property: "availableHeight"
        value: flickable.height
    }
}
