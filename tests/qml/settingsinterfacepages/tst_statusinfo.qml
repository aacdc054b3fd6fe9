import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 900

    Component { id: pageComp; LMSettingsInterfaceStatusInfo {} }

    SignalSpy {
        id: positionSpy
        target: LMCSettings
        signalName: "interfaceStatusInfoPositionChanged"
    }

    TestCase {
        name: "StatusInfoPage"
        when: windowShown

        readonly property var defaults: ["counter", "filename", "zoom", "rotation"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.generalInterfaceVariant = "modern"
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.interfaceStatusInfoShow = true
            LMCSettings.interfaceStatusInfoList = defaults
            LMCSettings.interfaceStatusInfoFontSize = 10
            LMCSettings.interfaceStatusInfoPosition = "left"
            LMCSettings.interfaceStatusInfoManageWindow = false
            LMCSettings.interfaceStatusInfoShowImageChange = true
            LMCSettings.interfaceStatusInfoAutoHide = false
            LMCSettings.interfaceStatusInfoAutoHideTopEdge = false
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function strip(page) { return c(page, "strip") }
        function tile(page, i) {
            strip(page).view.forceLayout()
            return strip(page).view.itemAtIndex(i)
        }
        function labels(page) {
            const out = []
            for (let i = 0; i < strip(page).model.count; ++i)
                out.push(tile(page, i).label)
            return out
        }

        // what a user does on the page, and the list apply stores
        function test_editing() {
            const p = createTemporaryObject(pageComp, root)
            compare(labels(p), ["counter", "filename", "zoom", "rotation"])
            c(p, "addbox").currentIndex = 6
            c(p, "add").clicked()
            c(p, "add").clicked()
            compare(labels(p).slice(4), ["filesize", "filesize"])
            strip(p).dragItemIndex = 3
            strip(p).moveTo(2)
            strip(p).moveTo(1)
            strip(p).moveTo(0)
            compare(p.curEntries.slice(0, 2), ["rotation", "counter"])
            mouseClick(findChild(tile(p, 5), "remove"))
            mouseClick(findChild(tile(p, 3), "remove"))
            compare(p.curEntries, ["rotation", "counter", "filename", "filesize"])
            c(p, "position").currentIndex = 2
            verify(LMCConstants.settingsManagerSettingChanged)
            apply()
            compare(LMCSettings.interfaceStatusInfoList, ["rotation", "counter", "filename", "filesize"])
            compare(LMCSettings.interfaceStatusInfoPosition, "right")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_tileWidthNeverShrinks() {
            LMCSettings.interfaceStatusInfoList = ["zoom", "colorprofile"]
            const p = createTemporaryObject(pageComp, root)
            verify(tile(p, 1) !== null)
            const w = strip(p).tileWidth
            verify(w > 40, w)
            mouseClick(findChild(tile(p, 1), "remove"))
            compare(strip(p).tileWidth, w)
            compare(tile(p, 0).width, w)
        }

        function test_unknownKeyKept() {
            LMCSettings.interfaceStatusInfoList = ["zoom", "weather", "zoom"]
            const p = createTemporaryObject(pageComp, root)
            compare(labels(p), ["zoom", "", "zoom"])
            c(p, "add").clicked()
            apply()
            compare(LMCSettings.interfaceStatusInfoList, ["zoom", "weather", "zoom", "counter"])
        }

        function test_position_data() {
            return [
                { tag: "center", stored: "center", index: 1, written: "center", signals: 2 },
                { tag: "right", stored: "right", index: 2, written: "right", signals: 2 },
                { tag: "empty: its first write changes nothing", stored: "", index: 0, written: "left", signals: 1 },
                { tag: "other word", stored: "bottom", index: 0, written: "left", signals: 2 },
            ]
        }
        function test_position(data) {
            LMCSettings.interfaceStatusInfoPosition = data.stored
            const p = createTemporaryObject(pageComp, root)
            compare(c(p, "position").currentIndex, data.index)
            positionSpy.clear()
            apply()
            compare(LMCSettings.interfaceStatusInfoPosition, data.written)
            // written twice, also when unchanged, so the status info places itself anew
            compare(positionSpy.count, data.signals)
        }

        function test_imageChangeFolds() {
            const p = createTemporaryObject(pageComp, root)
            const box = c(p, "imagechange")
            verify(c(p, "always").checked)
            tryCompare(box, "height", 0)
            verify(!box.visible)
            c(p, "anymove").checked = true
            tryVerify(() => box.height > 0 && box.visible)
        }

        function test_integrated() {
            LMCSettings.interfaceStatusInfoFontSize = 14
            LMCSettings.interfaceStatusInfoManageWindow = true
            LMCSettings.generalInterfaceVariant = "integrated"
            const p = createTemporaryObject(pageComp, root)
            verify(!c(p, "fontsize").visible)
            verify(!c(p, "managewindow").visible)
            verify(c(p, "reset1").visible)
            c(p, "showcheck").checked = false
            verify(!strip(p).enabled)
            apply()
            compare(LMCSettings.interfaceStatusInfoShow, false)
            compare(LMCSettings.interfaceStatusInfoFontSize, 14)
            compare(LMCSettings.interfaceStatusInfoManageWindow, true)
            c(p, "reset1").resetToDefaults()
            apply()
            compare(LMCSettings.interfaceStatusInfoFontSize, 10)
            compare(LMCSettings.interfaceStatusInfoList, defaults)
        }

        function test_resetsAndAutoSave() {
            LMCSettings.interfaceStatusInfoList = ["rating"]
            LMCSettings.interfaceStatusInfoPosition = "center"
            LMCSettings.interfaceStatusInfoManageWindow = true
            const p = createTemporaryObject(pageComp, root)
            c(p, "reset1").resetToDefaults()
            c(p, "reset3").resetToDefaults()
            c(p, "reset4").resetToDefaults()
            compare(p.curEntries, defaults)
            compare(c(p, "position").currentIndex, 0)
            verify(!c(p, "managewindow").checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.interfaceStatusInfoList, ["rating"])
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(p.curEntries, ["rating"])
            verify(!LMCConstants.settingsManagerSettingChanged)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "add").clicked()
            compare(LMCSettings.interfaceStatusInfoList, ["rating", "counter"])
            strip(p).dragItemIndex = 1
            strip(p).moveTo(0)
            compare(LMCSettings.interfaceStatusInfoList, ["counter", "rating"])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
