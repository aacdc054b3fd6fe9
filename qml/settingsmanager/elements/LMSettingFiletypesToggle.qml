import QtQuick
import Lumento

// Switches many formats at once: one green (enable) and one red (disable) button per
// entry. A click hands [what, index, enabled] to the file-type list page and closes.
Item {
    id: toggle_top

    property var model: []
    property string title: ""
    property string what: ""

    anchors.fill: parent
    visible: false

    function show() { visible = true }
    function hide() { visible = false }

    function choose(index, enabled) {
        LMCNotify.settingsmanagerSendCommand("filetypesToggle", [what, index, enabled])
        hide()
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.5
    }

    LMMouseArea {
        id: backdrop
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        text: qsTranslate("settingsmanager", "Click to close")
        onClicked: toggle_top.hide()
    }

    Rectangle {
        id: panel
        anchors.centerIn: parent
        width: Math.min(toggle_top.width, 600)
        height: Math.min(toggle_top.height, 600)
        color: palette.alternateBase
        border.width: 1
        border.color: LMCLook.baseBorder
        radius: 10

        readonly property int count: toggle_top.model ? toggle_top.model.length : 0
        readonly property real buttonHeight: count > 0 ? (height - heading.height - enableLabel.height - 20) / count : 0

        // clicks and hovering between the buttons stay on the panel
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }

        Column {
            spacing: 10

            LMTextXL {
                id: heading
                x: (panel.width - width) / 2
                text: toggle_top.title
                font.weight: LMCLook.fontWeightBold
            }

            Row {
                Repeater {
                    model: [true, false]
                    Column {
                        id: col
                        required property bool modelData
                        width: panel.width / 2

                        LMTextL {
                            width: col.width
                            horizontalAlignment: Text.AlignHCenter
                            text: col.modelData ? qsTranslate("settingsmanager", "Click to enable")
                                                : qsTranslate("settingsmanager", "Click to disable")
                        }

                        Item {
                            width: 1
                            height: 10
                        }

                        Repeater {
                            model: toggle_top.model
                            LMButton {
                                required property int index
                                required property string modelData
                                width: col.width
                                height: panel.buttonHeight
                                smallerVersion: true
                                text: modelData
                                tintButton: col.modelData ? "green" : "red"
                                onClicked: toggle_top.choose(index, col.modelData)
                            }
                        }
                    }
                }
            }
        }

        // the labels' height, for the share of the buttons
        LMTextL {
            id: enableLabel
            visible: false
            text: qsTranslate("settingsmanager", "Click to enable")
        }
    }
}
