import QtQuick
import QtQuick.Controls
import Lumento

// One entry of a combo box's open list. The highlight is a see-through tint over the
// entry's own background, so the text keeps the colour made for that background; both
// come from the box's colours.
ItemDelegate {
    id: entry

    // the box whose list this is; set by the box's delegate, after this file's bindings
    property Item box: null
    property alias textFormat: label.textFormat
    readonly property var _colours: box !== null ? box._colours : palette

    width: box !== null ? box._listWidth : implicitWidth
    height: 40

    contentItem: Text {
        id: label
        objectName: "entrytext"
        text: entry.text
        font: entry.box !== null ? entry.box.font : entry.font
        elide: entry.box !== null ? entry.box.elide : Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: entry._colours.text
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        color: entry._colours.alternateBase
        opacity: enabled ? 1 : 0.3
        LMHighlightMarker {
            visible: entry.highlighted
            tint: entry._colours.highlight
        }
    }
}
