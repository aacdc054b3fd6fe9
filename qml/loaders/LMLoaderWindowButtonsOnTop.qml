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
    // By file name: compiled at its first use, not with the window. The flag is set
    // as the copy is created, so that it never publishes its rectangle.
    Component.onCompleted: setSource(Qt.resolvedUrl("../ongoing/modern/LMWindowButtonsModern.qml"), { "visibleAlways": true })
    onLoaded: item.visibleAlways = true
}
