import QtQuick
import Lumento
import "LMEdgeGestures.js" as LMEG
import "../ongoing/LMThumbnailsMath.js" as LMTM

// What the modern window shows while no image is listed: the start message in the
// middle, a bouncing hint at every edge that reveals an element, and the pointer and
// touch input of the empty window (a click or tap opens the file dialog, swipes show
// and hide the edge elements).
Item {
    id: bgmsg

    width: LMCConstants.availableWidth
    height: LMCConstants.availableHeight
    visible: LMCFileFolderModel.countMainView === 0 && LMCConstants.startupFilePath === ""

    // edge action -> the label at that edge
    readonly property var entries: ({
        //: Label shown at start-up before a file is loaded
        "thumbnails": qsTranslate("other", "Thumbnails"),
        //: Label shown at start-up before a file is loaded
        "mainmenu": qsTranslate("other", "Main menu"),
        //: Label shown at start-up before a file is loaded
        "metadata": qsTranslate("other", "Metadata"),
        "": ""
    })
    // edge action -> the id of the element it reveals
    readonly property var trans: LMEG.trans

    // room for a thumbnail bar held at an edge: the bar's own thickness
    readonly property int barThickness: LMTM.thickness(LMCSettings.thumbnailsSize, LMCSettings.thumbnailsHighlightAnimation,
                                                       LMCSettings.thumbnailsHighlightAnimationLiftUp)
    function extraSpaceFor(action) {
        return action === "thumbnails" && LMCSettings.thumbnailsVisibility > 0 ? barThickness : 0
    }

    // What the hints and the text get while they are made (the window's size arrives
    // in the same turn) shows at once; fades start after it.
    property bool fadesReady: false

    // mouse input waits while a touch is down and shortly after it
    property bool touchLocksMouse: false
    // how often all animations were restarted together
    property int restartCount: 0
    property bool restartPending: false

    readonly property alias startMessage: startmessage
    readonly property var hints: ({ left: hintleft, right: hintright, bottom: hintdown, top: hintup })
    readonly property alias pointerArea: imagemouse
    readonly property alias touchArea: backtouch

    // Restarts every loop at one moment, so that all hints move in step.
    function restartAllAnimations() {
        restartPending = false
        restartCount += 1
        hintdown.restartLoops()
        hintright.restartLoops()
        hintleft.restartLoops()
        hintup.restartLoops()
        if (startmessage.ringLoop.running)
            startmessage.ringLoop.restart()
    }

    // One restart for all the values that one change (a resize step) moves.
    function requestRestart() {
        if (restartPending)
            return
        restartPending = true
        Qt.callLater(restartAllAnimations)
    }

    // The image view says in the middle why a folder or file named at the start shows
    // nothing: the ring and its text give way to that, the hints at the edges stay.
    readonly property bool problemShown: LMCConstants.startupFileProblem !== "" || LMCFileFolderModel.folderError !== ""

    LMStartMessageModern {
        id: startmessage
        visible: !bgmsg.problemShown
        fades: bgmsg.fadesReady && !LMCSettings.generalDisableAllAnimations
    }

    Item {
        id: edgearrows
        anchors.fill: parent

        LMEdgeHintModern {
            id: hintleft
            edge: "left"
            action: LMCSettings.interfaceEdgeLeftAction
            label: LMEG.isElement(action) ? bgmsg.entries[action] : ""
            extraSpace: bgmsg.extraSpaceFor(action)
            fades: bgmsg.fadesReady && !LMCSettings.generalDisableAllAnimations
            onLoopValuesChanged: bgmsg.requestRestart()
        }
        LMEdgeHintModern {
            id: hintright
            edge: "right"
            action: LMCSettings.interfaceEdgeRightAction
            label: LMEG.isElement(action) ? bgmsg.entries[action] : ""
            extraSpace: bgmsg.extraSpaceFor(action)
            fades: bgmsg.fadesReady && !LMCSettings.generalDisableAllAnimations
            onLoopValuesChanged: bgmsg.requestRestart()
        }
        LMEdgeHintModern {
            id: hintdown
            edge: "bottom"
            action: LMCSettings.interfaceEdgeBottomAction
            label: LMEG.isElement(action) ? bgmsg.entries[action] : ""
            extraSpace: bgmsg.extraSpaceFor(action)
            fades: bgmsg.fadesReady && !LMCSettings.generalDisableAllAnimations
            onLoopValuesChanged: bgmsg.requestRestart()
        }
        LMEdgeHintModern {
            id: hintup
            edge: "top"
            action: LMCSettings.interfaceEdgeTopAction
            label: LMEG.isElement(action) ? bgmsg.entries[action] : ""
            extraSpace: bgmsg.extraSpaceFor(action)
            fades: bgmsg.fadesReady && !LMCSettings.generalDisableAllAnimations
            onLoopValuesChanged: bgmsg.requestRestart()
        }
    }

    // Before the first image the image view's start-up area lies above and takes the
    // pointer; this one takes over once that is off (the folder emptied later).
    LMStartPointerArea {
        id: imagemouse
        objectName: "imagemouse"
        enabled: LMCConstants.imageInitiallyLoaded && !bgmsg.touchLocksMouse
    }

    MultiPointTouchArea {
        id: backtouch
        objectName: "backtouch"

        anchors.fill: parent
        mouseEnabled: false
        maximumTouchPoints: 1

        property point initPoint: Qt.point(-1, -1)
        // this touch, or one that ended less than 250 ms ago, has run its swipe
        property bool cmdTriggered: false
        property bool touching: false

        function edges() {
            return { left: LMCSettings.interfaceEdgeLeftAction, right: LMCSettings.interfaceEdgeRightAction,
                     top: LMCSettings.interfaceEdgeTopAction, bottom: LMCSettings.interfaceEdgeBottomAction }
        }
        function opacities() {
            return { metadata: LMCConstants.metadataOpacity, mainmenu: LMCConstants.mainmenuOpacity,
                     thumbnails: LMCConstants.thumbnailsBarOpacity }
        }
        function handleEdge(direction) {
            console.debug("args: direction =", direction)
            const r = LMEG.swipeRequest(direction, edges(), opacities())
            if (r !== null)
                LMCNotify.loaderPassOn(r[0], r[1])
        }
        function hideElement(item) {
            const r = LMEG.request("forcehide", item)
            if (r !== null)
                LMCNotify.loaderPassOn(r[0], r[1])
        }

        // A touch that ends without its release (cancelled, or the screen hidden
        // under it) still gives the mouse back.
        function endTouch() {
            touching = false
            reEnableMouseWithDelay.restart()
            initPoint = Qt.point(-1, -1)
        }

        onPressed: (points) => {
            reEnableMouseWithDelay.stop()
            bgmsg.touchLocksMouse = true
            touching = true
            initPoint = Qt.point(points[0].x, points[0].y)
        }
        onUpdated: (points) => {
            if (cmdTriggered || points.length === 0)
                return
            const dir = LMEG.screenSwipe(points[0].x - initPoint.x, points[0].y - initPoint.y)
            if (dir !== "") {
                cmdTriggered = true
                handleEdge(dir)
            }
        }
        onReleased: (points) => {
            if (!touching)
                return
            if (!cmdTriggered && points.length > 0 && LMEG.isTap(points[0].x - initPoint.x, points[0].y - initPoint.y)) {
                for (const item of LMEG.tapHides)
                    hideElement(item)
                LMCNotify.loaderShow("FileDialog")
            }
            endTouch()
        }
        onCanceled: {
            if (touching)
                endTouch()
        }
        onVisibleChanged: {
            if (!visible && touching)
                endTouch()
        }
    }

    Timer {
        id: reEnableMouseWithDelay
        interval: 250
        onTriggered: {
            bgmsg.touchLocksMouse = false
            backtouch.cmdTriggered = false
        }
    }

    Component.onCompleted: {
        restartAllAnimations()
        Qt.callLater(() => { bgmsg.fadesReady = true })
    }
}
