import QtQuick
import Lumento

// A sub-menu of the pop-up menu whose own entries, declared in it, are followed by
// one entry per extension id.
LMMenu {
    id: extmenu

    // the menu's root (LMContextMenuRoot)
    required property var root
    required property var ids
    // how many own entries stand before the extensions
    property int leading: 0

    property Instantiator _exts: Instantiator {
        model: extmenu.ids
        delegate: LMContextMenuExtensionEntry {
            root: extmenu.root
        }
        onObjectAdded: (index, object) => extmenu.insertItem(extmenu.leading + index, object)
        onObjectRemoved: (index, object) => extmenu.removeItem(object)
    }
}
