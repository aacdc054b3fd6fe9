import QtQuick
import Lumento

// The status info of the modern interface, built in the background.
Loader {
    active: LMCSettings.generalInterfaceVariant === "modern"
    asynchronous: true
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/modern/LMStatusInfoModern.qml")
}
