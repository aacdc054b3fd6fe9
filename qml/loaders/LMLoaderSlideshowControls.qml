import QtQuick
import Lumento

// The slideshow controls: the bar in the main window or, in the modern variant while
// popped out or forced, the window that hosts it. A change of that answer swaps the
// one for the other, which is no closing and leaves the slideshow running.
Loader {
    readonly property bool poppedOut: LMCSettings.generalInterfaceVariant === "modern"
                                      && (LMCSettings.interfacePopoutSlideshowControls
                                          || LMCWindowGeometry.slideshowcontrolsForcePopout)
    anchors.fill: parent
    active: false
    asynchronous: false
    sourceComponent: poppedOut ? popoutComponent : barComponent

    Component {
        id: barComponent
        Item {
            LMSlideshowControls {}
        }
    }
    Component {
        id: popoutComponent
        Item {
            LMSlideshowControlsModernPopout {}
        }
    }
}
