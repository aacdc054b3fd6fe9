import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 900

    Component { id: pageComp; LMSettingsInterfaceEdges {} }

    TestCase {
        name: "EdgesPage"
        when: windowShown

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.interfaceEdgeTopAction = ""
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceHotEdgeSize = 4
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function staged(p) { return [p.current.top, p.current.left, p.current.right, p.current.bottom] }
        function offered(p) { return ["", "thumbnails", "metadata", "mainmenu"].filter(a => c(p, "action_" + a).visible) }

        // a choice leaves its action on the chosen edge only; "No action" moves nothing
        function test_choose_data() {
            return [
                { tag: "thumbnails at the top", edge: "top", action: "thumbnails", staged: ["thumbnails", "metadata", "mainmenu", ""] },
                { tag: "main menu on the left", edge: "left", action: "mainmenu", staged: ["", "mainmenu", "", "thumbnails"] },
                { tag: "metadata on the right", edge: "right", action: "metadata", staged: ["", "", "metadata", "thumbnails"] },
                { tag: "no action on the left", edge: "left", action: "", staged: ["", "", "mainmenu", "thumbnails"] },
            ]
        }
        function test_choose(data) {
            const p = createTemporaryObject(pageComp, root)
            mouseClick(c(p, "edge_" + data.edge))
            tryVerify(() => c(p, "actionmenu").opened)
            c(p, "action_" + data.action).checked = true
            compare(staged(p), data.staged)
            tryVerify(() => !c(p, "actionmenu").opened)
            verify(LMCConstants.settingsManagerSettingChanged)
            // the sketch: labels, weights and what assistive technology reads
            const bar = c(p, "edge_bottom")
            compare(bar.Accessible.name, "bottom edge")
            compare(bar.Accessible.description, data.staged[3] === "" ? "No action" : "Thumbnails")
            apply()
            compare([LMCSettings.interfaceEdgeTopAction, LMCSettings.interfaceEdgeLeftAction, LMCSettings.interfaceEdgeRightAction,
                     LMCSettings.interfaceEdgeBottomAction], data.staged)
        }

        function test_menuPerEdge() {
            const p = createTemporaryObject(pageComp, root)
            for (const e of ["top", "bottom"]) {
                p.changeEdge(e)
                compare(offered(p), ["", "thumbnails"], e)
            }
            for (const e of ["left", "right"]) {
                p.changeEdge(e)
                compare(offered(p), ["", "thumbnails", "metadata", "mainmenu"], e)
            }
            verify(c(p, "action_mainmenu").checked, "right holds the main menu")
            c(p, "actionmenu").close()
        }

        function test_makeSureUnique() {
            const p = createTemporaryObject(pageComp, root)
            p.current = { "top": "thumbnails", "left": "thumbnails", "right": "metadata", "bottom": "thumbnails" }
            p.makeSureUnique("left", "thumbnails")
            compare(staged(p), ["", "thumbnails", "metadata", ""])
        }

        // change detection against the stored actions, not the path taken
        function test_flagFollowsStored() {
            const p = createTemporaryObject(pageComp, root)
            p.choose("left", "")
            verify(LMCConstants.settingsManagerSettingChanged)
            p.choose("left", "metadata")
            verify(!LMCConstants.settingsManagerSettingChanged)
            p.choose("top", "thumbnails")
            p.choose("top", "")
            verify(LMCConstants.settingsManagerSettingChanged, "the bottom stays cleared")
        }

        function test_sensitivity_data() {
            return [
                { tag: "a step", set: 10, stored: 2, shown: 10 },
                { tag: "typed between steps, down", set: 12, stored: 2, shown: 10 },
                { tag: "typed between steps, up", set: 13, stored: 3, shown: 15 },
                { tag: "largest", set: 100, stored: 20, shown: 100 },
            ]
        }
        function test_sensitivity(data) {
            const p = createTemporaryObject(pageComp, root)
            const s = c(p, "sensitivity")
            compare(s.value, 20)
            s.setValue(data.set)
            apply()
            compare(LMCSettings.interfaceHotEdgeSize, data.stored)
            compare(s.value, data.shown)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_sensitivitySteps() {
            const p = createTemporaryObject(pageComp, root)
            const s = c(p, "sensitivity")
            s.increase()
            compare(s.value, 25)
            s.decrease()
            s.decrease()
            compare(s.value, 15)
        }

        function test_resetsAndAutoSave() {
            LMCSettings.interfaceEdgeTopAction = "thumbnails"
            LMCSettings.interfaceEdgeBottomAction = ""
            LMCSettings.interfaceHotEdgeSize = 9
            const p = createTemporaryObject(pageComp, root)
            c(p, "reset1").resetToDefaults()
            c(p, "reset2").resetToDefaults()
            compare(staged(p), ["", "metadata", "mainmenu", "thumbnails"])
            compare(c(p, "sensitivity").value, 20)
            compare(LMCSettings.interfaceEdgeTopAction, "thumbnails")
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            compare(staged(p), ["thumbnails", "metadata", "mainmenu", ""])
            compare(c(p, "sensitivity").value, 45)
            LMCSettings.generalAutoSaveSettings = true
            p.choose("right", "thumbnails")
            compare([LMCSettings.interfaceEdgeTopAction, LMCSettings.interfaceEdgeRightAction], ["", "thumbnails"])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
