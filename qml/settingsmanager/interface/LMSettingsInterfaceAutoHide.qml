import QtQuick
import Lumento

// The three ways an element that hides by itself can show (always, after any cursor
// move, only near the top edge) and the delay after which it hides again, in whole
// seconds. The delay keeps the stored milliseconds until its slider is moved, so an
// apply does not round a stored 1500 down to 1000.
Column {
    id: ah_top

    property int timeoutMs: 1000
    property int _defaultTimeoutMs: 1000
    property bool _staging: false
    readonly property bool autoHide: anymove.checked || topedge.checked
    readonly property bool topEdge: topedge.checked
    readonly property bool alwaysVisible: always.checked

    signal edited()

    spacing: 10

    function _stage(hide, top, ms) {
        _staging = true
        // the one that is checked unchecks its siblings
        const which = top ? topedge : (hide ? anymove : always)
        which.checked = true
        timeoutMs = ms
        timeout.setValue(Math.trunc(ms / 1000))
        _staging = false
    }

    function loadAndSetDefault(hide, top, ms) {
        _stage(hide, top, ms)
        for (const r of [always, anymove, topedge])
            r.saveDefault()
        timeout.loadAndSetDefault(Math.trunc(ms / 1000))
        _defaultTimeoutMs = ms
    }

    function stage(hide, top, ms) {
        _stage(hide, top, ms)
        edited()
    }

    function hasChanged() {
        return always.hasChanged() || anymove.hasChanged() || topedge.hasChanged() || timeoutMs !== _defaultTimeoutMs
    }

    function saveDefault() {
        for (const r of [always, anymove, topedge])
            r.saveDefault()
        timeout.saveDefault()
        _defaultTimeoutMs = timeoutMs
    }

    function acceptValue() {
        timeout.acceptValue()
    }

    LMRadioButton {
        id: always
        objectName: "always"
        text: qsTranslate("settingsmanager", "keep always visible")
        onCheckedChanged: ah_top.edited()
    }
    LMRadioButton {
        id: anymove
        objectName: "anymove"
        text: qsTranslate("settingsmanager", "only show with any cursor move")
        onCheckedChanged: ah_top.edited()
    }
    LMRadioButton {
        id: topedge
        objectName: "topedge"
        text: qsTranslate("settingsmanager", "only show when cursor near top edge")
        onCheckedChanged: ah_top.edited()
    }
    LMAdvancedSlider {
        id: timeout
        objectName: "timeout"
        width: ah_top.width
        enabled: !always.checked
        title: qsTranslate("settingsmanager", "hide again after timeout:")
        minval: 0
        maxval: 10
        suffix: " s"
        onValueChanged: {
            if (!ah_top._staging && value !== Math.trunc(ah_top.timeoutMs / 1000))
                ah_top.timeoutMs = value * 1000
            ah_top.edited()
        }
    }
}
