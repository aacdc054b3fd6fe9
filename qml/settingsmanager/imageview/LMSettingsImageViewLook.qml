import QtQuick
import QtQuick.Controls
import Lumento

// "Look": the margin around the main image, how large and small images are first
// sized, the screen's scale factor, which images are rescaled after a transformation,
// the real-time interpolation and the smoothing of rescaled images.
LMSetting {
    id: set_look

    // the radio button with its two check boxes stands for one value 0-4
    function _rescaleValue() {
        if (!interp_all.checked)
            return 4
        if (interp_exceptsmall.checked && interp_noupscale.checked)
            return 3
        if (interp_noupscale.checked)
            return 2
        if (interp_exceptsmall.checked)
            return 1
        return 0
    }

    function _interpolationValue() {
        if (interp_smooth.checked && interp_mipmap.checked)
            return 3
        if (interp_mipmap.checked)
            return 2
        if (interp_smooth.checked)
            return 1
        return 0
    }

    // a stored value outside the range shows at its nearer end
    function _clamp(v, lo, hi) {
        const n = Math.round(Number(v))
        return isNaN(n) ? lo : Math.max(lo, Math.min(hi, n))
    }

    function _spreadRescale(w, stage) {
        const put = (ctl, val) => { if (stage) ctl.checked = val; else ctl.loadAndSetDefault(val) }
        put(interp_all, w < 4)
        put(interp_exceptsmall, w === 1 || w === 3)
        put(interp_noupscale, w === 2 || w === 3)
        put(interp_none, w === 4)
    }

    function _spreadInterpolation(i, stage) {
        const put = (ctl, val) => { if (stage) ctl.checked = val; else ctl.loadAndSetDefault(val) }
        put(interp_smooth, i === 1 || i === 3)
        put(interp_mipmap, i === 2 || i === 3)
    }

    function load() {
        settingsLoaded = false
        marginslider.loadAndSetDefault(LMCSettings.imageviewMargin)
        large_fit.loadAndSetDefault(!LMCSettings.imageviewAlwaysActualSize)
        large_full.loadAndSetDefault(LMCSettings.imageviewAlwaysActualSize)
        small_fit.loadAndSetDefault(LMCSettings.imageviewFitInWindow)
        small_asis.loadAndSetDefault(!LMCSettings.imageviewFitInWindow)
        scale_check.loadAndSetDefault(LMCSettings.imageviewRespectDevicePixelRatio)
        _spreadRescale(_clamp(LMCSettings.imageviewRescalingWhichImages, 0, 4), false)
        _spreadInterpolation(_clamp(LMCSettings.imageviewInterpolationFullImage, 0, 3), false)
        rescalemode.loadAndSetDefault(LMCSettings.imageviewRescalingSmooth ? 1 : 0)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        LMCSettings.imageviewMargin = marginslider.value
        marginslider.saveDefault()

        LMCSettings.imageviewAlwaysActualSize = large_full.checked
        LMCSettings.imageviewFitInWindow = small_fit.checked
        LMCSettings.imageviewRespectDevicePixelRatio = scale_check.checked
        large_fit.saveDefault()
        large_full.saveDefault()
        small_fit.saveDefault()
        small_asis.saveDefault()
        scale_check.saveDefault()

        LMCSettings.imageviewRescalingWhichImages = _rescaleValue()
        LMCSettings.imageviewRescalingSmooth = rescalemode.currentIndex === 1
        LMCSettings.imageviewInterpolationFullImage = _interpolationValue()
        interp_all.saveDefault()
        interp_exceptsmall.saveDefault()
        interp_noupscale.saveDefault()
        interp_none.saveDefault()
        rescalemode.saveDefault()
        interp_smooth.saveDefault()
        interp_mipmap.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = marginslider.hasChanged() || large_fit.hasChanged() || large_full.hasChanged()
                || small_fit.hasChanged() || small_asis.hasChanged() || scale_check.hasChanged()
                || interp_all.hasChanged() || interp_exceptsmall.hasChanged() || interp_noupscale.hasChanged()
                || interp_none.hasChanged() || rescalemode.hasChanged() || interp_smooth.hasChanged() || interp_mipmap.hasChanged()
    }

    function handleEscape() {
        marginslider.acceptValue()
    }

    ButtonGroup {
        id: interp_grp
        buttons: [interp_all, interp_none]
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Margin")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento shows the main image fully stretched across its application window. For an improved visual experience, it can add a small margin of some pixels around the image to not have it stretch completely from edge to edge. Note that once an image is zoomed in the margin might be filled, it only applies to the default zoom level of an image.")
        },

        LMAdvancedSlider {
            id: marginslider
            objectName: "marginslider"
            width: set_look.contentWidth
            title: qsTranslate("settingsmanager", "margin:")
            minval: 0
            maxval: 100
            suffix: " px"
            onValueChanged: set_look.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                marginslider.setValue(LMCSettings.getDefaultForImageviewMargin())
                set_look.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Image size")
            helptext: qsTranslate("settingsmanager", "Lumento ensures that an image is fully visible when first loaded. To achieve this, large images are zoomed out to fit into the view, but images smaller than the view are left as-is. Alternatively, large images can be loaded at full scale, and small images can be zoomed in to also fit into view. The latter option might result in small images appearing pixelated.")
                      + "<br><br>"
                      + qsTranslate("settingsmanager", "In addition, Lumento by default scales the displayed images according to the scale factor of the screen so that images are displayed in their true size. If disabled then the main image will be scaled accordingly with the rest of the application.")
        },

        Flow {
            width: set_look.contentWidth
            LMText {
                height: large_fit.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "large images:")
            }
            LMRadioButton {
                id: large_fit
                objectName: "large_fit"
                text: qsTranslate("settingsmanager", "fit to view")
            }
            LMRadioButton {
                id: large_full
                objectName: "large_full"
                text: qsTranslate("settingsmanager", "load at full scale")
                onCheckedChanged: set_look.checkForChanges()
            }
        },

        Flow {
            width: set_look.contentWidth
            LMText {
                height: small_fit.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "small images:")
            }
            LMRadioButton {
                id: small_fit
                objectName: "small_fit"
                text: qsTranslate("settingsmanager", "fit to view")
                onCheckedChanged: set_look.checkForChanges()
            }
            LMRadioButton {
                id: small_asis
                objectName: "small_asis"
                text: qsTranslate("settingsmanager", "load as-is")
            }
        },

        LMCheckBox {
            id: scale_check
            objectName: "scale_check"
            text: qsTranslate("settingsmanager", "respect scale factor of screen")
            onCheckedChanged: set_look.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                large_fit.checked = !LMCSettings.getDefaultForImageviewAlwaysActualSize()
                large_full.checked = LMCSettings.getDefaultForImageviewAlwaysActualSize()
                small_fit.checked = LMCSettings.getDefaultForImageviewFitInWindow()
                small_asis.checked = !LMCSettings.getDefaultForImageviewFitInWindow()
                scale_check.checked = LMCSettings.getDefaultForImageviewRespectDevicePixelRatio()
                set_look.checkForChanges()
            }
        },

        LMText {
            x: -set_look.indentWidth
            width: set_look.contentWidth + set_look.indentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("settingsmanager", "Note that if Lumento is told to preserve zoom levels across images, then this setting here will have no effect.")
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Rescaling and Interpolation")
            helptext: qsTranslate("settingsmanager", "Whenever an image is shown at a size that is not its original size, Lumento employs various techniques to make the image look right. By default, after a transformation (for example zooming) has completed, it loads and displays a properly rescaled version of the image. In certain cases it can be desirable to not do any rescaling for small images (that is, images that are smaller than the window size) or rescale images beyond their original size. It is also possible to disable this behavior altogether for all images (not recommended). When an image is not to be rescaled, then some real-time interpolation can be applied to the displayed image.")
        },

        LMRadioButton {
            id: interp_all
            objectName: "interp_all"
            text: qsTranslate("settingsmanager", "Rescale all images")
            onCheckedChanged: set_look.checkForChanges()
        },

        Row {
            enabled: interp_all.checked
            Item {
                width: 20
                height: 1
            }
            Column {
                LMCheckBox {
                    id: interp_exceptsmall
                    objectName: "interp_exceptsmall"
                    text: qsTranslate("settingsmanager", "Do not rescale small images")
                    onCheckedChanged: set_look.checkForChanges()
                }
                LMCheckBox {
                    id: interp_noupscale
                    objectName: "interp_noupscale"
                    text: qsTranslate("settingsmanager", "Do not rescale images beyond original size")
                    onCheckedChanged: set_look.checkForChanges()
                }
            }
        },

        LMRadioButton {
            id: interp_none
            objectName: "interp_none"
            text: qsTranslate("settingsmanager", "Do not rescale any images")
            onCheckedChanged: set_look.checkForChanges()
        },

        Flow {
            width: set_look.contentWidth
            spacing: 10
            LMText {
                height: interp_smooth.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "real-time interpolation:")
            }
            LMCheckBox {
                id: interp_smooth
                objectName: "interp_smooth"
                text: "smooth"
                onCheckedChanged: set_look.checkForChanges()
            }
            LMCheckBox {
                id: interp_mipmap
                objectName: "interp_mipmap"
                text: "mipmap"
                onCheckedChanged: set_look.checkForChanges()
            }
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                set_look._spreadRescale(set_look._clamp(LMCSettings.getDefaultForImageviewRescalingWhichImages(), 0, 4), true)
                set_look._spreadInterpolation(set_look._clamp(LMCSettings.getDefaultForImageviewInterpolationFullImage(), 0, 3), true)
                set_look.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Rescaling Mode")
            helptext: qsTranslate("settingsmanager", "Images that are requested that have a different size than their original size need to be rescaled accordingly. Many image plugins support two types of rescaling: Using bilinear smoothing for best quality, or without any smoothing for faster rescaling but potentially resulting in minor artifacts.")
        },

        LMComboBox {
            id: rescalemode
            objectName: "rescalemode"
            extrawide: true
            model: [qsTranslate("settingsmanager", "no smoothing (faster)"), qsTranslate("settingsmanager", "bilinear filtering (better quality)")]
            onCurrentIndexChanged: set_look.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                rescalemode.currentIndex = LMCSettings.getDefaultForImageviewRescalingSmooth() ? 1 : 0
                set_look.checkForChanges()
            }
        }
    ]
}
