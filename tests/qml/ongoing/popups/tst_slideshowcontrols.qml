import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: tc
        name: "SlideshowControls"
        when: windowShown

        Component {
            id: barComp
            LMSlideshowControls {}
        }
        Component {
            id: popoutComp
            LMSlideshowControlsModernPopout {}
        }

        SignalSpy { id: prevSpy; target: LMCNotify; signalName: "slideshowPrevImage" }
        SignalSpy { id: nextSpy; target: LMCNotify; signalName: "slideshowNextImage" }
        SignalSpy { id: endSpy; target: LMCNotify; signalName: "slideshowHideHandler" }

        function initTestCase() {
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
        }

        function init() {
            LMCSettings.generalInterfaceVariant = "modern"
            LMCSettings.interfacePopoutSlideshowControls = false
            LMCSettings.slideshowMusic = false
            LMCConstants.slideshowRunning = false
            LMCConstants.slideshowRunningAndPlaying = false
            LMCConstants.slideshowVolume = 1.0
            prevSpy.clear()
            nextSpy.clear()
            endSpy.clear()
        }

        function cleanup() {
            LMCConstants.slideshowRunning = false
            LMCConstants.slideshowRunningAndPlaying = false
        }

        function test_updateState_data() {
            return [
                { tag: "own window", popout: true, running: false, playing: false, over: "", state: "popout", opacity: -1 },
                { tag: "no slideshow", popout: false, running: false, playing: false, over: "222", state: "hidden", opacity: 0 },
                { tag: "pointer on it", popout: false, running: true, playing: true, over: "123", state: "mouseover", opacity: 0.75 },
                { tag: "paused", popout: false, running: true, playing: false, over: "", state: "foreground", opacity: 0.5 },
                { tag: "playing", popout: false, running: true, playing: true, over: "", state: "background", opacity: 0.1 }
            ]
        }
        function test_updateState(data) {
            LMCSettings.interfacePopoutSlideshowControls = data.popout
            const bar = createTemporaryObject(barComp, root)
            LMCConstants.slideshowRunningAndPlaying = data.playing
            LMCConstants.slideshowRunning = data.running
            bar.mouseOverId = data.over
            // from another state, so that entering the expected one sets its values
            bar.state = data.state === "popout" ? "hidden" : "popout"
            bar.updateState()
            compare(bar.state, data.state)
            if (data.opacity >= 0)
                compare(bar.opacity, data.opacity)
        }

        // choosing the state in force again keeps what show() set
        function test_sameStateNoChange() {
            const bar = createTemporaryObject(barComp, root)
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            bar.updateState()
            compare(bar.state, "background")
            bar.show()
            compare(bar.opacity, 1)
            bar.updateState()
            compare(bar.opacity, 1)
            compare(LMCConstants.modalSlideshowControlsOpen, true)
            LMCConstants.slideshowRunningAndPlaying = false
            compare(bar.opacity, 0.5)
            LMCConstants.slideshowRunning = false
            compare(bar.opacity, 0)
            compare(LMCConstants.modalSlideshowControlsOpen, false)
        }

        // the first bar shows fully for three seconds, once; a later slideshow is not highlighted anew
        function test_highlightOnce() {
            LMCSettings.interfacePopoutSlideshowControls = false
            LMCSettings.generalInterfaceVariant = "integrated"
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            const bar = createTemporaryObject(barComp, root)
            compare(bar.opacity, 1)
            compare(bar.state, "hidden")
            tryCompare(bar, "state", "background", 4000)
            compare(bar.opacity, 0.1)

            LMCConstants.slideshowRunning = false
            compare(bar.opacity, 0)
            LMCConstants.slideshowRunning = true
            compare(bar.state, "background")
            compare(bar.opacity, 1)
            LMCConstants.slideshowRunningAndPlaying = false
            compare(bar.opacity, 0.5)
        }

        // leaving one area for the next never clears the pointer id, whichever comes first
        function test_handOff_data() {
            return [
                { tag: "leave, then enter", steps: [["exit", "111"], ["enter", "222"]], after: "222" },
                { tag: "enter, then leave", steps: [["enter", "222"], ["exit", "111"]], after: "222" },
                { tag: "left for good", steps: [["exit", "111"]], after: "" },
                { tag: "back on the same", steps: [["exit", "111"], ["enter", "111"]], after: "111" }
            ]
        }
        function test_handOff(data) {
            const bar = createTemporaryObject(barComp, root)
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            bar.entered("111")
            compare(bar.state, "mouseover")
            for (const s of data.steps) {
                if (s[0] === "enter")
                    bar.entered(s[1])
                else
                    bar.exited(s[1])
            }
            tryVerify(() => !bar.resetPending, 1000)
            compare(bar.mouseOverId, data.after)
            compare(bar.state, data.after === "" ? "background" : "mouseover")
        }

        function findByName(item, objectNameOrSource) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.source !== undefined && String(c.source).endsWith(objectNameOrSource))
                    return c
                const deeper = findByName(c, objectNameOrSource)
                if (deeper !== null)
                    return deeper
            }
            return null
        }
        function slider(bar) {
            const row = bar.children[1]
            for (let i = 0; i < row.children.length; ++i)
                if (row.children[i].stepSize !== undefined && row.children[i].to === 100)
                    return row.children[i]
            return null
        }

        function test_volumeIcons_data() {
            return [
                { tag: "0", value: 0, icon: "volume_mute.svg" },
                { tag: "40", value: 40, icon: "volume_low.svg" },
                { tag: "41", value: 41, icon: "volume_medium.svg" },
                { tag: "80", value: 80, icon: "volume_medium.svg" },
                { tag: "81", value: 81, icon: "volume_high.svg" }
            ]
        }
        function test_volumeIcons(data) {
            LMCSettings.slideshowMusic = true
            const bar = createTemporaryObject(barComp, root)
            const s = slider(bar)
            verify(s !== null)
            s.value = data.value
            verify(findByName(bar, "/" + data.icon) !== null)
            compare(LMCConstants.slideshowVolume, data.value / 100)
        }

        // the slider shows the volume that plays and changes nothing by being made
        function test_volumeStart() {
            LMCSettings.slideshowMusic = true
            LMCConstants.slideshowVolume = 0.33
            const bar = createTemporaryObject(barComp, root)
            compare(slider(bar).value, 33)
            compare(LMCConstants.slideshowVolume, 0.33)
        }

        // the row: 190 px without, 480 px with the volume controls, re-centred
        function test_widthAndPlace() {
            LMCSettings.generalInterfaceVariant = "integrated"
            const bar = createTemporaryObject(barComp, root)
            tryCompare(bar, "width", 190)
            compare(bar.x, (800 - 190) / 2)
            compare(bar.y, 600 - 80 - 50)
            LMCSettings.slideshowMusic = true
            tryCompare(bar, "width", 480)
            compare(bar.x, (800 - 480) / 2)
        }

        // a drag drops the formula for good
        function test_drag() {
            LMCSettings.generalInterfaceVariant = "integrated"
            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            const bar = createTemporaryObject(barComp, root)
            const x0 = bar.x
            mouseDrag(bar, 2, 2, -100, -60)
            verify(bar.x < x0 - 50)
            const x1 = bar.x
            LMCConstants.availableWidth = 1000
            compare(bar.x, x1)
            LMCConstants.availableWidth = 800
        }

        function test_verbs_data() {
            return [
                { tag: "left", running: true, what: "keyEvent", args: [Qt.Key_Left, Qt.ShiftModifier], prev: 1, next: 0 },
                { tag: "right", running: true, what: "keyEvent", args: [Qt.Key_Right, 0], prev: 0, next: 1 },
                { tag: "no slideshow", running: false, what: "keyEvent", args: [Qt.Key_Right, 0], prev: 0, next: 0 },
                { tag: "empty list", running: true, what: "keyEvent", args: [], prev: 0, next: 0 },
                { tag: "show for another", running: true, what: "show", args: ["Logging"], prev: 0, next: 0 },
                { tag: "hide for another", running: true, what: "hide", args: ["Logging"], prev: 0, next: 0 }
            ]
        }
        function test_verbs(data) {
            const bar = createTemporaryObject(barComp, root)
            LMCConstants.slideshowRunning = data.running
            const before = bar.opacity
            LMCNotify.loaderPassOn(data.what, data.args)
            compare(prevSpy.count, data.prev)
            compare(nextSpy.count, data.next)
            compare(bar.opacity, before)
        }

        // the window: its title and least size, its stored rectangle, and closing ends the slideshow
        function test_popoutWindow() {
            LMCSettings.interfacePopoutSlideshowControls = true
            LMCWindowGeometry.slideshowcontrolsGeometry = Qt.rect(30, 40, 400, 200)
            const win = createTemporaryObject(popoutComp, root)
            compare(win.title, "Slideshow | Lumento")
            verify(!win.visible)
            compare(win.height, 600)
            compare(LMCWindowGeometry.slideshowcontrolsGeometry.height, 600)
            compare(LMGlobalItems.allPopouts["SlideshowControls"], win)
            compare(win.controls.state, "popout")
            compare(win.controls.width, win.width)

            LMCConstants.slideshowRunningAndPlaying = true
            LMCConstants.slideshowRunning = true
            tryCompare(win, "visible", true)
            compare(win.controls.opacity, 1)
            win.width = 520
            tryCompare(win.controls, "width", 520)
            compare(LMCWindowGeometry.slideshowcontrolsGeometry.width, 520)
            win.close()
            compare(endSpy.count, 1)
            verify(!win.visible)
        }
    }
}
