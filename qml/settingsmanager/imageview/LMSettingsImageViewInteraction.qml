import QtQuick
import Lumento

// "Interaction": zoom speed, limits and anchor, the mirror animation, the animation
// between images and the minimap. While all animations are off globally the animation
// settings are neither shown as stored nor written.
LMSetting {
    id: set_inte

    readonly property var _aniNames: ["opacity", "x", "y", "rotation", "explosion", "implosion", "random"]
    readonly property bool _noAnimations: LMCSettings.generalDisableAllAnimations

    function load() {
        settingsLoaded = false
        if (!_noAnimations) {
            anispeed_check.loadAndSetDefault(LMCSettings.imageviewAnimationDuration > 0)
            anicombo.loadAndSetDefault(Math.max(0, _aniNames.indexOf(LMCSettings.imageviewAnimationType)))
            anispeed.loadAndSetDefault(LMCSettings.imageviewAnimationDuration)
        } else {
            anispeed_check.loadAndSetDefault(false)
        }
        zoomspeed.loadAndSetDefault(LMCSettings.imageviewZoomSpeed)
        zoom_rel.loadAndSetDefault(LMCSettings.imageviewZoomSpeedRelative)
        zoom_abs.loadAndSetDefault(!LMCSettings.imageviewZoomSpeedRelative)
        minzoom_check.loadAndSetDefault(LMCSettings.imageviewZoomMinEnabled)
        minzoom_slider.loadAndSetDefault(LMCSettings.imageviewZoomMin)
        maxzoom_check.loadAndSetDefault(LMCSettings.imageviewZoomMaxEnabled)
        maxzoom_slider.loadAndSetDefault(LMCSettings.imageviewZoomMax)
        zoom_mousepos.loadAndSetDefault(!LMCSettings.imageviewZoomToCenter)
        zoom_imcent.loadAndSetDefault(LMCSettings.imageviewZoomToCenter)
        mirroranim.loadAndSetDefault(_noAnimations ? false : LMCSettings.imageviewMirrorAnimate)
        minimap.loadAndSetDefault(LMCSettings.imageviewShowMinimap)
        minimapsizelevel.loadAndSetDefault(LMCSettings.imageviewMinimapSizeLevel)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        if (!_noAnimations) {
            if (anispeed_check.checked) {
                LMCSettings.imageviewAnimationType = _aniNames[anicombo.currentIndex]
                LMCSettings.imageviewAnimationDuration = anispeed.value
            } else {
                LMCSettings.imageviewAnimationDuration = 0
            }
            anicombo.saveDefault()
            anispeed_check.saveDefault()
            anispeed.saveDefault()
        }

        LMCSettings.imageviewZoomSpeed = zoomspeed.value
        LMCSettings.imageviewZoomSpeedRelative = zoom_rel.checked
        LMCSettings.imageviewZoomMinEnabled = minzoom_check.checked
        LMCSettings.imageviewZoomMin = minzoom_slider.value
        LMCSettings.imageviewZoomMaxEnabled = maxzoom_check.checked
        LMCSettings.imageviewZoomMax = maxzoom_slider.value
        LMCSettings.imageviewZoomToCenter = zoom_imcent.checked
        for (const c of [zoomspeed, zoom_rel, zoom_abs, minzoom_check, minzoom_slider, maxzoom_check, maxzoom_slider, zoom_mousepos, zoom_imcent])
            c.saveDefault()

        if (!_noAnimations) {
            LMCSettings.imageviewMirrorAnimate = mirroranim.checked
            mirroranim.saveDefault()
        }

        LMCSettings.imageviewShowMinimap = minimap.checked
        LMCSettings.imageviewMinimapSizeLevel = minimapsizelevel.currentIndex
        minimap.saveDefault()
        minimapsizelevel.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = [anispeed_check, anispeed, anicombo, zoomspeed, minzoom_check, minzoom_slider, zoom_rel, zoom_abs,
                                                      maxzoom_check, maxzoom_slider, zoom_mousepos, zoom_imcent, mirroranim, minimap, minimapsizelevel]
                                                     .some(c => c.hasChanged())
    }

    function handleEscape() {
        anispeed.acceptValue()
        zoomspeed.acceptValue()
        minzoom_slider.acceptValue()
        maxzoom_slider.acceptValue()
    }

    component AnimationsNote: LMText {
        visible: set_inte._noAnimations
        font.weight: LMCLook.fontWeightBold
        width: set_inte.contentWidth
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTranslate("settingsmanager", "All animations are currently disabled globally.")
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Zoom")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento allows for a great deal of flexibility in viewing images at the perfect size. Additionally it allows for control of how fast the zoom happens (both in relative and absolute terms), and if there is a minimum/maximum zoom level at which it should always stop no matter what. Note that the maximum zoom level is the absolute zoom level, the minimum zoom level is relative to the default zoom level (the zoom level when the image is first loaded).")
        },

        Column {
            spacing: 5

            AnimationsNote {
                objectName: "zoomnote"
            }

            LMAdvancedSlider {
                id: zoomspeed
                objectName: "zoomspeed"
                width: set_inte.contentWidth
                title: qsTranslate("settingsmanager", "zoom speed:")
                minval: 1
                maxval: 100
                suffix: " %"
                enabled: !set_inte._noAnimations
                onValueChanged: set_inte.checkForChanges()
            }

            Flow {
                width: set_inte.contentWidth
                spacing: 5
                LMRadioButton {
                    id: zoom_rel
                    objectName: "zoom_rel"
                    text: qsTranslate("settingsmanager", "relative zoom speed")
                    enabled: !set_inte._noAnimations
                    onCheckedChanged: set_inte.checkForChanges()
                }
                LMRadioButton {
                    id: zoom_abs
                    objectName: "zoom_abs"
                    text: qsTranslate("settingsmanager", "absolute zoom speed")
                    enabled: !set_inte._noAnimations
                    onCheckedChanged: set_inte.checkForChanges()
                }
            }
        },

        Column {
            spacing: 5

            Flow {
                width: set_inte.contentWidth
                LMCheckBox {
                    id: minzoom_check
                    objectName: "minzoom_check"
                    height: minzoom_slider.height
                    text: qsTranslate("settingsmanager", "minimum zoom") + (checked ? ": " : "  ")
                    onCheckedChanged: set_inte.checkForChanges()
                }
                LMAdvancedSlider {
                    id: minzoom_slider
                    objectName: "minzoom_slider"
                    width: set_inte.contentWidth - minzoom_check.width - 10
                    title: ""
                    minval: 1
                    maxval: 100
                    suffix: " %"
                    enabled: minzoom_check.checked
                    onValueChanged: set_inte.checkForChanges()
                }
            }

            Flow {
                width: set_inte.contentWidth
                LMCheckBox {
                    id: maxzoom_check
                    objectName: "maxzoom_check"
                    height: maxzoom_slider.height
                    text: qsTranslate("settingsmanager", "maximum zoom") + (checked ? ": " : "  ")
                    onCheckedChanged: set_inte.checkForChanges()
                }
                LMAdvancedSlider {
                    id: maxzoom_slider
                    objectName: "maxzoom_slider"
                    width: set_inte.contentWidth - maxzoom_check.width - 10
                    title: ""
                    minval: 100
                    maxval: 10000
                    suffix: " %"
                    enabled: maxzoom_check.checked
                    onValueChanged: set_inte.checkForChanges()
                }
            }
        },

        Flow {
            width: set_inte.contentWidth
            spacing: 5
            LMText {
                height: zoom_mousepos.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "Zoom to/from:")
            }
            LMRadioButton {
                id: zoom_mousepos
                objectName: "zoom_mousepos"
                text: qsTranslate("settingsmanager", "mouse position")
                onCheckedChanged: set_inte.checkForChanges()
            }
            LMRadioButton {
                id: zoom_imcent
                objectName: "zoom_imcent"
                text: qsTranslate("settingsmanager", "image center")
                onCheckedChanged: set_inte.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_zoom"
            onResetToDefaults: {
                zoomspeed.setValue(LMCSettings.getDefaultForImageviewZoomSpeed())
                zoom_rel.checked = LMCSettings.getDefaultForImageviewZoomSpeedRelative()
                zoom_abs.checked = !zoom_rel.checked
                minzoom_check.checked = LMCSettings.getDefaultForImageviewZoomMinEnabled()
                minzoom_slider.setValue(LMCSettings.getDefaultForImageviewZoomMin())
                maxzoom_check.checked = LMCSettings.getDefaultForImageviewZoomMaxEnabled()
                maxzoom_slider.setValue(LMCSettings.getDefaultForImageviewZoomMax())
                zoom_mousepos.checked = !LMCSettings.getDefaultForImageviewZoomToCenter()
                zoom_imcent.checked = !zoom_mousepos.checked
                set_inte.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Mirror/Flip")
            helptext: qsTranslate("settingsmanager", "Images can be manipulated inside Lumento in a variety of ways, including their zoom and rotation. Another property that can be manipulated is the mirroring (or flipping) of images both vertically and horizontally. By default, Lumento animates this process, but this behavior can be disabled here. In that case the mirror/flip happens instantaneously.")
        },

        AnimationsNote {},

        LMCheckBox {
            id: mirroranim
            objectName: "mirroranim"
            enforceMaxWidth: set_inte.contentWidth
            text: qsTranslate("settingsmanager", "Animate mirror/flip")
            enabled: !set_inte._noAnimations
            onCheckedChanged: set_inte.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_mirror"
            onResetToDefaults: {
                if (!set_inte._noAnimations)
                    mirroranim.checked = LMCSettings.getDefaultForImageviewMirrorAnimate()
                set_inte.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Animate switching images")
            helptext: qsTranslate("settingsmanager", "When switching between images Lumento can add an animation to smoothes such a transition. There are a whole bunch of transitions to choose from, and also an option for Lumento to choose one at random each time. Additionally, the speed of the chosen animation can be chosen from very slow to very fast.")
        },

        AnimationsNote {},

        LMCheckBox {
            id: anispeed_check
            objectName: "anispeed_check"
            enforceMaxWidth: set_inte.contentWidth
            text: qsTranslate("settingsmanager", "animate switching between images")
            enabled: !set_inte._noAnimations
            onCheckedChanged: set_inte.checkForChanges()
        },

        Column {
            spacing: 15
            clip: true
            enabled: anispeed_check.checked
            height: anirow1.height + anirow2.height + spacing

            Flow {
                id: anirow1
                width: set_inte.contentWidth
                spacing: 5
                LMText {
                    height: anicombo.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTranslate("settingsmanager", "Animation:")
                }
                LMComboBox {
                    id: anicombo
                    objectName: "anicombo"
                    model: [qsTranslate("settingsmanager", "opacity"), qsTranslate("settingsmanager", "along x-axis"),
                            qsTranslate("settingsmanager", "along y-axis"), qsTranslate("settingsmanager", "rotation"),
                            qsTranslate("settingsmanager", "explosion"), qsTranslate("settingsmanager", "implosion"),
                            qsTranslate("settingsmanager", "choose one at random")]
                    onCurrentIndexChanged: set_inte.checkForChanges()
                }
            }

            Column {
                id: anirow2
                spacing: 5
                LMAdvancedSlider {
                    id: anispeed
                    objectName: "anispeed"
                    width: set_inte.contentWidth
                    title: qsTranslate("settingsmanager", "speed:")
                    minval: 1
                    maxval: 10
                    onValueChanged: set_inte.checkForChanges()
                }
                LMText {
                    width: set_inte.contentWidth
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    text: qsTranslate("settingsmanager", "(higher value = slower)")
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_switch"
            onResetToDefaults: {
                if (!set_inte._noAnimations) {
                    anispeed_check.checked = LMCSettings.getDefaultForImageviewAnimationDuration() > 0
                    anicombo.currentIndex = 0
                    anispeed.setValue(LMCSettings.getDefaultForImageviewAnimationDuration())
                }
                set_inte.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Minimap")
            helptext: qsTranslate("settingsmanager", "The minimap is a small version of the image that is shown in the lower right corner whenever the image has been zoomed in. It shows the currently visible section of the image and allows to navigate to other parts of the image by clicking at a location or by dragging the highlighted rectangle.")
        },

        LMCheckBox {
            id: minimap
            objectName: "minimap"
            enforceMaxWidth: set_inte.contentWidth
            text: qsTranslate("settingsmanager", "Show minimap")
            onCheckedChanged: set_inte.checkForChanges()
        },

        LMComboBox {
            id: minimapsizelevel
            objectName: "minimapsizelevel"
            enabled: minimap.checked
            model: [qsTranslate("settingsmanager", "small minimap"), qsTranslate("settingsmanager", "normal minimap"),
                    qsTranslate("settingsmanager", "large minimap"), qsTranslate("settingsmanager", "very large minimap")]
            onCurrentIndexChanged: set_inte.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_minimap"
            onResetToDefaults: {
                minimap.checked = LMCSettings.getDefaultForImageviewShowMinimap()
                minimapsizelevel.currentIndex = LMCSettings.getDefaultForImageviewMinimapSizeLevel()
                set_inte.checkForChanges()
            }
        }
    ]
}
