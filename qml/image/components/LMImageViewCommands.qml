import QtQuick
import Lumento

// The commands that move the main image's view: keyboard flicks that bounce once at
// an edge, 10-pixel moves, animated jumps to an edge and the minimap's positions.
Item {
    id: cmds

    property Flickable flickable
    property Item loaderTop

    readonly property bool acting: loaderTop.isMainImage && !LMCConstants.showingPhotoSphere

    // an edge whose flag is spent does not bounce again until its timer re-arms it
    property bool animateShortcutMoveBeyondEdgeLeft: true
    property bool animateShortcutMoveBeyondEdgeRight: true
    property bool animateShortcutMoveBeyondEdgeTop: true
    property bool animateShortcutMoveBeyondEdgeBottom: true

    Timer {
        id: resetAnimateShortcutMoveBeyondEdgeLeft
        interval: 1000
        onTriggered: cmds.animateShortcutMoveBeyondEdgeLeft = true
    }
    Timer {
        id: resetAnimateShortcutMoveBeyondEdgeRight
        interval: 1000
        onTriggered: cmds.animateShortcutMoveBeyondEdgeRight = true
    }
    Timer {
        id: resetAnimateShortcutMoveBeyondEdgeTop
        interval: 1000
        onTriggered: cmds.animateShortcutMoveBeyondEdgeTop = true
    }
    Timer {
        id: resetAnimateShortcutMoveBeyondEdgeBottom
        interval: 1000
        onTriggered: cmds.animateShortcutMoveBeyondEdgeBottom = true
    }

    PropertyAnimation {
        id: animateX
        target: cmds.flickable
        property: "contentX"
        duration: 200
    }
    PropertyAnimation {
        id: animateY
        target: cmds.flickable
        property: "contentY"
        duration: 200
    }
    NumberAnimation {
        id: xanim
        target: cmds.flickable
        property: "contentX"
        duration: 200
        onStopped: cmds.flickable.returnToBounds()
    }
    NumberAnimation {
        id: yanim
        target: cmds.flickable
        property: "contentY"
        duration: 200
        onStopped: cmds.flickable.returnToBounds()
    }

    function edgeTable() {
        const f = flickable
        return {
            "left": { flag: "animateShortcutMoveBeyondEdgeLeft", timer: resetAnimateShortcutMoveBeyondEdgeLeft,
                      atEdge: f.contentX < 3, vx: 1000, vy: 0 },
            "right": { flag: "animateShortcutMoveBeyondEdgeRight", timer: resetAnimateShortcutMoveBeyondEdgeRight,
                       atEdge: f.contentX > f.contentWidth - f.width - 3, vx: -1000, vy: 0 },
            "up": { flag: "animateShortcutMoveBeyondEdgeTop", timer: resetAnimateShortcutMoveBeyondEdgeTop,
                    atEdge: f.contentY < 3, vx: 0, vy: 1000 },
            "down": { flag: "animateShortcutMoveBeyondEdgeBottom", timer: resetAnimateShortcutMoveBeyondEdgeBottom,
                      atEdge: f.contentY > f.contentHeight - f.height - 3, vx: 0, vy: -1000 }
        }
    }

    function flickView(direction) {
        const table = edgeTable()
        const entry = table[direction]
        if (entry === undefined)
            return
        for (const other in table)
            if (other !== direction)
                cmds[table[other].flag] = true
        if (!cmds[entry.flag]) {
            entry.timer.restart()
            return
        }
        if (entry.atEdge) {
            entry.timer.stop()
            cmds[entry.flag] = false
            entry.timer.start()
        }
        flickable.flick(entry.vx, entry.vy)
    }

    function jump(anim, to) {
        anim.stop()
        anim.from = anim.property === "contentX" ? flickable.contentX : flickable.contentY
        anim.to = to
        anim.start()
    }

    function moveView(direction) {
        const f = flickable
        switch (direction) {
        case "left":
            if (f.contentWidth > f.width)
                f.contentX = Math.max(0, f.contentX - 10)
            break
        case "right":
            if (f.contentWidth > f.width)
                f.contentX = Math.min(f.contentWidth - f.width, f.contentX + 10)
            break
        case "up":
            if (f.contentHeight > f.height)
                f.contentY = Math.max(0, f.contentY - 10)
            break
        case "down":
            if (f.contentHeight > f.height)
                f.contentY = Math.min(f.contentHeight - f.height, f.contentY + 10)
            break
        case "leftedge":
            jump(animateX, 0)
            break
        case "rightedge":
            jump(animateX, f.contentWidth - f.width)
            break
        case "topedge":
            jump(animateY, 0)
            break
        case "bottomedge":
            jump(animateY, f.contentHeight - f.height)
            break
        }
    }

    // the clicked point of the content comes to the middle of the view, within the bounds
    function animateToProportion(propX, propY) {
        xanim.stop()
        yanim.stop()
        xanim.from = flickable.contentX
        yanim.from = flickable.contentY
        xanim.to = flickable.contentWidth * propX - flickable.width / 2
        yanim.to = flickable.contentHeight * propY - flickable.height / 2
        xanim.restart()
        yanim.restart()
    }

    Connections {
        target: LMCNotify
        enabled: cmds.acting
        function onCurrentViewFlick(direction) { cmds.flickView(direction) }
        function onCurrentViewMove(direction) { cmds.moveView(direction) }
    }

    Connections {
        target: LMCNotify
        enabled: cmds.loaderTop.isMainImage
        function onCurrentFlickableSetContentX(x) { cmds.flickable.contentX = x }
        function onCurrentFlickableSetContentY(y) { cmds.flickable.contentY = y }
        function onCurrentFlickableReturnToBounds() { cmds.flickable.returnToBounds() }
        function onCurrentFlickableAnimateContentPosChange(propX, propY) { cmds.animateToProportion(propX, propY) }
    }
}
