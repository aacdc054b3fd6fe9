import QtQuick
import Lumento

// The status info of the modern interface, built in the background once the staged
// loading has begun: the first image does not wait for it.
Loader {
    active: LMCSettings.generalInterfaceVariant === "modern" && LMGlobalItems.firstStageBegun
    asynchronous: true
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/modern/LMStatusInfoModern.qml")
}
