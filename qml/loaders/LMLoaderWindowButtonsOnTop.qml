import QtQuick
import Lumento

// The copy of the window buttons above modal pop-ups, shown only while one is open.
Loader {
    asynchronous: true
    z: 999
    active: LMCSettings.generalInterfaceVariant === "modern"
    opacity: LMCConstants.isModalOpen ? 1 : 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    // set from the start as well, so that this copy never publishes its rectangle
    sourceComponent: Component { LMWindowButtonsModern { visibleAlways: true } }
    onLoaded: item.visibleAlways = true
}
