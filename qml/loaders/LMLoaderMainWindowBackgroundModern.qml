import QtQuick
import Lumento

// The modern window's background, beneath every other layer of the window. Behind a
// start-up image it is built after the image's first frame, which it would delay.
Loader {
    anchors.fill: parent
    active: LMCSettings.generalInterfaceVariant === "modern"
            && (LMCConstants.startupFilePath === "" || LMGlobalItems.backgroundsWanted)
    asynchronous: LMCConstants.startupFilePath !== ""
    sourceComponent: Component { LMMainWindowBackgroundModern {} }
}
