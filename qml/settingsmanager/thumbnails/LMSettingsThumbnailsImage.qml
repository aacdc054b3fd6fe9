import QtQuick
import QtQuick.Controls
import Lumento

// "Image": the size of the bar's thumbnails, how an image fills its thumbnail, and
// real thumbnails or file-type icons.
LMSetting {
    id: set_thumb

    // the bar draws tiles of 50 + 5 * thumbnailsSize pixels
    function _pixels(n) {
        const v = Math.trunc(Number(n))
        return 50 + 5 * (isNaN(v) ? 0 : v)
    }
    function _steps(px) {
        return Math.trunc((px - 50) / 5)
    }

    function load() {
        settingsLoaded = false
        thumb_size.loadAndSetDefault(_pixels(LMCSettings.thumbnailsSize))
        thumb_fit.loadAndSetDefault(!LMCSettings.thumbnailsCropToFit && !LMCSettings.thumbnailsSameHeightVaryWidth)
        thumb_crop.loadAndSetDefault(LMCSettings.thumbnailsCropToFit)
        thumb_sameheight.loadAndSetDefault(LMCSettings.thumbnailsSameHeightVaryWidth)
        // both flags stored: the group shows same height, as the bar draws it; that is
        // what was loaded, not an edit
        thumb_crop.setDefault(thumb_crop.checked)
        thumb_small.loadAndSetDefault(LMCSettings.thumbnailsSmallThumbnailsKeepSmall)
        thumb_actual.loadAndSetDefault(!LMCSettings.thumbnailsIconsOnly)
        thumb_icon.loadAndSetDefault(LMCSettings.thumbnailsIconsOnly)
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
        LMCConstants.settingsManagerSettingChanged = thumb_size.hasChanged() || thumb_fit.hasChanged() || thumb_crop.hasChanged()
                || thumb_sameheight.hasChanged() || thumb_small.hasChanged() || thumb_actual.hasChanged() || thumb_icon.hasChanged()
    }

    function applyChanges() {
        const steps = _steps(thumb_size.value)
        LMCSettings.thumbnailsSize = steps
        // show the size that is stored: 123 px is kept as 120 px
        if (thumb_size.value !== _pixels(steps)) {
            settingsLoaded = false
            thumb_size.loadAndSetDefault(_pixels(steps))
            settingsLoaded = true
        } else {
            thumb_size.saveDefault()
        }

        LMCSettings.thumbnailsCropToFit = thumb_crop.checked
        LMCSettings.thumbnailsSameHeightVaryWidth = thumb_sameheight.checked
        LMCSettings.thumbnailsSmallThumbnailsKeepSmall = thumb_small.checked
        thumb_fit.saveDefault()
        thumb_crop.saveDefault()
        thumb_sameheight.saveDefault()
        thumb_small.saveDefault()

        LMCSettings.thumbnailsIconsOnly = thumb_icon.checked
        thumb_actual.saveDefault()
        thumb_icon.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        thumb_size.acceptValue()
    }

    ButtonGroup {
        id: grp_scalecrop
        buttons: [thumb_fit, thumb_crop, thumb_sameheight]
    }

    ButtonGroup {
        id: grp_icon
        buttons: [thumb_actual, thumb_icon]
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Size")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The thumbnails are typically hidden behind one of the screen edges. Which screen edge can be specified in the interface settings. The size of the thumbnails refers to the maximum size of each individual thumbnail image.")
        },

        LMAdvancedSlider {
            id: thumb_size
            objectName: "thumb_size"
            width: set_thumb.contentWidth
            minval: 50
            maxval: 800
            logarithmicScale: true
            suffix: " px"
            sliderExtraWide: true
            onValueChanged: set_thumb.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                thumb_size.setValue(set_thumb._pixels(LMCSettings.getDefaultForThumbnailsSize()))
                set_thumb.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Scale and crop")
            helptext: qsTranslate("settingsmanager", "The thumbnail for an image can either be scaled to fit fully inside the maximum size specified above, or it can be scaled and cropped such that it takes up all available space. In the latter case some parts of a thumbnail image might be cut off. In addition, thumbnails that are smaller than the size specified above can be kept at their original size.")
                      + "<br><br>"
                      + qsTranslate("settingsmanager", "A third option is to scale all thumbnails to the height of the bar and vary their width. Note that this requires all thumbnails to be preloaded at the start potentially causing short stutters in the interface. Such a listing of images at various widths can also be a little more difficult to scroll through.")
        },

        Column {
            spacing: 5

            LMRadioButton {
                id: thumb_fit
                objectName: "thumb_fit"
                enforceMaxWidth: set_thumb.contentWidth
                text: qsTranslate("settingsmanager", "fit thumbnail")
                onCheckedChanged: set_thumb.checkForChanges()
            }
            LMRadioButton {
                id: thumb_crop
                objectName: "thumb_crop"
                enforceMaxWidth: set_thumb.contentWidth
                text: qsTranslate("settingsmanager", "scale and crop thumbnail")
                onCheckedChanged: set_thumb.checkForChanges()
            }
            LMRadioButton {
                id: thumb_sameheight
                objectName: "thumb_sameheight"
                enforceMaxWidth: set_thumb.contentWidth
                text: qsTranslate("settingsmanager", "same height, varying width")
                onCheckedChanged: set_thumb.checkForChanges()
            }
        },

        LMCheckBox {
            id: thumb_small
            objectName: "thumb_small"
            enforceMaxWidth: set_thumb.contentWidth
            text: qsTranslate("settingsmanager", "keep small thumbnails small")
            onCheckedChanged: set_thumb.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                const crop = LMCSettings.getDefaultForThumbnailsCropToFit()
                const same = LMCSettings.getDefaultForThumbnailsSameHeightVaryWidth()
                thumb_fit.checked = !crop && !same
                thumb_crop.checked = crop
                thumb_sameheight.checked = same
                thumb_small.checked = LMCSettings.getDefaultForThumbnailsSmallThumbnailsKeepSmall()
                set_thumb.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Icons only")
            helptext: qsTranslate("settingsmanager", "Instead of loading actual thumbnail images in the background, Lumento can instead simply show the respective icon for the filetype. This requires much fewer resources and time but is not as user friendly.")
        },

        Column {
            spacing: 5

            LMRadioButton {
                id: thumb_actual
                objectName: "thumb_actual"
                enforceMaxWidth: set_thumb.contentWidth
                text: qsTranslate("settingsmanager", "use actual thumbnail images")
                onCheckedChanged: set_thumb.checkForChanges()
            }
            LMRadioButton {
                id: thumb_icon
                objectName: "thumb_icon"
                enforceMaxWidth: set_thumb.contentWidth
                text: qsTranslate("settingsmanager", "use filetype icons")
                onCheckedChanged: set_thumb.checkForChanges()
            }
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                thumb_actual.checked = !LMCSettings.getDefaultForThumbnailsIconsOnly()
                thumb_icon.checked = LMCSettings.getDefaultForThumbnailsIconsOnly()
                set_thumb.checkForChanges()
            }
        }
    ]
}
