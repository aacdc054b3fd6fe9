import QtQuick
import Lumento

// The casting hook, built when the casting manager first asks for it; it lives until
// the interface goes and then disconnects the device.
Loader {
    active: false
    asynchronous: false
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/LMChromeCast.qml")
}
