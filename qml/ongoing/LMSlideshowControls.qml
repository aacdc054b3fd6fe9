import QtQuick
import Lumento

// Previous, play/pause, next, exit and, with sound, the volume of a running
// slideshow. It steers the slideshow only by signals and follows it only by the
// shared flags. In the main window it floats near the bottom, dimmed unless the
// pointer is on it; in a window of its own it fills that window.
Item {
    id: controls_top

    readonly property bool isPopout: LMCSettings.generalInterfaceVariant === "modern"
                                     && (LMCSettings.interfacePopoutSlideshowControls
                                         || LMCWindowGeometry.slideshowcontrolsForcePopout)
    property int parentWidth: 300
    property int parentHeight: 200
    property string mouseOverId: ""

    readonly property bool volumeShown: LMCSettings.slideshowMusic
                                        || (LMCConstants.currentlyShowingVideo && LMCConstants.currentlyShowingVideoHasAudio)
    readonly property int _button: isPopout ? 80 : 40

    // the row's width in the main window; the bar is exactly that wide
    readonly property int rowWidth: controlsrow.width

    x: isPopout ? 0 : (LMCConstants.availableWidth - width) / 2
    y: isPopout ? 0 : LMCConstants.availableHeight - 80 - 50
    width: isPopout ? parentWidth : rowWidth
    height: isPopout ? parentHeight : 80

    opacity: 0
    visible: opacity > 0
    enabled: visible

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: controls_top.isPopout ? 0 : 200 }
    }

    // the states set their values only when entered; choosing the current one is no change
    state: "hidden"
    states: [
        State { name: "hidden" },
        State { name: "foreground" },
        State { name: "background" },
        State { name: "mouseover" },
        State { name: "popout" }
    ]
    onStateChanged: {
        switch (state) {
        case "hidden": opacity = 0; break
        case "foreground": opacity = 0.5; break
        case "background": opacity = 0.1; break
        case "mouseover": opacity = 0.75; break
        }
    }

    function show() {
        opacity = 1
        LMCConstants.modalSlideshowControlsOpen = true
    }

    function hide() {
        opacity = 0
        LMCConstants.modalSlideshowControlsOpen = false
    }

    function updateState() {
        if (isPopout)
            state = "popout"
        else if (!LMCConstants.slideshowRunning)
            state = "hidden"
        else if (mouseOverId !== "")
            state = "mouseover"
        else if (!LMCConstants.slideshowRunningAndPlaying)
            state = "foreground"
        else
            state = "background"
    }

    onMouseOverIdChanged: updateState()

    function volumeIcon(val) {
        if (val < 1)
            return "volume_mute.svg"
        if (val <= 40)
            return "volume_low.svg"
        if (val <= 80)
            return "volume_medium.svg"
        return "volume_high.svg"
    }

    function icon(name) {
        return "image://svg/:/" + LMCLook.iconShade + "/" + name
    }

    // An area that was left resets the pointer id only if no other area took it since,
    // whichever of leave and enter arrives first.
    Timer {
        id: resetMouseOver
        interval: 100
        property string oldId: ""
        onTriggered: {
            if (controls_top.mouseOverId === oldId)
                controls_top.mouseOverId = ""
        }
    }

    readonly property bool resetPending: resetMouseOver.running

    // a dragged bar keeps its place from then on: the assignment ends the formula
    function dropPlacement() {
        x = x
        y = y
    }

    function entered(id) {
        resetMouseOver.stop()
        mouseOverId = id
    }
    function exited(id) {
        resetMouseOver.oldId = id
        resetMouseOver.restart()
    }

    Timer {
        id: removeHighlightTimeout
        interval: 3000
        onTriggered: controls_top.updateState()
    }

    // In the main window a drag anywhere but on the slider and the pop-out icon moves
    // the bar, which from then on keeps its place.
    LMMouseArea {
        id: bgarea
        anchors.fill: parent
        hoverEnabled: true
        drag.target: controls_top.isPopout ? null : controls_top
        drag.onActiveChanged: {
            if (drag.active)
                controls_top.dropPlacement()
        }
        onEntered: controls_top.entered("123")
        onExited: controls_top.exited("123")
        onWheel: (wheel) => wheel.accepted = true
    }

    Row {
        id: controlsrow
        x: (controls_top.width - width) / 2
        height: controls_top.height
        spacing: 5

        Repeater {
            model: [
                { id: "111", name: "prev" },
                { id: "222", name: "playpause" },
                { id: "333", name: "next" },
                { id: "444", name: "exit" }
            ]
            delegate: Image {
                id: btn
                required property var modelData
                readonly property string areaId: modelData.id
                width: controls_top._button
                height: width
                y: controls_top.isPopout ? (controls_top.height - height) / 2 : 20
                sourceSize: Qt.size(width, height)
                source: {
                    switch (modelData.name) {
                    case "prev": return controls_top.icon("slideshowprev.svg")
                    case "next": return controls_top.icon("slideshownext.svg")
                    case "exit": return controls_top.icon("exit.svg")
                    default: return controls_top.icon(LMCConstants.slideshowRunningAndPlaying ? "pause.svg" : "play.svg")
                    }
                }
                LMMouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    drag.target: controls_top.isPopout ? null : controls_top
                    drag.onActiveChanged: {
                        if (drag.active)
                            controls_top.dropPlacement()
                    }
                    text: {
                        switch (btn.modelData.name) {
                        case "prev": return qsTranslate("slideshow", "Click to go to the previous image")
                        case "next": return qsTranslate("slideshow", "Click to go to the next image")
                        case "exit": return qsTranslate("slideshow", "Click to exit slideshow")
                        default: return LMCConstants.slideshowRunningAndPlaying ? qsTranslate("slideshow", "Click to pause slideshow")
                                                                                : qsTranslate("slideshow", "Click to play slideshow")
                        }
                    }
                    onEntered: controls_top.entered(btn.areaId)
                    onExited: controls_top.exited(btn.areaId)
                    onClicked: {
                        switch (btn.modelData.name) {
                        case "prev": LMCNotify.slideshowPrevImage(true); break
                        case "next": LMCNotify.slideshowNextImage(true); break
                        case "exit": LMCNotify.slideshowHideHandler(); break
                        default:
                            LMCNotify.slideshowToggle()
                            controls_top.updateState()
                        }
                    }
                }
            }
        }

        Item {
            width: controls_top.volumeShown ? 25 : 10
            height: 1
        }

        Image {
            id: volumeicon
            visible: controls_top.volumeShown
            width: controls_top._button
            height: width
            y: controls_top.isPopout ? (controls_top.height - height) / 2 : 20
            sourceSize: Qt.size(width, height)
            source: controls_top.icon(controls_top.volumeIcon(volumeslider.value))
        }

        LMSlider {
            id: volumeslider
            visible: controls_top.volumeShown
            width: 200
            height: 20
            y: controls_top.isPopout ? (controls_top.height - height) / 2 : 30
            from: 0
            to: 100
            stepSize: 1
            property bool _ready: false
            // the volume that plays, not a fixed value that would jump at the first touch
            Component.onCompleted: {
                value = Math.round(LMCConstants.slideshowVolume * 100)
                _ready = true
            }
            onValueChanged: {
                if (_ready)
                    LMCConstants.slideshowVolume = value / 100
            }
            onHoveredChanged: controls_top.mouseOverId = "555"
        }

        Item {
            width: controls_top.volumeShown ? 20 : 0
            height: 1
        }
    }

    Image {
        id: popinpopout
        x: 4
        y: 4
        width: 15
        height: 15
        visible: LMCSettings.generalInterfaceVariant === "modern" && !LMCWindowGeometry.slideshowcontrolsForcePopout
        source: controls_top.icon("popinpopout.svg")
        sourceSize: Qt.size(width, height)
        opacity: popmouse.containsMouse ? 1 : 0.4
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        LMMouseArea {
            id: popmouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            text: LMCSettings.interfacePopoutSlideshowControls ? qsTranslate("popinpopout", "Merge into main interface")
                                                               : qsTranslate("popinpopout", "Move to its own window")
            onClicked: LMCSettings.interfacePopoutSlideshowControls = !LMCSettings.interfacePopoutSlideshowControls
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            if (what === "show") {
                if (args.length > 0 && args[0] === "SlideshowControls")
                    controls_top.show()
            } else if (what === "hide") {
                if (args.length > 0 && args[0] === "SlideshowControls")
                    controls_top.hide()
            } else if (LMCConstants.slideshowRunning && args.length > 0) {
                if (args[0] === Qt.Key_Left)
                    LMCNotify.slideshowPrevImage(true)
                else if (args[0] === Qt.Key_Right)
                    LMCNotify.slideshowNextImage(true)
            }
        }
    }

    Connections {
        target: LMCConstants
        function onSlideshowRunningChanged() {
            controls_top.updateState()
            if (LMCConstants.slideshowRunning)
                controls_top.show()
            else
                controls_top.hide()
        }
        function onSlideshowRunningAndPlayingChanged() {
            controls_top.updateState()
        }
    }

    Component.onCompleted: {
        if (isPopout)
            updateState()
        else
            removeHighlightTimeout.restart()
        if (LMCConstants.slideshowRunning)
            show()
    }
}
