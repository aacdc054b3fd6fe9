import QtQuick
import Lumento

// The casting hook, built when the casting manager first asks for it; it lives until
// the interface goes and then disconnects the device.
Loader {
    active: false
    asynchronous: false
    sourceComponent: Component { LMChromeCast {} }
}
