import QtQuick
import Lumento

// Turns mouse-wheel scrolling of a vertical view into gentle flicks: a wheel step
// becomes a 300 px/s flick, further steps the same way speed it up, a step against
// it stops it. Touch-pad scrolling is recognised and left to the view.
Loader {
    id: scrollmanager_top

    property Flickable flickable: null
    property int cursorShape: Qt.ArrowCursor

    active: LMCSettings.interfaceFlickAdjustSpeed
    asynchronous: true

    sourceComponent: Component {
        Item {
            id: managertop

            property int prevContentY: 0
            property int likelyTouchPad: 0
            property int flickSpeedCounter: 1
            property bool slightDelay: false
            // a wheel event reached the view a moment ago: only the scroll it causes
            // becomes a flick, not drags, keys or jumps made by code
            property bool wheelJustSeen: false

            readonly property Flickable view: scrollmanager_top.flickable

            Timer {
                id: resetManagerTopSlightDelay
                interval: 100
                onTriggered: {
                    console.debug("resetting slight-delay barrier")
                    managertop.slightDelay = false
                }
            }

            Timer {
                id: resetLikelyTouchPad
                interval: 1000
                onTriggered: {
                    console.debug("resetting likely-touchpad detector")
                    managertop.likelyTouchPad = 0
                }
            }

            Timer {
                id: resetWheelJustSeen
                interval: 100
                onTriggered: managertop.wheelJustSeen = false
            }

            Connections {
                target: managertop.view
                function onContentYChanged() {
                    const view = managertop.view
                    if (managertop.wheelJustSeen && !view.flicking && view.contentY >= 0
                            && Math.abs(managertop.prevContentY - view.contentY) > 10) {
                        managertop.wheelJustSeen = false
                        view.flick(0, view.verticalVelocity < 0 ? 300 : -300)
                    }
                    managertop.prevContentY = view.contentY
                }
                function onFlickEnded() {
                    managertop.view.returnToBounds()
                }
            }

            Component.onCompleted: {
                if (view !== null)
                    prevContentY = view.contentY
            }

            // Both areas lie over the view itself, wherever the manager is declared.
            // Below: notes a wheel event and lets the view have it.
            MouseArea {
                id: wheelwatcher
                parent: managertop.view
                x: 0
                y: 0
                width: managertop.view !== null ? managertop.view.width : 0
                height: managertop.view !== null ? managertop.view.height : 0
                acceptedButtons: Qt.NoButton
                onWheel: (wheel) => {
                    managertop.wheelJustSeen = true
                    resetWheelJustSeen.restart()
                    wheel.accepted = false
                }
            }

            // Above: takes every wheel event during a flick.
            MouseArea {
                id: wheelarea
                objectName: "wheelarea"
                parent: managertop.view
                x: 0
                y: 0
                width: managertop.view !== null ? managertop.view.width : 0
                height: managertop.view !== null ? managertop.view.height : 0
                acceptedButtons: Qt.NoButton
                cursorShape: scrollmanager_top.cursorShape
                enabled: managertop.view !== null && managertop.view.flicking && managertop.likelyTouchPad < 5
                onWheel: (wheel) => {
                    wheel.accepted = true
                    if (managertop.slightDelay)
                        return
                    const dy = wheel.angleDelta.y
                    if (Math.abs(dy) % 60 !== 0 || managertop.likelyTouchPad > 5) {
                        managertop.likelyTouchPad += 1
                        resetLikelyTouchPad.restart()
                        console.debug("ignoring touchpad event")
                        return
                    }
                    managertop.likelyTouchPad = 0
                    const view = managertop.view
                    let v = 0
                    if (dy < 0) {
                        if (view.verticalVelocity > 0) {
                            managertop.flickSpeedCounter = Math.min(managertop.flickSpeedCounter + 1, 5)
                            v = -600
                        } else if (view.verticalVelocity < 0) {
                            view.cancelFlick()
                            managertop.flickSpeedCounter = 1
                        }
                    } else if (dy > 0) {
                        if (view.verticalVelocity > 0) {
                            view.cancelFlick()
                            managertop.flickSpeedCounter = 1
                        } else if (view.verticalVelocity < 0) {
                            managertop.flickSpeedCounter = Math.min(managertop.flickSpeedCounter + 1, 5)
                            v = 600
                        }
                    }
                    const velocity = LMCSettings.interfaceFlickAdjustSpeedSpeedup * 0.5 * managertop.flickSpeedCounter * v
                    console.debug("flicking with y velocity:", velocity)
                    view.flick(0, velocity)
                    managertop.slightDelay = true
                    resetManagerTopSlightDelay.restart()
                }
            }
        }
    }
}
