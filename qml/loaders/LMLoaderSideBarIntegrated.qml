import QtQuick
import Lumento

// The integrated variant's metadata side bar on one edge; moving it to the other edge
// destroys this one and makes the other loader's.
Loader {
    property string whichside: "right"

    z: 1
    active: LMCSettings.generalInterfaceVariant === "integrated" && LMCSettings.metadataSideBar
            && LMCSettings.metadataSideBarLocation === whichside
    sourceComponent: LMSideBarIntegrated {
        z: 1
    }
}
