import QtQuick
import QtQuick.Controls
import Lumento

// One external command of the external shortcuts page. It starts from the staged
// entry, so a card made again after scrolling shows the edits; every edit is staged
// on the page at once.
Rectangle {
    id: card_top

    required property int index
    required property string uniqueId
    property Item page: null

    // the staged combinations, followed through every restaging
    readonly property var combos: {
        if (page === null)
            return []
        page.comboRevision
        const e = page.currentData[uniqueId]
        return e === undefined ? [] : e[0]
    }

    property alias executableField: exeedit
    property alias flagsField: flagsedit
    property alias quitCheck: quitcheck
    property alias addButton: addbut
    property alias chips: chiprepeater

    property bool _ready: false

    height: col.height + 20
    radius: 5
    color: palette.base
    border.width: 1
    border.color: LMCLook.baseBorder

    Component.onCompleted: {
        const e = page.currentData[uniqueId]
        if (e !== undefined) {
            exeedit.text = e[1]
            flagsedit.text = e[2]
            quitcheck.checked = e[3] === 1
        }
        _ready = true
    }

    Column {
        id: col
        x: 10
        y: 10
        width: parent.width - 50
        spacing: 10

        Row {
            spacing: 10
            LMText {
                id: exelabel
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(exelabel.implicitWidth, flagslabel.implicitWidth)
                text: qsTranslate("settingsmanager", "executable:")
            }
            LMLineEdit {
                id: exeedit
                width: col.width - exelabel.width - pickbut.width - 20
                onTextChanged: {
                    if (card_top._ready)
                        card_top.page.stage(card_top.uniqueId, 1, text)
                }
            }
            LMButton {
                id: pickbut
                width: 40
                text: "..."
                smallerVersion: true
                forceWidth: 40
                onClicked: card_top.page.pickExecutable(exeedit)
            }
        }

        Row {
            spacing: 10
            LMText {
                id: flagslabel
                anchors.verticalCenter: parent.verticalCenter
                width: exelabel.width
                text: qsTranslate("settingsmanager", "additional flags:")
            }
            LMLineEdit {
                id: flagsedit
                width: col.width - exelabel.width - 10
                onTextChanged: {
                    if (card_top._ready)
                        card_top.page.stage(card_top.uniqueId, 2, text)
                }
            }
        }

        LMCheckBox {
            id: quitcheck
            text: qsTranslate("settingsmanager", "quit after calling executable")
            onCheckedChanged: {
                if (card_top._ready)
                    card_top.page.stage(card_top.uniqueId, 3, checked ? 1 : 0)
            }
        }

        Row {
            spacing: 10
            LMButton {
                id: addbut
                anchors.verticalCenter: parent.verticalCenter
                smallerVersion: true
                text: qsTranslate("settingsmanager", "add shortcut")
                onClicked: LMCNotify.settingsmanagerSendCommand("newShortcut", [card_top.index])
            }

            Item {
                width: col.width - addbut.width - 10
                height: 40

                LMText {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card_top.combos.length === 0
                    opacity: 0.5
                    font.weight: LMCLook.fontWeightBold
                    color: palette.disabled.text
                    text: qsTranslate("settingsmanager", "no key combination set")
                }

                Flickable {
                    id: chipflick
                    anchors.fill: parent
                    clip: true
                    contentWidth: chiprow.width
                    contentHeight: height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.horizontal: LMHorizontalScrollBar {}

                    Row {
                        id: chiprow
                        y: 2
                        spacing: 5
                        Repeater {
                            id: chiprepeater
                            model: card_top.combos
                            LMSettingsShortcutsExternalChip {
                                required property int index
                                required property string modelData
                                combo: modelData
                                marked: card_top.page.duplicateCombos.indexOf(modelData) !== -1
                                onChangeRequested: LMCNotify.settingsmanagerSendCommand("changeShortcut", [modelData, card_top.index, index])
                                onDeleteRequested: card_top.page.removeCombo(card_top.uniqueId, modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    LMSettingsShortcutsDeleteSymbol {
        x: parent.width - width - 10
        y: 10
        width: 30
        height: 30
        onClicked: card_top.page.removeEntry(card_top.index)
    }
}
