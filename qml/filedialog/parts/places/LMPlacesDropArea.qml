import QtQuick
import Lumento

// Over the rows of the bookmarks list, in its content's coordinates: a bookmark row
// dropped here moves to the row under the drop, a folder from the file view becomes
// a bookmark there. The heading counts as row 1.
DropArea {
    id: drop_top

    objectName: "droparea"
    property Item places: null
    property Item list: null

    width: list !== null ? list.width : 0
    height: list !== null ? list.contentHeight : 0

    function takesDrag() {
        return places.dragReordering || LMCScriptsFilesPaths.isFolder(places.dragItemId)
    }

    // the row containing the point, -1 for none; a collapsed row contains nothing
    function rowAt(x, y) {
        const r = list.indexAt(x, y)
        return r === 0 ? 1 : r
    }

    onPositionChanged: (drag) => {
        if (!takesDrag())
            return
        places.setSlot("hover", 1, rowAt(drag.x, drag.y))
    }

    onDropped: (drop) => dropAt(drop.x, drop.y)

    function dropAt(x, y) {
        if (!takesDrag())
            return
        const n = rowAt(x, y)
        if (n === -1)
            return
        if (!places.dragReordering) {
            LMCScriptsFileDialog.addPlacesEntry(places.dragItemId, n)
            places.loadPlaces()
            return
        }
        if (places.dragItemIndex === n)
            return
        LMCScriptsFileDialog.movePlacesEntry(places.dragItemId, places.dragItemIndex < n, Math.abs(places.dragItemIndex - n))
        places.loadPlaces()
    }
}
