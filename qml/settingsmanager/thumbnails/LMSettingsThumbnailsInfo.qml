import QtQuick
import Lumento

// "Information": the file-name label on the thumbnails, its font size, the dimmed
// labels of inactive thumbnails and the tool tips.
LMSetting {
    id: set_info

    function load() {
        settingsLoaded = false
        label_enable.loadAndSetDefault(LMCSettings.thumbnailsFilename)
        label_fontsize.loadAndSetDefault(LMCSettings.thumbnailsFontSize)
        thumb_opaque.loadAndSetDefault(LMCSettings.thumbnailsInactiveTransparent)
        tooltips_show.loadAndSetDefault(LMCSettings.thumbnailsTooltip)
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
        LMCConstants.settingsManagerSettingChanged = label_enable.hasChanged() || label_fontsize.hasChanged()
                || thumb_opaque.hasChanged() || tooltips_show.hasChanged()
    }

    // the size and the opacity choice are written also while the label is off
    function applyChanges() {
        LMCSettings.thumbnailsFilename = label_enable.checked
        LMCSettings.thumbnailsFontSize = label_fontsize.value
        LMCSettings.thumbnailsInactiveTransparent = thumb_opaque.checked
        label_enable.saveDefault()
        label_fontsize.saveDefault()
        thumb_opaque.saveDefault()

        LMCSettings.thumbnailsTooltip = tooltips_show.checked
        tooltips_show.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        label_fontsize.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Label")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "On top of each thumbnail image Lumento can put a small text label with the filename. The font size of the filename is freely adjustable. If a filename is too long for the available space only the beginning and end of the filename will be visible. Additionally, the label of thumbnails that are neither loaded nor hovered can be shown with less opacity.")
        },

        LMCheckBox {
            id: label_enable
            objectName: "label_enable"
            enforceMaxWidth: set_info.contentWidth
            text: qsTranslate("settingsmanager", "show filename label")
            onCheckedChanged: set_info.checkForChanges()
        },

        Row {
            spacing: 10
            Item {
                width: 22
                height: 1
            }
            LMAdvancedSlider {
                id: label_fontsize
                objectName: "label_fontsize"
                width: set_info.contentWidth - 32
                enabled: label_enable.checked
                title: qsTranslate("settingsmanager", "Font size:")
                minval: 5
                maxval: 20
                suffix: " pt"
                onValueChanged: set_info.checkForChanges()
            }
        },

        LMCheckBox {
            id: thumb_opaque
            objectName: "thumb_opaque"
            enforceMaxWidth: set_info.contentWidth
            enabled: label_enable.checked
            text: qsTranslate("settingsmanager", "decrease opacity for inactive thumbnails")
            onCheckedChanged: set_info.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                label_enable.checked = LMCSettings.getDefaultForThumbnailsFilename()
                label_fontsize.setValue(LMCSettings.getDefaultForThumbnailsFontSize())
                thumb_opaque.checked = LMCSettings.getDefaultForThumbnailsInactiveTransparent()
                set_info.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Tooltip")
            helptext: qsTranslate("settingsmanager", "Lumento can show additional information about an image in the form of a tooltip that is shown when the mouse cursor hovers above a thumbnail. The displayed information includes the full file name, file size, and file type.")
        },

        LMCheckBox {
            id: tooltips_show
            objectName: "tooltips_show"
            enforceMaxWidth: set_info.contentWidth
            text: qsTranslate("settingsmanager", "show tooltips")
            onCheckedChanged: set_info.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                tooltips_show.checked = LMCSettings.getDefaultForThumbnailsTooltip()
                set_info.checkForChanges()
            }
        }
    ]
}
