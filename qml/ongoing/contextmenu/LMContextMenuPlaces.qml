import QtQuick
import QtQuick.Controls

// Where the parts of the pop-up menu that come and go stand: the optional sub-menus
// in their fixed order behind the file entries, whichever of them are in.
QtObject {
    required property Menu menu
    // the separator behind the file entries
    required property Item anchor

    readonly property var subOrder: ["manipulate", "use", "about", "color", "extensions"]
    property var inserted: ({})

    function indexOfItem(it) {
        for (let i = 0; i < menu.count; ++i)
            if (menu.itemAt(i) === it)
                return i
        return -1
    }

    // after the anchor, behind those of the earlier ones that are in
    function placeSubMenu(name, sub, enabledTest) {
        let at = indexOfItem(anchor) + 1
        for (const n of subOrder) {
            if (n === name)
                break
            if (inserted[n] !== undefined)
                ++at
        }
        menu.insertMenu(at, sub)
        inserted[name] = sub
        const it = menu.itemAt(at)
        if (it !== null)
            it.enabled = Qt.binding(enabledTest)
    }

    function takeSubMenu(name, sub) {
        if (inserted[name] === sub)
            delete inserted[name]
        // by its entry: removeMenu left the entry in place here
        for (let i = 0; i < menu.count; ++i) {
            const it = menu.itemAt(i)
            if (it !== null && it.subMenu === sub) {
                menu.removeItem(it)
                break
            }
        }
    }

    function subMenuTitles() {
        const ret = []
        for (let i = 0; i < menu.count; ++i) {
            const it = menu.itemAt(i)
            if (it !== null && it.subMenu !== undefined && it.subMenu !== null)
                ret.push(it.subMenu.title)
        }
        return ret
    }
}
