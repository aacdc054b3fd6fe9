import QtQuick
import Lumento

// Inactive until the main window knows the start-up file. With a start-up file the
// view is built at once, so that its image is requested while the window is still
// being mapped; built in the background it asks only after the first frames, and the
// image came some 40 ms later. Without a file nothing waits for it.
Loader {
    active: false
    asynchronous: LMCConstants.startupFilePath === ""
    sourceComponent: Component { LMImage {} }
}
