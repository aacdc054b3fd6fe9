import QtQuick
import QtQuick.Controls
import Lumento

// The thumbnail bar's own menu: reload one thumbnail, the thumbnail and visibility
// modes, the label and tool-tip switches and the way into the settings.
LMMenu {
    id: menu

    property Item bar: null

    readonly property bool reloadShown: LMCConstants.thumbnailsMenuReloadIndex > -1
    // hidden until the hub can open the settings manager: no click opens nothing
    readonly property bool settingsManagerKnown: LMGlobalItems.loaderHub !== null
                                                 && LMGlobalItems.loaderHub.knows("SettingsManager")

    // Registered while open: the shortcuts see the Escape that closes the menu before
    // the menu does, and must then not also run what Escape is bound to.
    onAboutToShow: LMCConstants.addToWhichContextMenusOpen("thumbnailsmenu")
    onAboutToHide: {
        LMCConstants.thumbnailsMenuReloadIndex = -1
        LMCConstants.removeFromWhichContextMenusOpen("thumbnailsmenu")
    }

    function reloadThumbnail() {
        const i = LMCConstants.thumbnailsMenuReloadIndex
        const entries = LMCFileFolderModel.entriesMainView
        if (i < 0 || i >= entries.length)
            return
        LMCScriptsImages.removeThumbnailFor(entries[i])
        LMCNotify.thumbnailReloadImage(i)
    }

    // The mode entries form radio groups kept by the settings: a newly checked entry
    // applies its mode, then every mark shows its setting again. The settings manager
    // changes the same settings, so the rule also runs for changes made there.
    function fitChecked() {
        if (LMCSettings.thumbnailsCropToFit || LMCSettings.thumbnailsSameHeightVaryWidth) {
            LMCSettings.thumbnailsCropToFit = false
            LMCSettings.thumbnailsSameHeightVaryWidth = false
        }
    }
    function cropChecked() {
        LMCSettings.thumbnailsCropToFit = true
        LMCSettings.thumbnailsSameHeightVaryWidth = false
    }
    // Crop goes first, and the tiles leave the cropped layout before the varying one.
    function varyChecked() {
        if (LMCSettings.thumbnailsCropToFit) {
            LMCSettings.thumbnailsCropToFit = false
            delayChecking.restart()
        } else {
            LMCSettings.thumbnailsSameHeightVaryWidth = true
        }
    }
    function syncMarks() {
        entry_fit.checked = Qt.binding(() => !LMCSettings.thumbnailsCropToFit && !LMCSettings.thumbnailsSameHeightVaryWidth)
        entry_crop.checked = Qt.binding(() => LMCSettings.thumbnailsCropToFit)
        entry_vary.checked = Qt.binding(() => LMCSettings.thumbnailsSameHeightVaryWidth)
        entry_hide.checked = Qt.binding(() => LMCSettings.thumbnailsVisibility === 0)
        entry_always.checked = Qt.binding(() => LMCSettings.thumbnailsVisibility === 1)
        entry_zoom.checked = Qt.binding(() => LMCSettings.thumbnailsVisibility === 2)
    }
    function setVisibility(v) {
        if (LMCSettings.thumbnailsVisibility !== v)
            LMCSettings.thumbnailsVisibility = v
    }

    Timer {
        id: delayChecking
        interval: 100
        onTriggered: LMCSettings.thumbnailsSameHeightVaryWidth = true
    }
    readonly property alias delayChecking: delayChecking

    LMMenuItem {
        text: qsTranslate("MainMenu", "Thumbnails")
        font.italic: true
        enabled: false
    }
    LMMenuSeparator {}
    LMMenuItem {
        id: entry_reload
        visible: menu.reloadShown
        text: qsTranslate("thumbnails", "Reload thumbnail")
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/convert.svg"
        onTriggered: menu.reloadThumbnail()
    }
    LMMenuSeparator {
        visible: menu.reloadShown
        height: visible ? implicitHeight : 0
    }
    LMMenu {
        id: submenu_image
        title: qsTranslate("thumbnails", "thumbnail image")
        LMMenuItem {
            id: entry_fit
            text: qsTranslate("settingsmanager", "fit thumbnails")
            checkable: true
            checked: !LMCSettings.thumbnailsCropToFit && !LMCSettings.thumbnailsSameHeightVaryWidth
            onCheckedChanged: {
                if (checked)
                    menu.fitChecked()
                menu.syncMarks()
            }
        }
        LMMenuItem {
            id: entry_crop
            text: qsTranslate("settingsmanager", "scale and crop thumbnails")
            checkable: true
            checked: LMCSettings.thumbnailsCropToFit
            onCheckedChanged: {
                if (checked)
                    menu.cropChecked()
                menu.syncMarks()
            }
        }
        LMMenuItem {
            id: entry_vary
            text: qsTranslate("settingsmanager", "same height, varying width")
            checkable: true
            checked: LMCSettings.thumbnailsSameHeightVaryWidth
            onCheckedChanged: {
                if (checked)
                    menu.varyChecked()
                menu.syncMarks()
            }
        }
        LMMenuItem {
            id: entry_keepsmall
            text: qsTranslate("settingsmanager", "keep small thumbnails small")
            checkable: true
            checked: LMCSettings.thumbnailsSmallThumbnailsKeepSmall
            onCheckedChanged: {
                if (checked !== LMCSettings.thumbnailsSmallThumbnailsKeepSmall)
                    LMCSettings.thumbnailsSmallThumbnailsKeepSmall = checked
                checked = Qt.binding(() => LMCSettings.thumbnailsSmallThumbnailsKeepSmall)
            }
        }
    }
    LMMenu {
        id: submenu_visibility
        title: qsTranslate("thumbnails", "visibility")
        LMMenuItem {
            id: entry_hide
            text: qsTranslate("settingsmanager", "hide when not needed")
            checkable: true
            checked: LMCSettings.thumbnailsVisibility === 0
            onCheckedChanged: {
                if (checked)
                    menu.setVisibility(0)
                menu.syncMarks()
            }
        }
        LMMenuItem {
            id: entry_always
            text: qsTranslate("settingsmanager", "always keep visible")
            checkable: true
            checked: LMCSettings.thumbnailsVisibility === 1
            onCheckedChanged: {
                if (checked)
                    menu.setVisibility(1)
                menu.syncMarks()
            }
        }
        LMMenuItem {
            id: entry_zoom
            text: qsTranslate("settingsmanager", "hide when zoomed in")
            checkable: true
            checked: LMCSettings.thumbnailsVisibility === 2
            onCheckedChanged: {
                if (checked)
                    menu.setVisibility(2)
                menu.syncMarks()
            }
        }
    }
    LMMenuSeparator {}
    LMMenuItem {
        id: entry_filename
        text: qsTranslate("settingsmanager", "show filename labels")
        checkable: true
        checked: LMCSettings.thumbnailsFilename
        onCheckedChanged: {
            if (checked !== LMCSettings.thumbnailsFilename)
                LMCSettings.thumbnailsFilename = checked
            checked = Qt.binding(() => LMCSettings.thumbnailsFilename)
        }
    }
    LMMenuItem {
        id: entry_tooltip
        text: qsTranslate("settingsmanager", "show tooltips")
        checkable: true
        checked: LMCSettings.thumbnailsTooltip
        onCheckedChanged: {
            if (checked !== LMCSettings.thumbnailsTooltip)
                LMCSettings.thumbnailsTooltip = checked
            checked = Qt.binding(() => LMCSettings.thumbnailsTooltip)
        }
    }
    LMMenuSeparator {
        visible: menu.settingsManagerKnown
        height: visible ? implicitHeight : 0
    }
    LMMenuItem {
        id: entry_settings
        visible: menu.settingsManagerKnown
        text: qsTranslate("settingsmanager", "Manage in settings manager")
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
        onTriggered: LMCNotify.openSettingsManagerAt(2, "imag")
    }

    readonly property var entries: ({ reload: entry_reload, fit: entry_fit, crop: entry_crop, vary: entry_vary,
                                      keepsmall: entry_keepsmall, hide: entry_hide, always: entry_always,
                                      zoom: entry_zoom, filename: entry_filename, tooltip: entry_tooltip,
                                      settings: entry_settings })
}
