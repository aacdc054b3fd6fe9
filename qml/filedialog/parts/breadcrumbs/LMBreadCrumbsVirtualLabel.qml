import QtQuick
import Lumento

// Stands in place of the crumbs while the dialog shows the virtual folder. It takes no
// clicks: a click on it opens the address edit beneath.
Row {
    id: label

    spacing: 10

    Image {
        y: (label.height - height) / 2
        height: label.height / 2
        width: height
        sourceSize: Qt.size(width, height)
        source: "image://svg/:/" + LMCLook.iconShade + "/virtualfolder.svg"
    }

    LMTextL {
        height: label.height
        width: Math.max(0, label.width - label.height / 2 - label.spacing)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font.italic: true
        font.weight: LMCLook.fontWeightBold
        text: qsTranslate("filedialog", "virtual folder")
    }
}
