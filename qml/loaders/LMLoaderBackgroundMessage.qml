import QtQuick
import Lumento

// The start screen, above the background and beneath the image view. Built in the
// background after the first frame while a start-up file loads (it is hidden then
// anyway), by file name, so that it is not compiled before the first image.
Loader {
    readonly property bool isModern: LMCSettings.generalInterfaceVariant === "modern"

    // the integrated message covers the image area beside a side bar on the left
    x: !isModern && LMCSettings.metadataSideBar && LMCSettings.metadataSideBarLocation === "left"
       ? LMCSettings.metadataSideBarWidth : 0
    width: LMCConstants.availableWidth
    height: LMCConstants.availableHeight
    asynchronous: LMCConstants.startupFilePath !== ""
    active: LMCConstants.startupFilePath === "" || LMGlobalItems.backgroundsWanted
    // resolved here: the loader resolves a relative name against the file that uses it
    source: isModern ? Qt.resolvedUrl("../other/LMBackgroundMessageModern.qml")
                     : Qt.resolvedUrl("../other/integrated/LMBackgroundMessageIntegrated.qml")
}
