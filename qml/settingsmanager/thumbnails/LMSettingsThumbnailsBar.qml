import QtQuick
import Lumento

// "Thumbnail bar": spacing, highlight effects, centring, when the bar shows and, in the
// integrated interface, whether it is shown at the top or the bottom edge.
LMSetting {
    id: set_bar

    // follows the stored variant, not the one the page was made in
    readonly property bool integrated: LMCSettings.generalInterfaceVariant === "integrated"

    // the stored order of the effects, whatever order they were ticked in
    readonly property var _effects: [["liftup", highlight_liftup_check], ["invertbg", highlight_invertbg],
                                     ["invertlabel", highlight_invertlabel], ["line", highlight_line],
                                     ["magnify", highlight_magnify]]

    function _spreadEdges(bottom, top, stage) {
        const put = (ctl, val) => { if (stage) ctl.checked = val; else ctl.loadAndSetDefault(val) }
        put(thumb_enable, bottom === "thumbnails" || top === "thumbnails")
        put(thumb_top, top === "thumbnails")
        put(thumb_bot, top !== "thumbnails")
    }

    function _spreadEffects(list, stage) {
        for (const e of _effects) {
            if (stage)
                e[1].checked = list.indexOf(e[0]) !== -1
            else
                e[1].loadAndSetDefault(list.indexOf(e[0]) !== -1)
        }
    }

    function _clearBar(name) {
        if (LMCSettings[name] === "thumbnails")
            LMCSettings[name] = ""
    }

    // The edges change only when one of their controls was changed here: loading reads
    // top and bottom only, so a bar on the left or right would be switched off by any
    // other edit.
    function _applyEdges() {
        if (!integrated || !(thumb_enable.hasChanged() || thumb_top.hasChanged() || thumb_bot.hasChanged()))
            return
        const sides = ["interfaceEdgeLeftAction", "interfaceEdgeRightAction"]
        if (thumb_enable.checked && thumb_top.checked) {
            LMCSettings.interfaceEdgeTopAction = "thumbnails"
            sides.concat(["interfaceEdgeBottomAction"]).forEach(_clearBar)
        } else if (thumb_enable.checked && thumb_bot.checked) {
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            sides.concat(["interfaceEdgeTopAction"]).forEach(_clearBar)
        } else if (!thumb_enable.checked) {
            sides.concat(["interfaceEdgeTopAction", "interfaceEdgeBottomAction"]).forEach(_clearBar)
        }
    }

    function load() {
        settingsLoaded = false
        spacing_slider.loadAndSetDefault(LMCSettings.thumbnailsSpacing)
        _spreadEffects(LMCSettings.thumbnailsHighlightAnimation, false)
        highlight_liftup_slider.loadAndSetDefault(LMCSettings.thumbnailsHighlightAnimationLiftUp)
        thumb_center.loadAndSetDefault(LMCSettings.thumbnailsCenterOnActive)
        _spreadEdges(LMCSettings.interfaceEdgeBottomAction, LMCSettings.interfaceEdgeTopAction, false)
        const vis = LMCSettings.thumbnailsVisibility
        vis_needed.loadAndSetDefault(vis === 0)
        vis_always.loadAndSetDefault(vis === 1)
        vis_zoomed.loadAndSetDefault(vis === 2)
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
        LMCConstants.settingsManagerSettingChanged = spacing_slider.hasChanged() || highlight_liftup_slider.hasChanged()
                || _effects.some(e => e[1].hasChanged()) || thumb_center.hasChanged()
                || vis_needed.hasChanged() || vis_always.hasChanged() || vis_zoomed.hasChanged()
                || thumb_enable.hasChanged() || thumb_top.hasChanged() || thumb_bot.hasChanged()
    }

    function applyChanges() {
        LMCSettings.thumbnailsSpacing = spacing_slider.value
        spacing_slider.saveDefault()

        const list = _effects.filter(e => e[1].checked).map(e => e[0])
        console.debug("thumbnails highlights:", list)
        LMCSettings.thumbnailsHighlightAnimation = list

        _applyEdges()
        thumb_enable.saveDefault()
        thumb_top.saveDefault()
        thumb_bot.saveDefault()

        LMCSettings.thumbnailsHighlightAnimationLiftUp = highlight_liftup_slider.value
        _effects.forEach(e => e[1].saveDefault())
        highlight_liftup_slider.saveDefault()

        LMCSettings.thumbnailsCenterOnActive = thumb_center.checked
        thumb_center.saveDefault()

        // none checked (a stored value outside 0-2): the stored value stays
        if (vis_needed.checked)
            LMCSettings.thumbnailsVisibility = 0
        else if (vis_always.checked)
            LMCSettings.thumbnailsVisibility = 1
        else if (vis_zoomed.checked)
            LMCSettings.thumbnailsVisibility = 2
        vis_needed.saveDefault()
        vis_always.saveDefault()
        vis_zoomed.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        spacing_slider.acceptValue()
        highlight_liftup_slider.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Spacing")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento preloads thumbnails for all files in the current folder and lines them up side by side. In between each thumbnail image it is possible to add a little bit of blank space to better separate the individual images.")
        },

        LMAdvancedSlider {
            id: spacing_slider
            objectName: "spacing_slider"
            width: set_bar.contentWidth
            minval: 0
            maxval: 100
            suffix: " px"
            onValueChanged: set_bar.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                spacing_slider.setValue(LMCSettings.getDefaultForThumbnailsSpacing())
                set_bar.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Highlight")
            helptext: qsTranslate("settingsmanager", "The thumbnail corresponding to the currently loaded image is highlighted so that it is easy to spot. The same highlight effect is used when hovering over a thumbnail image. The different effects can be combined as desired.")
        },

        Column {
            spacing: 5

            LMCheckBox {
                id: highlight_invertbg
                objectName: "highlight_invertbg"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "invert background color")
                onCheckedChanged: set_bar.checkForChanges()
            }
            LMCheckBox {
                id: highlight_invertlabel
                objectName: "highlight_invertlabel"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "invert label color")
                onCheckedChanged: set_bar.checkForChanges()
            }
            LMCheckBox {
                id: highlight_line
                objectName: "highlight_line"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "line below")
                onCheckedChanged: set_bar.checkForChanges()
            }
            LMCheckBox {
                id: highlight_magnify
                objectName: "highlight_magnify"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "magnify")
                onCheckedChanged: set_bar.checkForChanges()
            }

            Flow {
                width: set_bar.contentWidth

                Item {
                    width: highlight_liftup_check.width
                    height: highlight_liftup_slider.spinboxItemHeight
                    LMCheckBox {
                        id: highlight_liftup_check
                        objectName: "highlight_liftup_check"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("settingsmanager", "lift up") + (checked ? ":" : " ")
                        onCheckedChanged: set_bar.checkForChanges()
                    }
                }

                LMAdvancedSlider {
                    id: highlight_liftup_slider
                    objectName: "highlight_liftup_slider"
                    width: set_bar.contentWidth - highlight_liftup_check.width
                    enabled: highlight_liftup_check.checked
                    minval: 0
                    maxval: 100
                    suffix: " px"
                    onValueChanged: set_bar.checkForChanges()
                }
            }
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                set_bar._spreadEffects(LMCSettings.getDefaultForThumbnailsHighlightAnimation(), true)
                highlight_liftup_slider.setValue(LMCSettings.getDefaultForThumbnailsHighlightAnimationLiftUp())
                set_bar.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: set_bar.integrated
            title: qsTranslate("settingsmanager", "Top or Bottom")
            helptext: qsTranslate("settingsmanager", "With the integrated interface, the thumbnail bar can be shown along the top or bottom edge of the main area. Note that this setting is preserved when changing the interface variant.")
        },

        LMCheckBox {
            id: thumb_enable
            objectName: "thumb_enable"
            visible: set_bar.integrated
            text: qsTranslate("settingsmanager", "Enable thumbnail bar")
            onCheckedChanged: set_bar.checkForChanges()
        },

        Row {
            visible: set_bar.integrated
            enabled: thumb_enable.checked
            Item {
                width: 20
                height: 1
            }
            Column {
                spacing: 3
                LMRadioButton {
                    id: thumb_top
                    objectName: "thumb_top"
                    enforceMaxWidth: set_bar.contentWidth - 20
                    text: qsTranslate("settingsmanager", "top edge")
                    onCheckedChanged: set_bar.checkForChanges()
                }
                LMRadioButton {
                    id: thumb_bot
                    objectName: "thumb_bot"
                    enforceMaxWidth: set_bar.contentWidth - 20
                    text: qsTranslate("settingsmanager", "bottom edge")
                    onCheckedChanged: set_bar.checkForChanges()
                }
            }
        },

        // stages like every other reset, so the change check sees it
        LMSettingsResetButton {
            objectName: "edgesreset"
            visible: set_bar.integrated
            onResetToDefaults: {
                set_bar._spreadEdges(LMCSettings.getDefaultForInterfaceEdgeBottomAction(),
                                     LMCSettings.getDefaultForInterfaceEdgeTopAction(), true)
                set_bar.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Center on active")
            helptext: qsTranslate("settingsmanager", "When switching between images Lumento always makes sure that the thumbnail corresponding to the currently viewed image is visible somewhere along the thumbnail bar. Additionally it is possible to tell Lumento to not only keep it visible but also keep it in the center of the edge.")
        },

        LMCheckBox {
            id: thumb_center
            objectName: "thumb_center"
            enforceMaxWidth: set_bar.contentWidth
            text: qsTranslate("settingsmanager", "keep active thumbnail in center")
            onCheckedChanged: set_bar.checkForChanges()
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                thumb_center.checked = LMCSettings.getDefaultForThumbnailsCenterOnActive()
                set_bar.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Visibility")
            helptext: qsTranslate("settingsmanager", "The visibility of the thumbnail bar can be set depending on personal choice. The bar can either always be kept visible, it can be hidden unless the mouse cursor is close to the respective screen edge, or it can be kept visible unless the main image has been zoomed in.")
        },

        Column {
            spacing: 5
            LMRadioButton {
                id: vis_needed
                objectName: "vis_needed"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "hide when not needed")
                onCheckedChanged: set_bar.checkForChanges()
            }
            LMRadioButton {
                id: vis_always
                objectName: "vis_always"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "always keep visible")
                onCheckedChanged: set_bar.checkForChanges()
            }
            LMRadioButton {
                id: vis_zoomed
                objectName: "vis_zoomed"
                enforceMaxWidth: set_bar.contentWidth
                text: qsTranslate("settingsmanager", "hide when zoomed in")
                onCheckedChanged: set_bar.checkForChanges()
            }
        },

        LMSettingsResetButton {
            onResetToDefaults: {
                const v = LMCSettings.getDefaultForThumbnailsVisibility()
                vis_needed.checked = v === 0
                vis_always.checked = v === 1
                vis_zoomed.checked = v === 2
                set_bar.checkForChanges()
            }
        }
    ]
}
