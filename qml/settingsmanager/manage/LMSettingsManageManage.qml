import QtQuick
import Lumento

// "Manage": three resets, each after a countdown of 5 seconds that can be cancelled and
// after a backup of the configuration, and the export and import of the configuration
// as one file. Nothing is staged: every action takes effect at once.
LMSetting {
    id: set_mana

    // the services the page calls; a test hands in its own
    property var _config: LMCScriptsConfig
    property var _settings: LMCSettings
    property var _shortcuts: LMCShortcuts
    property var _images: LMCImageHandler

    property alias countdown: cancel
    property alias remaining: remaining

    // the three resets share one width, wide enough for the longest translation
    FontMetrics {
        id: resetMetrics
        font.pointSize: LMCLook.fontSizeL
        font.weight: LMCLook.fontWeightBold
    }
    readonly property int resetButtonWidth: {
        let widest = 0
        for (const t of [qsTranslate("settingsmanager", "reset settings"), qsTranslate("settingsmanager", "reset shortcuts"),
                         qsTranslate("settingsmanager", "reset enabled file formats")]) {
            widest = Math.max(widest, resetMetrics.advanceWidth(t))
        }
        // the button keeps 10 px beside its text
        return Math.min(contentWidth, Math.max(400, Math.ceil(widest) + 40))
    }

    function load() {}
    function checkForChanges() {}
    function applyChanges() {}
    function handleEscape() {}

    function startReset(what) {
        cancel.action = what
        cancel.show()
    }

    // untranslated, English has a form of its own for one
    function remainingText(n) {
        const t = qsTranslate("settingsmanager", "%n seconds remaining!", "", n)
        return n === 1 && t === "1 seconds remaining!" ? "1 second remaining!" : t
    }

    // The configuration is backed up first; without a backup nothing is reset.
    function performReset(what) {
        _shortcuts.commitDatabase()
        _settings.commitDatabase()
        const backup = _config.backupConfig()
        if (backup === "") {
            _config.inform(qsTranslate("settingsmanager", "Reset cancelled"),
                           qsTranslate("settingsmanager", "The current configuration could not be saved as a backup in the folder \"backups\" of the configuration folder, so nothing was reset."))
            return
        }
        if (what === "settings")
            _settings.resetToDefault()
        else if (what === "shortcuts")
            _shortcuts.resetToDefault()
        else if (what === "formats")
            _images.resetAllToDefaultEnabled()
        LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Reset done"),
                                          qsTranslate("settingsmanager", "A backup of the previous configuration was saved as %1").arg(backup))
    }

    function tick() {
        if (cancel.timeout <= 1) {
            remaining.performingAction = true
            performReset(cancel.action)
            cancel.action = ""
            cancel.hide()
            remaining.performingAction = false
        } else {
            cancel.timeout -= 1
        }
    }

    // pending changes first: the file holds what is shown
    function exportConfig() {
        _shortcuts.commitDatabase()
        _settings.commitDatabase()
        _config.selectExportTarget(path => {
            if (path === "")
                return
            set_mana._config.exportConfigTo(path, ok => {
                if (ok)
                    LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Configuration exported"),
                                                      qsTranslate("settingsmanager", "The configuration was saved as %1").arg(path))
                else
                    set_mana._config.inform(qsTranslate("settingsmanager", "Export failed"),
                                            qsTranslate("settingsmanager", "The configuration could not be exported."))
            })
        })
    }

    // 1 staged, 0 declined or its file dialog cancelled (nothing to say), -1 not usable
    function importConfig() {
        _config.importConfigStage("", result => {
            if (result === 1) {
                // the program ends once the box is answered
                set_mana._config.inform(qsTranslate("settingsmanager", "Restart required"),
                                        qsTranslate("settingsmanager", "The backup file passed a validation check. Lumento needs to be restarted for the import to complete."),
                                        () => LMCNotify.lumentoQuit())
            } else if (result < 0) {
                set_mana._config.inform(qsTranslate("settingsmanager", "Import failed"), qsTranslate("settingsmanager", "The configuration could not be imported."))
            }
        })
    }

    Timer {
        id: remaining
        property bool performingAction: false
        interval: 1000
        repeat: true
        running: cancel.visible && !performingAction && cancel.action !== ""
        onTriggered: set_mana.tick()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Reset Lumento")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Here the various configurations of Lumento can be reset to their defaults. Once you select one of the below categories you have a total of 5 seconds to cancel the action. After the 5 seconds are up the respective defaults will be set. This cannot be undone.")
        },

        LMButton {
            objectName: "reset_settings"
            width: set_mana.resetButtonWidth
            forceWidth: width
            enabled: cancel.height === 0
            text: qsTranslate("settingsmanager", "reset settings")
            onClicked: set_mana.startReset("settings")
        },

        LMButton {
            objectName: "reset_shortcuts"
            width: set_mana.resetButtonWidth
            forceWidth: width
            enabled: cancel.height === 0
            text: qsTranslate("settingsmanager", "reset shortcuts")
            onClicked: set_mana.startReset("shortcuts")
        },

        LMButton {
            objectName: "reset_formats"
            width: set_mana.resetButtonWidth
            forceWidth: width
            enabled: cancel.height === 0
            text: qsTranslate("settingsmanager", "reset enabled file formats")
            onClicked: set_mana.startReset("formats")
        },

        Item {
            id: cancel
            objectName: "countdown"

            property string action: ""
            property int timeout: 5
            property bool shown: false

            function show() {
                timeout = 5
                remaining.performingAction = false
                shown = true
            }
            function hide() {
                action = ""
                shown = false
            }

            width: set_mana.contentWidth
            height: shown ? countcol.height : 0
            opacity: shown ? 1 : 0
            clip: true
            Behavior on height {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 150 }
            }

            Column {
                id: countcol
                spacing: 15
                LMTextL {
                    text: qsTranslate("settingsmanager", "You can still cancel this action.")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                LMTextL {
                    objectName: "remainingText"
                    text: set_mana.remainingText(cancel.timeout)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                LMButton {
                    id: cancelbut
                    objectName: "cancel"
                    text: genericStringCancel
                    onClicked: cancel.hide()
                }
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Export/Import configuration")
            helptext: qsTranslate("settingsmanager", "Here you can create a backup of the configuration for backup or for moving it to another install of Lumento. You can import a local backup below. After importing a backup file Lumento will automatically close as it will need to be restarted for the changes to take effect.")
        },

        LMButton {
            objectName: "export"
            width: Math.min(400, set_mana.contentWidth)
            forceWidth: width
            text: qsTranslate("settingsmanager", "export configuration")
            onClicked: set_mana.exportConfig()
        },

        LMButton {
            objectName: "import"
            width: Math.min(400, set_mana.contentWidth)
            forceWidth: width
            text: qsTranslate("settingsmanager", "import configuration")
            onClicked: set_mana.importConfig()
        }
    ]
}
