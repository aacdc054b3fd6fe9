import QtQuick
import Lumento

// "Who is this?": the name of a face just drawn. Centred on the image, it keeps its
// natural size on screen over the zoomed image. Enter or Save asks for the tag to be
// written, Escape or Cancel for it to be dropped; the tagger decides.
Item {
    id: whoisthis

    objectName: "whoisthis"

    // the wrapper's scale while the tagger has enlarged the image
    property bool adjustedScale: false
    property real wrapperScale: 1
    property bool isOpen: false

    readonly property alias name: whoisthis_name.text
    readonly property alias field: whoisthis_name
    readonly property alias saveButton: but_save
    readonly property alias cancelButton: save_cancel

    signal saveRequested()
    signal cancelRequested()

    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
    width: whoisthis_col.width
    height: whoisthis_col.height
    scale: adjustedScale ? 1 / Math.max(wrapperScale, 1e-6)
                         : 1 / Math.max(LMCConstants.currentImageDefaultScale, 1e-6)
    opacity: isOpen ? 1 : 0
    // shown at once, so the field can take the focus; still counted while fading out
    visible: isOpen || opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function open() {
        whoisthis_name.text = ""
        isOpen = true
        whoisthis_name.forceActiveFocus()
        whoisthis_name.selectAll()
    }

    // Whether a point of the item given lies on one of the buttons; the image view's
    // input area lies above the box and takes the presses, so they arrive as positions.
    function buttonAt(item, px, py) {
        const s = but_save.mapFromItem(item, px, py)
        if (s.x >= 0 && s.y >= 0 && s.x <= but_save.width && s.y <= but_save.height)
            return "save"
        const c = save_cancel.mapFromItem(item, px, py)
        if (c.x >= 0 && c.y >= 0 && c.x <= save_cancel.width && c.y <= save_cancel.height)
            return "cancel"
        return ""
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -20
        color: palette.base
        opacity: 0.9
        radius: 5
    }

    Column {
        id: whoisthis_col
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("facetagging", "Who is this?")
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            font.pointSize: LMCLook.fontSizeXL
            color: palette.text
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: whoisthis_name.width
            height: whoisthis_name.height

            Rectangle {
                anchors.fill: parent
                anchors.margins: -5
                color: palette.base
            }

            TextInput {
                id: whoisthis_name
                objectName: "whoisthisname"
                width: 200
                color: palette.text
                selectedTextColor: palette.highlightedText
                selectionColor: palette.highlight
                font.pointSize: LMCLook.fontSize
                onAccepted: whoisthis.saveRequested()
                Keys.onEscapePressed: whoisthis.cancelRequested()
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            LMButton {
                id: but_save
                objectName: "whoisthissave"
                text: genericStringSave
                onClicked: whoisthis.saveRequested()
            }
            LMButton {
                id: save_cancel
                objectName: "whoisthiscancel"
                text: genericStringCancel
                onClicked: whoisthis.cancelRequested()
            }
        }
    }
}
