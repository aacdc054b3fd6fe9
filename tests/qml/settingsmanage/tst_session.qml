import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 900

    Component { id: sessionComp; LMSettingsManageSession {} }
    Component { id: trayComp; LMSettingsManageTrayIcon {} }
    Component { id: filesComp; FilesStandIn {} }

    TestCase {
        name: "SessionAndTray"
        when: windowShown

        readonly property var names: ["interfaceAllowMultipleInstances", "interfaceRememberLastImage", "imageviewRememberZoomRotationMirror",
            "imageviewPreserveZoom", "imageviewPreserveRotation", "imageviewPreserveMirror", "filedialogStartupRestorePrevious",
            "filedialogStartupRestoreHome", "filedialogStartupRestoreCustom", "filedialogStartupRestoreCustomFolder",
            "interfaceTrayIcon", "interfaceTrayIconMonochrome", "interfaceTrayIconHideReset"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function cleanup() { init() }

        function c(p, name) {
            const o = findChild(p, name)
            verify(o !== null, "no " + name)
            return o
        }
        function changed() { return LMCConstants.settingsManagerSettingChanged }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }

        // the stored flags decide the one choice shown; none is pending after loading
        function test_rememberGroup_data() {
            const rows = []
            for (let bits = 0; bits < 8; ++bits) {
                for (const rem of [false, true]) {
                    const z = (bits & 1) !== 0, r = (bits & 2) !== 0, m = (bits & 4) !== 0
                    rows.push({ tag: "remember " + rem + " zoom " + z + " rotation " + r + " mirror " + m,
                                remember: rem, zoom: z, rotation: r, mirror: m,
                                group: (z || r || m) ? "reuse" : (rem ? "remember" : "forget") })
                }
            }
            return rows
        }
        function test_rememberGroup(data) {
            LMCSettings.imageviewRememberZoomRotationMirror = data.remember
            LMCSettings.imageviewPreserveZoom = data.zoom
            LMCSettings.imageviewPreserveRotation = data.rotation
            LMCSettings.imageviewPreserveMirror = data.mirror
            const p = createTemporaryObject(sessionComp, root, { width: 880 })
            for (const g of ["forget", "remember", "reuse"])
                compare(c(p, g).checked, g === data.group, g)
            compare(c(p, "reuse_zoom").checked, data.zoom)
            verify(!changed(), "loading leaves nothing pending")
            // a box ticked and unticked again is no edit
            const box = c(p, "reuse_rotation")
            box.checked = !box.checked
            verify(changed())
            box.checked = !box.checked
            verify(!changed())
            compare(p.rememberGroup(data.remember, data.zoom, data.rotation, data.mirror), data.group)
        }

        // only the flags under the chosen button are stored
        function test_applyRemember_data() {
            return [
                { tag: "preserve rotation only", pick: "reuse", boxes: [false, true, false], stored: [false, false, true, false] },
                { tag: "remember with boxes left ticked", pick: "remember", boxes: [true, true, true], stored: [true, false, false, false] },
                { tag: "forget", pick: "forget", boxes: [true, false, false], stored: [false, false, false, false] },
            ]
        }
        function test_applyRemember(data) {
            const p = createTemporaryObject(sessionComp, root, { width: 880 })
            c(p, data.pick).checked = true
            c(p, "reuse_zoom").checked = data.boxes[0]
            c(p, "reuse_rotation").checked = data.boxes[1]
            c(p, "reuse_mirror").checked = data.boxes[2]
            apply()
            verify(!changed())
            compare([LMCSettings.imageviewRememberZoomRotationMirror, LMCSettings.imageviewPreserveZoom,
                     LMCSettings.imageviewPreserveRotation, LMCSettings.imageviewPreserveMirror], data.stored)
            // reopened as stored, nothing pending
            const again = createTemporaryObject(sessionComp, root, { width: 880 })
            verify(c(again, data.pick).checked)
            verify(!changed())
        }

        function test_resetRemember() {
            LMCSettings.imageviewPreserveMirror = true
            const p = createTemporaryObject(sessionComp, root, { width: 880 })
            verify(c(p, "reuse").checked)
            c(p, "reset_remember").resetToDefaults()
            verify(c(p, "forget").checked)
            verify(!c(p, "reuse_mirror").checked)
            verify(changed())
            compare(LMCSettings.imageviewPreserveMirror, true, "a reset writes nothing")
        }

        // the button shows the folder's last part and its path; a cancelled chooser keeps it
        function test_customFolder() {
            const files = createTemporaryObject(filesComp, root, { chosen: "/data/pictures/holidays" })
            const p = createTemporaryObject(sessionComp, root, { width: 880, _files: files })
            const btn = c(p, "loc_custom")
            compare(btn.text, "...")
            compare(btn.tooltip, "Click to select location")
            verify(!btn.enabled)
            c(p, "def_custom").checked = true
            verify(btn.enabled)
            btn.clicked()
            compare(files.calls, [["getExistingDirectory", "/home/tester"]])
            compare(btn.text, "holidays")
            compare(btn.tooltip, "/data/pictures/holidays")
            files.chosen = ""
            btn.clicked()
            compare(btn.text, "holidays")
            apply()
            compare(LMCSettings.filedialogStartupRestoreCustomFolder, "/data/pictures/holidays")
            verify(LMCSettings.filedialogStartupRestoreCustom)
            verify(!LMCSettings.filedialogStartupRestorePrevious)
        }

        function test_autoSave() {
            LMCSettings.generalAutoSaveSettings = true
            const p = createTemporaryObject(sessionComp, root, { width: 880 })
            c(p, "mult").checked = true
            verify(LMCSettings.interfaceAllowMultipleInstances)
            verify(!changed())
        }

        // stored value -> the two boxes, and the boxes -> the stored value
        function test_trayLoad_data() {
            return [
                { tag: "0", tray: 0, show: false, hide: false },
                { tag: "1", tray: 1, show: true, hide: true },
                { tag: "2", tray: 2, show: true, hide: false },
            ]
        }
        function test_trayLoad(data) {
            LMCSettings.interfaceTrayIcon = data.tray
            const p = createTemporaryObject(trayComp, root, { width: 880 })
            compare(c(p, "trayicon_show").checked, data.show)
            compare(c(p, "trayicon_hide").checked, data.hide)
            compare(c(p, "trayicon_hide").enabled, data.show)
            verify(!changed())
            LMCSettings.interfaceTrayIcon = 0
            apply()
            compare(LMCSettings.interfaceTrayIcon, data.tray, "applied unchanged, the value stays")
        }

        function test_trayApply_data() {
            return [
                { tag: "off, hide ticked", show: false, hide: true, mono: false, tray: 0 },
                { tag: "on, hide", show: true, hide: true, mono: true, tray: 1 },
                { tag: "on, quit", show: true, hide: false, mono: false, tray: 2 },
            ]
        }
        function test_trayApply(data) {
            LMCSettings.interfaceTrayIcon = 2
            const p = createTemporaryObject(trayComp, root, { width: 880 })
            c(p, "trayicon_hide").checked = data.hide
            c(p, "trayicon_mono").checked = data.mono
            c(p, "trayicon_show").checked = data.show
            apply()
            compare(LMCSettings.interfaceTrayIcon, data.tray)
            // stored even while disabled
            compare(LMCSettings.interfaceTrayIconMonochrome, data.mono)
            verify(!changed())
        }
    }
}
