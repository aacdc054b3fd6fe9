import QtQuick
import Lumento

// One past upload: its thumbnail, when it was uploaded, its link, and its buttons.
Item {
    id: row_top

    // [timestamp, date text, link, delete hash, thumbnail file]
    property var entry: []

    signal copyRequested()
    signal deleteRequested()

    height: 100

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: palette.base
    }

    Image {
        id: thumb
        x: 10
        width: 80
        height: 80
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        // every listing writes the file anew
        cache: false
        asynchronous: true
        source: row_top.entry[4] ? LMCScriptsFilesPaths.localFileUrl(row_top.entry[4]) : ""
    }

    Column {
        x: thumb.x + thumb.width + 15
        width: buttons.x - x - 15
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        LMText {
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: row_top.entry[1] ?? ""
        }
        LMText {
            width: parent.width
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            text: row_top.entry[2] ?? ""
        }
    }

    Row {
        id: buttons
        x: parent.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        LMButton {
            objectName: "copypast"
            forceWidth: 140
            smallerVersion: true
            text: qsTranslate("sendora", "Copy link")
            onClicked: row_top.copyRequested()
        }
        LMButton {
            objectName: "deletepast"
            forceWidth: 140
            smallerVersion: true
            text: qsTranslate("sendora", "Delete")
            onClicked: row_top.deleteRequested()
        }
    }
}
