import QtQuick
import Lumento

// The pointer area of an entry: the styled mouse area's hover delay and tool tip
// by the entry, but the tip is made at the first hover only. A tool tip per entry
// would cost every new cell of a long folder as much as the rest of it.
MouseArea {
    id: entrymouse

    property string text: ""
    property bool hovered: false

    hoverEnabled: true

    function closeTooltip() {
        if (tip.item !== null)
            tip.item.visible = false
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

    Timer {
        id: showToolTip
        interval: 250
        onTriggered: {
            if (!entrymouse.containsMouse || entrymouse.text === "")
                return
            tip.active = true
            tip.item.visible = true
        }
    }

    // Above the entry where the window has room for the tip, else below it, else
    // beside it: a tip that does not fit is pushed over its entry and the pointer,
    // and closes at once. Worked out from where the entry lies as the tip shows.
    function tipPlace(w, h) {
        const at = entrymouse.mapToItem(null, 0, 0)
        const winW = entrymouse.Window.width
        const winH = entrymouse.Window.height
        if (at.y - h - 5 >= 0)
            return Qt.point((entrymouse.width - w) / 2, -h - 5)
        if (at.y + entrymouse.height + 5 + h <= winH)
            return Qt.point((entrymouse.width - w) / 2, entrymouse.height + 5)
        return Qt.point(at.x + entrymouse.width + 5 + w <= winW ? entrymouse.width + 5 : -w - 5,
                        Math.max(-at.y, Math.min(0, winH - at.y - h)))
    }

    Loader {
        id: tip
        active: false
        sourceComponent: Component {
            LMToolTip {
                // its size follows the text; visible: the entry may have moved since it last showed
                readonly property point place: visible ? entrymouse.tipPlace(implicitWidth, implicitHeight) : Qt.point(0, 0)
                text: entrymouse.text
                x: place.x
                y: place.y
            }
        }
    }
}
