import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    Component { id: panelComp; LMSettingsShortcutsSiblingSettings {} }
    SignalSpy { id: upSpy; target: LMCSettings; signalName: "imageviewSiblingFileMaxLevelUpChanged" }
    SignalSpy { id: downSpy; target: LMCSettings; signalName: "imageviewSiblingFilemaxLevelDownChanged" }
    SignalSpy { id: iterSpy; target: LMCSettings; signalName: "imageviewSiblingFileMaxIterationsChanged" }

    TestCase {
        name: "SiblingSettings"
        when: windowShown

        function init() {
            LMCSettings.imageviewSiblingFileMaxLevelUp = 8
            LMCSettings.imageviewSiblingFilemaxLevelDown = 25
            LMCSettings.imageviewSiblingFileMaxIterations = 100
            LMCSettings.generalAutoSaveSettings = false
            upSpy.clear()
            downSpy.clear()
            iterSpy.clear()
        }
        function cleanup() {
            LMCSettings.imageviewSiblingFilemaxLevelDown = 2
        }

        function test_openingWritesNothing() {
            const p = createTemporaryObject(panelComp, root)
            compare(p.levelsUp.value, 8)
            compare(p.levelsDown.value, 20, "an out-of-range value shows at the nearer end")
            compare(p.iterations.value, 100)
            compare(upSpy.count + downSpy.count + iterSpy.count, 0)
            compare(LMCSettings.imageviewSiblingFilemaxLevelDown, 25)
        }

        // each slider writes at once and only itself; the stored 25 stays until its own slider moves
        function test_eachSliderWritesItself_data() {
            return [
                { tag: "levels up", slider: "levelsUp", v: 3, up: 3, down: 25, iter: 100, counts: [1, 0, 0] },
                { tag: "levels down", slider: "levelsDown", v: 4, up: 8, down: 4, iter: 100, counts: [0, 1, 0] },
                { tag: "iterations", slider: "iterations", v: 150, up: 8, down: 25, iter: 150, counts: [0, 0, 1] },
            ]
        }
        function test_eachSliderWritesItself(data) {
            const p = createTemporaryObject(panelComp, root)
            p[data.slider].setValue(data.v)
            compare(LMCSettings.imageviewSiblingFileMaxLevelUp, data.up)
            compare(LMCSettings.imageviewSiblingFilemaxLevelDown, data.down)
            compare(LMCSettings.imageviewSiblingFileMaxIterations, data.iter)
            compare([upSpy.count, downSpy.count, iterSpy.count], data.counts)
            compare(LMCConstants.settingsManagerSettingChanged, false)
        }
    }
}
