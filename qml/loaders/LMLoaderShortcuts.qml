import QtQuick
import Lumento

// Built with the window, so that no key press is lost at start-up.
Loader {
    asynchronous: false
    sourceComponent: Component { LMShortcuts {} }
}
