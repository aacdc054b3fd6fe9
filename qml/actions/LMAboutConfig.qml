import QtQuick
import QtQuick.Window
import QtQuick.Controls
import Lumento

// The build's configuration overview in a window of its own, with a plain-text copy
// for the clipboard. Made on the first request and kept; the overview is read once.
Window {
    id: config_top

    // closed by its own button or by the window system
    signal hidden()

    readonly property string configText: LMCScriptsConfig.getConfigInfo(true)
    property alias copyButton: copybutton
    property alias closeButton: closebutton

    width: 600
    height: 400
    modality: Qt.ApplicationModal
    flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.WindowTitleHint | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
    color: "transparent"

    LMCentreOnMainWindow { window: config_top }

    // the window's visibility is told late (and not at all offscreen): say it at once
    onClosing: hidden()
    onVisibleChanged: {
        if (!visible)
            hidden()
    }


    Rectangle {
        anchors.fill: parent
        color: palette.base
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.bottomMargin: config_top.height - buttonrow.y + 5
        clip: true
        contentHeight: col.height + 20
        ScrollBar.vertical: LMVerticalScrollBar { id: scroll }

        Column {
            id: col
            x: 5
            width: config_top.width - scroll.width - 10
            spacing: 10

            LMTextXL {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.weight: LMCLook.fontWeightBold
                lineHeight: 1.2
                text: qsTranslate("about", "Configuration")
            }

            // our own overview: names and line breaks as markup
            LMText {
                objectName: "configtext"
                width: parent.width
                lineHeight: 1.2
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                textFormat: Text.RichText
                text: config_top.configText
            }
        }
    }

    Rectangle {
        y: buttonrow.y - 5
        width: parent.width
        height: 1
        color: palette.text
    }

    Row {
        id: buttonrow
        x: (parent.width - width) / 2
        y: parent.height - height - 10
        spacing: 10

        LMButton {
            id: copybutton
            text: qsTranslate("about", "Copy to clipboard")
            onClicked: LMCScriptsClipboard.copyTextToClipboard(config_top.configText, true)
        }
        LMButton {
            id: closebutton
            text: qsTranslate("buttongeneric", "Close")
            onClicked: {
                config_top.hide()
                config_top.hidden()
            }
        }
    }
}
