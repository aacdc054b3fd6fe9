import QtQuick
import QtTest
import Lumento

// The video bar on the state a video item publishes: times, seeking, the volume
// icon, mute, the wheel, the volume pop-up and the idle fade.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: hostComponent
        ControlsHost {}
    }

    SignalSpy { id: toPos; target: LMCNotify; signalName: "currentVideoToPos" }
    SignalSpy { id: playPause; target: LMCNotify; signalName: "playPauseAnimationVideo" }

    TestCase {
        name: "VideoControls"
        when: windowShown

        property var host: null
        property var bar: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesVideoVolume = 100
            LMCSettings.filetypesVideoLeftRightJumpVideo = false
            LMCConstants.extraControlsLocation = Qt.point(-1, -1)
            LMCConstants.currentlyShowingVideoHasAudio = true
            LMCConstants.currentlyShowingVideoPlaying = false
            LMCConstants.currentlyShowingVideoDuration = 60
            LMCConstants.currentlyShowingVideoPosition = 0
            toPos.clear()
            playPause.clear()
            host = createTemporaryObject(hostComponent, root)
            LMCConstants.currentlyShowingVideo = true
            tryVerify(() => host.video.item !== null)
            bar = host.video.item
            tryVerify(() => bar.width > 300)
            // laid out before anything is clicked: under load the bar's rows can be
            // placed after it has its width
            waitForItemPolished(bar)
            // and the rows inside it, which place the buttons in a pass of their own:
            // a click between two places is pressed on one spot and released on another
            const row = child("playpause").parent
            waitForItemPolished(row)
            waitForItemPolished(row.parent)
        }
        function cleanup() {
            LMCConstants.currentlyShowingVideo = false
            bar = null
        }

        function child(name) {
            const c = findChild(bar, name)
            verify(c !== null, name)
            return c
        }

        function test_times_data() {
            return [
                { tag: "75 s", seconds: 75, text: "01:15" },
                { tag: "3725 s, no hours", seconds: 3725, text: "62:05" },
                { tag: "0 s", seconds: 0, text: "00:00" },
            ]
        }
        function test_times(data) {
            LMCConstants.currentlyShowingVideoDuration = data.seconds
            LMCConstants.currentlyShowingVideoPosition = data.seconds
            compare(child("curtime").text, data.text)
            compare(child("totaltime").text, data.text)
            compare(child("posslider").to, data.seconds)
            compare(child("posslider").value, data.seconds)
        }

        function test_volumeIcon_data() {
            return [
                { tag: "no sound track", audio: false, volume: 50, file: "volume_noaudio.svg", opacity: 0.3 },
                { tag: "0", audio: true, volume: 0, file: "volume_mute.svg", opacity: 1 },
                { tag: "1", audio: true, volume: 1, file: "volume_low.svg", opacity: 1 },
                { tag: "40", audio: true, volume: 40, file: "volume_low.svg", opacity: 1 },
                { tag: "41", audio: true, volume: 41, file: "volume_medium.svg", opacity: 1 },
                { tag: "80", audio: true, volume: 80, file: "volume_medium.svg", opacity: 1 },
                { tag: "81", audio: true, volume: 81, file: "volume_high.svg", opacity: 1 },
            ]
        }
        function test_volumeIcon(data) {
            LMCConstants.currentlyShowingVideoHasAudio = data.audio
            LMCSettings.filetypesVideoVolume = data.volume
            const icon = child("volumeicon")
            verify(String(icon.source).endsWith("/" + data.file), String(icon.source))
            compare(icon.opacity, data.opacity)
            compare(icon.enabled, data.audio)
        }

        function test_muteAndUnmute() {
            const icon = child("volumeicon")
            LMCSettings.filetypesVideoVolume = 70
            mouseClick(icon)
            compare(LMCSettings.filetypesVideoVolume, 0)
            // the pop-up's handle goes to the bottom: the slider is turned over
            compare(child("volumeslider").value, 100)
            mouseClick(icon)
            compare(LMCSettings.filetypesVideoVolume, 70)
            // the menu's entry does the same
            LMCNotify.currentVideoMuteUnmute()
            compare(LMCSettings.filetypesVideoVolume, 0)
            compare(bar.menu.itemAt(1).text, "Unmute")

            // a new bar knows no volume from before the mute
            LMCConstants.currentlyShowingVideo = false
            tryVerify(() => host.video.item === null)
            LMCConstants.currentlyShowingVideo = true
            tryVerify(() => host.video.item !== null)
            bar = host.video.item
            mouseClick(child("volumeicon"))
            compare(LMCSettings.filetypesVideoVolume, 100)
        }

        // hover reaches disabled items: no tip, no pop-up, no wheel, no click
        function test_noSoundTrackTakesNothing() {
            LMCConstants.currentlyShowingVideoHasAudio = false
            LMCSettings.filetypesVideoVolume = 70
            const area = child("volumeiconmouse")
            mouseMove(child("volumeicon"), 5, 5)
            wait(area.hoverDelay + 100)
            verify(!area.containsMouse)
            verify(area.tip === null || !area.tip.visible)
            compare(child("volumecont").visible, false)
            mouseWheel(child("volumeicon"), 5, 5, 0, 120)
            mouseClick(child("volumeicon"))
            compare(LMCSettings.filetypesVideoVolume, 70)
        }

        function test_wheel_data() {
            return [
                { tag: "up at 100 stays", from: 100, delta: 120, to: 100 },
                { tag: "down at 0 stays", from: 0, delta: -120, to: 0 },
                { tag: "up", from: 50, delta: 120, to: 51 },
                { tag: "down", from: 50, delta: -120, to: 49 },
            ]
        }
        function test_wheel(data) {
            LMCSettings.filetypesVideoVolume = data.from
            mouseWheel(child("volumeicon"), 5, 5, 0, data.delta)
            compare(LMCSettings.filetypesVideoVolume, data.to)
            compare(child("volumeslider").value, 100 - data.to)
        }

        function test_volumeSliderRoundsToWholePercent_data() {
            return [
                { tag: "a fraction", value: 30.6, volume: 69 },
                { tag: "a half", value: 49.5, volume: 51 },
                { tag: "the top", value: 0, volume: 100 },
                { tag: "beyond the bottom", value: 100.4, volume: 0 },
            ]
        }
        function test_volumeSliderRoundsToWholePercent(data) {
            const slider = child("volumeslider")
            slider.value = data.value
            slider.moved()
            compare(LMCSettings.filetypesVideoVolume, data.volume)
        }

        function test_volumePopupFollowsThePointer() {
            const pop = child("volumecont")
            compare(pop.visible, false)
            mouseMove(child("volumeicon"), 5, 5)
            tryCompare(pop, "opacity", 1)
            compare(pop.y, -150)
            // it stands on the bar, reaching from 20 px left of the icon to its right edge
            const icon = child("volumeicon")
            const left = icon.mapToItem(bar, 0, 0).x
            compare(pop.x, left - 20)
            compare(pop.x + pop.width, left + icon.width)
            mouseMove(pop, 10, 50)
            wait(600)
            compare(pop.opacity, 1)
            mouseMove(host.view, 5, 5)
            tryCompare(pop, "opacity", 0, 1500)
            compare(pop.visible, false)
        }

        function test_seekingWhileDragged() {
            const slider = child("posslider")
            LMCConstants.currentlyShowingVideoPosition = 10
            mousePress(slider, 10, slider.height / 2)
            mouseMove(slider, slider.width / 2, slider.height / 2, -1, Qt.LeftButton)
            mouseMove(slider, slider.width * 3 / 4, slider.height / 2, -1, Qt.LeftButton)
            verify(toPos.count >= 2)
            const last = toPos.signalArguments[toPos.count - 1][0]
            verify(last >= 40 && last <= 46, last)
            // the playing position does not pull the held handle back
            LMCConstants.currentlyShowingVideoPosition = 11
            verify(slider.value !== 11)
            const before = toPos.count
            mouseRelease(slider, slider.width * 3 / 4, slider.height / 2)
            compare(toPos.count, before + 1)
            compare(toPos.signalArguments[before][0], Math.floor(slider.value))
            verify(!slider.activeFocus)
            // released, it follows the video again
            LMCConstants.currentlyShowingVideoPosition = 20
            compare(slider.value, 20)
        }

        function test_zeroDurationSeeksNothing() {
            LMCConstants.currentlyShowingVideoDuration = 0
            const slider = child("posslider")
            compare(slider.from, 0)
            compare(slider.to, 0)
            mouseDrag(slider, 5, slider.height / 2, 100, 0)
            compare(toPos.count, 0)
        }

        function test_playPauseIconAndMenu() {
            const icon = child("playpause")
            verify(String(icon.source).endsWith("/play.svg"))
            compare(bar.menu.itemAt(0).text, "Play video")
            mouseClick(icon)
            compare(playPause.count, 1)
            LMCConstants.currentlyShowingVideoPlaying = true
            verify(String(icon.source).endsWith("/pause.svg"))
            compare(bar.menu.itemAt(0).text, "Pause video")
            // a right click opens the menu and plays nothing
            mouseClick(icon, 3, 3, Qt.RightButton)
            tryCompare(bar.menu, "opened", true)
            compare(playPause.count, 1)
            bar.menu.close()
            // four entries and a separator, no way to hide the bar
            compare(bar.menu.count, 5)
            compare(bar.menu.itemAt(4).text, "Reset position")
        }

        function test_lock() {
            const lock = child("leftrightlock")
            compare(lock.opacity, 0.3)
            compare(child("padlock").opacity, 0.4)
            // as high as its text, without a margin
            compare(child("padlock").height, lock.textHeight)
            compare(lock.height, lock.textHeight)
            mouseClick(lock)
            compare(LMCSettings.filetypesVideoLeftRightJumpVideo, true)
            compare(lock.opacity, 1)
            compare(child("padlock").opacity, 1)
            compare(bar.menu.itemAt(2).text, "Unlock arrow keys")
        }

        function test_idleFade_data() {
            return [
                { tag: "playing fades out", playing: true, faded: 0 },
                { tag: "paused stays faint", playing: false, faded: 0.4 },
            ]
        }
        function test_idleFade(data) {
            mouseMove(host.view, 5, 5)
            LMCConstants.currentlyShowingVideoPlaying = data.playing
            compare(bar.opacity, 0.4)
            wait(1500)
            compare(bar.opacity, 0.4)
            tryCompare(bar, "opacity", data.faded, 1500)
            // a move brings it back, and so does a pause
            LMCNotify.mouseMove(5, 5)
            compare(bar.opacity, 0.4)
            if (data.playing) {
                tryCompare(bar, "opacity", 0, 3000)
                LMCConstants.currentlyShowingVideoPlaying = false
                compare(bar.opacity, 0.4)
            }
        }
    }
}
