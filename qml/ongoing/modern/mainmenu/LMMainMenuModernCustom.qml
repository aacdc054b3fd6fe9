import QtQuick
import Lumento

// The main menu's custom section: the user's own entries from the context-menu store,
// shown while the setting asks for them and reloaded when the store changes.
Column {
    id: custom_col

    required property Item sections

    property var entries: []

    spacing: 20
    visible: LMCSettings.mainmenuShowExternal

    function reload() {
        entries = LMCSettings.mainmenuShowExternal ? LMCScriptsContextMenu.getEntries() : []
    }

    Component.onCompleted: {
        if (LMCSettings.mainmenuShowExternal)
            entries = LMCScriptsContextMenu.getEntries()
    }

    Connections {
        target: LMCSettings
        function onMainmenuShowExternalChanged() {
            custom_col.reload()
        }
    }
    Connections {
        target: LMCScriptsContextMenu
        function onCustomEntriesChanged() {
            custom_col.reload()
        }
    }

    LMMainMenuModernHeader {
        id: custom_txt
        width: custom_col.sections.width
        text: qsTranslate("MainMenu", "custom")
        font.pointSize: LMCLook.fontSizeXL
    }

    Column {
        spacing: 5
        Repeater {
            model: custom_col.entries.length
            LMMainMenuModernEntry {
                required property int index
                readonly property var entry: custom_col.entries[index]
                sections: custom_col.sections
                objectName: "custom" + index
                customEntry: true
                img: entry[0] === "" ? "application.svg" : "data:image/png;base64," + entry[0]
                cmd: entry[1]
                txt: entry[2]
                custom_close: entry[3]
                custom_args: entry[4]
                smallestWidth: custom_col.sections.width
                closeMenu: true
            }
        }
    }
}
