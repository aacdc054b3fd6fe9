import QtQuick
import Lumento

// Above the bookmarks: why the bookmarks file could not be read, or which bound cut
// the list. It quotes a file name and the reader's message, so it stays plain text.
LMText {
    id: notice_top

    objectName: "placesNotice"
    property string notice: ""

    visible: notice !== ""
    height: visible ? implicitHeight : 0
    topPadding: 5
    bottomPadding: 5
    leftPadding: 5
    rightPadding: 5
    textFormat: Text.PlainText
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    font.italic: true
    color: palette.text
    text: notice
}
