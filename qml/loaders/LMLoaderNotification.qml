import QtQuick
import Lumento

// The notification box, built at the first notification, above the in-window elements.
Loader {
    anchors.fill: parent
    // above the in-window file dialog (1000): its failures are said over it
    z: 1001
    active: false
    asynchronous: false
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/LMNotification.qml")
}
