import QtQuick
import QtQuick.Controls
import Lumento

LMComboBox {
    id: control

    property string mainEntryText: ""

    signal entryUpdated(var index)

    font.pointSize: LMCLook.fontSize
    font.weight: LMCLook.fontWeightNormal

    contentItem: Text {
        leftPadding: 5
        rightPadding: control.indicator.width + control.spacing
        text: control.mainEntryText
        font: control.font
        color: control._colours.text
        verticalAlignment: Text.AlignVCenter
        elide: control.elide
    }

    // not while the list is open: above or below the box it would cover an entry
    LMHoverToolTip {
        shown: control.hovered && !control.popup.visible
        text: control.mainEntryText
        timeout: -1
    }

    // not a button: a click toggles the entry and leaves current index and pop-up alone
    delegate: Item {
        id: entry

        required property int index
        required property string txt
        required property int checked

        property bool highlighted: chk.hovered

        width: control.width
        height: chk.height + 8

        // the same see-through marker as the plain list's, under text of the same colour
        LMHighlightMarker {
            visible: entry.highlighted
            tint: control._colours.highlight
        }

        Row {
            x: 4
            y: 4
            width: entry.width - 8
            height: entry.height - 8
            spacing: 0

            LMCheckBox {
                id: chk
                text: ""
                elide: Text.ElideMiddle
                checked: entry.checked !== 0
                onCheckedChanged: {
                    control.model.get(entry.index).checked = checked ? 1 : 0
                    control.entryUpdated(entry.index)
                }
            }

            LMText {
                objectName: "entrytext"
                height: chk.height
                verticalAlignment: Text.AlignVCenter
                text: entry.txt
                textFormat: Text.PlainText
                font.pointSize: (LMCLook.fontSize + LMCLook.fontSizeS) / 2
                color: control._colours.text
            }
        }

        MouseArea {
            id: entryMouse
            anchors.fill: parent
            hoverEnabled: true
            onEntered: entry.highlighted = Qt.binding(() => entryMouse.containsMouse)
            onExited: entry.highlighted = Qt.binding(() => entryMouse.containsMouse)
            onClicked: chk.checked = !chk.checked
        }
    }
}
