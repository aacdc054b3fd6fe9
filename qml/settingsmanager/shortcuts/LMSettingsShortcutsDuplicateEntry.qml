import QtQuick
import Lumento

// One command of a duplicate combination; dragged up and down to reorder its row.
Item {
    id: entry_top

    required property int index
    required property string cmd
    property Item row: null

    property alias dragMouse: dragmouse
    property alias label: entrytxt

    width: ListView.view ? ListView.view.width : 0
    height: 50

    Rectangle {
        id: dragrect
        width: entry_top.width
        height: 50
        color: palette.alternateBase

        Drag.active: dragmouse.drag.active
        Drag.hotSpot.x: 0
        Drag.hotSpot.y: height / 2

        // while dragged it is drawn above the other entries
        states: State {
            when: dragmouse.drag.active
            ParentChange {
                target: dragrect
                parent: entry_top.row !== null ? entry_top.row.commandList : entry_top
            }
        }

        Image {
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            rotation: 90
            opacity: 0.3
            smooth: true
            mipmap: true
            sourceSize: Qt.size(width, height)
            source: "image://svg/:/" + LMCLook.iconShade + "/draghandler.svg"
        }

        LMText {
            id: entrytxt
            x: 35
            width: parent.width - 40
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.weight: LMCLook.fontWeightBold
            textFormat: Text.PlainText
            text: (entry_top.index + 1) + ". " + (entry_top.row !== null ? entry_top.row.page.getFullNameForShortcut(entry_top.cmd) : entry_top.cmd)
        }

        LMMouseArea {
            id: dragmouse
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            text: qsTranslate("settingsmanager", "click and drag to reorder")
            // the lists around must not take the drag for a flick
            preventStealing: true
            drag.target: dragrect
            drag.axis: Drag.YAxis
            drag.onActiveChanged: {
                if (entry_top.row === null)
                    return
                if (drag.active) {
                    entry_top.row.dragItemIndex = entry_top.index
                } else {
                    entry_top.row.dragItemIndex = -1
                    dragrect.x = 0
                    dragrect.y = 0
                }
            }
        }
    }
}
