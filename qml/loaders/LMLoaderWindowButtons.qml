import QtQuick
import Lumento

// The window buttons in the top right corner, once the staged loading has begun: the
// first image does not wait for them.
Loader {
    asynchronous: true
    active: LMCSettings.generalInterfaceVariant === "modern" && LMGlobalItems.firstStageBegun
    // by file name: the element is compiled at its first use, not with the window
    source: Qt.resolvedUrl("../ongoing/modern/LMWindowButtonsModern.qml")
}
