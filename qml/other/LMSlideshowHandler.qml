import QtQuick
import QtMultimedia
import Lumento

// Runs slideshows: moves the current image of the main view on a timer, stays on a
// video until it has stopped playing, walks the listing in order or shuffled, swaps
// the view's change animation for the slideshow's own and plays music. The control
// bar and the set-up pop-up reach it only through LMCNotify and LMCConstants.
Item {
    id: slideshowhandler_top

    width: 0
    height: 0

    property string backupAnimType: ""
    property int backupAnimSpeed: 0
    property var shuffledIndices: []
    property int shuffledCurrentIndex: -1
    property var musicFileOrder: []
    property int currentMusicIndex: 0
    property var audioplayerItem: null
    property bool videoWithVolume: false
    property bool ignoreVideoChanges: false

    // The listing asked for with sub-folders has not arrived yet: the shuffled order
    // is built again when it does.
    property bool waitingForSubFolderListing: false
    // a new source stops the player first: that stop is no end of a track
    property bool changingTrack: false

    readonly property int stepInterval: Math.max(1000, Math.min(300000, LMCSettings.slideshowTime * 1000))

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            if (what === "show" && args.length > 0 && args[0] === "SlideshowHandler") {
                slideshowhandler_top.show()
            } else if (what === "hide" && args.length > 0 && args[0] === "SlideshowHandler") {
                slideshowhandler_top.hide()
            } else if (what === "keyEvent" && LMCConstants.slideshowRunning && args.length > 0) {
                if (args[0] === Qt.Key_Escape)
                    slideshowhandler_top.hide()
                else if (args[0] === Qt.Key_Space)
                    slideshowhandler_top.toggle()
            }
        }
        function onSlideshowHideHandler() {
            slideshowhandler_top.hide()
        }
        function onSlideshowToggle() {
            slideshowhandler_top.toggle()
        }
        function onSlideshowNextImage(switchedManually) {
            slideshowhandler_top.loadNextImage(switchedManually)
        }
        function onSlideshowPrevImage(switchedManually) {
            slideshowhandler_top.loadPrevImage(switchedManually)
        }
    }

    Connections {
        target: LMCConstants
        function onSlideshowRunningAndPlayingChanged() {
            if (LMCSettings.slideshowMusic)
                slideshowhandler_top.checkPlayPause()
        }
        function onCurrentlyShowingVideoPlayingChanged() {
            if (LMCSettings.slideshowMusic)
                slideshowhandler_top.checkPlayPause()
            if (!LMCConstants.currentlyShowingVideoPlaying) {
                // the end of playback that leaving a playing video causes is no end of
                // the video shown now; it is seen once, then the note is spent
                if (slideshowhandler_top.ignoreVideoChanges)
                    slideshowhandler_top.ignoreVideoChanges = false
                else if (LMCConstants.slideshowRunningAndPlaying)
                    slideshowhandler_top.stepOnTimer()
            }
            if (LMCSettings.slideshowMusic)
                slideshowhandler_top.checkPlayPause()
        }
        function onCurrentlyShowingVideoChanged() {
            slideshowhandler_top.updateVideoWithVolume()
        }
        function onCurrentlyShowingVideoHasAudioChanged() {
            slideshowhandler_top.updateVideoWithVolume()
        }
    }

    // Every new listing: an empty one ends the slideshow, a changed one gets a
    // shuffled order that holds only positions it has.
    Connections {
        target: LMCFileFolderModel
        function onNewDataLoadedMainView() {
            if (!LMCConstants.slideshowRunning)
                return
            if (LMCFileFolderModel.countMainView <= 0) {
                slideshowhandler_top.hide()
                return
            }
            if (LMCSettings.slideshowShuffle && (slideshowhandler_top.waitingForSubFolderListing
                    || slideshowhandler_top.shuffledIndices.length !== LMCFileFolderModel.countMainView))
                slideshowhandler_top.buildShuffledOrder()
            slideshowhandler_top.waitingForSubFolderListing = false
        }
    }

    Timer {
        id: switcher
        objectName: "switcher"
        interval: slideshowhandler_top.stepInterval
        repeat: true
        running: LMCConstants.slideshowRunningAndPlaying && !LMCConstants.currentlyShowingVideo
        onTriggered: slideshowhandler_top.stepOnTimer()
    }

    Timer {
        id: resetVolumeWithDelay
        interval: 250
        onTriggered: slideshowhandler_top.videoWithVolume = LMCConstants.currentlyShowingVideo
                                                            && LMCConstants.currentlyShowingVideoHasAudio
    }

    // a player paused while the slideshow plays resumes
    Timer {
        id: checkAudio
        interval: 500
        running: LMCSettings.slideshowMusic && slideshowhandler_top.audioplayerItem !== null
                 && slideshowhandler_top.audioplayerItem.playbackState === MediaPlayer.PausedState
        onTriggered: slideshowhandler_top.checkPlayPause()
    }

    Loader {
        id: loader_audioplayer
        active: LMCSettings.slideshowMusic
        asynchronous: false
        sourceComponent: Component {
            MediaPlayer {
                id: audioplayer
                audioOutput: AudioOutput {
                    id: audiooutput
                    objectName: "audiooutput"
                    property real reduceVolume: LMCSettings.slideshowMusicVolumeVideos === 0
                                                ? 0 : (LMCSettings.slideshowMusicVolumeVideos === 1 ? 0.1 : 1)
                    volume: LMCConstants.slideshowVolume * (slideshowhandler_top.videoWithVolume ? reduceVolume : 1)
                    Behavior on volume {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        NumberAnimation { duration: 200 }
                    }
                    // no full level for a moment when the slideshow begins on a video with sound
                    Component.onCompleted: slideshowhandler_top.videoWithVolume = LMCConstants.currentlyShowingVideo
                                                                                  && LMCConstants.currentlyShowingVideoHasAudio
                }
                onPlaybackStateChanged: {
                    if (playbackState === MediaPlayer.StoppedState && !slideshowhandler_top.changingTrack
                            && LMCConstants.slideshowRunningAndPlaying
                            && LMCConstants.slideshowRunning && LMCSettings.slideshowMusic)
                        slideshowhandler_top.nextTrack()
                }
                Component.onCompleted: slideshowhandler_top.audioplayerItem = audioplayer
                Component.onDestruction: {
                    if (slideshowhandler_top.audioplayerItem === audioplayer)
                        slideshowhandler_top.audioplayerItem = null
                }
            }
        }
    }

    function show() {
        console.debug("")
        // a second start would save the slideshow's own values as the user's
        if (LMCConstants.slideshowRunning)
            return

        backupAnimType = LMCSettings.imageviewAnimationType
        backupAnimSpeed = LMCSettings.imageviewAnimationDuration

        LMCSettings.imageviewAnimationType = LMCSettings.slideshowTypeAnimation
        LMCSettings.imageviewAnimationDuration = LMCSettings.slideshowImageTransition
        // Ken Burns is an effect during the slideshow; as the change animation it
        // would leave the previous image on screen
        if (LMCSettings.imageviewAnimationType === "kenburns")
            LMCSettings.imageviewAnimationType = "opacity"

        waitingForSubFolderListing = false
        if (LMCSettings.slideshowIncludeSubFolders && !LMCFileFolderModel.includeFilesInSubFolders) {
            LMCFileFolderModel.includeFilesInSubFolders = true
            waitingForSubFolderListing = true
        }

        if (LMCSettings.slideshowShuffle)
            buildShuffledOrder()

        LMCConstants.slideshowRunningAndPlaying = true
        LMCConstants.slideshowRunning = true

        if (LMCSettings.slideshowMusic)
            startMusic()

        if (LMCSettings.slideshowTypeAnimation === "kenburns") {
            LMCScriptsShortcuts.sendShortcutZoomKenBurns()
            LMCScriptsShortcuts.sendShortcutRotateReset()
            LMCScriptsShortcuts.sendShortcutMirrorReset()
        } else {
            LMCScriptsShortcuts.sendShortcutZoomReset()
        }
    }

    function hide() {
        console.debug("")
        // nothing saved to give back: the user's values may have changed since
        if (!LMCConstants.slideshowRunning)
            return

        const wasPlaying = LMCConstants.slideshowRunningAndPlaying
        LMCConstants.slideshowRunning = false
        LMCConstants.slideshowRunningAndPlaying = false
        waitingForSubFolderListing = false

        if (LMCSettings.slideshowMusic)
            checkPlayPause()

        LMCSettings.imageviewAnimationType = backupAnimType
        LMCSettings.imageviewAnimationDuration = backupAnimSpeed
        // the user's values are on disk even if the program ends right after
        LMCSettings.commitDatabase()

        LMCScriptsShortcuts.sendShortcutZoomReset()

        if (wasPlaying)
            LMCNotify.playPauseAnimationVideo()
    }

    function toggle() {
        console.debug("")
        if (!LMCConstants.slideshowRunning)
            return
        LMCConstants.slideshowRunningAndPlaying = !LMCConstants.slideshowRunningAndPlaying
        if (LMCSettings.slideshowMusic)
            checkPlayPause()
        LMCNotify.playPauseAnimationVideo()
    }

    // what the step timer does when it fires, and the end of a video
    function stepOnTimer() {
        loadNextImage(false)
        if (LMCSettings.slideshowMusic)
            checkPlayPause()
    }

    // Writes a position the listing has; anything else ends the slideshow.
    function goTo(pos) {
        if (pos < 0 || pos >= LMCFileFolderModel.countMainView) {
            hide()
            return
        }
        LMCFileFolderModel.currentIndex = pos
    }

    function loadNextImage(switchedManually) {
        console.debug("args: switchedManually =", switchedManually)
        if (!LMCConstants.slideshowRunning)
            return
        ignoreVideoChanges = LMCConstants.currentlyShowingVideoPlaying
        const count = LMCFileFolderModel.countMainView
        if (count <= 0) {
            hide()
            return
        }
        if (!LMCSettings.slideshowShuffle) {
            if (LMCFileFolderModel.currentIndex < count - 1)
                goTo(Math.max(0, LMCFileFolderModel.currentIndex + 1))
            else if (LMCSettings.slideshowLoop)
                goTo(0)
            else
                hide()
            return
        }
        if (shuffledIndices.length !== count)
            buildShuffledOrder()
        if (shuffledCurrentIndex < shuffledIndices.length - 1) {
            shuffledCurrentIndex += 1
            goTo(shuffledIndices[shuffledCurrentIndex])
        } else if (LMCSettings.slideshowLoop) {
            shuffledCurrentIndex = 0
            goTo(shuffledIndices[0])
        } else {
            hide()
        }
    }

    function loadPrevImage(switchedManually) {
        console.debug("args: switchedManually =", switchedManually)
        if (!LMCConstants.slideshowRunning)
            return
        ignoreVideoChanges = LMCConstants.currentlyShowingVideoPlaying
        const count = LMCFileFolderModel.countMainView
        if (count <= 0) {
            hide()
            return
        }
        if (!LMCSettings.slideshowShuffle) {
            if (LMCFileFolderModel.currentIndex > 0)
                goTo(Math.min(count - 1, LMCFileFolderModel.currentIndex - 1))
            else if (LMCSettings.slideshowLoop)
                goTo(count - 1)
            else
                hide()
            return
        }
        if (shuffledIndices.length !== count)
            buildShuffledOrder()
        if (shuffledCurrentIndex > 0) {
            shuffledCurrentIndex -= 1
            goTo(shuffledIndices[shuffledCurrentIndex])
        } else if (LMCSettings.slideshowLoop) {
            shuffledCurrentIndex = shuffledIndices.length - 1
            goTo(shuffledIndices[shuffledCurrentIndex])
        } else {
            hide()
        }
    }

    // Every position of the listing once, in random order, the current image last.
    function buildShuffledOrder() {
        const count = LMCFileFolderModel.countMainView
        const current = LMCFileFolderModel.currentIndex
        const order = []
        for (let i = 0; i < count; ++i)
            if (i !== current)
                order.push(i)
        shuffle(order)
        if (current >= 0 && current < count)
            order.push(current)
        shuffledIndices = order
        shuffledCurrentIndex = -1
    }

    // in place, from the end
    function shuffle(array) {
        let counter = array.length
        while (counter > 0) {
            const index = Math.floor(Math.random() * counter)
            counter -= 1
            const tmp = array[counter]
            array[counter] = array[index]
            array[index] = tmp
        }
        return array
    }

    function checkPlayPause() {
        if (audioplayerItem === null)
            return
        if (LMCConstants.slideshowRunningAndPlaying)
            audioplayerItem.play()
        else
            audioplayerItem.pause()
    }

    function startMusic() {
        currentMusicIndex = 0
        const order = []
        for (const f of LMCSettings.slideshowMusicFiles)
            order.push(f)
        if (LMCSettings.slideshowMusicShuffle)
            shuffle(order)
        musicFileOrder = order
        while (currentMusicIndex < musicFileOrder.length
               && !LMCScriptsFilesPaths.doesItExist(musicFileOrder[currentMusicIndex]))
            currentMusicIndex += 1
        if (currentMusicIndex >= musicFileOrder.length || audioplayerItem === null)
            return
        audioplayerItem.position = 0
        playTrack(musicFileOrder[currentMusicIndex])
    }

    // the next existing track, round and round
    function nextTrack() {
        const n = musicFileOrder.length
        if (n === 0 || audioplayerItem === null)
            return
        const begin = (currentMusicIndex + 1) % n
        let idx = begin
        while (!LMCScriptsFilesPaths.doesItExist(musicFileOrder[idx])) {
            idx = (idx + 1) % n
            if (idx === begin)
                return
        }
        currentMusicIndex = idx
        playTrack(musicFileOrder[idx])
    }

    // A new source starts at once; the same one again (a single track) plays anew.
    function playTrack(path) {
        changingTrack = true
        audioplayerItem.source = LMCScriptsFilesPaths.localFileUrl(path)
        changingTrack = false
        audioplayerItem.play()
    }

    function updateVideoWithVolume() {
        if (LMCConstants.currentlyShowingVideo && LMCConstants.currentlyShowingVideoHasAudio) {
            resetVolumeWithDelay.stop()
            videoWithVolume = true
        } else {
            resetVolumeWithDelay.restart()
        }
    }
}
