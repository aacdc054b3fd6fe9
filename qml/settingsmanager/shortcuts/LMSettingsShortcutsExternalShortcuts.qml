import QtQuick
import QtQuick.Controls
import QtCore
import Lumento

import "../../other/LMCommonFunctions.js" as LMF

// External programs bound to combinations, one card per distinct command. Entries
// are staged by key: loaded ones under their command and a counter, added ones under
// the counter alone, so added entries come first when the page is applied.
LMSetting {
    id: setting_top

    disabledAutoIndentation: true
    addBlankSpaceBottom: false

    property int steadyCounter: 0
    // key -> [combinations, executable, arguments, close flag, stored command kept as
    // it stands (only for one not in three parts and not edited)]
    property var defaultData: ({})
    property var currentData: ({})
    property var duplicateCombos: []
    // bumped whenever staged combinations change: the cards follow it
    property int comboRevision: 0

    property alias list: extlist
    property alias model: extmodel

    readonly property string extSeparator: ":/:/:"

    function _copyEntry(e) {
        return [e[0].slice(), e[1], e[2], e[3], e[4]]
    }

    function _copyData(d) {
        const ret = {}
        for (const k of orderedKeys(d))
            ret[k] = _copyEntry(d[k])
        return ret
    }

    // added entries (keys of digits only) in adding order, then the loaded ones
    function orderedKeys(d) {
        const data = d === undefined ? currentData : d
        const keys = Object.keys(data)
        const added = keys.filter(k => /^[0-9]+$/.test(k)).sort((a, b) => Number(a) - Number(b))
        return added.concat(keys.filter(k => !/^[0-9]+$/.test(k)))
    }

    function load() {
        settingsLoaded = false
        extmodel.clear()
        const def = {}
        const rows = []
        const handled = []
        for (const group of LMCShortcuts.getAllCurrentShortcuts()) {
            for (const cmd of group[1]) {
                if (cmd.startsWith("__") || handled.indexOf(cmd) !== -1)
                    continue
                const parts = cmd.split(extSeparator)
                const full = parts.length === 3
                const exe = parts[0]
                const flags = full ? parts[1] : ""
                const quit = full ? (parseInt(parts[2]) === 1 ? 1 : 0) : 0
                const combos = LMCShortcuts.getShortcutsForCommand(cmd)
                const key = cmd + "_" + steadyCounter
                def[key] = [combos, exe, flags, quit, full ? "" : cmd]
                rows.push({ "cmd": exe, "flags": flags, "quit": quit, "_combos": combos.join(":://::"), "uniqueId": key })
                handled.push(cmd)
                steadyCounter += 1
            }
        }
        defaultData = def
        currentData = _copyData(def)
        comboRevision += 1
        for (const r of rows)
            extmodel.append(r)
        calculateDuplicates()
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function _differs() {
        const a = orderedKeys(currentData)
        const b = orderedKeys(defaultData)
        if (a.length !== b.length)
            return true
        for (const k of a) {
            const c = currentData[k]
            const d = defaultData[k]
            if (d === undefined || !LMF.areTwoListsEqual(c[0], d[0]))
                return true
            for (let i = 1; i < 5; ++i)
                if (c[i] !== d[i])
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
        const lst = orderedKeys().map(k => _copyEntry(currentData[k]))
        if (!LMCShortcuts.saveExternalShortcutCombos(lst)) {
            // the edits stay staged and pending
            LMCConstants.settingsManagerSettingChanged = _differs()
            LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Shortcuts not saved"),
                                              qsTranslate("settingsmanager", "The external shortcuts could not be saved."))
            return
        }
        defaultData = _copyData(currentData)
        calculateDuplicates()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {}

    function calculateDuplicates() {
        const marks = []
        const seen = []
        for (const k of orderedKeys()) {
            for (const c of currentData[k][0]) {
                const internal = LMCShortcuts.getNumberInternalCommandsForShortcut(c) > 0
                if (internal || seen.indexOf(c) !== -1) {
                    if (marks.indexOf(c) === -1)
                        marks.push(c)
                }
                if (seen.indexOf(c) === -1)
                    seen.push(c)
            }
        }
        duplicateCombos = marks
    }

    // edits of executable (1), arguments (2) and close flag (3)
    function stage(key, index, value) {
        const e = currentData[key]
        if (e === undefined || e[index] === value)
            return
        e[index] = value
        // an edited card is written in the full three-part form
        e[4] = ""
        checkForChanges()
    }

    function stageCombos(key, combos) {
        const e = currentData[key]
        if (e === undefined || LMF.areTwoListsEqual(e[0], combos))
            return
        e[0] = combos
        comboRevision += 1
        checkForChanges()
        calculateDuplicates()
    }

    function removeCombo(key, combo) {
        const e = currentData[key]
        if (e !== undefined)
            stageCombos(key, e[0].filter(c => c !== combo))
    }

    function addEntry() {
        const key = "" + steadyCounter
        currentData[key] = [[], "", "", 0, ""]
        checkForChanges()
        extmodel.append({ "cmd": "", "flags": "", "quit": 0, "_combos": "", "uniqueId": key })
        steadyCounter += 1
    }

    function removeEntry(row) {
        if (row < 0 || row >= extmodel.count)
            return
        const key = extmodel.get(row).uniqueId
        const copy = {}
        for (const k of orderedKeys())
            if (k !== key)
                copy[k] = currentData[k]
        currentData = copy
        checkForChanges()
        extmodel.remove(row)
        calculateDuplicates()
    }

    // the overlay's answer: [row, position or -1, combination]
    function takeAnswer(row, pos, combo) {
        if (row < 0 || row >= extmodel.count)
            return
        const key = extmodel.get(row).uniqueId
        const e = currentData[key]
        if (e === undefined)
            return
        const combos = e[0].slice()
        if (pos === -1)
            combos.push(combo)
        else if (pos >= 0 && pos < combos.length)
            combos[pos] = combo
        stageCombos(key, combos)
    }

    // "a/./b//c/../d" -> "a/b/d", symbolic links left as they are
    function _normalPath(p) {
        const parts = []
        for (const s of p.split("/")) {
            if (s === "" || s === ".")
                continue
            if (s === "..")
                parts.pop()
            else
                parts.push(s)
        }
        return (p.startsWith("/") ? "/" : "") + parts.join("/")
    }

    // What the executable field gets for a chosen file: its bare name when the search
    // path finds exactly this file under that name, else the full path.
    function pickedExecutable(chosen, found) {
        const c = _normalPath(chosen)
        let f = String(found)
        if (f.startsWith("file://"))
            f = decodeURIComponent(f.substring(7))
        if (f !== "" && _normalPath(f) === c)
            return LMCScriptsFilesPaths.getFilename(c)
        return c
    }

    function pickExecutable(field) {
        const cur = field.text
        let start = "/usr/bin/"
        if (LMCScriptsConfig.amIOnWindows())
            start = LMCScriptsFilesPaths.getHomeDir()
        else if (cur.startsWith("/"))
            start = LMCScriptsFilesPaths.getDir(cur)
        LMCScriptsFilesPaths.openFileFromDialog(qsTranslate("settingsmanager", "Select"), start, [], chosen => {
            if (chosen === "")
                return
            field.text = setting_top.pickedExecutable(chosen, StandardPaths.findExecutable(LMCScriptsFilesPaths.getFilename(chosen)))
        })
    }

    Connections {
        target: LMCNotify
        function onSettingsmanagerSendCommand(what, args) {
            // the page's own request carries one value, the answer three
            if (what === "newShortcut" && args !== undefined && args.length === 3)
                setting_top.takeAnswer(args[0], args[1], args[2])
        }
    }

    content: [
        LMSettingSubtitle {
            id: subtitle
            noIndent: true
            showLineAbove: false
            title: qsTranslate("settingsmanager", "External shortcuts")
            helptext: qsTranslate("settingsmanager", "In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:")
                      + "<br><br>%f = " + qsTranslate("settingsmanager", "filename including path")
                      + "<br>%u = " + qsTranslate("settingsmanager", "filename without path")
                      + "<br>%d = " + qsTranslate("settingsmanager", "directory containing file")
                      + "<br><br>" + qsTranslate("settingsmanager", "If you type out a path, make sure to escape spaces accordingly by prepending a backslash:")
                      + " '\\ '<br><br>" + qsTranslate("settingsmanager", "Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.")
        },

        Row {
            id: legend
            objectName: "legend"
            visible: setting_top.duplicateCombos.length > 0
            spacing: 10
            LMSettingsShortcutsDuplicateMark {
                width: 30
                height: 30
                anchors.verticalCenter: parent.verticalCenter
            }
            LMText {
                width: setting_top.contentWidth - 40
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("settingsmanager", "This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).")
            }
        },

        Row {
            LMSettingSpacer {}
            LMButton {
                id: addentry
                objectName: "addentry"
                text: qsTranslate("settingsmanager", "add new external shortcut action")
                onClicked: setting_top.addEntry()
            }
        },

        ListView {
            id: extlist
            objectName: "extlist"
            width: setting_top.contentWidth
            height: Math.max(150, setting_top.availableHeight - y - 10)
            clip: true
            spacing: 10
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: LMVerticalScrollBar {}

            model: ListModel { id: extmodel }

            delegate: LMSettingsShortcutsExternalCard {
                page: setting_top
                width: extlist.width - 15
            }

            LMTextXL {
                objectName: "emptytext"
                visible: extlist.count === 0
                x: (extlist.width - width) / 2
                y: extlist.height * 0.15
                font.weight: LMCLook.fontWeightBold
                color: palette.disabled.text
                text: qsTranslate("settingsmanager", "no external shortcuts set")
            }
        }
    ]
}
