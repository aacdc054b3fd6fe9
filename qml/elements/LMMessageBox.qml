import QtQuick
import QtQuick.Window
import Lumento

// A small fixed-size question window; while it shows, the rest of the
// interface hands its input to the pop-ups (LMCConstants.modalWindowOpen).
Window {
    id: box_top

    width: 550
    height: 200
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    modality: Qt.ApplicationModal
    color: "transparent"
    title: "title"

    LMCentreOnMainWindow { window: box_top }

    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    readonly property alias button1: btn1
    readonly property alias button2: btn2
    readonly property alias button3: btn3

    signal buttonClicked(int butId)

    function _buttonClicked(butId) {
        LMCConstants.modalWindowOpen = false
        close()
        buttonClicked(butId)
    }

    onVisibilityChanged: (visibility) => {
        if (visibility === Window.Windowed)
            LMCConstants.modalWindowOpen = true
    }
    onClosing: LMCConstants.modalWindowOpen = false

    Rectangle {
        anchors.fill: parent
        color: palette.window
    }

    Column {
        x: 10
        y: 10
        width: box_top.width - 20
        spacing: 10

        LMTextL {
            width: box_top.width - 20
            text: box_top.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: palette.windowText
            font.weight: LMCLook.fontWeightBold
        }
        LMText {
            width: box_top.width - 20
            text: box_top.informativeText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: palette.windowText
            font.weight: LMCLook.fontWeightNormal
        }
        LMText {
            width: box_top.width - 20
            text: box_top.detailedText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: palette.windowText
            font.weight: LMCLook.fontWeightNormal
        }
    }

    Rectangle {
        y: buttonrow.y - 10
        width: box_top.width
        height: 1
        color: palette.text
        opacity: 0.3
    }

    Row {
        id: buttonrow
        x: (box_top.width - 20 - width) / 2
        y: box_top.height - 10 - height
        spacing: 5

        LMButton {
            id: btn1
            smallerVersion: true
            extraSmall: true
            text: genericStringOk
            onClicked: box_top._buttonClicked(1)
        }
        LMButton {
            id: btn2
            smallerVersion: true
            extraSmall: true
            text: genericStringCancel
            visible: false
            onClicked: box_top._buttonClicked(2)
        }
        LMButton {
            id: btn3
            smallerVersion: true
            extraSmall: true
            visible: false
            onClicked: box_top._buttonClicked(3)
        }
    }
}
