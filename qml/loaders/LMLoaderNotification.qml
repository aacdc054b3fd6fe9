import QtQuick
import Lumento

// The notification box, built at the first notification.
Loader {
    anchors.fill: parent
    active: false
    asynchronous: false
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/LMNotification.qml")
}
