import QtQuick
import QtQuick.Controls
import Lumento

// The pop-up menu of the main window: file operations, image actions, colour profiles,
// extension entries, the program's management and the user's own entries. It lies at
// the window's origin without a size of its own, so that a point given to it is a
// point of the window. Entries whose pop-up or overlay is not part of the program
// are left out, and a sub-menu with nothing to show is left out with them. This
// holder opens, closes and rebuilds the menu; its parts are in contextmenu/.
Loader {
    id: contextmenu_top

    property bool opened: false

    signal popup(var pos)
    signal dismiss()

    // services, replaced by stand-ins in tests
    property var _shortcuts: LMCScriptsShortcuts
    property var _images: LMCScriptsImages
    property var _colors: LMCScriptsColorProfiles
    property var _entries: LMCScriptsContextMenu
    property var _extensions: typeof LMCExtensionsHandler !== "undefined" ? LMCExtensionsHandler : null
    property var _files: LMCScriptsFilesPaths

    x: 0
    y: 0
    width: 0
    height: 0
    asynchronous: false
    active: true

    function hubKnows(ele) {
        const hub = LMGlobalItems.loaderHub
        return hub !== null && hub !== undefined && hub.knows(ele)
    }

    // A change of the stored entries or of the colour switch builds the menu anew; an
    // open menu vanishes and leaves the record at once.
    function recreate() {
        active = false
        LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
        opened = false
        active = true
    }

    onPopup: (pos) => {
        if (item !== null)
            item.openAt(pos)
    }
    onDismiss: {
        if (item !== null)
            item.dismiss()
    }

    Connections {
        target: contextmenu_top._shortcuts
        function onSendShortcutShowGlobalContextMenuAt(pos) {
            if (pos.x === -1 || pos.y === -1)
                contextmenu_top.popup(undefined)
            else
                contextmenu_top.popup(pos)
        }
        function onSendShortcutDismissGlobalContextMenu() {
            contextmenu_top.dismiss()
        }
    }

    Connections {
        target: LMCNotify
        function onCloseAllContextMenus() {
            contextmenu_top.dismiss()
        }
    }

    Connections {
        target: contextmenu_top._entries
        function onCustomEntriesChanged() {
            contextmenu_top.recreate()
        }
    }

    Connections {
        target: LMCSettings
        function onImageviewColorSpaceEnableChanged() {
            contextmenu_top.recreate()
        }
    }

    // a Loader builds items only: the menu lies in one, at the window's origin
    sourceComponent: Item {
        readonly property alias menu: rootmenu
        function openAt(pos) { rootmenu.openAt(pos) }
        function dismiss() { rootmenu.dismiss() }

        LMContextMenuRoot {
            id: rootmenu
            host: contextmenu_top
        }
    }
}
