import QtQuick
import QtQuick.Controls
import Lumento

// A rounded strip of equal tiles that a page reorders by dragging along x and
// shortens through each tile's remove icon. The page owns the list: it fills the
// strip with populate(), hears of every remove and move, and rebuilds the strip when
// a drag ends. The rows move in step while a tile is dragged, so the others make room
// at once. What a tile shows comes from tileContent, loaded with `row` (the model
// row), `rowIndex`, `label` and `tileItem` (the tile, with hasBeenSetup).
Rectangle {
    id: strip_top

    // where a dragged tile floats, above the strip's clipping
    property Item dragParent: parent
    property Component tileContent: null
    // the label of a row, for tool tips and names
    property var labelFor: function(row) { return row.name }
    // one width for all tiles: the widest content measured so far plus 20 px
    property int tileWidth: 40
    property int dragItemIndex: -1
    property alias model: stripmodel
    property alias view: tiles
    readonly property bool scrolling: tiles.contentWidth > tiles.width

    signal removeRequested(int index)
    signal moveRequested(int from, int to)
    signal dragFinished()
    signal tileRightClicked(int index, Item tile)

    function recordWidth(w) {
        if (w + 20 > tileWidth)
            tileWidth = Math.ceil(w + 20)
    }

    function populate(rows) {
        stripmodel.clear()
        for (let j = 0; j < rows.length; ++j)
            stripmodel.append(rows[j])
    }

    // The dragged row goes to position i, in the strip and then in the page's list.
    function moveTo(i) {
        if (dragItemIndex < 0 || i < 0 || i >= stripmodel.count || i === dragItemIndex)
            return
        const from = dragItemIndex
        stripmodel.move(from, i, 1)
        dragItemIndex = i
        moveRequested(from, i)
    }

    // a point of the strip: the tile under it, or -1
    function indexAt(px, py) {
        return tiles.indexAt(tiles.contentX + px - tiles.x, tiles.contentY + py - tiles.y)
    }

    radius: 5
    height: 60 + (scrolling ? scroll.height + 5 : 0)
    clip: true

    DropArea {
        anchors.fill: parent
        onPositionChanged: (drag) => strip_top.moveTo(strip_top.indexAt(drag.x, drag.y))
    }

    ListView {
        id: tiles
        x: 5
        y: 5
        width: parent.width - 10
        height: 50 + (strip_top.scrolling ? scroll.height + 5 : 0)
        orientation: ListView.Horizontal
        spacing: 5
        clip: true
        // a press on a tile starts its drag, not a flick of the list
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        model: ListModel { id: stripmodel }
        ScrollBar.horizontal: LMHorizontalScrollBar { id: scroll }

        delegate: Item {
            id: deleg

            required property int index
            required property var model
            readonly property string label: strip_top.labelFor(model)
            property bool hasBeenSetup: false

            width: strip_top.tileWidth
            height: 50

            Timer {
                interval: 500
                running: true
                onTriggered: deleg.hasBeenSetup = true
            }

            Rectangle {
                id: tile
                objectName: "tile_" + deleg.index
                width: deleg.width
                height: deleg.height
                radius: 5
                color: palette.base

                Accessible.role: Accessible.Button
                Accessible.name: deleg.label

                Drag.active: dragarea.drag.active
                Drag.source: tile
                Drag.hotSpot.x: 0
                Drag.hotSpot.y: 0

                states: State {
                    when: dragarea.drag.active
                    ParentChange {
                        target: tile
                        parent: strip_top.dragParent
                    }
                    PropertyChanges {
                        target: tile
                        z: 1000
                    }
                }

                Loader {
                    anchors.fill: parent
                    sourceComponent: strip_top.tileContent
                    property var row: deleg.model
                    property int rowIndex: deleg.index
                    property string label: deleg.label
                    property Item tileItem: deleg
                }

                LMMouseArea {
                    id: dragarea
                    objectName: "drag"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                    text: deleg.label
                    drag.target: tile
                    drag.axis: Drag.XAxis
                    drag.onActiveChanged: {
                        if (drag.active) {
                            strip_top.dragItemIndex = deleg.index
                        } else {
                            strip_top.dragItemIndex = -1
                            // the tile is back in its delegate: now the strip may be rebuilt
                            Qt.callLater(strip_top.dragFinished)
                        }
                    }
                    onClicked: (mouse) => {
                        if (mouse.button === Qt.RightButton)
                            strip_top.tileRightClicked(deleg.index, deleg)
                    }
                }

                Image {
                    objectName: "remove"
                    x: parent.width - width
                    y: 0
                    width: 20
                    height: 20
                    sourceSize: Qt.size(width, height)
                    source: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
                    opacity: removearea.containsMouse ? 0.8 : 0.2
                    Behavior on opacity {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        NumberAnimation { duration: 150 }
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTranslate("settingsmanager", "remove") + " " + deleg.label
                    Accessible.onPressAction: strip_top.removeRequested(deleg.index)
                    LMMouseArea {
                        id: removearea
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: strip_top.removeRequested(deleg.index)
                    }
                }
            }
        }
    }
}
