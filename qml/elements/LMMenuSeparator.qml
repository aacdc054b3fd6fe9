import QtQuick
import QtQuick.Controls

MenuSeparator {
    // callers set it; the drawing stays the style's
    property bool lighterColor: false
}
