import QtQuick
import Lumento

// "Extra mouse settings": whether the left button and the wheel move the image, the
// double-click threshold, the wheel's speed-up and repeat delay, and hiding the
// cursor over the image. A hide-cursor timeout of 0 is the unticked box.
LMSetting {
    id: set_exmo

    function load() {
        settingsLoaded = false
        movewheel.loadAndSetDefault(LMCSettings.imageviewUseMouseWheelForImageMove)
        moveleft.loadAndSetDefault(LMCSettings.imageviewUseMouseLeftButtonForImageMove)
        threshold.loadAndSetDefault(LMCSettings.interfaceDoubleClickThreshold)
        flickspeed.loadAndSetDefault(LMCSettings.interfaceFlickAdjustSpeed)
        speedup.loadAndSetDefault(LMCSettings.interfaceFlickAdjustSpeedSpeedup)
        repeatdelay.loadAndSetDefault(LMCSettings.imageviewMouseWheelRepeatDelay)
        hidecursor.loadAndSetDefault(LMCSettings.imageviewHideCursorTimeout !== 0)
        hidetimeout.loadAndSetDefault(LMCSettings.imageviewHideCursorTimeout)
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
        LMCConstants.settingsManagerSettingChanged = moveleft.hasChanged() || movewheel.hasChanged() || flickspeed.hasChanged()
                || hidecursor.hasChanged() || threshold.hasChanged() || speedup.hasChanged() || repeatdelay.hasChanged()
                || hidetimeout.hasChanged()
    }

    function applyChanges() {
        LMCSettings.imageviewUseMouseWheelForImageMove = movewheel.checked
        LMCSettings.imageviewUseMouseLeftButtonForImageMove = moveleft.checked
        movewheel.saveDefault()
        moveleft.saveDefault()

        LMCSettings.interfaceDoubleClickThreshold = threshold.value
        threshold.saveDefault()

        LMCSettings.interfaceFlickAdjustSpeed = flickspeed.checked
        LMCSettings.interfaceFlickAdjustSpeedSpeedup = speedup.value
        LMCSettings.imageviewMouseWheelRepeatDelay = repeatdelay.value
        flickspeed.saveDefault()
        speedup.saveDefault()
        repeatdelay.saveDefault()

        LMCSettings.imageviewHideCursorTimeout = hidecursor.checked ? hidetimeout.value : 0
        hidetimeout.saveDefault()
        hidecursor.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        threshold.acceptValue()
        speedup.acceptValue()
        repeatdelay.acceptValue()
        hidetimeout.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Move image with mouse")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).")
        },

        LMCheckBox {
            id: moveleft
            objectName: "moveleft"
            enforceMaxWidth: set_exmo.contentWidth
            text: qsTranslate("settingsmanager", "move image with left button")
            onCheckedChanged: set_exmo.checkForChanges()
        },

        LMCheckBox {
            id: movewheel
            objectName: "movewheel"
            enforceMaxWidth: set_exmo.contentWidth
            text: qsTranslate("settingsmanager", "move image with mouse wheel")
            onCheckedChanged: set_exmo.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "resetmove"
            onResetToDefaults: {
                movewheel.checked = LMCSettings.getDefaultForImageviewUseMouseWheelForImageMove()
                moveleft.checked = LMCSettings.getDefaultForImageviewUseMouseLeftButtonForImageMove()
                set_exmo.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Double click")
            helptext: qsTranslate("settingsmanager", "A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.")
        },

        LMAdvancedSlider {
            id: threshold
            objectName: "threshold"
            width: set_exmo.contentWidth
            title: qsTranslate("settingsmanager", "threshold:")
            minval: 0
            maxval: 1000
            suffix: " ms"
            onValueChanged: set_exmo.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "resetdouble"
            onResetToDefaults: {
                threshold.setValue(LMCSettings.getDefaultForInterfaceDoubleClickThreshold())
                set_exmo.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Mouse Wheel")
            helptext: qsTranslate("settingsmanager", "The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!")
        },

        LMCheckBox {
            id: flickspeed
            objectName: "flickspeed"
            enforceMaxWidth: set_exmo.contentWidth
            text: qsTranslate("settingsmanager", "Increase scroll speed")
            onCheckedChanged: set_exmo.checkForChanges()
        },

        LMAdvancedSlider {
            id: speedup
            objectName: "speedup"
            width: set_exmo.contentWidth
            enabled: flickspeed.checked
            title: qsTranslate("settingsmanager", "Scaling factor")
            minval: 1
            maxval: 10
            onValueChanged: set_exmo.checkForChanges()
        },

        Item {
            id: wheelnote
            objectName: "wheelnote"
            x: -set_exmo.indentWidth
            width: set_exmo.contentWidth
            height: LMCSettings.generalCompactSettings ? 0 : notetxt.height
            visible: height > 0
            clip: true
            Behavior on height {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }

            LMText {
                id: notetxt
                width: Math.min(wheelnote.width - 20, LMCConstants.displayTextMaxLength)
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                text: qsTranslate("settingsmanager", "On certain hardware, moving the mouse wheel by a single click can trigger multiple distinct mouse wheel events. Here a repeat delay can be set, which makes sure that any shortcut using mouse wheels is only triggered once until the configured delay has passed. Setting this to a value of 0 disabled this check altogether.")
            }
        },

        LMAdvancedSlider {
            id: repeatdelay
            objectName: "repeatdelay"
            width: set_exmo.contentWidth
            title: qsTranslate("settingsmanager", "Repeat delay")
            minval: 0
            maxval: 250
            suffix: "ms"
            onValueChanged: set_exmo.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "resetwheel"
            onResetToDefaults: {
                flickspeed.checked = LMCSettings.getDefaultForInterfaceFlickAdjustSpeed()
                speedup.setValue(LMCSettings.getDefaultForInterfaceFlickAdjustSpeedSpeedup())
                repeatdelay.setValue(LMCSettings.getDefaultForImageviewMouseWheelRepeatDelay())
                set_exmo.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Hide mouse cursor")
            helptext: qsTranslate("settingsmanager", "Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.")
        },

        LMCheckBox {
            id: hidecursor
            objectName: "hidecursor"
            enforceMaxWidth: set_exmo.contentWidth
            text: qsTranslate("settingsmanager", "hide cursor after timeout") + (checked ? ": " : "  ")
            onCheckedChanged: set_exmo.checkForChanges()
        },

        LMAdvancedSlider {
            id: hidetimeout
            objectName: "hidetimeout"
            width: set_exmo.contentWidth
            enabled: hidecursor.checked
            minval: 1
            maxval: 10
            suffix: " s"
            onValueChanged: set_exmo.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "resethide"
            onResetToDefaults: {
                const t = LMCSettings.getDefaultForImageviewHideCursorTimeout()
                hidecursor.checked = t > 0
                hidetimeout.setValue(t)
                set_exmo.checkForChanges()
            }
        }
    ]
}
