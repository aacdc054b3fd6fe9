import QtQuick
import Lumento

// The endless pan or zoom of the main image in a Ken Burns slideshow. One of six
// motions is picked once per instance, from the image's proportions and its place in
// the folder; it pauses with the slideshow or once its slot has faded out, and
// resumes from where it stopped.
Item {
    id: aniDeleg

    property int aniIndex: -1
    // milliseconds per pixel of a pan; a zoom step lasts 250 times as long
    readonly property int aniSpeed: Math.min(15, LMCSettings.slideshowImageTransition) * 5

    property real loaderTopOpacity: 1
    property bool loaderTopVideoLoaded: false
    property real loaderTopDefaultScale: 1
    property bool isMainImage: false
    property Item imageWrapper: null
    property Flickable flickable: null
    property real kenBurnsZoomFactor: 1
    property string imageSource: ""

    signal zoomInForKenBurns()

    // the geometry the motions follow
    readonly property real fw: flickable !== null ? flickable.width : 0
    readonly property real fh: flickable !== null ? flickable.height : 0
    readonly property real cw: flickable !== null ? flickable.contentWidth : 0
    readonly property real ch: flickable !== null ? flickable.contentHeight : 0
    readonly property real midX: (cw - fw) / 2
    readonly property real midY: (ch - fh) / 2
    readonly property int zoomStep: aniSpeed * 250

    readonly property bool kenBurnsType: LMCSettings.slideshowTypeAnimation === "kenburns"

    // index order of the motions
    readonly property var animations: [kb_lefttorightani, kb_righttoleftani, kb_zoominout,
                                       kb_toptobottomani, kb_bottomtotopani, kb_zoomoutin]
    // the order in which they are paused
    readonly property var pauseOrder: [kb_lefttorightani, kb_righttoleftani, kb_toptobottomani,
                                       kb_bottomtotopani, kb_zoominout, kb_zoomoutin]

    function panDuration(a, b) {
        return Math.max(0, Math.floor(Math.abs(a - b) * aniSpeed))
    }

    function anyRunning() {
        for (const a of animations)
            if (a.running)
                return true
        return false
    }

    function stopAni() {
        for (const a of pauseOrder)
            if (a.running && !a.paused)
                a.pause()
    }

    // The remainder is taken non-negative: a file missing from the list counts as
    // the first, so it still gets a motion and the choice is made once.
    function figureOutAniIndex() {
        const found = LMCFileFolderModel.getIndexOfMainView(imageSource)
        const index = Math.max(0, found)
        if (LMCConstants.showingPhotoSphere) {
            LMCNotify.animatePhotoSphere(index % 2)
            return
        }
        LMCNotify.animatePhotoSphere(-1)
        const r = imageWrapper.width / imageWrapper.height
        if (r < 0.75)
            aniIndex = 3 + index % 3
        else if (r > 2)
            aniIndex = index % 3
        else
            aniIndex = index % 6
    }

    function stopTestHolds() {
        return !isMainImage || !LMCConstants.slideshowRunning || !kenBurnsType || loaderTopVideoLoaded
                || loaderTopDefaultScale >= 1 || !LMCConstants.slideshowRunningAndPlaying
    }

    function manageAni() {
        // the host's bindings arrive one by one while the item is made
        if (!completed || flickable === null || imageWrapper === null)
            return
        if (stopTestHolds()) {
            stopAfterFadeOut.restart()
            return
        }
        flickable.returnToBounds()
        if (aniIndex === -1)
            figureOutAniIndex()
        if (aniIndex < 0 || aniIndex >= animations.length)
            return
        const a = animations[aniIndex]
        if (a.paused)
            a.resume()
        else if (!a.running)
            a.start()
    }

    function handleSlideshowStatusChanged() {
        if (!kenBurnsType)
            return
        if (LMCConstants.slideshowRunning) {
            if (!LMCConstants.currentlyShowingVideo && !LMCConstants.showingPhotoSphere)
                zoomInForKenBurns()
            if (flickable !== null)
                flickable.returnToBounds()
            manageAni()
        } else {
            LMCScriptsShortcuts.sendShortcutZoomReset()
        }
    }

    // the axis a motion does not move stays centred while the geometry changes
    function centreY() { flickable.contentY = Qt.binding(() => aniDeleg.midY) }
    function centreX() { flickable.contentX = Qt.binding(() => aniDeleg.midX) }

    property bool completed: false
    Component.onCompleted: {
        completed = true
        handleSlideshowStatusChanged()
    }
    onIsMainImageChanged: manageAni()

    Connections {
        target: aniDeleg.flickable
        function onContentWidthChanged() { aniDeleg.manageAni() }
        function onContentHeightChanged() { aniDeleg.manageAni() }
    }

    Connections {
        target: LMCConstants
        function onSlideshowRunningAndPlayingChanged() {
            if (LMCConstants.slideshowRunningAndPlaying)
                aniDeleg.manageAni()
            else
                aniDeleg.stopAni()
        }
        function onSlideshowRunningChanged() { aniDeleg.handleSlideshowStatusChanged() }
    }

    Timer {
        id: stopAfterFadeOut
        interval: LMCSettings.imageviewAnimationDuration * 100
        onTriggered: {
            if (aniDeleg.loaderTopOpacity > 0.000001)
                restart()
            else
                aniDeleg.stopAni()
        }
    }

    // restarts the motion when nothing runs (a paused one counts as running)
    Timer {
        interval: 250
        repeat: true
        running: LMCConstants.slideshowRunning
        onTriggered: {
            if (LMCConstants.slideshowRunningAndPlaying && LMCConstants.slideshowRunning
                    && aniDeleg.kenBurnsType && !aniDeleg.anyRunning())
                aniDeleg.manageAni()
        }
    }

    SequentialAnimation {
        id: kb_lefttorightani
        objectName: "kb_lefttorightani"
        loops: Animation.Infinite
        onStarted: aniDeleg.centreY()
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentX"
            from: aniDeleg.midX; to: aniDeleg.cw - aniDeleg.fw
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentX"
            from: aniDeleg.cw - aniDeleg.fw; to: 0
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentX"
            from: 0; to: aniDeleg.midX
            duration: aniDeleg.panDuration(from, to)
        }
    }

    SequentialAnimation {
        id: kb_righttoleftani
        objectName: "kb_righttoleftani"
        loops: Animation.Infinite
        onStarted: aniDeleg.centreY()
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentX"
            from: aniDeleg.midX; to: 0
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentX"
            from: 0; to: aniDeleg.cw - aniDeleg.fw
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentX"
            from: aniDeleg.cw - aniDeleg.fw; to: aniDeleg.midX
            duration: aniDeleg.panDuration(from, to)
        }
    }

    SequentialAnimation {
        id: kb_zoominout
        objectName: "kb_zoominout"
        loops: Animation.Infinite
        onStarted: {
            aniDeleg.centreX()
            aniDeleg.centreY()
        }
        NumberAnimation {
            target: aniDeleg.imageWrapper; property: "scale"
            from: aniDeleg.kenBurnsZoomFactor; to: 1.5 * aniDeleg.kenBurnsZoomFactor
            duration: aniDeleg.zoomStep
        }
        NumberAnimation {
            target: aniDeleg.imageWrapper; property: "scale"
            from: 1.5 * aniDeleg.kenBurnsZoomFactor; to: aniDeleg.kenBurnsZoomFactor
            duration: aniDeleg.zoomStep
        }
    }

    SequentialAnimation {
        id: kb_toptobottomani
        objectName: "kb_toptobottomani"
        loops: Animation.Infinite
        onStarted: aniDeleg.centreX()
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentY"
            from: aniDeleg.midY; to: aniDeleg.ch - aniDeleg.fh
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentY"
            from: aniDeleg.ch - aniDeleg.fh; to: 0
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentY"
            from: 0; to: aniDeleg.midY
            duration: aniDeleg.panDuration(from, to)
        }
    }

    SequentialAnimation {
        id: kb_bottomtotopani
        objectName: "kb_bottomtotopani"
        loops: Animation.Infinite
        onStarted: aniDeleg.centreX()
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentY"
            from: aniDeleg.midY; to: 0
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentY"
            from: 0; to: aniDeleg.ch - aniDeleg.fh
            duration: aniDeleg.panDuration(from, to)
        }
        NumberAnimation {
            target: aniDeleg.flickable; property: "contentY"
            from: aniDeleg.ch - aniDeleg.fh; to: aniDeleg.midY
            duration: aniDeleg.panDuration(from, to)
        }
    }

    SequentialAnimation {
        id: kb_zoomoutin
        objectName: "kb_zoomoutin"
        loops: Animation.Infinite
        onStarted: {
            aniDeleg.centreX()
            aniDeleg.centreY()
        }
        NumberAnimation {
            target: aniDeleg.imageWrapper; property: "scale"
            from: 1.5 * aniDeleg.kenBurnsZoomFactor; to: aniDeleg.kenBurnsZoomFactor
            duration: aniDeleg.zoomStep
        }
        NumberAnimation {
            target: aniDeleg.imageWrapper; property: "scale"
            from: aniDeleg.kenBurnsZoomFactor; to: 1.5 * aniDeleg.kenBurnsZoomFactor
            duration: aniDeleg.zoomStep
        }
    }
}
