import QtQuick
import Lumento

// Above the bookmarks: why the bookmarks file could not be read, or which bound cut
// the list. It quotes a file name and the reader's message, so it stays plain text.
// The label's height follows its width; the item's follows the label, so the list
// that holds it as its header never feeds a height back.
Item {
    id: notice_top

    objectName: "placesNotice"
    property string notice: ""
    readonly property alias text: label.text
    readonly property alias textFormat: label.textFormat

    visible: notice !== ""
    height: visible ? label.implicitHeight : 0

    LMText {
        id: label
        width: notice_top.width
        padding: 5
        textFormat: Text.PlainText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.italic: true
        color: palette.text
        text: notice_top.notice
    }
}
