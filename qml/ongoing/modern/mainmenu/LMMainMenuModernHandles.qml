import QtQuick
import Lumento

// The main menu's resize handles: the bottom band sets a stored height, the side band
// away from the window edge a stored width.
Item {
    id: handles_top

    required property Item panel

    readonly property alias bottomHandle: dragbottom
    readonly property alias rightHandle: dragright
    readonly property alias leftHandle: dragrightMouse

    anchors.fill: parent

    // The stored height stays within [200, available height]: a 0-high panel leaves
    // nothing to right-click, a taller one hides its own handle.
    function resizeBottom(d) {
        const p = panel
        const curY = p.y
        p.y = curY
        const A = LMCConstants.availableHeight
        const stored = Math.max(200, Math.min(A, Math.round(p.height + d)))
        LMCSettings.mainmenuElementSize = Qt.size(p.elementSize.width, stored)
        p.height = Qt.binding(() => Math.min(LMCConstants.availableHeight, p.elementSize.height))
        LMCSettings.mainmenuElementHeightDynamic = false
    }

    function resizeWidth(d) {
        const p = panel
        const W = LMCConstants.availableWidth
        const stored = Math.round(Math.min(W / 2, Math.max(200, p.width + d)))
        LMCSettings.mainmenuElementSize = Qt.size(stored, p.elementSize.height)
        p.width = Qt.binding(() => p.ruleWidth())
    }

    MouseArea {
        id: dragbottom
        objectName: "bottomhandle"
        property int clickStart: -1
        y: parent.height - height
        width: parent.width
        height: 10
        enabled: handles_top.panel.state !== "popout"
        hoverEnabled: true
        cursorShape: enabled ? Qt.SizeVerCursor : Qt.ArrowCursor
        onPressed: (mouse) => { clickStart = mouse.y }
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            handles_top.resizeBottom(mouse.y - clickStart)
        }
    }

    MouseArea {
        id: dragright
        objectName: "righthandle"
        property int clickStart: -1
        x: parent.width - width
        width: 10
        height: parent.height
        enabled: handles_top.panel.state === "left"
        hoverEnabled: true
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
        onPressed: (mouse) => { clickStart = mouse.x }
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            handles_top.resizeWidth(mouse.x - clickStart)
        }
    }

    MouseArea {
        id: dragrightMouse
        objectName: "lefthandle"
        property int clickStart: -1
        width: 10
        height: parent.height
        enabled: handles_top.panel.state === "right"
        hoverEnabled: true
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
        onPressed: (mouse) => { clickStart = mouse.x }
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            handles_top.resizeWidth(clickStart - mouse.x)
        }
    }
}
