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

    // By file name: the controls and the slider they are made of are compiled when a
    // slideshow first shows them, not with the window. Each sits in an item of its own,
    // which this loader sizes, so that the bar keeps its own size.
    Component {
        id: barComponent
        Item {
            Loader { source: Qt.resolvedUrl("../ongoing/LMSlideshowControls.qml") }
        }
    }
    Component {
        id: popoutComponent
        Item {
            Loader { source: Qt.resolvedUrl("../ongoing/LMSlideshowControlsModernPopout.qml") }
        }
    }
}
