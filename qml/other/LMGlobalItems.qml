pragma Singleton
import QtQuick

// References to shared visual objects, created once somewhere in the scene and needed
// everywhere. It owns none of them and clears nothing once set.
QtObject {
    property Window rootWindow: null
    property Item toplevelItem: null
    // element id -> its pop-out window; changed in place, so readers are not told
    property var allPopouts: ({})
    property Item filedialogPlaces: null
    property Item filedialogFileview: null
    // the pop-up hub, which the commands ask whether an element exists
    property Item loaderHub: null
    // Set once the hub is to be made: after the first frame, with the staged loading,
    // or by the first request that needs it, whichever comes first. It is made at once.
    property bool loaderHubWanted: false
    // Set once what lies behind the first image is to be built: after its first frame,
    // or when the staged loading begins without one (a hidden window, no start-up file).
    property bool backgroundsWanted: false
    function requireLoaderHub() {
        loaderHubWanted = true
        return loaderHub
    }
}
