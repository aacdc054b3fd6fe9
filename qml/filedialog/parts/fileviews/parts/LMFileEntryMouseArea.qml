import QtQuick
import Lumento

// The pointer area of an entry: the styled mouse area's hover delay and tool tip
// above the entry, but the tip is made at the first hover only. A tool tip per entry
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

    Loader {
        id: tip
        active: false
        sourceComponent: Component {
            LMToolTip {
                text: entrymouse.text
                x: (entrymouse.width - width) / 2
                y: -height - 5
            }
        }
    }
}
