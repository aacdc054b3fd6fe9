import QtQuick
import Lumento

// Turns mouse-wheel scrolling of a vertical view into a gentle glide: every wheel step
// moves the glide's end on by the same distance, also while it runs, so that a fast
// turn goes as far as the same steps made slowly; a step against it starts from where
// the view is. Touch-pad scrolling is recognised and left to the view.
Loader {
    id: scrollmanager_top

    property Flickable flickable: null
    property int cursorShape: Qt.ArrowCursor

    active: LMCSettings.interfaceFlickAdjustSpeed
    asynchronous: true

    sourceComponent: Component {
        Item {
            id: managertop

            property int likelyTouchPad: 0
            // where the wheel steps taken so far end: a step during the glide moves
            // the end on, so no step is lost however fast the wheel turns
            property real target: 0

            readonly property Flickable view: scrollmanager_top.flickable
            // one wheel notch
            readonly property real step: 100 * Math.max(1, LMCSettings.interfaceFlickAdjustSpeedSpeedup)

            Timer {
                id: resetLikelyTouchPad
                interval: 1000
                onTriggered: {
                    console.debug("resetting likely-touchpad detector")
                    managertop.likelyTouchPad = 0
                }
            }

            NumberAnimation {
                id: glide
                target: managertop.view
                property: "contentY"
                duration: 250
                easing.type: Easing.OutQuad
            }

            Connections {
                target: managertop.view
                function onFlickEnded() {
                    managertop.view.returnToBounds()
                }
                // a drag or a flick by hand takes over from the glide
                function onMovementStarted() {
                    glide.stop()
                }
            }

            function scrollBy(dy) {
                const v = view
                const top = v.originY
                const bottom = Math.max(top, v.originY + v.contentHeight - v.height)
                // a step against the glide starts from where the view is
                const along = glide.running && (dy > 0) === (target > v.contentY)
                const from = along ? target : v.contentY
                target = Math.max(top, Math.min(bottom, from + dy))
                glide.stop()
                if (LMCSettings.generalDisableAllAnimations) {
                    v.contentY = target
                    return
                }
                glide.from = v.contentY
                glide.to = target
                glide.start()
            }

            // Over the view itself, wherever the manager is declared: takes the steps
            // of a mouse wheel; a touch pad's scrolling goes on to the view.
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
                enabled: managertop.view !== null && managertop.view.interactive
                onWheel: (wheel) => {
                    const dy = wheel.angleDelta.y
                    if (dy === 0 || Math.abs(dy) % 60 !== 0 || wheel.pixelDelta.y !== 0 || managertop.likelyTouchPad > 5) {
                        managertop.likelyTouchPad += 1
                        resetLikelyTouchPad.restart()
                        wheel.accepted = false
                        return
                    }
                    managertop.likelyTouchPad = 0
                    wheel.accepted = true
                    managertop.scrollBy(-dy / 120 * managertop.step)
                }
            }
        }
    }
}
