import QtQuick
import Lumento
import "../LMImageMath.js" as LMMath

// The input layer of a display slot: relays the mouse to the shortcut handling,
// performs the actions of a press beside the image, hides the cursor after a pause,
// and turns touch into flicks, pinch zoom and a press-and-hold context menu.
Item {
    id: input

    property Item loaderTop
    property Flickable flickable
    property Item content
    property Item toplevelItem
    // the pointer hides after resting this long; a touch held this long opens the menu
    property int hideCursorDelay: LMCSettings.imageviewHideCursorTimeout * 1000
    property int pressAndHoldDelay: 1000

    anchors.fill: parent

    function topLevel(item, x, y) {
        return toplevelItem !== null ? item.mapToItem(toplevelItem, x, y) : item.mapToItem(null, x, y)
    }

    // Returns true when a press beside the image was taken by an action.
    function backgroundAction(pos) {
        const l = toplevelItem !== null ? content.mapFromItem(toplevelItem, pos.x, pos.y)
                                        : content.mapFromItem(null, pos.x, pos.y)
        const side = LMMath.backgroundSide(l, content.width, content.height)
        if (LMCSettings.interfaceCloseOnEmptyBackground) {
            if (side.outside) {
                LMCNotify.windowClose()
                return true
            }
            return false
        }
        if (LMCSettings.interfaceNavigateOnEmptyBackground) {
            if (side.left) {
                LMCNotify.imageShowPrev()
                return true
            }
            if (side.right) {
                LMCNotify.imageShowNext()
                return true
            }
            return false
        }
        if (LMCSettings.interfaceWindowDecorationOnEmptyBackground && side.outside) {
            LMCSettings.interfaceWindowDecoration = !LMCSettings.interfaceWindowDecoration
            return true
        }
        return false
    }

    LMMouseArea {
        id: imagemouse

        objectName: "imagemouse"
        anchors.fill: parent
        anchors.margins: -LMCSettings.imageviewMargin
        hoverEnabled: true
        propagateComposedEvents: true
        acceptedButtons: Qt.AllButtons
        doubleClickThreshold: LMCSettings.interfaceDoubleClickThreshold
        enabled: !LMCConstants.touchGestureActive

        onPositionChanged: (mouse) => {
            cursorShape = Qt.ArrowCursor
            hidecursor.restart()
            const p = input.topLevel(imagemouse, mouse.x, mouse.y)
            LMCNotify.mouseMove(p.x, p.y)
        }

        onWheel: (wheel) => {
            wheel.accepted = !LMCSettings.imageviewUseMouseWheelForImageMove
            LMCNotify.mouseWheel(input.topLevel(imagemouse, wheel.x, wheel.y), wheel.angleDelta, wheel.modifiers)
        }

        // the second press of a double click stays unaccepted: no release, no hold
        property bool secondPress: false

        onPressed: (mouse) => {
            const second = secondPress
            secondPress = false
            mouse.accepted = !second
            const p = input.topLevel(imagemouse, mouse.x, mouse.y)
            // a press that an action beside the image takes is not relayed
            if (input.backgroundAction(p))
                return
            if (LMCConstants.barcodeDisplayed && mouse.button === Qt.LeftButton)
                input.loaderTop.barcodeClick()
            if (LMCSettings.imageviewUseMouseLeftButtonForImageMove && mouse.button === Qt.LeftButton
                    && !LMCConstants.faceTaggingMode) {
                mouse.accepted = false
                return
            }
            LMCNotify.mousePressed(mouse.modifiers, mouse.button, p)
        }

        onMouseDoubleClicked: (mouse) => {
            secondPress = true
            LMCNotify.mouseDoubleClicked(mouse.modifiers, mouse.button, input.topLevel(imagemouse, mouse.x, mouse.y))
        }

        onReleased: (mouse) => {
            if (mouse.button === Qt.LeftButton && input.loaderTop.listenToClicksOnImage) {
                input.loaderTop.imageClicked()
                return
            }
            LMCNotify.mouseReleased(mouse.modifiers, mouse.button, input.topLevel(imagemouse, mouse.x, mouse.y))
        }
    }

    Timer {
        id: hidecursor
        interval: input.hideCursorDelay
        running: true
        onTriggered: {
            if (LMCSettings.imageviewHideCursorTimeout === 0)
                return
            if (LMCConstants.isContextmenuOpen("globalcontextmenu") || LMCConstants.isModalOpen)
                restart()
            else
                imagemouse.cursorShape = Qt.BlankCursor
        }
    }

    Connections {
        target: LMCConstants
        function onIsModalOpenChanged() {
            if (LMCConstants.isModalOpen) {
                imagemouse.cursorShape = Qt.ArrowCursor
                hidecursor.restart()
            }
        }
    }

    // Touch only; the mouse passes through to the area below.
    MultiPointTouchArea {
        id: mpta

        anchors.fill: parent
        mouseEnabled: false
        enabled: !LMCConstants.faceTaggingMode && !LMCConstants.showingPhotoSphere && !LMCConstants.slideshowRunning

        property int numPoints: 0
        property var initialPts: []
        property real previousLength: 0

        Timer {
            id: pressAndHoldTimeout
            interval: input.pressAndHoldDelay
            property point touchPos: Qt.point(-1, -1)
            onTriggered: LMCScriptsShortcuts.executeInternalCommandWithMousePos(
                             "__contextMenuTouch", input.topLevel(mpta, touchPos.x, touchPos.y))
        }

        onPressed: (points) => {
            numPoints += points.length
            pressAndHoldTimeout.touchPos = Qt.point(points[0].x, points[0].y)
            if (points.length === 2) {
                initialPts = [Qt.point(points[0].x, points[0].y), Qt.point(points[1].x, points[1].y)]
                pressAndHoldTimeout.stop()
            } else {
                initialPts = initialPts.concat([Qt.point(points[0].x, points[0].y)])
                if (points.length === 1)
                    pressAndHoldTimeout.restart()
                else
                    pressAndHoldTimeout.stop()
            }
        }

        onUpdated: (points) => {
            if (points.length === 1) {
                const pt = points[0]
                if (Math.abs(pt.x - pressAndHoldTimeout.touchPos.x) > 20
                        || Math.abs(pt.y - pressAndHoldTimeout.touchPos.y) > 20)
                    pressAndHoldTimeout.stop()
                input.flickable.flick(1.5 * pt.velocity.x, 1.5 * pt.velocity.y)
            } else if (points.length === 2 && initialPts.length === 2) {
                pressAndHoldTimeout.stop()
                if (previousLength === 0)
                    previousLength = Math.hypot(initialPts[0].x - initialPts[1].x, initialPts[0].y - initialPts[1].y)
                const length = Math.hypot(points[0].x - points[1].x, points[0].y - points[1].y)
                if (length > 0 && previousLength > 0) {
                    const focus = LMMath.pinchFocus(Qt.point(points[0].x, points[0].y),
                                                    Qt.point(points[1].x, points[1].y),
                                                    initialPts[0], initialPts[1])
                    input.loaderTop.dontAnimateNextZoom = true
                    input.loaderTop.performZoom(focus, Qt.point(0, 0), length > previousLength, length / previousLength)
                    previousLength = length
                }
            } else {
                pressAndHoldTimeout.stop()
            }
        }

        onReleased: (points) => {
            numPoints -= points.length
            pressAndHoldTimeout.stop()
            initialPts = []
            previousLength = 0
        }
    }

    // Pinch on a touchpad. This Qt reports no factor per step and has no rotation
    // axis: the step is the change of the gesture's scale, and a rotation range of
    // zero keeps the gesture from turning.
    PinchHandler {
        id: hdl
        target: null
        enabled: mpta.numPoints === 0 && mpta.enabled
        minimumRotation: 0
        maximumRotation: 0

        property real previousScale: 1

        onActiveChanged: previousScale = 1
        onUpdated: {
            const delta = activeScale / previousScale
            previousScale = activeScale
            if (Math.abs(delta - 1) < 1e-9)
                return
            input.loaderTop.dontAnimateNextZoom = true
            input.loaderTop.performZoom(Qt.point(translation.x, translation.y), Qt.point(0, 0), delta > 1, delta)
        }
    }
}
