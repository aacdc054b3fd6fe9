import QtQuick
import Lumento

// "Window mode": fullscreen or a window, and how that window behaves.
LMSetting {
    id: set_wimo

    function load() {
        settingsLoaded = false
        fullscreenmode.loadAndSetDefault(!LMCSettings.interfaceWindowMode)
        windowmode.loadAndSetDefault(!fullscreenmode.checked)
        keeptop.loadAndSetDefault(LMCSettings.interfaceKeepWindowOnTop)
        rememberGeometry.loadAndSetDefault(LMCSettings.interfaceSaveWindowGeometry)
        wmdecoration.loadAndSetDefault(LMCSettings.interfaceWindowDecoration)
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
        LMCConstants.settingsManagerSettingChanged = windowmode.hasChanged() || keeptop.hasChanged()
                || rememberGeometry.hasChanged() || wmdecoration.hasChanged()
    }

    // Only what was changed here is written: the window buttons switch fullscreen and
    // keep-on-top while the manager is open, and an apply must not switch them back.
    function applyChanges() {
        if (windowmode.hasChanged())
            LMCSettings.interfaceWindowMode = windowmode.checked
        if (keeptop.hasChanged())
            LMCSettings.interfaceKeepWindowOnTop = keeptop.checked
        if (rememberGeometry.hasChanged())
            LMCSettings.interfaceSaveWindowGeometry = rememberGeometry.checked
        if (wmdecoration.hasChanged())
            LMCSettings.interfaceWindowDecoration = wmdecoration.checked
        fullscreenmode.saveDefault()
        windowmode.saveDefault()
        keeptop.saveDefault()
        rememberGeometry.saveDefault()
        wmdecoration.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Fullscreen or window mode")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "There are two main states that the application window can be in. It can either be in fullscreen mode or in window mode. In fullscreen mode, Lumento will act more like a floating layer that allows you to quickly look at images. In window mode, Lumento can be used in combination with other applications. When in window mode, it can also be set to always be above any other windows, and to remember the window geometry in between sessions.")
        },

        Flow {
            width: set_wimo.contentWidth
            spacing: 10
            LMRadioButton {
                id: fullscreenmode
                objectName: "fullscreenmode"
                text: qsTranslate("settingsmanager", "fullscreen mode")
                onCheckedChanged: set_wimo.checkForChanges()
            }
            LMRadioButton {
                id: windowmode
                objectName: "windowmode"
                text: qsTranslate("settingsmanager", "window mode")
                onCheckedChanged: set_wimo.checkForChanges()
            }
        },

        Row {
            LMSettingSpacer {}
            Column {
                id: wmcol
                objectName: "wmcol"
                spacing: 15
                width: set_wimo.contentWidth - 20
                enabled: windowmode.checked
                opacity: enabled ? 1 : 0.8
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
                LMCheckBox {
                    id: keeptop
                    objectName: "keeptop"
                    enforceMaxWidth: wmcol.width
                    text: qsTranslate("settingsmanager", "keep above other windows")
                    onCheckedChanged: set_wimo.checkForChanges()
                }
                LMCheckBox {
                    id: rememberGeometry
                    objectName: "rememberGeometry"
                    enforceMaxWidth: wmcol.width
                    text: qsTranslate("settingsmanager", "remember its geometry ")
                    onCheckedChanged: set_wimo.checkForChanges()
                }
                LMCheckBox {
                    id: wmdecoration
                    objectName: "wmdecoration"
                    enforceMaxWidth: wmcol.width
                    text: qsTranslate("settingsmanager", "enable window decoration")
                    onCheckedChanged: set_wimo.checkForChanges()
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset"
            onResetToDefaults: {
                const wm = LMCSettings.getDefaultForInterfaceWindowMode()
                fullscreenmode.checked = !wm
                windowmode.checked = wm
                keeptop.checked = LMCSettings.getDefaultForInterfaceKeepWindowOnTop()
                rememberGeometry.checked = LMCSettings.getDefaultForInterfaceSaveWindowGeometry()
                wmdecoration.checked = LMCSettings.getDefaultForInterfaceWindowDecoration()
                set_wimo.checkForChanges()
            }
        }
    ]
}
