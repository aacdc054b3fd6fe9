import QtQuick
import QtTest
import Lumento

// The slideshow set-up through the hub, on a listed folder: what it shows of the
// stored settings, what it stores on start and in which order it starts.
Item {
    id: root
    width: 1000
    height: 900

    Component { id: hubComp; LMLoader {} }

    TestCase {
        id: tc
        name: "SlideshowSetup"
        when: windowShown

        property var hub: null
        // loaderShow requests with the set-up's flag at the moment of each
        property var requests: []

        Connections {
            target: LMCNotify
            function onLoaderShow(ele) { tc.requests.push([ele, LMCConstants.modalSlideshowSetupOpen]) }
        }

        function openFolder(folder, count, i) {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCFileFolderModel.fileInFolderMainView = fixtures.file(folder, i)
            tryCompare(LMCFileFolderModel, "countMainView", count)
            tryCompare(LMCFileFolderModel, "currentIndex", i)
        }

        function storeDefaults() {
            LMCSettings.slideshowTime = 5
            LMCSettings.slideshowTypeAnimation = "opacity"
            LMCSettings.slideshowImageTransition = 4
            LMCSettings.slideshowLoop = true
            LMCSettings.slideshowShuffle = false
            LMCSettings.slideshowIncludeSubFolders = false
            LMCSettings.slideshowHideLabels = true
            LMCSettings.slideshowHideWindowButtons = false
            LMCSettings.slideshowMusic = false
            LMCSettings.slideshowMusicVolumeVideos = 1
            LMCSettings.slideshowMusicShuffle = false
            LMCSettings.slideshowMusicFiles = []
        }

        function initTestCase() {
            openFolder("five", 5, 2)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutSlideshowSetup = false
            LMCWindowGeometry.slideshowsetupForcePopout = false
            storeDefaults()
            hub = createTemporaryObject(hubComp, root)
            requests = []
        }

        function cleanup() {
            if (LMCConstants.slideshowRunning)
                LMCNotify.slideshowHideHandler()
            LMCConstants.modalSlideshowSetupOpen = false
            LMCConstants.modalSlideshowControlsOpen = false
        }

        function popup() { return hub.elementLoaders["SlideshowSetup"].popup }
        function key(k) { LMCNotify.loaderPassOn("keyEvent", [k, 0]) }
        function open() {
            LMCNotify.loaderShow("SlideshowSetup")
            verify(LMCConstants.modalSlideshowSetupOpen)
            return popup()
        }

        function test_defaults() {
            verify(hub.knows("SlideshowSetup"))
            const p = open()
            compare(p.title, "Slideshow setup")
            compare(p.button1.text, "Start slideshow")
            compare(p.button2.text, "Cancel")
            compare(p.interval_slider.value, 5)
            compare(p.animtype_combo.currentIndex, 1)
            compare(p.animtype_combo.currentText, "opacity")
            compare(p.transition_slider.value, 11)
            compare(p.transspeed_txt.speed, "pretty fast animation")
            verify(p.loop_check.checked)
            verify(p.quick_check.checked)
            verify(!p.shuffle_check.checked)
            verify(!p.subfolders_check.checked)
            verify(!p.winbut_check.checked)
            verify(!p.music_check.checked)
            compare(p.music_volumevideos.currentText, "lower")
            compare(p.musicont.height, 0)
            verify(p.leftcolwidth >= 100)
        }

        // The slider runs from slow (1) to at once (15); the setting is the reverse.
        function test_speed_data() {
            return [
                { tag: "15 stores 0", slider: 15, stored: 0, band: "immediately, without animation" },
                { tag: "10 stores 5", slider: 10, stored: 5, band: "pretty fast animation" },
                { tag: "5 stores 10", slider: 5, stored: 10, band: "not too fast and not too slow" },
                { tag: "1 stores 14", slider: 1, stored: 14, band: "very slow animation" },
            ]
        }
        function test_speed(data) {
            LMCSettings.slideshowImageTransition = data.stored
            const p = open()
            compare(p.transition_slider.value, data.slider)
            compare(p.transspeed_txt.speed, data.band)
            p.transition_slider.value = data.slider === 15 ? 1 : 15
            p.transition_slider.value = data.slider
            compare(p.transspeed_txt.speed, data.band)
            p.startSlideshow()
            compare(LMCSettings.slideshowImageTransition, data.stored)
        }

        // hidden first, the handler before the control bar; what was shown is stored
        function test_startOrder() {
            LMCSettings.slideshowImageTransition = 15
            LMCSettings.slideshowTypeAnimation = "foo"
            LMCSettings.slideshowTime = 300
            const p = open()
            compare(p.animtype_combo.currentText, "Ken Burns effect")
            requests = []
            key(Qt.Key_Return)
            compare(requests, [["SlideshowHandler", false], ["SlideshowControls", false]])
            verify(!LMCConstants.modalSlideshowSetupOpen)
            verify(LMCConstants.slideshowRunning)
            compare(LMCSettings.slideshowTypeAnimation, "kenburns")
            compare(LMCSettings.slideshowImageTransition, 14)
            tryVerify(() => fixtures.stored("slideshow", "TypeAnimation") === "kenburns")
            tryVerify(() => fixtures.stored("slideshow", "ImageTransition") === "14")
        }

        // Escape closes an open list or number entry first, then the pop-up, storing nothing.
        function test_escape_data() {
            return [
                { tag: "animation list", open: (p) => p.animtype_combo.popup.open() },
                { tag: "volume list", open: (p) => { p.music_check.checked = true; p.music_volumevideos.popup.open() } },
                { tag: "number entry", open: (p) => p.interval_slider.editMode = true },
            ]
        }
        function test_escape(data) {
            const p = open()
            p.loop_check.checked = false
            p.animtype_combo.currentIndex = 4
            data.open(p)
            verify(p.somethingOpen)
            key(Qt.Key_Escape)
            verify(!p.somethingOpen)
            verify(LMCConstants.modalSlideshowSetupOpen)
            key(Qt.Key_Escape)
            verify(!LMCConstants.modalSlideshowSetupOpen)
            verify(LMCSettings.slideshowLoop)
            compare(LMCSettings.slideshowTypeAnimation, "opacity")
            compare(requests, [["SlideshowSetup", false]])
            // the next opening shows the stored values again
            open()
            verify(p.loop_check.checked)
            compare(p.animtype_combo.currentIndex, 1)
        }

        // Enter during number entry starts with the number entered, as Save would.
        function test_enterDuringNumberEntry() {
            const p = open()
            p.interval_slider.editMode = true
            p.interval_slider.spinboxItem.value = 42
            key(Qt.Key_Enter)
            compare(LMCSettings.slideshowTime, 42)
            verify(LMCConstants.slideshowRunning)
        }

        function test_refusedWithoutImages() {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCNotify.loaderShow("SlideshowSetup")
            verify(!LMCConstants.modalSlideshowSetupOpen)
            openFolder("five", 5, 2)
        }

        function musicButton(name, i) { return findChild(popup().music_view, name + i) }

        // files gone since are left out; the end buttons are disabled
        function test_musicList() {
            const a = fixtures.path("a.wav"), b = fixtures.path("b.wav")
            const c = fixtures.path("c.wav"), t = fixtures.path("track #1.wav")
            LMCSettings.slideshowMusic = true
            LMCSettings.slideshowMusicFiles = [a, b, c, t]
            const p = open()
            compare(p.musicfiles, [a, c, t])
            verify(p.musicont.height > 200)
            tryVerify(() => musicButton("delegbutup", 2) !== null)
            verify(!musicButton("delegbutup", 0).enabled)
            verify(musicButton("delegbutdown", 0).enabled)
            verify(!musicButton("delegbutdown", 2).enabled)
            musicButton("delegbutdown", 0).clicked()
            compare(p.musicfiles, [c, a, t])
            tryVerify(() => musicButton("delegbutup", 2) !== null)
            musicButton("delegbutup", 2).clicked()
            compare(p.musicfiles, [c, t, a])
            tryVerify(() => musicButton("delegbutdel", 0) !== null)
            musicButton("delegbutdel", 0).clicked()
            compare(p.musicfiles, [t, a])
            compare(p.musicStartFolder(), fixtures.path("").replace(/\/$/, ""))
            // a single entry moves nowhere
            p.removeMusic(1)
            tryVerify(() => musicButton("delegbutup", 0) !== null)
            verify(!musicButton("delegbutup", 0).enabled)
            verify(!musicButton("delegbutdown", 0).enabled)
            // collapsed again, and stored as edited
            p.music_check.checked = false
            compare(p.musicont.height, 0)
            p.startSlideshow()
            verify(!LMCSettings.slideshowMusic)
            compare(LMCSettings.slideshowMusicFiles, [t])
            p.musicfiles = []
            compare(p.musicStartFolder(), LMCScriptsFilesPaths.getHomeDir())
        }

        // a name made of markup reads as typed, also in its tool tip
        function test_musicNameAsTyped() {
            LMCSettings.slideshowMusic = true
            LMCSettings.slideshowMusicFiles = [fixtures.path("<b>tune&amp;.wav")]
            open()
            tryVerify(() => musicButton("delegnametip", 0) !== null)
            const tip = musicButton("delegnametip", 0)
            compare(tip.parent.text, "<b>tune&amp;")
            compare(tip.parent.textFormat, Text.PlainText)
            compare(tip.text, "&lt;b&gt;tune&amp;amp;")
        }
    }
}
