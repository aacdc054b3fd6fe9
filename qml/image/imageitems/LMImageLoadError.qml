import QtQuick
import Lumento

// Shown in place of a file that could not be loaded: the error picture, what
// happened and to which file. The view shows it for a folder it cannot list, too.
Column {
    id: panel
    objectName: "errorpanel"

    property string imageSource: ""
    property string reason: ""
    property string title: qsTranslate("imageprovider", "Image failed to load!")

    readonly property int textWidth: 560

    padding: 20
    spacing: 10

    Image {
        objectName: "errorpicture"
        anchors.horizontalCenter: parent.horizontalCenter
        asynchronous: true
        sourceSize: Qt.size(192, 192)
        source: "image://svg/:/other/errorimage.svg"
    }

    LMTextXL {
        anchors.horizontalCenter: parent.horizontalCenter
        font.weight: LMCLook.fontWeightBold
        text: panel.title
    }

    LMText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: panel.imageSource !== ""
        width: Math.min(implicitWidth, panel.textWidth)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        textFormat: Text.PlainText
        text: LMCScriptsFilesPaths.getFilename(panel.imageSource)
    }

    LMText {
        anchors.horizontalCenter: parent.horizontalCenter
        objectName: "errorreason"
        visible: text !== ""
        width: Math.min(implicitWidth, panel.textWidth)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: panel.reason
    }
}
