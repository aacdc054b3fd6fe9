import QtQuick
import Lumento

// The notification box, built at the first notification.
Loader {
    anchors.fill: parent
    active: false
    asynchronous: false
    sourceComponent: Component { LMNotification {} }
}
