import QtQuick
import Lumento

MouseArea {
    id: tooltip_top

    hoverEnabled: true

    property string text: ""
    property alias tooltip: tooltip_top.text
    property int delay: 500
    // the tip is made the first time it shows: most areas never show one
    readonly property alias tip: tipLoader.item
    property Item tooltipReference: null
    // the tip under the area instead of above it
    property bool tooltipBelow: false
    property bool hovered: false
    property int doubleClickThreshold: 0
    // how long the pointer rests before the tip is asked for; the tip adds its own delay
    property int hoverDelay: 250

    signal mouseDoubleClicked(var mouse)

    function closeTooltip() {
        if (tipLoader.item)
            tipLoader.item.visible = false
    }

    onEntered: {
        hovered = true
        showToolTip.restart()
    }

    onExited: {
        hovered = false
        showToolTip.stop()
        closeTooltip()
    }

    // With a threshold the area decides about clicks itself: a first left press is
    // not taken, so the base area adds no click of its own at the release, and the
    // timer gives the one click when no second press follows in time.
    onPressed: (mouse) => {
        if (doubleClickThreshold <= 0 || mouse.button !== Qt.LeftButton)
            return
        mouse.accepted = false
        if (doubleClickTimer.running) {
            doubleClickTimer.stop()
            if (Math.abs(mouse.x - doubleClickTimer.firstClick.x) < 50 && Math.abs(mouse.y - doubleClickTimer.firstClick.y) < 50) {
                tooltip_top.mouseDoubleClicked(mouse)
                return
            }
            // too far off for a double click: the first press was a click of its own
            tooltip_top.clicked(doubleClickTimer.mouse)
        }
        doubleClickTimer.firstClick = Qt.point(mouse.x, mouse.y)
        doubleClickTimer.mouse = mouse
        doubleClickTimer.restart()
    }

    Timer {
        id: doubleClickTimer
        interval: tooltip_top.doubleClickThreshold
        repeat: false
        running: false
        property var mouse: undefined
        property point firstClick: Qt.point(-1, -1)
        onTriggered: tooltip_top.clicked(mouse)
    }

    Timer {
        id: showToolTip
        interval: tooltip_top.hoverDelay
        repeat: false
        onTriggered: {
            if (tooltip_top.containsMouse && tooltip_top.text !== "") {
                if (!tipLoader.active) {
                    tipLoader.setSource(Qt.resolvedUrl("LMMouseAreaToolTip.qml"), { "area": tooltip_top })
                    tipLoader.active = true
                }
                tipLoader.item.visible = true
            }
        }
    }

    Loader {
        id: tipLoader
        active: false
    }

    // Near the pointer, but kept inside the reference item.
    function _referencedX(tipWidth) {
        const ref = tooltipReference
        const left = ref.mapToItem(tooltip_top, 0, 0).x
        return Math.max(left, Math.min(mouseX, left + ref.width - tipWidth - 5))
    }
}
