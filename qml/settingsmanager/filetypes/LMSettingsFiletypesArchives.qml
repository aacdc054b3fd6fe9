import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "Archives": the unrar switch (stored and exported only: nothing runs the tool),
// browsing inside archives, and the limits that skip large archives.
LMSetting {
    id: set_arch

    readonly property var navigationPairs: [[arc_extunrar, "filetypesExternalUnrar"], [archivecontrols, "filetypesArchiveControls"],
                                            [archiveleftright, "filetypesArchiveLeftRight"], [archive_escape, "imageviewEscapeExitArchive"],
                                            [archive_exitbutton, "filetypesArchiveViewerModeExitButton"],
                                            [archive_autoenter, "filetypesArchiveAlwaysEnterAutomatically"],
                                            [archive_comautoenter, "filetypesComicBookAlwaysEnterAutomatically"]]
    readonly property var loadingPairs: [[archive_ignoresizecheck, "filetypesArchiveIgnoreLargerThan"],
                                         [archive_ignoresize, "filetypesArchiveIgnoreLargerThanSize"],
                                         [archive_ignorecountcheck, "filetypesArchiveDontLoadMoreFilesThan"],
                                         [archive_ignorecount, "filetypesArchiveDontLoadMoreFilesThanCount"]]
    readonly property var pairs: navigationPairs.concat(loadingPairs)

    function load() {
        settingsLoaded = false
        V.load(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        V.apply(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]))
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Archives")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento allows the browsing of all images contained in an archive file (ZIP, RAR, etc.) as if they all are located in a folder. By default, Lumento uses Libarchive for this purpose, but for RAR archives in particular Lumento can call the external tool unrar to load and display the archive and its contents. Note that this requires unrar to be installed and located in your path.")
        },
        LMCheckBox {
            id: arc_extunrar
            objectName: "arc_extunrar"
            text: qsTranslate("settingsmanager", "use external tool: unrar")
            // this build runs no external tool: the stored value is shown, not offered
            enabled: false
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMText {
            objectName: "unrarnotice"
            width: set_arch.contentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            text: ">> " + qsTranslate("settingsmanager", "This feature is not supported by your build of Lumento.")
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Navigation")
            helptext: qsTranslate("settingsmanager", "When an archive is loaded it is possible to browse through the contents of such a file either through floating controls that show up when the archive contains more than one file, or by entering the viewer mode. When the viewer mode is activated all files in the archive are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating controls.")
        },
        LMCheckBox {
            id: archivecontrols
            objectName: "archivecontrols"
            text: qsTranslate("settingsmanager", "show floating controls for archives")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMCheckBox {
            id: archiveleftright
            objectName: "archiveleftright"
            text: qsTranslate("settingsmanager", "use left/right arrow to load previous/next page")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMCheckBox {
            id: archive_escape
            objectName: "archive_escape"
            text: qsTranslate("settingsmanager", "Escape key leaves archive viewer")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMCheckBox {
            id: archive_exitbutton
            objectName: "archive_exitbutton"
            text: qsTranslate("settingsmanager", "Show button to exit archive viewer")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMCheckBox {
            id: archive_autoenter
            objectName: "archive_autoenter"
            text: qsTranslate("settingsmanager", "Automatically enter archive viewer")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMCheckBox {
            id: archive_comautoenter
            objectName: "archive_comautoenter"
            text: qsTranslate("settingsmanager", "Automatically enter comic book viewer")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMSettingsResetButton {
            objectName: "reset_navigation"
            onResetToDefaults: {
                V.reset(LMCSettings, set_arch.navigationPairs)
                set_arch.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Loading Archives")
            helptext: qsTranslate("settingsmanager", "By default, Lumento loads any archive it can find and checks it for any supported file type. This can take a few seconds with very large archives (multiple Gigabytes). In situations where such large archives are common, it might be preferential to skip over archives of a certain size, or to limit the number of files that are listed from inside the archive.")
        },
        LMCheckBox {
            id: archive_ignoresizecheck
            objectName: "archive_ignoresizecheck"
            text: qsTranslate("settingsmanager", "Ignore archives larger than this size:")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMAdvancedSlider {
            id: archive_ignoresize
            objectName: "archive_ignoresize"
            width: set_arch.contentWidth
            enabled: archive_ignoresizecheck.checked
            minval: 128
            maxval: 10240
            suffix: "MB"
            onValueChanged: set_arch.checkForChanges()
        },
        LMCheckBox {
            id: archive_ignorecountcheck
            objectName: "archive_ignorecountcheck"
            text: qsTranslate("settingsmanager", "Do not load more than this many files:")
            onCheckedChanged: set_arch.checkForChanges()
        },
        LMAdvancedSlider {
            id: archive_ignorecount
            objectName: "archive_ignorecount"
            width: set_arch.contentWidth
            enabled: archive_ignorecountcheck.checked
            minval: 1
            maxval: 10000
            onValueChanged: set_arch.checkForChanges()
        },
        LMSettingsResetButton {
            objectName: "reset_loading"
            onResetToDefaults: {
                V.reset(LMCSettings, set_arch.loadingPairs)
                set_arch.checkForChanges()
            }
        }
    ]
}
