import QtQuick
import Lumento

// The window buttons in the top right corner.
Loader {
    asynchronous: true
    active: LMCSettings.generalInterfaceVariant === "modern"
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/modern/LMWindowButtonsModern.qml")
}
