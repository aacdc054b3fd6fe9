import QtQuick
import QtTest
import Lumento

// The three corner bars: where they sit, what each control shows, and that only a
// left click is theirs.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: hostComponent
        ControlsHost {}
    }

    SignalSpy { id: playPause; target: LMCNotify; signalName: "playPauseAnimationVideo" }
    SignalSpy { id: saveFrame; target: LMCNotify; signalName: "currentAnimatedSaveFrame" }

    TestCase {
        name: "CornerBars"
        when: windowShown

        property var host: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesAnimatedControls = true
            LMCSettings.filetypesAnimatedLeftRight = false
            LMCSettings.filetypesMotionPhotoPlayPause = true
            LMCSettings.filetypesMotionAutoPlay = true
            LMCSettings.filetypesPhotoSphereControls = false
            LMCSettings.filetypesPhotoSphereArrowKeys = false
            LMCConstants.currentImageIsAnimated = false
            LMCConstants.currentImageIsMotionPhoto = false
            LMCConstants.showingPhotoSphere = false
            LMCConstants.animatedImageIsPlaying = true
            playPause.clear()
            saveFrame.clear()
            host = createTemporaryObject(hostComponent, root)
        }
        function cleanup() {
            LMCConstants.currentImageIsAnimated = false
            LMCConstants.currentImageIsMotionPhoto = false
            LMCConstants.showingPhotoSphere = false
        }

        function bar(name) {
            const loader = host[name]
            tryVerify(() => loader.item !== null)
            const b = loader.item
            tryVerify(() => b.width > 0)
            return b
        }

        function test_place_data() {
            return [
                { tag: "animated", loader: "animated", flag: "currentImageIsAnimated" },
                { tag: "motion photo", loader: "motion", flag: "currentImageIsMotionPhoto" },
                { tag: "photo sphere", loader: "sphere", flag: "showingPhotoSphere", setting: "filetypesPhotoSphereControls" },
            ]
        }
        function test_place(data) {
            if (data.setting)
                LMCSettings[data.setting] = true
            LMCConstants[data.flag] = true
            const b = bar(data.loader)
            compare(b.x + b.width, 990)
            compare(b.y + b.height, 690)
            compare(b.z, LMCConstants.currentZValue + 1)
            host.width = 800
            compare(b.x + b.width, 790)
            if (data.loader === "motion") {
                compare(b.width, 60)
                compare(b.height, 30)
            }
        }

        function test_animatedBar() {
            LMCConstants.currentImageIsAnimated = true
            const b = bar("animated")
            // the background reaches 5 px beyond the content
            compare(b.children[0].anchors.margins, -5)
            const play = findChild(b, "playpause")
            const icon = findChild(b, "saveframeicon")
            const lock = findChild(b, "leftrightlock")
            compare(play.opacity, 0.2)
            compare(icon.opacity, 0.25)
            compare(lock.opacity, 0.3)
            compare(findChild(b, "padlock").height, 15)
            // while it plays, a click on the save button falls through to the image
            mouseClick(icon)
            compare(saveFrame.count, 0)
            compare(host.pressesBelow, 1)
            mouseMove(play)
            tryCompare(play, "opacity", 1)
            mouseClick(play)
            compare(playPause.count, 1)
            LMCConstants.animatedImageIsPlaying = false
            compare(icon.opacity, 0.75)
            mouseClick(icon)
            compare(saveFrame.count, 1)
            mouseClick(lock)
            compare(LMCSettings.filetypesAnimatedLeftRight, true)
            compare(lock.opacity, 1)
        }

        // only the left button is the bar's: the rest, and the wheel, reach the image
        function test_otherButtonsReachTheImage_data() {
            return [
                { tag: "animated", loader: "animated", flag: "currentImageIsAnimated", control: "playpause" },
                { tag: "motion photo", loader: "motion", flag: "currentImageIsMotionPhoto", control: "playpause" },
                { tag: "photo sphere", loader: "sphere", flag: "showingPhotoSphere", control: "leftrightlock" },
            ]
        }
        function test_otherButtonsReachTheImage(data) {
            LMCSettings.filetypesPhotoSphereControls = true
            LMCConstants[data.flag] = true
            const control = findChild(bar(data.loader), data.control)
            mouseClick(control, 5, 5, Qt.RightButton)
            mouseClick(control, 5, 5, Qt.MiddleButton)
            compare(host.pressesBelow, 2)
            mouseWheel(control, 5, 5, 0, 120)
            compare(host.wheelsBelow, 1)
            compare(playPause.count, 0)
        }

        // item and icon opacity together, as seen
        function test_autoplayToggle_data() {
            return [
                { tag: "on, pointer inside", auto: true, inside: true, seen: 1, file: "autoplay.svg" },
                { tag: "on, pointer outside", auto: true, inside: false, seen: 0.2, file: "autoplay.svg" },
                { tag: "off, pointer inside", auto: false, inside: true, seen: 0.3, file: "autoplay_off.svg" },
                { tag: "off, pointer outside", auto: false, inside: false, seen: 0.1, file: "autoplay_off.svg" },
            ]
        }
        function test_autoplayToggle(data) {
            LMCSettings.filetypesMotionAutoPlay = data.auto
            LMCConstants.currentImageIsMotionPhoto = true
            const toggle = findChild(bar("motion"), "autoplay")
            mouseMove(data.inside ? toggle : host.view, 5, 5)
            const icon = toggle.children[0]
            tryVerify(() => Math.abs(toggle.opacity * icon.opacity - data.seen) < 1e-6)
            verify(String(icon.source).endsWith("/" + data.file))
        }

        function test_motionButtons() {
            LMCSettings.filetypesMotionAutoPlay = false
            LMCConstants.motionPhotoIsPlaying = false
            LMCConstants.currentImageIsMotionPhoto = true
            const b = bar("motion")
            const play = findChild(b, "playpause")
            verify(String(play.children[0].source).endsWith("/play.svg"))
            mouseClick(play)
            compare(playPause.count, 1)
            LMCConstants.motionPhotoIsPlaying = true
            verify(String(play.children[0].source).endsWith("/pause.svg"))
            mouseClick(findChild(b, "autoplay"))
            compare(LMCSettings.filetypesMotionAutoPlay, true)
            // no motion photo any more: nothing plays, and the bar goes
            LMCConstants.currentImageIsMotionPhoto = false
            compare(LMCConstants.motionPhotoIsPlaying, false)
            tryVerify(() => host.motion.item === null)
        }

        function test_sphereBar() {
            LMCConstants.showingPhotoSphere = true
            wait(50)
            // off by default
            compare(host.sphere.item, null)
            LMCSettings.filetypesPhotoSphereControls = true
            const lock = findChild(bar("sphere"), "leftrightlock")
            compare(lock.opacity, 0.3)
            mouseClick(lock)
            compare(LMCSettings.filetypesPhotoSphereArrowKeys, true)
            compare(lock.opacity, 1)
        }
    }
}
