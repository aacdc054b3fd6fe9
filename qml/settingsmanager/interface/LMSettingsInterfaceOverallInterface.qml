import QtQuick
import QtQuick.Controls
import Lumento

// "Overall Interface": the language (applied at once), the variant for the next start,
// the kind of file dialog, the side bar of the integrated variant and the switch that
// turns all animations off.
LMSetting {
    id: set_ovin

    property var availableLanguages: LMCScriptsLocalization.getAvailableTranslations()
    property int origIndex: 0
    property string currentInterfaceVariant: "modern"
    onCurrentInterfaceVariantChanged: checkForChanges()

    // "de" finds the catalogue "de_DE"; a code without a catalogue selects English
    function languageIndex(code) {
        const i = availableLanguages.indexOf(LMCScriptsLocalization.getCatalogueForCode(code))
        return i !== -1 ? i : availableLanguages.indexOf("en")
    }

    // stages the variant in the cache file; tests put a failing one here
    property var stageVariant: function(variant) {
        return LMCScriptsConfig.setInterfaceForNextStartup(variant)
    }

    function getCurrentInterfaceVariant() {
        const staged = LMCScriptsConfig.getInterfaceForNextStartup()
        return staged !== "" ? staged : LMCSettings.generalInterfaceVariant
    }

    function load() {
        settingsLoaded = false
        langcombo.model = availableLanguages.map(c => LMCScriptsLocalization.getNameForLocalizationCode(c))
        origIndex = languageIndex(LMCSettings.interfaceLanguage)
        langcombo.currentIndex = origIndex
        currentInterfaceVariant = getCurrentInterfaceVariant()
        fd_native.loadAndSetDefault(LMCSettings.filedialogUseNativeFileDialog)
        fd_custom.loadAndSetDefault(!LMCSettings.filedialogUseNativeFileDialog)
        sidebarcheck.loadAndSetDefault(LMCSettings.metadataSideBar)
        sidebarright.loadAndSetDefault(LMCSettings.metadataSideBarLocation === "right")
        sidebarleft.loadAndSetDefault(LMCSettings.metadataSideBarLocation === "left")
        animcheck.loadAndSetDefault(LMCSettings.generalDisableAllAnimations)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = origIndex !== langcombo.currentIndex
                || currentInterfaceVariant !== getCurrentInterfaceVariant()
                || fd_native.hasChanged() || fd_custom.hasChanged() || sidebarcheck.hasChanged()
                || sidebarleft.hasChanged() || sidebarright.hasChanged() || animcheck.hasChanged()
    }

    function applyChanges() {
        const i = langcombo.currentIndex
        LMCSettings.interfaceLanguage = (i < 0 || i >= availableLanguages.length) ? "en" : availableLanguages[i]
        origIndex = i
        LMCScriptsLocalization.updateTranslation(LMCSettings.interfaceLanguage)

        // a variant the cache file did not take stays pending: the next apply tries again
        let staged = true
        if (getCurrentInterfaceVariant() !== currentInterfaceVariant)
            staged = stageVariant(currentInterfaceVariant)
        if (!staged)
            LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Interface variant"),
                                              qsTranslate("settingsmanager", "The interface variant could not be saved for the next start."))

        LMCSettings.filedialogUseNativeFileDialog = fd_native.checked
        fd_native.saveDefault()
        fd_custom.saveDefault()

        LMCSettings.metadataSideBar = sidebarcheck.checked
        LMCSettings.metadataSideBarLocation = sidebarleft.checked ? "left" : "right"
        sidebarcheck.saveDefault()
        sidebarleft.saveDefault()
        sidebarright.saveDefault()

        LMCSettings.generalDisableAllAnimations = animcheck.checked
        animcheck.saveDefault()

        LMCConstants.settingsManagerSettingChanged = !staged
    }

    ButtonGroup {
        id: grp_fd
        buttons: [fd_custom, fd_native]
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Language")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.")
                      + "<br><br>" + "<b>"
                      + qsTranslate("settingsmanager", "Thank you to all who volunteered their time to help translate Lumento into other languages!")
                      + "</b><br><br>"
                      + qsTranslate("settingsmanager", "If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:")
                      + "<b>" + " https://lumento.org/translate" + "</b>"
        },

        LMComboBox {
            id: langcombo
            objectName: "langcombo"
            extrawide: true
            font.weight: LMCLook.fontWeightBold
            onCurrentIndexChanged: set_ovin.checkForChanges()
        },

        LMText {
            objectName: "thanks"
            x: -set_ovin.indentWidth
            width: set_ovin.contentWidth
            visible: LMCSettings.generalCompactSettings
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("settingsmanager", "Thank you to all who volunteered their time to help translate Lumento into other languages!")
        },

        LMSettingsResetButton {
            objectName: "reset_language"
            onResetToDefaults: {
                langcombo.currentIndex = set_ovin.languageIndex(LMCSettings.getDefaultForInterfaceLanguage())
                set_ovin.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Interface variant")
            helptext: qsTranslate("settingsmanager", "Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.")
        },

        LMText {
            x: -set_ovin.indentWidth
            width: set_ovin.contentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.weight: LMCLook.fontWeightBold
            text: qsTranslate("settingsmanager", "Note: Any change here will take effect next time Lumento is started.")
        },

        LMSettingsInterfaceVariantTile {
            id: modern_tile
            objectName: "modern_tile"
            width: Math.min(set_ovin.contentWidth, 400)
            height: Math.max(modern_tile.textHeight, integ_tile.textHeight) + 20
            text: qsTranslate("settingsmanager", "Switch to modern, more customizable interface")
            chosen: set_ovin.currentInterfaceVariant === "modern"
            onSelected: set_ovin.currentInterfaceVariant = "modern"
        },

        LMSettingsInterfaceVariantTile {
            id: integ_tile
            objectName: "integ_tile"
            width: modern_tile.width
            height: modern_tile.height
            text: qsTranslate("settingsmanager", "Switch to interface that integrates better into your desktop environment")
            chosen: set_ovin.currentInterfaceVariant === "integrated"
            onSelected: set_ovin.currentInterfaceVariant = "integrated"
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Type of File Dialog")
            helptext: qsTranslate("settingsmanager", "Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.")
        },

        LMRadioButton {
            id: fd_custom
            objectName: "fd_custom"
            text: qsTranslate("settingsmanager", "Use custom file dialog (recommended)")
            onCheckedChanged: set_ovin.checkForChanges()
        },

        LMRadioButton {
            id: fd_native
            objectName: "fd_native"
            text: qsTranslate("settingsmanager", "Use native file dialog")
            onCheckedChanged: set_ovin.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_filedialog"
            onResetToDefaults: {
                fd_native.checked = LMCSettings.getDefaultForFiledialogUseNativeFileDialog()
                fd_custom.checked = !fd_native.checked
                set_ovin.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: !set_ovin.modernInterface
            title: qsTranslate("settingsmanager", "Sidebar")
            helptext: qsTranslate("settingsmanager", "Some information about the image can be shown in a side bar either along the left or the right edge of the window.")
        },

        LMCheckBox {
            id: sidebarcheck
            objectName: "sidebarcheck"
            visible: !set_ovin.modernInterface
            text: qsTranslate("settingsmanager", "Show information in sidebar")
            onCheckedChanged: set_ovin.checkForChanges()
        },

        Row {
            visible: !set_ovin.modernInterface
            spacing: 10
            LMRadioButton {
                id: sidebarleft
                objectName: "sidebarleft"
                enabled: sidebarcheck.checked
                text: qsTranslate("settingsmanager", "left edge")
                onCheckedChanged: set_ovin.checkForChanges()
            }
            LMRadioButton {
                id: sidebarright
                objectName: "sidebarright"
                enabled: sidebarcheck.checked
                text: qsTranslate("settingsmanager", "right edge")
                onCheckedChanged: set_ovin.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_sidebar"
            visible: !set_ovin.modernInterface
            onResetToDefaults: {
                sidebarcheck.checked = LMCSettings.getDefaultForMetadataSideBar()
                sidebarleft.checked = LMCSettings.getDefaultForMetadataSideBarLocation() === "left"
                sidebarright.checked = LMCSettings.getDefaultForMetadataSideBarLocation() === "right"
                set_ovin.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Disable all animations")
            helptext: qsTranslate("settingsmanager", "Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.")
        },

        LMCheckBox {
            id: animcheck
            objectName: "animcheck"
            text: qsTranslate("settingsmanager", "Disable ALL animations")
            onCheckedChanged: set_ovin.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_animations"
            onResetToDefaults: {
                animcheck.checked = LMCSettings.getDefaultForGeneralDisableAllAnimations()
                set_ovin.checkForChanges()
            }
        }
    ]
}
