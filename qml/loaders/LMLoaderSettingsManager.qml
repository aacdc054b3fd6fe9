import QtQuick
import Lumento

// The settings manager in the in-window frame, or in a window of its own while it is
// popped out, forced out, or the interface is the integrated one.
LMLoaderPopupFrame {
    id: ldr_settingsmanager

    // A new pop-out choice rebuilds the manager, page and all. It is taken only once the
    // script that made it has run: an apply of the manager's own page stores the rest of
    // the page after this setting, and must not be cut off by the rebuild.
    function _takePopoutSetting() {
        popoutSetting = LMCSettings.interfacePopoutSettingsManager
    }
    Component.onCompleted: _takePopoutSetting()
    Connections {
        target: LMCSettings
        function onInterfacePopoutSettingsManagerChanged() {
            Qt.callLater(ldr_settingsmanager._takePopoutSetting)
        }
    }

    forcePopout: LMCWindowGeometry.settingsmanagerForcePopout
    popoutGeometry: LMCWindowGeometry.settingsmanagerGeometry
    popoutMaximized: LMCWindowGeometry.settingsmanagerMaximized
    onPopoutRectUpdated: (r) => LMCWindowGeometry.settingsmanagerGeometry = r
    onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.settingsmanagerMaximized = m
    // the integrated interface has no in-window frame to go back to
    popInOutVisible: LMCSettings.generalInterfaceVariant === "modern"

    elementSource: Qt.resolvedUrl("../settingsmanager/LMSettingsManager.qml")
}
