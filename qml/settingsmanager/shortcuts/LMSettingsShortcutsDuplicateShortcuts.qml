import QtQuick
import QtQuick.Controls
import Lumento

import "../../other/LMCommonFunctions.js" as LMF

// Combinations bound to more than one command: cycle through them or run them all,
// and in which order. Staged per combination as [commands, cycle, timeout].
LMSetting {
    id: setting_top

    disabledAutoIndentation: true
    addBlankSpaceBottom: false

    property var currentData: ({})
    property var defaultData: ({})

    property alias list: duplist
    property alias model: dupmodel

    function _copyData(d) {
        const ret = {}
        for (const k of Object.keys(d))
            ret[k] = [d[k][0].slice(), d[k][1], d[k][2]]
        return ret
    }

    function load() {
        settingsLoaded = false
        dupmodel.clear()
        const cur = {}
        const def = {}
        const rows = []
        for (const entry of LMCShortcuts.getAllCurrentShortcuts()) {
            const cmds = entry[1]
            if (cmds.length < 2)
                continue
            const cycle = parseInt(entry[2])
            const timeout = parseInt(entry[3])
            for (const combo of entry[0]) {
                cur[combo] = [cmds.slice(), cycle, timeout]
                def[combo] = [cmds.slice(), cycle, timeout]
                rows.push({ "combo": combo, "_cmds": cmds.join(":://::"), "cycle": cycle, "cycletimeout": timeout })
            }
        }
        currentData = cur
        defaultData = def
        for (const r of rows)
            dupmodel.append(r)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function getFullNameForShortcut(cmd) {
        if (!cmd.startsWith("__")) {
            const parts = cmd.split(":/:/:")
            const exe = parts[0]
            const args = parts.length > 1 ? parts[1] : ""
            const quit = parts.length > 2 ? parseInt(parts[2]) : 0
            return exe + " " + args + " (" + (quit === 0 ? "don't " : "") + "quit)"
        }
        for (const e of LMCConstants.settingsManagerCacheShortcutNames)
            if (e[0] === cmd)
                return e[1]
        return cmd
    }

    // commands (0), cycle (1) or timeout (2) of one combination
    function stageDuplicate(combo, index, value) {
        const e = currentData[combo]
        if (e === undefined)
            return
        e[index] = value
        checkForChanges()
    }

    function _differs() {
        for (const k of Object.keys(currentData)) {
            const c = currentData[k]
            const d = defaultData[k]
            if (d === undefined || !LMF.areTwoListsEqual(c[0], d[0]) || c[1] !== d[1] || c[2] !== d[2])
                return true
        }
        return false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = _differs()
    }

    function applyChanges() {
        const lst = Object.keys(currentData).map(k => [k, currentData[k][0].slice(), currentData[k][1], currentData[k][2]])
        if (!LMCShortcuts.saveDuplicateShortcutsCommandOrder(lst)) {
            // the edits stay staged and pending
            LMCConstants.settingsManagerSettingChanged = _differs()
            LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Shortcuts not saved"),
                                              qsTranslate("settingsmanager", "The order of the duplicate shortcuts could not be saved."))
            return
        }
        defaultData = _copyData(currentData)
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {}

    content: [
        LMSettingSubtitle {
            noIndent: true
            showLineAbove: false
            title: qsTranslate("settingsmanager", "Duplicate shortcuts")
            helptext: qsTranslate("settingsmanager", "In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.")
        },

        ListView {
            id: duplist
            objectName: "duplist"
            width: setting_top.contentWidth
            height: Math.max(150, setting_top.availableHeight - y - 10)
            spacing: 10
            clip: true
            cacheBuffer: count * 60
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: LMVerticalScrollBar {}

            model: ListModel { id: dupmodel }

            delegate: LMSettingsShortcutsDuplicateRow {
                page: setting_top
                width: duplist.width - 15
            }

            LMTextXL {
                objectName: "emptytext"
                visible: duplist.count === 0
                x: (duplist.width - width) / 2
                y: duplist.height * 0.15
                font.weight: LMCLook.fontWeightBold
                color: palette.disabled.text
                text: qsTranslate("settingsmanager", "no duplicate shortcuts found")
            }
        }
    ]
}
