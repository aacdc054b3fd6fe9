import QtQuick
import Lumento

// Inactive until the main window knows the start-up file; built in the background
// so that the window is up before the image view is.
Loader {
    active: false
    asynchronous: true
    sourceComponent: Component { LMImage {} }
}
