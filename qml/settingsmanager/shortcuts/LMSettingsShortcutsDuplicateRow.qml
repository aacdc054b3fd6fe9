import QtQuick
import QtQuick.Controls
import Lumento

// One combination bound to several commands: cycle or run all, and the order. It
// starts from what the page has staged for the combination, so a row made again
// after scrolling shows the staged mode, time-out and order.
Rectangle {
    id: row_top

    required property string combo
    property Item page: null

    property var cmds: []
    property int dragItemIndex: -1
    property bool _ready: false

    property alias commandList: cmdlist
    property alias cycleButton: cyclebut
    property alias allButton: allbut
    property alias timeout: timeoutslider

    height: col.height + 20
    radius: 5
    clip: true
    color: palette.base
    border.width: 1
    border.color: LMCLook.baseBorder

    onCmdsChanged: {
        if (_ready)
            page.stageDuplicate(combo, 0, cmds.slice())
    }

    function setupModel() {
        entries.clear()
        for (const c of cmds)
            entries.append({ "cmd": c })
    }

    function moveCommand(from, to) {
        if (from === to || from < 0 || to < 0 || from >= cmds.length || to >= cmds.length)
            return
        const c = cmds.slice()
        const moved = c.splice(from, 1)[0]
        c.splice(to, 0, moved)
        entries.move(from, to, 1)
        dragItemIndex = to
        cmds = c
    }

    Component.onCompleted: {
        const e = page.currentData[combo]
        if (e !== undefined) {
            cmds = e[0].slice()
            cyclebut.checked = e[1] === 1
            allbut.checked = e[1] !== 1
            timeoutslider.loadAndSetDefault(e[2])
        }
        setupModel()
        _ready = true
    }

    ButtonGroup { id: modegroup }

    Column {
        id: col
        width: parent.width
        spacing: 5

        Rectangle {
            width: parent.width
            height: combotxt.height + 10
            radius: 5
            color: Qt.rgba(palette.text.r, palette.text.g, palette.text.b, 0.6)
            LMTextL {
                id: combotxt
                x: 10
                y: 5
                font.weight: LMCLook.fontWeightBold
                color: palette.base
                textFormat: Text.PlainText
                text: row_top.combo
            }
        }

        Flow {
            x: 5
            width: row_top.width - 10
            spacing: 10

            LMRadioButton {
                id: cyclebut
                text: qsTranslate("settingsmanager", "cycle through actions one by one")
                ButtonGroup.group: modegroup
                onCheckedChanged: {
                    if (row_top._ready)
                        row_top.page.stageDuplicate(row_top.combo, 1, checked ? 1 : 0)
                }
            }
            LMText {
                height: timeoutslider.height
                verticalAlignment: Text.AlignVCenter
                text: "|"
            }
            LMAdvancedSlider {
                id: timeoutslider
                title: qsTranslate("settingsmanager", "reset after:")
                minval: 0
                maxval: 10
                suffix: "s"
                overrideMinValText: "no timeout"
                enabled: cyclebut.checked
                onValueChanged: {
                    if (row_top._ready)
                        row_top.page.stageDuplicate(row_top.combo, 2, value)
                }
            }
        }

        LMRadioButton {
            id: allbut
            x: 5
            enforceMaxWidth: row_top.width - 10
            text: qsTranslate("settingsmanager", "run all actions at once")
            ButtonGroup.group: modegroup
        }

        Item {
            x: 5
            width: row_top.width - 10
            height: Math.min(200, entries.count * 50 + Math.max(0, entries.count - 1) * 5)

            ListView {
                id: cmdlist
                anchors.fill: parent
                spacing: 5
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: LMVerticalScrollBar {}
                model: ListModel { id: entries }
                delegate: LMSettingsShortcutsDuplicateEntry {
                    row: row_top
                }
            }

            // a drag that began in another row finds this row's index at -1
            DropArea {
                anchors.fill: parent
                onPositionChanged: (drag) => {
                    if (row_top.dragItemIndex === -1)
                        return
                    const idx = cmdlist.indexAt(drag.x + cmdlist.contentX, drag.y + cmdlist.contentY)
                    if (idx !== -1 && idx !== row_top.dragItemIndex)
                        row_top.moveCommand(row_top.dragItemIndex, idx)
                }
            }
        }
    }
}
