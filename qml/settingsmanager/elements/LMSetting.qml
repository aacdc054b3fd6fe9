import QtQuick
import Lumento

// Base of every settings page. A page stages edits in its controls, publishes whether
// any are pending in LMCConstants.settingsManagerSettingChanged and writes them on
// "applychanges" (or at once under auto-save); "loadcurrent" reloads them. Pages
// override load(), checkForChanges(), applyChanges() and handleEscape().
Column {
    id: setting_top

    property alias content: contentcol.children
    readonly property int contentWidth: width - indentWidth
    property int availableHeight: 0
    readonly property int contentSpacing: 10
    readonly property int indentWidth: spacer.width
    property bool disabledAutoIndentation: false
    property bool addBlankSpaceBottom: true
    property bool settingsLoaded: false
    // set by the manager on a page it has replaced and destroys soon, and on one it is
    // still making: it hears nothing
    property bool retired: false
    // fixed when the page completes: a page keeps the variant it was made in
    property bool modernInterface: LMCSettings.generalInterfaceVariant === "modern"

    width: parent ? parent.width : 0
    spacing: 10

    function load() {}
    function checkForChanges() {}
    function applyChanges() {}
    function handleEscape() {}

    Component.onCompleted: {
        modernInterface = modernInterface
        // a page made over frames is made retired and loaded when shown: the rows of
        // its repeaters are made after its own completion
        if (!retired)
            setting_top.load()
    }

    Connections {
        target: LMCNotify
        enabled: !setting_top.retired
        function onSettingsmanagerSendCommand(what, args) {
            if (what === "applychanges")
                setting_top.applyChanges()
            else if (what === "loadcurrent")
                setting_top.load()
        }
    }

    Row {
        LMSettingSpacer {
            id: spacer
            disabledAutoIndentation: setting_top.disabledAutoIndentation
        }
        Column {
            id: contentcol
            width: setting_top.contentWidth
            spacing: setting_top.contentSpacing
        }
    }

    Item {
        width: 1
        height: 40
        visible: setting_top.addBlankSpaceBottom
    }
}
