import QtQuick
import Lumento

// "Tray icon": whether an icon shows in the system tray, whether closing the window hides
// it there, the monochrome icon, and whether hiding resets the session.
LMSetting {
    id: set_tric

    readonly property var controls: [trayicon_show, trayicon_mono, trayicon_hide, trayicon_reset]

    // 0 no icon; 1 an icon, and closing hides to it; 2 an icon, and closing quits
    function trayValue(show, hide) {
        return !show ? 0 : (hide ? 1 : 2)
    }

    function load() {
        settingsLoaded = false
        const tray = LMCSettings.interfaceTrayIcon
        trayicon_show.loadAndSetDefault(tray > 0)
        trayicon_hide.loadAndSetDefault(tray === 1)
        trayicon_mono.loadAndSetDefault(LMCSettings.interfaceTrayIconMonochrome)
        trayicon_reset.loadAndSetDefault(LMCSettings.interfaceTrayIconHideReset)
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
        LMCConstants.settingsManagerSettingChanged = controls.some(c => c.hasChanged())
    }

    // the two choices under "Show tray icon" are stored even while it is off
    function applyChanges() {
        LMCSettings.interfaceTrayIcon = trayValue(trayicon_show.checked, trayicon_hide.checked)
        LMCSettings.interfaceTrayIconMonochrome = trayicon_mono.checked
        LMCSettings.interfaceTrayIconHideReset = trayicon_reset.checked
        for (const c of controls)
            c.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {}

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Tray Icon")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can show a small icon in the system tray. The tray icon provides additional ways to control and interact with the application. It is also possible to hide Lumento to the system tray instead of closing. By default a colored version of the tray icon is used, but it is also possible to use a monochrome version.")
        },

        Column {
            spacing: 5
            LMCheckBox {
                id: trayicon_show
                objectName: "trayicon_show"
                enforceMaxWidth: set_tric.contentWidth
                text: qsTranslate("settingsmanager", "Show tray icon")
                onCheckedChanged: set_tric.checkForChanges()
            }
            LMCheckBox {
                id: trayicon_mono
                objectName: "trayicon_mono"
                enforceMaxWidth: set_tric.contentWidth
                enabled: trayicon_show.checked
                text: qsTranslate("settingsmanager", "monochrome icon")
                onCheckedChanged: set_tric.checkForChanges()
            }
            LMCheckBox {
                id: trayicon_hide
                objectName: "trayicon_hide"
                enforceMaxWidth: set_tric.contentWidth
                enabled: trayicon_show.checked
                text: qsTranslate("settingsmanager", "hide to tray icon instead of closing")
                onCheckedChanged: set_tric.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_tray"
            onResetToDefaults: {
                const on = LMCSettings.getDefaultForInterfaceTrayIcon() !== 0
                trayicon_show.checked = on
                trayicon_hide.checked = on
                trayicon_mono.checked = LMCSettings.getDefaultForInterfaceTrayIconMonochrome()
                set_tric.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Reset when hiding")
            helptext: qsTranslate("settingsmanager", "When hiding Lumento in the system tray, it is possible to reset Lumento to its initial state, thus freeing most of the memory tied up by caching. Note that this will also unload any loaded folder and image.")
        },

        LMCheckBox {
            id: trayicon_reset
            objectName: "trayicon_reset"
            enforceMaxWidth: set_tric.contentWidth
            text: qsTranslate("settingsmanager", "reset session when hiding")
            onCheckedChanged: set_tric.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_hidereset"
            onResetToDefaults: {
                trayicon_reset.checked = LMCSettings.getDefaultForInterfaceTrayIconHideReset()
                set_tric.checkForChanges()
            }
        }
    ]
}
