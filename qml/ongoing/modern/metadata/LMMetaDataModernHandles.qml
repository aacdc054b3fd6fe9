import QtQuick
import Lumento

// The metadata panel's resize handles, 10 px bands inside its edges: the bottom one
// sets a stored height, the side one away from the window edge a stored width.
Item {
    id: handles_top

    required property Item panel

    // the left band follows the pointer: the panel's x moves with it, unanimated
    readonly property bool leftEdgeDragged: dragrightMouse.enabled && dragrightMouse.clickStart !== -1

    anchors.fill: parent

    function storeWidth(w) {
        LMCSettings.metadataElementSize.width = Math.floor(Math.min(LMCConstants.availableWidth / 2, Math.max(200, w)) + 0.5)
    }

    MouseArea {
        id: dragBottom
        x: 0
        y: parent.height - height
        width: parent.width
        height: 10
        hoverEnabled: true
        enabled: !handles_top.panel.inPopoutState
        cursorShape: enabled ? Qt.SizeVerCursor : Qt.ArrowCursor
        property int clickStart: -1
        property int origHeight: LMCSettings.metadataElementSize.height
        onPressed: (mouse) => clickStart = mouse.y
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            const p = handles_top.panel
            const diff = mouse.y - clickStart
            p.y = p.y
            p.height = p.height
            LMCSettings.metadataElementPosition.y = p.y
            LMCSettings.metadataElementSize.height = p.height
            LMCSettings.metadataElementSize.height = p.clampStoredHeight(origHeight + diff)
            p.height = Qt.binding(() => p.inPopoutState ? p.parentHeight : LMCSettings.metadataElementSize.height)
            LMCSettings.metadataElementHeightDynamic = false
        }
    }

    MouseArea {
        id: dragRightEdge
        x: parent.width - width
        y: 0
        width: 10
        height: parent.height
        hoverEnabled: true
        enabled: handles_top.panel.state === "left"
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
        property int clickStart: -1
        property int origWidth: handles_top.panel.width
        onPressed: (mouse) => clickStart = mouse.x
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            handles_top.storeWidth(origWidth + mouse.x - clickStart)
        }
    }

    MouseArea {
        id: dragrightMouse
        x: 0
        y: 0
        width: 10
        height: parent.height
        hoverEnabled: true
        enabled: handles_top.panel.state === "right"
        cursorShape: enabled ? Qt.SizeHorCursor : Qt.ArrowCursor
        property int clickStart: -1
        property int origWidth: handles_top.panel.width
        onPressed: (mouse) => clickStart = mouse.x
        onReleased: clickStart = -1
        onPositionChanged: (mouse) => {
            if (clickStart === -1)
                return
            handles_top.storeWidth(origWidth + clickStart - mouse.x)
        }
    }
}
