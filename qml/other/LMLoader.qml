import QtQuick
import Lumento

// Opens every pop-up and on-demand element by name: activates its loader on the
// first request (loaders are never deactivated) and passes "show" on to its frame.
Item {
    id: loader_top

    signal showExtension(var ele)

    anchors.fill: parent

    // Element id -> the loader that hosts it. A pop-up joins with one line here and
    // its loader below; until then a request for it gives a warning.
    readonly property var elementLoaders: ({ "AdvancedSort": loader_advancedsort,
                                             "SettingsManager": loader_settingsmanager,
                                             "SlideshowHandler": loader_slideshowhandler,
                                             "SlideshowSetup": loader_slideshowsetup,
                                             "Notification": loader_notification,
                                             "Logging": loader_logging,
                                             "Chromecast": loader_chromecast,
                                             "SlideshowControls": loader_slideshowcontrols,
                                             "FileDialog": loader_filedialog,
                                             "FileRename": loader_filerename,
                                             "FileDelete": loader_filedelete,
                                             "FileCopy": loader_filecopy,
                                             "FileMove": loader_filemove,
                                             "EnterZoom": loader_enterzoom,
                                             "Filter": loader_filter,
                                             "Find": loader_find,
                                             "MapExplorer": loader_mapexplorer,
                                             "About": loader_about,
                                             "ChromecastManager": loader_chromecastmanager })

    // Names whose loader lives elsewhere and listens to loaderShow itself.
    readonly property var answeredElsewhere: [
        "BarCodes",
        "FaceTagger",
    ]

    // The ids of the enabled extensions, which the master item shows; taken anew
    // whenever the handler's counts change.
    property var extensionIds: LMCExtensionsHandler.getExtensions()

    // names already warned about: a held key or a stream of notifications warns once
    property var warnedMissing: ({})

    Component.onCompleted: {
        console.debug("pop-up hub made")
        LMGlobalItems.loaderHub = loader_top
        LMCNotify.notificationsListening()
    }
    Component.onDestruction: {
        if (LMGlobalItems.loaderHub === loader_top)
            LMGlobalItems.loaderHub = null
    }

    // Whether a request for the name would show something: an element with its
    // loader, one answered elsewhere, or an extension.
    function knows(ele) {
        const ldr = elementLoaders[ele]
        return (ldr !== undefined && ldr !== null) || answeredElsewhere.indexOf(ele) !== -1
                || extensionIds.indexOf(ele) !== -1
    }

    // The loader of an element, active from now on; null for an unknown name.
    function activate(ele) {
        const ldr = elementLoaders[ele]
        if (ldr === undefined || ldr === null) {
            if (warnedMissing[ele] !== true) {
                warnedMissing[ele] = true
                console.warn("Warning: element not found:", ele)
            }
            return null
        }
        if (!ldr.active)
            ldr.active = true
        return ldr
    }

    function show(ele) {
        console.debug("args: ele =", ele)
        if (LMCConstants.isModalOpen)
            return
        if (extensionIds.indexOf(ele) !== -1) {
            loader_top.showExtension(ele)
            return
        }
        if (answeredElsewhere.indexOf(ele) !== -1)
            return
        if (activate(ele) !== null)
            LMCNotify.loaderPassOn("show", [ele])
    }

    function showSettingsManagerAt(categoryIndex, subcategory) {
        console.debug("args: categoryIndex =", categoryIndex)
        console.debug("args: subcategory =", subcategory)
        if (LMCConstants.isModalOpen)
            return
        if (activate("SettingsManager") === null)
            return
        LMCNotify.loaderPassOn("show", ["SettingsManager"])
        LMCNotify.loaderPassOn("showSettings", [categoryIndex, subcategory])
    }

    function showSettingsManagerForExtension(id) {
        console.debug("args: id =", id)
        if (LMCConstants.isModalOpen)
            return
        if (activate("SettingsManager") === null)
            return
        LMCNotify.loaderPassOn("show", ["SettingsManager"])
        LMCConstants.settingsManagerStartWithExtensionOpen = id
        LMCNotify.loaderPassOn("showExtensionSettings", [id])
    }

    // Notifications pass also while a modal element is open.
    function showNotification(title, msg) {
        console.debug("args: title =", title)
        console.debug("args: msg =", msg)
        if (activate("Notification") !== null)
            LMCNotify.loaderPassOn("show", ["Notification", [title, msg]])
    }

    // first of the hub's children, so the in-window pop-ups lie above the buttons
    LMLoaderWindowButtons {
        id: loader_windowbuttons
    }
    LMLoaderWindowButtonsOnTop {
        id: loader_windowbuttonsontop
    }

    Connections {
        target: LMCExtensionsHandler
        function onNumExtensionsEnabledChanged() {
            loader_top.extensionIds = LMCExtensionsHandler.getExtensions()
        }
        function onNumExtensionsAllChanged() {
            loader_top.extensionIds = LMCExtensionsHandler.getExtensions()
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderShow(ele) {
            loader_top.show(ele)
        }
        function onOpenSettingsManagerAt(categoryIndex, subcategory) {
            loader_top.showSettingsManagerAt(categoryIndex, subcategory)
        }
        function onShowSettingsForExtension(id) {
            loader_top.showSettingsManagerForExtension(id)
        }
        function onShowNotificationMessage(title, msg) {
            loader_top.showNotification(title, msg)
        }
    }

    LMLoaderPopupFrame {
        id: loader_advancedsort
        popoutSetting: LMCSettings.interfacePopoutAdvancedSort
        forcePopout: LMCWindowGeometry.advancedsortForcePopout
        popoutGeometry: LMCWindowGeometry.advancedsortGeometry
        popoutMaximized: LMCWindowGeometry.advancedsortMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.advancedsortGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.advancedsortMaximized = m
        elementSource: Qt.resolvedUrl("../actions/LMAdvancedSort.qml")
    }

    LMLoaderSettingsManager {
        id: loader_settingsmanager
    }

    LMLoaderPopupFrame {
        id: loader_filter
        popoutSetting: LMCSettings.interfacePopoutFilter
        forcePopout: LMCWindowGeometry.filterForcePopout
        popoutGeometry: LMCWindowGeometry.filterGeometry
        popoutMaximized: LMCWindowGeometry.filterMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.filterGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.filterMaximized = m
        elementSource: Qt.resolvedUrl("../actions/LMFilter.qml")
    }

    LMLoaderPopupFrame {
        id: loader_find
        popoutSetting: LMCSettings.interfacePopoutFind
        forcePopout: LMCWindowGeometry.findForcePopout
        popoutGeometry: LMCWindowGeometry.findGeometry
        popoutMaximized: LMCWindowGeometry.findMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.findGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.findMaximized = m
        elementSource: Qt.resolvedUrl("../actions/LMFind.qml")
    }

    LMLoaderPopupFrame {
        id: loader_mapexplorer
        showTopBottom: false
        popoutSetting: LMCSettings.interfacePopoutMapExplorer
        forcePopout: LMCWindowGeometry.mapexplorerForcePopout
        popoutGeometry: LMCWindowGeometry.mapexplorerGeometry
        popoutMaximized: LMCWindowGeometry.mapexplorerMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.mapexplorerGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.mapexplorerMaximized = m
        elementSource: Qt.resolvedUrl("../mapexplorer/LMMapExplorer.qml")
    }

    LMLoaderPopupFrame {
        id: loader_about
        popoutSetting: LMCSettings.interfacePopoutAbout
        forcePopout: LMCWindowGeometry.aboutForcePopout
        popoutGeometry: LMCWindowGeometry.aboutGeometry
        popoutMaximized: LMCWindowGeometry.aboutMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.aboutGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.aboutMaximized = m
        elementSource: Qt.resolvedUrl("../actions/LMAbout.qml")
    }

    LMLoaderPopupFrame {
        id: loader_chromecastmanager
        popoutSetting: LMCSettings.interfacePopoutChromecast
        forcePopout: LMCWindowGeometry.chromecastmanagerForcePopout
        popoutGeometry: LMCWindowGeometry.chromecastmanagerGeometry
        popoutMaximized: LMCWindowGeometry.chromecastmanagerMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.chromecastmanagerGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.chromecastmanagerMaximized = m
        elementSource: Qt.resolvedUrl("../actions/LMChromeCastManager.qml")
    }

    LMLoaderSlideshowHandler {
        id: loader_slideshowhandler
    }

    LMLoaderPopupFrame {
        id: loader_slideshowsetup
        popoutSetting: LMCSettings.interfacePopoutSlideshowSetup
        forcePopout: LMCWindowGeometry.slideshowsetupForcePopout
        popoutGeometry: LMCWindowGeometry.slideshowsetupGeometry
        popoutMaximized: LMCWindowGeometry.slideshowsetupMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.slideshowsetupGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.slideshowsetupMaximized = m
        elementSource: Qt.resolvedUrl("../actions/LMSlideshowSetup.qml")
    }

    LMLoaderNotification {
        id: loader_notification
    }

    LMLoaderLogging {
        id: loader_logging
    }

    LMLoaderChromecast {
        id: loader_chromecast
    }

    LMLoaderSlideshowControls {
        id: loader_slideshowcontrols
    }

    LMLoaderFileDialog {
        id: loader_filedialog
    }

    // the file actions and the zoom entry, by file name: each is compiled at its first use
    Loader {
        id: loader_filerename
        active: false
        asynchronous: false
        source: Qt.resolvedUrl("../actions/LMRename.qml")
    }
    Loader {
        id: loader_filedelete
        active: false
        asynchronous: false
        source: Qt.resolvedUrl("../actions/LMDelete.qml")
    }
    Loader {
        id: loader_filecopy
        active: false
        asynchronous: false
        source: Qt.resolvedUrl("../actions/LMCopy.qml")
    }
    Loader {
        id: loader_filemove
        active: false
        asynchronous: false
        source: Qt.resolvedUrl("../actions/LMMove.qml")
    }
    Loader {
        id: loader_enterzoom
        active: false
        asynchronous: false
        source: Qt.resolvedUrl("../actions/LMEnterZoomLevel.qml")
    }

}
