import QtQuick
import Lumento
import "LMEdgeGestures.js" as LMEG

// Touch strips over the middle of the four window edges while images are shown: a
// swipe inwards from an edge hides the element of the opposite edge if it is visible,
// else shows the edge's own. Mouse input passes through.
Item {
    id: mastertouch_top

    readonly property int availW: LMCConstants.availableWidth
    readonly property int availH: LMCConstants.availableHeight
    readonly property var trans: LMEG.trans

    // the image view's pointer area rests while any strip holds a finger
    readonly property bool anyTouch: lefttouch.touching || righttouch.touching || toptouch.touching || bottomtouch.touching
    onAnyTouchChanged: LMCConstants.touchGestureActive = anyTouch
    Component.onDestruction: {
        if (anyTouch)
            LMCConstants.touchGestureActive = false
    }

    width: availW
    height: availH
    visible: LMCFileFolderModel.countMainView > 0

    function handleEdge(direction) {
        console.debug("args: direction =", direction)
        const r = LMEG.swipeRequest(direction,
                                    { left: LMCSettings.interfaceEdgeLeftAction, right: LMCSettings.interfaceEdgeRightAction,
                                      top: LMCSettings.interfaceEdgeTopAction, bottom: LMCSettings.interfaceEdgeBottomAction },
                                    { metadata: LMCConstants.metadataOpacity, mainmenu: LMCConstants.mainmenuOpacity,
                                      thumbnails: LMCConstants.thumbnailsBarOpacity })
        if (r !== null)
            LMCNotify.loaderPassOn(r[0], r[1])
    }

    LMEdgeTouchStrip {
        id: lefttouch
        objectName: "lefttouch"
        edge: "left"
        x: 0
        y: (mastertouch_top.availH - height) / 2
        width: Math.min(150, mastertouch_top.availW / 5)
        height: 200
        enabled: LMCSettings.interfaceEdgeLeftAction !== ""
        onSwiped: (direction) => mastertouch_top.handleEdge(direction)
    }
    LMEdgeTouchStrip {
        id: righttouch
        objectName: "righttouch"
        edge: "right"
        x: mastertouch_top.availW - width
        y: (mastertouch_top.availH - height) / 2
        width: Math.min(150, mastertouch_top.availW / 5)
        height: 200
        enabled: LMCSettings.interfaceEdgeRightAction !== ""
        onSwiped: (direction) => mastertouch_top.handleEdge(direction)
    }
    LMEdgeTouchStrip {
        id: toptouch
        objectName: "toptouch"
        edge: "top"
        x: (mastertouch_top.availW - width) / 2
        y: 0
        width: 200
        height: Math.min(100, mastertouch_top.availH / 5)
        enabled: LMCSettings.interfaceEdgeTopAction !== ""
        onSwiped: (direction) => mastertouch_top.handleEdge(direction)
    }
    LMEdgeTouchStrip {
        id: bottomtouch
        objectName: "bottomtouch"
        edge: "bottom"
        x: (mastertouch_top.availW - width) / 2
        y: mastertouch_top.availH - height
        width: 200
        height: Math.min(100, mastertouch_top.availH / 5)
        enabled: LMCSettings.interfaceEdgeBottomAction !== ""
        onSwiped: (direction) => mastertouch_top.handleEdge(direction)
    }
}
