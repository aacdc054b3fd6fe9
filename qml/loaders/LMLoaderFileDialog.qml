import QtQuick
import Lumento

// The file dialog: the system's open dialog while that setting is on, else the
// program's own in its in-window frame or, popped out, in a window of its own. A
// change of either answer replaces what is shown.
Item {
    id: ldr_top

    // set by the hub on the first request; never cleared
    property bool active: false
    // the program's own dialog, once created
    readonly property Item popup: frameLoader.popup
    readonly property bool useNative: LMCSettings.filedialogUseNativeFileDialog

    anchors.fill: parent
    // Above every other child of the hub, the copy of the window buttons kept over
    // modal pop-ups (z 999) included: the path bar reaches into their corner, and a
    // click meant for its address button must not switch the window to full screen.
    z: 1000

    LMLoaderPopupFrame {
        id: frameLoader
        active: ldr_top.active && !ldr_top.useNative
        popoutWhenIntegrated: false
        popoutSetting: LMCSettings.interfacePopoutFileDialog
        forcePopout: LMCWindowGeometry.filedialogForcePopout
        popoutGeometry: LMCWindowGeometry.filedialogGeometry
        popoutMaximized: LMCWindowGeometry.filedialogMaximized
        onPopoutRectUpdated: (r) => LMCWindowGeometry.filedialogGeometry = r
        onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.filedialogMaximized = m
        showTopBottom: false
        popInOutVisible: LMCSettings.generalInterfaceVariant === "modern"
        dontAnimateFirstShow: true
        elementSource: Qt.resolvedUrl("../filedialog/LMFileDialog.qml")
    }

    Loader {
        active: ldr_top.active && ldr_top.useNative
        asynchronous: false
        // by file name: compiled at its first use
        source: Qt.resolvedUrl("../filedialog/LMFileDialogNative.qml")
    }
}
