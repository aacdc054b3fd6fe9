import QtQuick
import QtCore
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// "Context Menu": the user's own entries of the context menu, each [icon, executable,
// name, quit, flags], written to their database as a whole list; and whether the
// modern main menu lists them too. The page counts as loaded only once the stored
// entries have arrived, so nothing staged before can be written over them.
LMSetting {
    id: set_come

    // services and dialogs; tests put their own here
    property var menuService: LMCScriptsContextMenu
    // the file dialog answers later, through done
    property var chooseFile: function(start, endings, done) {
        LMCScriptsFilesPaths.openFileFromDialog(qsTranslate("settingsmanager", "Select"), start, endings, done)
    }
    property var findExecutable: function(name) {
        return String(StandardPaths.findExecutable(name))
    }

    property var entries: []
    property var defaultentries: []
    readonly property bool onWindows: LMCScriptsConfig.amIOnWindows()

    // What the executable field gets for a chosen file: its bare name when the search
    // path finds this same file under it, else its clean path.
    function executableFor(chosen) {
        const name = LMCScriptsFilesPaths.getFilename(chosen)
        const clean = LMCScriptsFilesPaths.cleanPath(chosen)
        const found = findExecutable(name)
        if (found !== "" && LMCScriptsFilesPaths.cleanPath(found) === clean)
            return name
        return clean
    }

    // an edit of one row: the list keeps its rows, so no field loses its focus
    function writeEntry(index, entry) {
        if (index < 0 || index >= entries.length)
            return
        entries[index] = entry.slice()
        checkForChanges()
    }

    // done gets the icon, or null
    function pickIcon(index, done) {
        const start = onWindows ? LMCScriptsFilesPaths.getHomeDir() : "/usr/share/icons/hicolor/32x32/apps"
        chooseFile(start, LMCImageHandler.getEnabledSuffixes("qt"), file => {
            // a cancelled dialog keeps the icon; "remove icon" in the button's menu clears it
            done(file === "" ? null : LMCScriptsImages.loadIconAndConvertToBase64(file))
        })
    }

    // done gets [executable, icon or null], or null when the dialog was cancelled
    function pickExecutable(hasIcon, done) {
        chooseFile(onWindows ? LMCScriptsFilesPaths.getHomeDir() : "/usr/bin", [], chosen => {
            if (chosen === "") {
                done(null)
                return
            }
            const name = LMCScriptsFilesPaths.getFilename(chosen)
            let icon = null
            if (!hasIcon) {
                const themed = LMCScriptsImages.getIconPathFromTheme(name)
                if (themed !== "")
                    icon = LMCScriptsImages.loadIconAndConvertToBase64(themed)
            }
            done([set_come.executableFor(chosen), icon])
        })
    }

    function addNewEntry() {
        entries = entries.concat([["", "", "", "0", ""]])
        checkForChanges()
    }

    function deleteEntry(index) {
        const c = entries.slice()
        c.splice(index, 1)
        entries = c
        checkForChanges()
    }

    function addSystemEntries() {
        const c = entries.slice()
        for (const e of menuService.detectSystemEntries())
            if (!c.some(x => x[1] === e[1]))
                c.push(e)
        entries = c
        checkForChanges()
    }

    function load() {
        settingsLoaded = false
        loadTimer.restart()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function _loaded() {
        entries = menuService.getEntries()
        defaultentries = menuService.getEntries()
        duplicate.loadAndSetDefault(LMCSettings.mainmenuShowExternal)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function _pending() {
        return !LMF.areTwoListsEqual(entries, defaultentries) || duplicate.hasChanged()
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = _pending()
    }

    function applyChanges() {
        // before the stored entries arrived, the page holds nothing to write
        if (!settingsLoaded)
            return
        if (menuService.setEntries(entries))
            defaultentries = menuService.getEntries()
        else
            LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Context menu"),
                                              qsTranslate("settingsmanager", "The entries could not be saved."))
        LMCSettings.mainmenuShowExternal = duplicate.checked
        duplicate.saveDefault()
        // rows without a name or a program are not stored: they stay pending
        LMCConstants.settingsManagerSettingChanged = _pending()
    }

    Timer {
        id: loadTimer
        interval: 100
        onTriggered: set_come._loaded()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Context menu")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The context menu contains actions that can be performed related to the currently viewed image. By default is it shown when doing a right click on the background, although it is possible to change that in the shortcuts category. In addition to pre-defined image functions it is also possible to add custom entries to that menu.")
        },

        Column {
            id: col
            spacing: set_come.contentSpacing
            width: set_come.contentWidth

            LMTextL {
                objectName: "empty"
                visible: set_come.entries.length === 0
                height: 50
                verticalAlignment: Text.AlignVCenter
                color: palette.disabled.text
                font.weight: LMCLook.fontWeightBold
                text: qsTranslate("settingsmanager", "No custom entries exists yet")
            }

            Column {
                spacing: 5
                Repeater {
                    id: rows
                    objectName: "rows"
                    model: set_come.entries
                    LMSettingsInterfaceContextMenuRow {
                        page: set_come
                        width: Math.min(800, set_come.contentWidth - 25)
                    }
                }
            }

            LMButton {
                objectName: "addnew"
                width: Math.min(col.width, 500)
                fontWeight: LMCLook.fontWeightNormal
                text: qsTranslate("settingsmanager", "Add new entry")
                onClicked: set_come.addNewEntry()
            }

            LMButton {
                objectName: "addsystem"
                width: Math.min(col.width, 500)
                visible: !set_come.onWindows
                fontWeight: LMCLook.fontWeightNormal
                text: qsTranslate("settingsmanager", "Add system applications")
                onClicked: set_come.addSystemEntries()
            }
        },

        LMSettingSubtitle {
            visible: set_come.modernInterface
            title: qsTranslate("settingsmanager", "Duplicate entries in main menu")
            helptext: qsTranslate("settingsmanager", "The custom context menu entries can also be duplicated in the main menu. If enabled, the entries set above will be accesible in both places.")
        },

        LMCheckBox {
            id: duplicate
            objectName: "duplicate"
            visible: set_come.modernInterface
            text: qsTranslate("settingsmanager", "Duplicate in main menu")
            onCheckedChanged: set_come.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset"
            visible: set_come.modernInterface
            onResetToDefaults: {
                duplicate.checked = LMCSettings.getDefaultForMainmenuShowExternal()
                set_come.checkForChanges()
            }
        }
    ]
}
