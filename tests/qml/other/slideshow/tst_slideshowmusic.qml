import QtQuick
import QtTest
import QtMultimedia
import Lumento

// The slideshow's music on short generated tones: the playing order, missing files,
// names that look like URL syntax, and the level while a video with sound shows.
Item {
    id: root
    width: 200
    height: 200

    Component { id: handlerComp; LMSlideshowHandler {} }

    TestCase {
        id: tc
        name: "SlideshowMusic"
        when: windowShown

        property var handler: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.slideshowTime = 300
            LMCSettings.slideshowLoop = true
            LMCSettings.slideshowShuffle = false
            LMCSettings.slideshowMusicShuffle = false
            LMCSettings.slideshowMusicVolumeVideos = 1
            LMCSettings.slideshowMusic = false
            LMCConstants.slideshowVolume = 0.8
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.currentlyShowingVideoHasAudio = false
            if (LMCFileFolderModel.countMainView !== 5) {
                LMCFileFolderModel.resetModel()
                LMCFileFolderModel.fileInFolderMainView = fixtures.file("five", 0)
                tryCompare(LMCFileFolderModel, "countMainView", 5)
            }
            handler = createTemporaryObject(handlerComp, root)
        }

        function cleanup() {
            if (LMCConstants.slideshowRunning)
                handler.hide()
            LMCSettings.slideshowMusic = false
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.currentlyShowingVideoHasAudio = false
        }

        function output() { return handler.audioplayerItem.audioOutput }

        // the player exists exactly while music is switched on
        function test_playerFollowsSetting() {
            compare(handler.audioplayerItem, null)
            LMCSettings.slideshowMusic = true
            verify(handler.audioplayerItem !== null)
            LMCSettings.slideshowMusic = false
            compare(handler.audioplayerItem, null)
        }

        // Files that are gone are skipped, round and round.
        function test_order() {
            LMCSettings.slideshowMusicFiles = [fixtures.path("a.wav"), fixtures.path("b.wav"), fixtures.path("c.wav")]
            LMCSettings.slideshowMusic = true
            const player = handler.audioplayerItem
            const played = []
            const onSource = () => played.push(LMCScriptsFilesPaths.getFilename(player.source.toString()))
            player.sourceChanged.connect(onSource)
            handler.show()
            tryVerify(() => played.length >= 4, 15000, "played: " + played)
            player.sourceChanged.disconnect(onSource)
            compare(played.slice(0, 4), ["a.wav", "c.wav", "a.wav", "c.wav"])
        }

        // "#" and "?" belong to the name: the file itself plays, to its end.
        function test_nameWithHash() {
            const path = fixtures.path("track #1.wav")
            LMCSettings.slideshowMusicFiles = [path]
            LMCSettings.slideshowMusic = true
            const player = handler.audioplayerItem
            const errors = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"errorOccurred\" }", root)
            errors.target = player
            let ends = 0
            const onStatus = () => { if (player.mediaStatus === MediaPlayer.EndOfMedia) ends++ }
            player.mediaStatusChanged.connect(onStatus)
            handler.show()
            compare(player.source.toString().indexOf("#"), -1)
            tryVerify(() => ends >= 1, 10000)
            player.mediaStatusChanged.disconnect(onStatus)
            compare(errors.count, 0)
            // a single track starts over
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
        }

        function test_noExistingFileNoMusic() {
            LMCSettings.slideshowMusicFiles = [fixtures.path("b.wav")]
            LMCSettings.slideshowMusic = true
            handler.show()
            compare(handler.audioplayerItem.source.toString(), "")
            verify(LMCConstants.slideshowRunning)
        }

        // The music follows pauses and the end of the slideshow.
        function test_followsPause() {
            LMCSettings.slideshowMusicFiles = [fixtures.path("a.wav"), fixtures.path("c.wav")]
            LMCSettings.slideshowMusic = true
            const player = handler.audioplayerItem
            handler.show()
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
            handler.toggle()
            tryCompare(player, "playbackState", MediaPlayer.PausedState, 5000)
            handler.toggle()
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
            handler.hide()
            tryCompare(player, "playbackState", MediaPlayer.PausedState, 5000)
        }

        function test_levelDuringVideo_data() {
            return [
                { tag: "silent", setting: 0, level: 0 },
                { tag: "a tenth", setting: 1, level: 0.08 },
                { tag: "unchanged", setting: 2, level: 0.8 },
            ]
        }
        function test_levelDuringVideo(data) {
            LMCSettings.slideshowMusicVolumeVideos = data.setting
            LMCSettings.slideshowMusic = true
            fuzzyCompare(output().volume, 0.8, 0.001)
            LMCConstants.currentlyShowingVideo = true
            LMCConstants.currentlyShowingVideoHasAudio = true
            fuzzyCompare(output().volume, data.level, 0.001)
            // a second video with sound right after keeps the music low throughout
            const changes = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"videoWithVolumeChanged\" }", root)
            changes.target = handler
            LMCConstants.currentlyShowingVideo = false
            LMCConstants.currentlyShowingVideo = true
            fuzzyCompare(output().volume, data.level, 0.001)
            // after the last one the music comes back, a moment later
            LMCConstants.currentlyShowingVideo = false
            verify(handler.videoWithVolume)
            tryCompare(handler, "videoWithVolume", false, 2000)
            compare(changes.count, 1)
            fuzzyCompare(output().volume, 0.8, 0.001)
        }

        // a player made while a video with sound shows starts low
        function test_createdDuringVideo() {
            LMCConstants.currentlyShowingVideo = true
            LMCConstants.currentlyShowingVideoHasAudio = true
            LMCSettings.slideshowMusic = true
            fuzzyCompare(output().volume, 0.08, 0.001)
        }

        // the level glides unless animations are off
        function test_glide() {
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.slideshowMusic = true
            LMCConstants.currentlyShowingVideo = true
            LMCConstants.currentlyShowingVideoHasAudio = true
            verify(output().volume > 0.5)
            tryVerify(() => Math.abs(output().volume - 0.08) < 0.001, 2000)
        }
    }
}
