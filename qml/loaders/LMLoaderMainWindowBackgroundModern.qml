import QtQuick
import Lumento

// The modern window's background, beneath every other layer of the window.
Loader {
    anchors.fill: parent
    active: LMCSettings.generalInterfaceVariant === "modern"
    asynchronous: LMCConstants.startupFilePath !== ""
    sourceComponent: Component { LMMainWindowBackgroundModern {} }
}
