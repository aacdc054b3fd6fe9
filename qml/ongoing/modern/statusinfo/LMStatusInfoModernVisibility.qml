import QtQuick
import Lumento

// The status info's visibility states: shown always, on a pointer move or near the top edge, and the countdown that hides it.
Item {
    id: visibility

    // an open context menu keeps it shown
    required property bool menuOpen

    property bool nearTopEdge: false

    // until the first pointer move, image change or modal change the state follows
    // the settings; from then on only those events set it
    property bool _stateByEvent: false
    property string _eventState: "hidden"

    readonly property bool autoHide: LMCSettings.interfaceStatusInfoAutoHide
    readonly property bool autoHideTopEdge: LMCSettings.interfaceStatusInfoAutoHideTopEdge
    readonly property string mode: autoHideTopEdge ? "topedge" : (autoHide ? "cursormove" : "always")
    readonly property int triggerHeight: LMCSettings.interfaceHotEdgeSize * 5 * (LMCSettings.interfaceEdgeTopAction !== "" ? 2 : 1)
    readonly property string current: _stateByEvent ? _eventState
                                                    : ((mode === "always" && LMCSettings.interfaceStatusInfoShow) ? "visible" : "hidden")
    readonly property alias hideTimer: resetAutoHide

    function setState(s) {
        _eventState = s
        _stateByEvent = true
    }

    function handleMouseMove(posx, posy) {
        const py = Math.round(posy)
        if (mode === "always" || LMCConstants.modalWindowOpen) {
            resetAutoHide.stop()
            setState("visible")
            nearTopEdge = true
            return
        }
        if (!autoHideTopEdge || py < triggerHeight)
            setState("visible")
        nearTopEdge = py < triggerHeight
        if (!nearTopEdge && (!resetAutoHide.running || autoHide))
            resetAutoHide.restart()
    }

    function handleImageChange() {
        if (LMCSettings.interfaceStatusInfoAutoHideTimeout === 0 || mode === "always"
                || !LMCSettings.interfaceStatusInfoShowImageChange)
            return
        setState("visible")
        nearTopEdge = false
        resetAutoHide.restart()
    }

    Timer {
        id: resetAutoHide
        interval: 500 + LMCSettings.interfaceStatusInfoAutoHideTimeout
        onTriggered: {
            if ((!visibility.nearTopEdge || !visibility.autoHideTopEdge) && !visibility.menuOpen)
                visibility.setState("hidden")
        }
    }

    Connections {
        target: LMCNotify
        function onMouseMove(x, y) {
            visibility.handleMouseMove(x, y)
        }
    }

    Connections {
        target: LMCFileFolderModel
        function onCurrentIndexChanged() {
            visibility.handleImageChange()
        }
    }

    Connections {
        target: LMCConstants
        function onModalWindowOpenChanged() {
            if (LMCConstants.modalWindowOpen)
                visibility.setState("visible")
        }
    }
}
