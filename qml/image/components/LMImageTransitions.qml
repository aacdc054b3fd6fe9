import QtQuick
import Lumento

// How a display slot comes into view and leaves it. At the end of a hide the slot is
// invisible and tells its root item so.
Item {
    id: trans

    property Item loaderTop
    property Item slot

    readonly property int stepDuration: LMCSettings.imageviewAnimationDuration * 100

    function show(noPreviousImage) {
        if (LMCSettings.imageviewAnimationDuration === 0 || noPreviousImage || LMCSettings.generalDisableAllAnimations) {
            opacityAnimation.stop()
            loaderTop.opacity = 1
            slot.imageFullyShown = true
            return
        }
        loaderTop.opacity = 0
        run(opacityAnimation, 0, 1)
    }

    function hide() {
        run(opacityAnimation, loaderTop.opacity, 0)
    }

    function run(anim, from, to) {
        anim.stop()
        anim.from = from
        anim.to = to
        anim.restart()
    }

    PropertyAnimation {
        id: opacityAnimation
        target: trans.loaderTop
        property: "opacity"
        from: 0
        to: 1
        duration: LMCSettings.generalDisableAllAnimations ? 0 : trans.stepDuration
        onStarted: {
            if (from > 0.9)
                trans.slot.imageFullyShown = false
        }
        onFinished: {
            if (trans.loaderTop.opacity < 1e-6) {
                trans.loaderTop.stopVideoAndReset()
                trans.slot.kenBurnsStopAni()
                trans.loaderTop.visible = false
                trans.loaderTop.handleWhenCompletelyHidden()
            } else {
                trans.slot.imageFullyShown = true
            }
        }
    }
}
