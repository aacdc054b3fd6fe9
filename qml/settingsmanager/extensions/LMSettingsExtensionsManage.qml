import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// "Manage" of the extensions: which are enabled (staged until applied), trust for those
// that failed their check and its revocation (at once), each extension's own settings
// in its row, and the installation of packages.
LMSetting {
    id: set_maex

    // the services the page calls; a test hands in its own
    property var _handler: LMCExtensionsHandler
    property var _config: LMCScriptsConfig
    property var _files: LMCScriptsFilesPaths

    property var allExtensions: []
    property var extensionsEnabled: []
    property var extensionsDisabled: []
    property var extensionsFailed: []
    property int currentExpandedSetting: -1
    // revoked on this page; kept across loads for as long as the page exists
    property var extensionTrustRevoked: []
    // what the last installation said; empty until the first one
    property string installStatus: ""

    property alias rows: rows
    property alias failedRows: failedrows

    signal loadCheckedStatus()
    signal enableAllExtensions()
    signal disableAllExtensions()

    function _sorted(l) {
        return Array.from(l).sort()
    }
    function _unique(l) {
        return Array.from(l).filter((id, i, a) => a.indexOf(id) === i)
    }

    function load() {
        settingsLoaded = false
        currentExpandedSetting = -1
        // rows are made anew only when their number changes; else each takes its new id
        allExtensions = Array.from(_handler.getExtensionsEnabledAndDisabld())
        extensionsEnabled = Array.from(_handler.getExtensions())
        extensionsDisabled = Array.from(_handler.getDisabledExtensions())
        extensionsFailed = Array.from(_handler.getFailedExtensions())
        loadCheckedStatus()
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
        openRequested()
    }

    // both lists change before they are compared (or applied under auto-save)
    property bool _staging: false

    function checkChanged(id, index, checked) {
        if (!settingsLoaded)
            return
        _staging = true
        if (checked) {
            extensionsDisabled = _sorted(extensionsDisabled.filter(x => x !== id))
            extensionsEnabled = _sorted(extensionsEnabled.concat([id]))
        } else {
            if (currentExpandedSetting === index)
                currentExpandedSetting = -1
            extensionsEnabled = _sorted(extensionsEnabled.filter(x => x !== id))
            extensionsDisabled = _sorted(extensionsDisabled.concat([id]))
        }
        _staging = false
        checkForChanges()
    }

    onExtensionsEnabledChanged: checkForChanges()
    onExtensionsDisabledChanged: checkForChanges()

    function checkForChanges() {
        if (!settingsLoaded || _staging)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = !LMF.areTwoListsEqual(extensionsEnabled, _sorted(_handler.getExtensions()))
                || !LMF.areTwoListsEqual(extensionsDisabled, _sorted(_handler.getDisabledExtensions()))
    }

    // An id that may not run (revoked here, or neither verified nor trusted) is never
    // enabled: it is handed over as disabled.
    function _mayRun(id) {
        if (extensionTrustRevoked.indexOf(id) !== -1)
            return false
        const i = allExtensions.indexOf(id)
        const r = i < 0 ? null : rows.itemAt(i)
        return r !== null && r.usable
    }

    function applyChanges() {
        const staged = _unique(extensionsEnabled)
        const enabled = _sorted(staged.filter(id => _mayRun(id)))
        const disabled = _sorted(_unique(extensionsDisabled.concat(staged.filter(id => !_mayRun(id)))))
        _handler.setDisabledExtensions(disabled)
        _handler.setEnabledExtensions(enabled)
        LMCSettings.generalExtensionsEnabled = enabled
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {}

    // A row of the id that was asked for opens, when it may show its settings.
    function rowCreated(row) {
        if (LMCConstants.settingsManagerStartWithExtensionOpen === "" || row.extensionId !== LMCConstants.settingsManagerStartWithExtensionOpen)
            return
        if (row.usable)
            currentExpandedSetting = row.index
        LMCConstants.settingsManagerStartWithExtensionOpen = ""
    }
    function openRequested() {
        for (let i = 0; i < rows.count; ++i) {
            const r = rows.itemAt(i)
            if (r !== null)
                rowCreated(r)
        }
    }

    Connections {
        target: LMCConstants
        function onSettingsManagerStartWithExtensionOpenChanged() {
            if (set_maex.settingsLoaded)
                set_maex.openRequested()
        }
    }

    function trust(id, name) {
        _config.askForConfirmation(qsTranslate("settingsmanager", "Trust extension?"),
                                   qsTranslate("settingsmanager", "Name:") + " " + name,
                                   qsTranslate("settingsmanager", "Are you sure you want to enable this extension? This will take effect the next time you start Lumento."),
                                   yes => { if (yes) set_maex.takeTrust(id) })
    }

    function takeTrust(id) {
        const allowed = Array.from(LMCSettings.generalExtensionsAllowUntrusted)
        if (allowed.indexOf(id) === -1)
            LMCSettings.generalExtensionsAllowUntrusted = allowed.concat([id])
        const enabled = Array.from(LMCSettings.generalExtensionsEnabled)
        if (enabled.indexOf(id) !== -1)
            LMCSettings.generalExtensionsEnabled = enabled.filter(x => x !== id)
    }

    function revoke(row) {
        const id = row.extensionId
        extensionTrustRevoked = extensionTrustRevoked.concat([id])
        LMCSettings.generalExtensionsAllowUntrusted = Array.from(LMCSettings.generalExtensionsAllowUntrusted).filter(x => x !== id)
        _handler.disableExtension(id)
        row.checkbox.checked = false
    }

    function resultText(code) {
        switch (code) {
        case 2: return qsTranslate("settingsmanager", "Extension updated. It stays disabled until the next start of Lumento.")
        case 1: return qsTranslate("settingsmanager", "Extension successfully installed.")
        case 0: return qsTranslate("settingsmanager", "Extension failed to install.")
        case -1: return qsTranslate("settingsmanager", "Extension was not installed.")
        case -2: return qsTranslate("settingsmanager", "Extensions support not available.")
        case -3: return qsTranslate("settingsmanager", "Extension was installed but not all files could be extracted. It might not work properly.")
        }
        return "Unknown status code: " + code
    }

    // What is left to do with the extension a successful install added: an unverified
    // one is listed under "Unavailable extensions" and runs only once trusted and
    // restarted; any other waits, unticked, to be enabled.
    function nextStepText(added) {
        if (added.length === 0)
            return ""
        if (extensionsFailed.indexOf(added[0]) !== -1)
            return qsTranslate("settingsmanager", "It is not verified, so it cannot be used yet: trust it above under \"Unavailable extensions\", then restart Lumento.")
        return qsTranslate("settingsmanager", "It is listed above, disabled: tick it and apply the changes to use it.")
    }

    // The lists take in what the install added, the staged choices stay as they are.
    function takeInstalled() {
        const staged = extensionsEnabled.concat(extensionsDisabled)
        settingsLoaded = false
        allExtensions = Array.from(_handler.getExtensionsEnabledAndDisabld())
        extensionsFailed = Array.from(_handler.getFailedExtensions())
        extensionsEnabled = _sorted(extensionsEnabled.filter(id => allExtensions.indexOf(id) !== -1))
        extensionsDisabled = _sorted(extensionsDisabled.filter(id => allExtensions.indexOf(id) !== -1)
                                     .concat(allExtensions.filter(id => staged.indexOf(id) === -1)))
        loadCheckedStatus()
        settingsLoaded = true
        checkForChanges()
    }

    function install() {
        installStatus = ""
        _files.openFileFromDialog("Install", _files.getHomeDir(), ["lme"], path => {
            if (!set_maex._files.doesItExist(path))
                return
            const known = set_maex.allExtensions.concat(set_maex.extensionsFailed)
            set_maex._handler.installExtension(path, code => set_maex.takeInstallResult(known, code))
        })
    }

    function takeInstallResult(known, code) {
        let next = ""
        if (code === 1 || code === -3 || code === 2) {
            takeInstalled()
            next = nextStepText(allExtensions.concat(extensionsFailed).filter(id => known.indexOf(id) === -1))
        }
        installStatus = qsTranslate("settingsmanager", "Result:") + " " + resultText(code) + (next === "" ? "" : " " + next)
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Available extensions")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The capabilities of Lumento can be increased with various extensions. Here you can find a list of extensions currently known to Lumento and you can choose which one should be enabled. Some extensions come with additional settings that can be accessed by clicking on their entry. The trust status of an unverified extension that was trusted in the past can also be revoked here.")
        },

        LMText {
            objectName: "libraryNote"
            width: set_maex.contentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            visible: !set_maex._handler.isExternalExtensionLibraryVerificationEnabled()
            text: qsTranslate("settingsmanager", "Note that for non-system extensions the shared library files are not part of the verification!")
        },

        Item {
            objectName: "noExtensions"
            width: set_maex.contentWidth
            height: noext.height + 20
            visible: set_maex.allExtensions.length === 0
            LMTextL {
                id: noext
                x: (parent.width - width) / 2
                y: 10
                enabled: false
                font.weight: LMCLook.fontWeightBold
                font.italic: true
                text: qsTranslate("settingsmanager", "No extensions installed")
            }
        },

        Row {
            spacing: 10
            LMButton {
                objectName: "enableAll"
                extraSmall: true
                smallerVersion: true
                sizeToText: true
                enabled: set_maex.allExtensions.length > 0
                text: qsTranslate("settingsmanager", "Enable all")
                onClicked: set_maex.enableAllExtensions()
            }
            LMButton {
                objectName: "disableAll"
                extraSmall: true
                smallerVersion: true
                sizeToText: true
                enabled: set_maex.allExtensions.length > 0
                text: qsTranslate("settingsmanager", "Disable all")
                onClicked: set_maex.disableAllExtensions()
            }
        },

        Column {
            width: set_maex.contentWidth
            spacing: 10
            Repeater {
                id: rows
                model: set_maex.allExtensions.length
                LMSettingsExtensionsManageRow {
                    page: set_maex
                }
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Unavailable extensions")
            visible: set_maex.extensionsFailed.length > 0
            helptext: qsTranslate("settingsmanager", "These extensions were found in the relevant locations but they failed their verification check. If you know the source of an extension you can manually force-enable any one of them. Note that you need to restart Lumento for an untrusted but allowed extension to be loaded.")
        },

        Column {
            width: set_maex.contentWidth
            spacing: 10
            visible: set_maex.extensionsFailed.length > 0
            Repeater {
                id: failedrows
                model: set_maex.extensionsFailed.length
                LMSettingsExtensionsFailedRow {
                    page: set_maex
                }
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Install extension")
            helptext: qsTranslate("settingsmanager", "Lumento can be extended with new extensions. Please be careful with where you get any extension and make sure that you trust its origin before installing anything.")
        },

        LMButton {
            objectName: "install"
            text: qsTranslate("settingsmanager", "Select and install extension")
            onClicked: set_maex.install()
        },

        LMTextL {
            objectName: "installStatus"
            width: set_maex.contentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            visible: set_maex.installStatus !== ""
            text: set_maex.installStatus
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    ]
}
