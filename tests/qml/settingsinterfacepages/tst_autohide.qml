import QtQuick
import QtTest
import Lumento

// The visibility radios and the timeout of both pages that hide an element by itself.
Item {
    id: root
    width: 1000
    height: 900

    Component { id: wibuComp; LMSettingsInterfaceWindowButtons {} }
    Component { id: stinComp; LMSettingsInterfaceStatusInfo {} }

    TestCase {
        name: "AutoHide"
        when: windowShown

        readonly property var pages: ({
            "window buttons": [wibuComp, "interfaceWindowButtonsAutoHide", "interfaceWindowButtonsAutoHideTopEdge", "interfaceWindowButtonsAutoHideTimeout"],
            "status info": [stinComp, "interfaceStatusInfoAutoHide", "interfaceStatusInfoAutoHideTopEdge", "interfaceStatusInfoAutoHideTimeout"]
        })

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const k in pages) {
                LMCSettings[pages[k][1]] = false
                LMCSettings[pages[k][2]] = false
                LMCSettings[pages[k][3]] = 1000
            }
        }
        function cleanup() { init() }

        function rows(cases) {
            const out = []
            for (const k in pages)
                for (const c of cases)
                    out.push(Object.assign({ tag: k + ": " + c.tag, page: k }, c))
            return out
        }

        function test_mapping_data() {
            return rows([
                { tag: "always", hide: false, top: false, radio: "always", written: [false, false] },
                { tag: "any move", hide: true, top: false, radio: "anymove", written: [true, false] },
                { tag: "top edge", hide: true, top: true, radio: "topedge", written: [true, true] },
                { tag: "top edge alone", hide: false, top: true, radio: "topedge", written: [true, true] },
            ])
        }
        function test_mapping(data) {
            const s = pages[data.page]
            LMCSettings[s[1]] = data.hide
            LMCSettings[s[2]] = data.top
            const p = createTemporaryObject(s[0], root)
            verify(findChild(p, data.radio).checked)
            compare(findChild(p, "timeout").enabled, data.radio !== "always")
            verify(!LMCConstants.settingsManagerSettingChanged)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare([LMCSettings[s[1]], LMCSettings[s[2]]], data.written)
            // and from the radios to the settings
            findChild(p, "anymove").checked = true
            verify(LMCConstants.settingsManagerSettingChanged || data.radio === "anymove")
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare([LMCSettings[s[1]], LMCSettings[s[2]]], [true, false])
        }

        // an untouched timeout keeps its milliseconds; a moved slider writes seconds
        function test_timeout_data() {
            return rows([
                { tag: "untouched", stored: 1500, shown: 1, moveTo: -1, written: 1500 },
                { tag: "moved", stored: 1500, shown: 1, moveTo: 3, written: 3000 },
                { tag: "moved to zero", stored: 2000, shown: 2, moveTo: 0, written: 0 },
                { tag: "moved there and back", stored: 1500, shown: 1, moveTo: 1, written: 1000 },
            ])
        }
        function test_timeout(data) {
            const s = pages[data.page]
            LMCSettings[s[1]] = true
            LMCSettings[s[3]] = data.stored
            const p = createTemporaryObject(s[0], root)
            const t = findChild(p, "timeout")
            compare(t.value, data.shown)
            if (data.moveTo === data.shown)
                t.setValue(data.shown + 1)
            if (data.moveTo >= 0)
                t.setValue(data.moveTo)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare(LMCSettings[s[3]], data.written)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_reset_data() { return rows([{ tag: "visibility" }]) }
        function test_reset(data) {
            const s = pages[data.page]
            LMCSettings[s[2]] = true
            LMCSettings[s[3]] = 4500
            const p = createTemporaryObject(s[0], root)
            findChild(p, "reset2").resetToDefaults()
            verify(findChild(p, "always").checked)
            compare(findChild(p, "timeout").value, 1)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings[s[3]], 4500)
            LMCNotify.settingsmanagerSendCommand("applychanges", [])
            compare([LMCSettings[s[1]], LMCSettings[s[2]], LMCSettings[s[3]]], [false, false, 1000])
        }
    }
}
