import QtQuick
import Lumento

// The settings manager in the in-window frame, or in a window of its own while it is
// popped out, forced out, or the interface is the integrated one.
LMLoaderPopupFrame {
    id: ldr_settingsmanager

    popoutSetting: LMCSettings.interfacePopoutSettingsManager
    forcePopout: LMCWindowGeometry.settingsmanagerForcePopout
    popoutGeometry: LMCWindowGeometry.settingsmanagerGeometry
    popoutMaximized: LMCWindowGeometry.settingsmanagerMaximized
    onPopoutRectUpdated: (r) => LMCWindowGeometry.settingsmanagerGeometry = r
    onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.settingsmanagerMaximized = m
    // the integrated interface has no in-window frame to go back to
    popInOutVisible: LMCSettings.generalInterfaceVariant === "modern"

    elementSource: Qt.resolvedUrl("../settingsmanager/LMSettingsManager.qml")
}
