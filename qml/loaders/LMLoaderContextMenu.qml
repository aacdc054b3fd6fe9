import QtQuick
import Lumento

// The main window's pop-up menu, built in the background once the rest may load.
Loader {
    asynchronous: true
    sourceComponent: Component { LMContextMenu {} }
}
