import QtQuick
import Lumento

// The indentation of a page's content; a subtitle reaches back by the same width.
Item {
    property bool disabledAutoIndentation: false
    readonly property int indentation: 20

    width: disabledAutoIndentation ? 0 : indentation
    height: 1
}
