import QtQuick
import Lumento

// The log window, built hidden at the first request.
Loader {
    anchors.fill: parent
    active: false
    asynchronous: false
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/LMLogging.qml")
}
