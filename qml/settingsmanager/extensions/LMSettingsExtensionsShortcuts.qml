import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// "Shortcuts" of the extensions: one combination per installed extension, recorded
// through the detection overlay, refused when the shortcut table or another extension
// has it, and stored through the extension handler.
LMSetting {
    id: set_exsh

    // the handler and the shortcut engine; a test hands in its own
    property var _handler: LMCExtensionsHandler
    property var _shortcuts: LMCShortcuts

    property var allExtensions: []
    property var extensionsEnabled: []
    property var extensionsDisabled: []
    // extension id -> staged combination; reassigned on every change, which announces it
    property var ext2Sh: ({})
    property int extensionIdIndexForDetectingNewShortcut: -1
    // the widest name so far: every name cell is as wide, so the buttons line up
    property int maxWidth: 20

    property alias rows: rows

    function load() {
        settingsLoaded = false
        const ids = Array.from(_handler.getExtensionsEnabledAndDisabld())
        const m = Object.assign({}, ext2Sh)
        for (const id of ids) {
            console.debug(">>>", id)
            m[id] = _handler.getShortcutForExtension(id)
        }
        ext2Sh = m
        allExtensions = ids
        extensionsEnabled = Array.from(_handler.getExtensions())
        extensionsDisabled = Array.from(_handler.getDisabledExtensions())
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function stage(id, combo) {
        const m = Object.assign({}, ext2Sh)
        m[id] = combo
        ext2Sh = m
        checkForChanges()
    }

    function _sorted(l) {
        return Array.from(l).sort()
    }

    function _combosChanged() {
        return allExtensions.some(id => ext2Sh[id] !== _handler.getShortcutForExtension(id))
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = _combosChanged()
                || !LMF.areTwoListsEqual(_sorted(extensionsEnabled), _sorted(_handler.getExtensions()))
                || !LMF.areTwoListsEqual(_sorted(extensionsDisabled), _sorted(_handler.getDisabledExtensions()))
    }

    // In list order, so the earlier of two rows staged alike gets the combination; a
    // row the handler refused keeps its staged combination and says who holds it.
    function applyChanges() {
        let refused = false
        for (let i = 0; i < allExtensions.length; ++i) {
            const id = allExtensions[i]
            if (ext2Sh[id] === _handler.getShortcutForExtension(id))
                continue
            if (!_handler.addShortcut(id, ext2Sh[id])) {
                refused = true
                const r = rows.itemAt(i)
                if (r !== null)
                    r.showRefused()
            }
        }
        LMCConstants.settingsManagerSettingChanged = refused
    }

    function handleEscape() {}

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Extension Shortcuts")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Every extension can have a shortcut associated with it. Triggering the shortcut will either show/hide the floating extension or show a modal extension. If a shortcut is also in use for any internal function, then that action will have priority and the extension will not be activated.")
        },

        Item {
            objectName: "noExtensions"
            width: set_exsh.contentWidth
            height: noext.height + 20
            visible: set_exsh.allExtensions.length === 0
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

        Column {
            width: set_exsh.contentWidth
            spacing: 10
            Repeater {
                id: rows
                model: set_exsh.allExtensions
                LMSettingsExtensionsShortcutsRow {
                    page: set_exsh
                }
            }
        }
    ]
}
