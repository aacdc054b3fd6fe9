import QtQuick
import QtQuick.Controls
import Lumento
import "../other/LMCommonFunctions.js" as LMF

MenuItem {
    id: control

    property string iconSource: ""
    property bool checkableLikeRadioButton: false
    property bool moveToRightABit: false
    property int elide: Text.ElideMiddle
    property bool keepOpenWhenCheckedChanges: true
    // a truncated entry grows by one step per interval
    property int widenInterval: 400
    // a text that is markup on purpose, with every outside part escaped by its maker
    property bool markup: false

    readonly property int _h: implicitHeight
    readonly property bool _indented: checkable || iconSource !== "" || moveToRightABit

    implicitWidth: 250
    implicitHeight: 32
    height: visible ? implicitHeight : 0
    padding: 0
    spacing: 0
    font.weight: LMCLook.fontWeightNormal

    // The drawings read their own palette, which is the program's: the control's own
    // can be the style's fixed one (menus made in the background, pop-ups).
    contentItem: Text {
        id: txt
        height: control._h
        leftPadding: control._indented ? 30 : 5
        // entries show names of files, extensions and user entries: plain text unless
        // the accelerator is shown, and then the markup comes escaped from parseMenuString
        text: control.markup ? control.text
                             : (LMCConstants.altKeyPressed ? LMF.parseMenuString(control.text) : control.text.replace("&", ""))
        textFormat: (control.markup || LMCConstants.altKeyPressed) ? Text.StyledText : Text.PlainText
        font: control.font
        color: palette.text
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: control.elide
        opacity: control.enabled ? 1 : 0.6
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    indicator: Item {
        x: 0
        y: (control.height - height) / 2
        width: 30
        height: control._h
        visible: control.checkable || control.iconSource !== ""

        Image {
            x: 5
            y: control._h / 4
            width: control._h / 2
            height: width
            visible: control.iconSource !== ""
            source: control.iconSource
            sourceSize: Qt.size(width, height)
            fillMode: Image.Pad
            opacity: txt.opacity
        }

        Rectangle {
            id: checkbox
            anchors.centerIn: parent
            width: control._h / 2
            height: width
            visible: control.iconSource === ""
            color: palette.base
            border.width: 1
            border.color: control.checked ? palette.highlight : palette.disabled.text
            radius: control.checkableLikeRadioButton ? width / 2 : 4

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                visible: control.checked
                color: palette.highlight
                opacity: 0.3
            }

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: width / 2
                visible: control.checked && control.checkableLikeRadioButton
                color: palette.text
            }

            Canvas {
                anchors.fill: parent
                visible: control.checked && !control.checkableLikeRadioButton
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = palette.text
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.moveTo(0.2 * width, 0.55 * height)
                    ctx.lineTo(0.45 * width, 0.75 * height)
                    ctx.lineTo(0.8 * width, 0.25 * height)
                    ctx.stroke()
                }
            }
        }
    }

    arrow: Canvas {
        x: control.width - width
        width: control._h
        height: control._h
        visible: control.subMenu !== null
        onPaint: {
            const ctx = getContext("2d")
            const h = height
            ctx.reset()
            ctx.fillStyle = LMCLook.baseBorder
            ctx.beginPath()
            ctx.moveTo(h / 3, h / 3)
            ctx.lineTo(h - h / 3, h / 2)
            ctx.lineTo(h / 3, h - h / 3)
            ctx.closePath()
            ctx.fill()
        }
    }

    background: LMHighlightMarker {
        visible: control.highlighted
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: false
        onClicked: {
            if (control.checkable) {
                control.checked = control.checkableLikeRadioButton ? true : !control.checked
                if (control.keepOpenWhenCheckedChanges)
                    return
            }
            control.triggered()
        }
    }

    // long texts widen the entry, and with it the menu, up to 400 px
    Timer {
        interval: control.widenInterval
        repeat: true
        running: txt.truncated && control.implicitWidth < 400
        onTriggered: control.implicitWidth += 50
    }

    onImplicitWidthChanged: {
        if (control.menu !== null && control.implicitWidth > control.menu.width + 10)
            control.menu.implicitWidth = control.implicitWidth
    }
}
