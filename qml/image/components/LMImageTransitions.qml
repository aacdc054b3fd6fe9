import QtQuick
import Lumento
import "../LMImageMath.js" as LMMath

// How a display slot comes into view and leaves it. At the end of a hide the slot is
// invisible and tells its root item so.
Item {
    id: trans

    property Item loaderTop
    property Item slot

    readonly property int stepDuration: LMCSettings.imageviewAnimationDuration * 100
    readonly property bool kenBurns: LMCConstants.slideshowRunning && LMCSettings.slideshowTypeAnimation === "kenburns"
    readonly property var knownTypes: ["opacity", "x", "y", "rotation", "explosion", "implosion"]

    // "random" stands for the value drawn for this change of image; a type this view
    // does not know fades
    function currentType() {
        let type = LMCSettings.imageviewAnimationType
        if (type === "random")
            type = slot.randomAnimation
        return knownTypes.indexOf(type) >= 0 ? type : "opacity"
    }

    function forward() {
        return LMMath.isForward(slot.visibleSourcePrevCur, path => LMCFileFolderModel.getIndexOfMainView(path))
    }

    function stopAll() {
        for (const anim of [opacityAnimation, crossfadeOut, xAnimation, yAnimation, rotAnimation, explosionAnimation])
            anim.stop()
    }

    function run(anim, from, to) {
        anim.stop()
        anim.from = from
        anim.to = to
        anim.restart()
    }

    // A slot keeps what its last hide left; every show starts from the plain state,
    // whatever type that hide had.
    function show(noPreviousImage) {
        stopAll()
        loaderTop.x = 0
        loaderTop.y = 0
        loaderTop.rotation = 0
        loaderTop.scale = 1
        loaderTop.opacity = 1
        if (kenBurns) {
            loaderTop.opacity = 0
            run(opacityAnimation, 0, 1)
            return
        }
        if (LMCSettings.imageviewAnimationDuration === 0 || noPreviousImage || LMCSettings.generalDisableAllAnimations) {
            slot.imageFullyShown = true
            return
        }
        const fwd = forward()
        switch (currentType()) {
        case "x":
            run(xAnimation, fwd ? loaderTop.width : -loaderTop.width, 0)
            break
        case "y":
            run(yAnimation, fwd ? loaderTop.height : -loaderTop.height, 0)
            break
        case "rotation":
            loaderTop.opacity = 0
            rotAnimation.stop()
            rotAnimation_rotation.from = fwd ? 180 : -180
            rotAnimation_rotation.to = 0
            rotAnimation_opacity.from = 0
            rotAnimation_opacity.to = 1
            rotAnimation.restart()
            break
        default:
            loaderTop.opacity = 0
            run(opacityAnimation, 0, 1)
        }
    }

    // underIncoming: another image is fading in over this one
    function hide(underIncoming) {
        const fwd = forward()
        const ratio = loaderTop.imageScale / loaderTop.defaultScale
        switch (currentType()) {
        case "x":
            run(xAnimation, 0, fwd ? -(loaderTop.width * ratio) : loaderTop.width * ratio)
            break
        case "y":
            run(yAnimation, 0, fwd ? -(loaderTop.height * ratio) : loaderTop.height * ratio)
            break
        case "rotation":
            rotAnimation.stop()
            rotAnimation_rotation.from = 0
            rotAnimation_rotation.to = fwd ? -180 : 180
            rotAnimation_opacity.from = 1
            rotAnimation_opacity.to = 0
            rotAnimation.restart()
            break
        case "explosion":
        case "implosion":
            explosionAnimation.stop()
            explosionAnimation_scale.from = 1
            explosionAnimation_scale.to = currentType() === "explosion" ? 2 : 0
            explosionAnimation.restart()
            break
        default:
            // Two images that both fade over the background let it through in the middle
            // of the change: the outgoing one stays as it is under the incoming one until
            // that is in full, then fades from where the incoming does not cover it.
            if (underIncoming === true && loaderTop.visible && loaderTop.opacity > 0 && opacityAnimation.duration > 0) {
                stopAll()
                slot.imageFullyShown = false
                crossfadeOut.restart()
            } else {
                run(opacityAnimation, loaderTop.opacity, 0)
            }
        }
    }

    // the end of an opacity hide
    function fadedOut() {
        loaderTop.stopVideoAndReset()
        slot.kenBurnsStopAni()
        loaderTop.visible = false
        loaderTop.handleWhenCompletelyHidden()
    }

    function hiddenAtEnd() {
        loaderTop.stopVideoAndReset()
        loaderTop.visible = false
    }

    PropertyAnimation {
        id: opacityAnimation
        target: trans.loaderTop
        property: "opacity"
        from: 0
        to: 1
        duration: LMCSettings.generalDisableAllAnimations ? 0 : trans.stepDuration + (trans.kenBurns ? 500 : 0)
        onStarted: {
            if (from > 0.9)
                trans.slot.imageFullyShown = false
        }
        onFinished: {
            if (trans.loaderTop.opacity < 1e-6)
                trans.fadedOut()
            else
                trans.slot.imageFullyShown = true
        }
    }

    // the opacity hide under an incoming image: held while that fades in, then out
    SequentialAnimation {
        id: crossfadeOut
        PauseAnimation {
            duration: opacityAnimation.duration
        }
        PropertyAnimation {
            target: trans.loaderTop
            property: "opacity"
            to: 0
            duration: 200
        }
        onFinished: trans.fadedOut()
    }

    PropertyAnimation {
        id: xAnimation
        target: trans.loaderTop
        property: "x"
        duration: trans.stepDuration
        onStarted: {
            if (Math.abs(from) < 10)
                trans.slot.imageFullyShown = false
        }
        onFinished: {
            if (Math.abs(trans.loaderTop.x) > 10) {
                trans.hiddenAtEnd()
                trans.loaderTop.handleWhenCompletelyHidden()
            } else {
                trans.slot.imageFullyShown = true
            }
        }
    }

    PropertyAnimation {
        id: yAnimation
        target: trans.loaderTop
        property: "y"
        duration: trans.stepDuration
        onStarted: {
            if (Math.abs(from) < 10)
                trans.slot.imageFullyShown = false
        }
        onFinished: {
            if (Math.abs(trans.loaderTop.y) > 10) {
                trans.hiddenAtEnd()
                trans.loaderTop.handleWhenCompletelyHidden()
            } else {
                trans.slot.imageFullyShown = true
            }
        }
    }

    ParallelAnimation {
        id: rotAnimation
        PropertyAnimation {
            id: rotAnimation_rotation
            target: trans.loaderTop
            property: "rotation"
            duration: trans.stepDuration
        }
        PropertyAnimation {
            id: rotAnimation_opacity
            target: trans.loaderTop
            property: "opacity"
            duration: trans.stepDuration
        }
        onStarted: {
            trans.loaderTop.z = LMCConstants.currentZValue + 1
            if (rotAnimation_opacity.from > 0.9)
                trans.slot.imageFullyShown = false
        }
        onFinished: {
            if (Math.abs(trans.loaderTop.rotation % 360) > 1e-6) {
                trans.hiddenAtEnd()
                trans.loaderTop.rotation = 0
                trans.loaderTop.z = LMCConstants.currentZValue - 5
                trans.loaderTop.handleWhenCompletelyHidden()
            } else {
                trans.slot.imageFullyShown = true
            }
        }
    }

    ParallelAnimation {
        id: explosionAnimation
        PropertyAnimation {
            id: explosionAnimation_scale
            target: trans.loaderTop
            property: "scale"
            duration: trans.stepDuration
        }
        PropertyAnimation {
            id: explosionAnimation_opacity
            target: trans.loaderTop
            property: "opacity"
            from: 1
            to: 0
            duration: LMCSettings.imageviewAnimationDuration * 90
        }
        onStarted: {
            trans.loaderTop.z = LMCConstants.currentZValue + 1
            if (trans.loaderTop.opacity > 0.9)
                trans.slot.imageFullyShown = false
        }
        onFinished: {
            if (Math.abs(trans.loaderTop.scale - 1) > 1e-6) {
                trans.hiddenAtEnd()
                trans.loaderTop.scale = 1
                trans.loaderTop.z = LMCConstants.currentZValue - 5
                trans.loaderTop.handleWhenCompletelyHidden()
            } else {
                trans.slot.imageFullyShown = true
            }
        }
    }

    // draws the transition of the next change of image
    Timer {
        id: selectNewRandomAnimation
        interval: 50
        onTriggered: LMCNotify.imageSetRandomAnimation(trans.knownTypes[Math.floor(Math.random() * trans.knownTypes.length)])
    }

    function drawNextRandom() {
        if (LMCSettings.imageviewAnimationType === "random")
            selectNewRandomAnimation.restart()
    }
}
