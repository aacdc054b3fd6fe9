import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 700

    Component { id: pageComp; LMSettingsInterfaceNotification {} }

    TestCase {
        name: "NotificationPage"
        when: windowShown

        readonly property var cells: ["topleft", "top", "topright", "centerleft", "center", "centerright", "bottomleft", "bottom", "bottomright"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.interfaceNotificationLocation = "center"
            LMCSettings.interfaceNotificationDistanceFromEdge = 40
            LMCSettings.interfaceNotificationTryNative = true
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function marked(page) { return cells.filter(n => c(page, "cell_" + n).marked) }

        function test_picker_data() {
            return [
                { tag: "known", stored: "topright", marked: ["topright"] },
                { tag: "unknown name", stored: "somewhere", marked: [] },
            ]
        }
        function test_picker(data) {
            LMCSettings.interfaceNotificationLocation = data.stored
            const p = createTemporaryObject(pageComp, root)
            compare(marked(p), data.marked)
            verify(!LMCConstants.settingsManagerSettingChanged)
            mouseMove(c(p, "cell_bottomright"))
            compare(marked(p), data.marked.concat(["bottomright"]).sort((a, b) => cells.indexOf(a) - cells.indexOf(b)))
            mouseClick(c(p, "cell_bottom"))
            verify(LMCConstants.settingsManagerSettingChanged)
            p.loc = data.stored
            verify(!LMCConstants.settingsManagerSettingChanged, "the first cell again")
            apply()
            compare(LMCSettings.interfaceNotificationLocation, data.stored)
            mouseClick(c(p, "cell_bottomright"))
            apply()
            compare(LMCSettings.interfaceNotificationLocation, "bottomright")
        }

        function test_distance_data() {
            return [
                { tag: "zero", stored: 0, shown: 0 },
                { tag: "above the range", stored: 300, shown: 200 },
            ]
        }
        function test_distance(data) {
            LMCSettings.interfaceNotificationDistanceFromEdge = data.stored
            const p = createTemporaryObject(pageComp, root)
            compare(c(p, "distance").value, data.shown)
            verify(!LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.interfaceNotificationDistanceFromEdge, data.shown)
        }

        function test_resetAndAutoSave() {
            LMCSettings.interfaceNotificationLocation = "top"
            LMCSettings.interfaceNotificationTryNative = false
            const p = createTemporaryObject(pageComp, root)
            verify(c(p, "nativecheck").visible)
            c(p, "reset").resetToDefaults()
            compare(p.loc, "center")
            verify(c(p, "nativecheck").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.interfaceNotificationLocation, "top")
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(p.loc, "top")
            LMCSettings.generalAutoSaveSettings = true
            mouseClick(c(p, "cell_bottomleft"))
            compare(LMCSettings.interfaceNotificationLocation, "bottomleft")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
