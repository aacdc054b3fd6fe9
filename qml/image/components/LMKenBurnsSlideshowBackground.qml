import QtQuick
import Lumento

// The darkened copy of a Ken Burns image in the strips beside it: it lies under the
// image in the slot's wrapper, covers the view by a tenth whatever the file's size,
// and grows slowly for the length of a slide.
Loader {
    id: bg_top

    property string imageSource: ""
    property size imageWrapperSize: Qt.size(0, 0)
    property bool loaderTopVisible: false
    property real imageWrapperScale: 1
    property size flickableSize: Qt.size(0, 0)
    property size flickableContentSize: Qt.size(0, 0)
    property bool videoLoaded: false
    property real defaultScale: 1

    property bool performAni: false
    property real useScale: 1.0

    readonly property int growDuration: Math.max(1000, Math.min(300000, LMCSettings.slideshowTime * 1000))
    readonly property alias growth: kenburnsBG_ani

    active: false
    asynchronous: false

    sourceComponent: Component {
        LMImageNormal {
            ignoreSignals: true
            imageSource: bg_top.imageSource
        }
    }

    // The copy's own scale that makes it cover the view by 10 %, or 0 for none: no
    // copy while the image covers the view already, nor for sizes still unknown.
    function coverScale() {
        const W = flickableSize.width
        const H = flickableSize.height
        const w = imageWrapperSize.width
        const h = imageWrapperSize.height
        const s = imageWrapperScale
        if (!(W > 0 && H > 0 && w > 0 && h > 0 && s > 0))
            return 0
        if (flickableContentSize.width >= W && flickableContentSize.height >= H)
            return 0
        return 1.1 * Math.max(W / w, H / h) / s
    }

    function checkForBG() {
        const sc = coverScale()
        if (!LMCConstants.slideshowRunning || LMCSettings.slideshowTypeAnimation !== "kenburns"
                || !isFinite(sc) || sc <= 0) {
            active = false
            waitForItem.stop()
            performAni = false
            return
        }
        if (active)
            return
        useScale = sc
        active = true
        waitForItem.restart()
    }

    NumberAnimation {
        id: kenburnsBG_ani
        target: bg_top.item
        property: "scale"
        from: bg_top.useScale
        to: bg_top.useScale + bg_top.growDuration / 10000
        duration: bg_top.growDuration
        easing.type: Easing.Linear
        running: bg_top.performAni && bg_top.loaderTopVisible && LMCConstants.slideshowRunningAndPlaying
                 && !LMCConstants.currentlyShowingVideo
    }

    Timer {
        id: waitForItem
        interval: 50
        onTriggered: {
            if (bg_top.item === null) {
                restart()
                return
            }
            bg_top.item.scale = bg_top.useScale
            bg_top.performAni = true
        }
    }

    Connections {
        target: LMCConstants
        function onSlideshowRunningChanged() { bg_top.checkForBG() }
    }
}
