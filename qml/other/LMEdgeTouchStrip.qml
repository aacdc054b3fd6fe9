import QtQuick
import Lumento
import "LMEdgeGestures.js" as LMEG

// One invisible touch strip along the middle of a window edge: a finger that starts
// on it and moves more than 50 px away from the edge runs the edge's swipe, once.
MultiPointTouchArea {
    id: strip

    // "left", "right", "top" or "bottom"
    property string edge: "left"
    property point initPoint: Qt.point(-1, -1)
    property bool cmdTriggered: false
    // a finger is down on this strip
    property bool touching: false

    signal swiped(string direction)

    mouseEnabled: false
    maximumTouchPoints: 1

    // A touch that ends without its release (cancelled, or the strip disabled or
    // hidden under it) ends all the same.
    function endTouch() {
        cmdTriggered = false
        touching = false
    }

    onPressed: (points) => {
        touching = true
        initPoint = Qt.point(points[0].x, points[0].y)
    }
    onUpdated: (points) => {
        if (cmdTriggered || points.length === 0)
            return
        const dir = LMEG.stripSwipe(edge, initPoint, Qt.point(points[0].x, points[0].y))
        if (dir !== "") {
            cmdTriggered = true
            strip.swiped(dir)
        }
    }
    onReleased: endTouch()
    onCanceled: endTouch()
    onEnabledChanged: {
        if (!enabled && touching)
            endTouch()
    }
    onVisibleChanged: {
        if (!visible && touching)
            endTouch()
    }
}
