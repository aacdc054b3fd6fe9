import QtQuick
import Lumento

// The integrated variant's metadata side bar on one edge; moving it to the other edge
// destroys this one and makes the other loader's. By file name: a type named here
// would be compiled with the window, Qt Quick Controls with it, in either variant.
Loader {
    property string whichside: "right"

    z: 1
    active: LMCSettings.generalInterfaceVariant === "integrated" && LMCSettings.metadataSideBar
            && LMCSettings.metadataSideBarLocation === whichside
    source: Qt.resolvedUrl("../other/integrated/LMSideBarIntegrated.qml")
}
