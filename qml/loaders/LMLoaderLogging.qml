import QtQuick
import Lumento

// The log window, built hidden at the first request.
Loader {
    anchors.fill: parent
    active: false
    asynchronous: false
    sourceComponent: Component { LMLogging {} }
}
