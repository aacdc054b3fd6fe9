import QtQuick
import Lumento

// Built in one go on the first request, so that the "show" passed on right after
// finds the handler listening; it stays until the program ends.
Loader {
    active: false
    asynchronous: false
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../other/LMSlideshowHandler.qml")
}
