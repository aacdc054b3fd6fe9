import QtQuick
import Lumento
import "../LMImageMath.js" as LMMath

// The rotation commands of a slot. A held key turns the image at most once per
// 250 ms; going back upright is not limited.
Item {
    id: rot

    property Item loaderTop

    property bool delayImageRotate: false

    Timer {
        id: resetDelayImageRotate
        interval: 250
        onTriggered: rot.delayImageRotate = false
    }

    function rotateBy(degrees) {
        if (LMCConstants.faceTaggingMode || LMCConstants.showingPhotoSphere)
            return
        // a dropped command does not extend the wait
        if (delayImageRotate) {
            if (!resetDelayImageRotate.running)
                resetDelayImageRotate.start()
            return
        }
        delayImageRotate = true
        resetDelayImageRotate.restart()
        if (loaderTop.isMainImage) {
            loaderTop.dontAnimateNextZoom = true
            loaderTop.imageRotation += degrees
        }
    }

    function rotateToUpright() {
        if (LMCConstants.faceTaggingMode || LMCConstants.showingPhotoSphere || !loaderTop.isMainImage)
            return
        const target = LMMath.uprightRotation(loaderTop.imageRotation)
        loaderTop.dontAnimateNextZoom = target !== loaderTop.imageRotation
        loaderTop.imageRotation = target
    }

    Connections {
        target: LMCScriptsShortcuts
        function onSendShortcutRotateClock() { rot.rotateBy(90) }
        function onSendShortcutRotateAntiClock() { rot.rotateBy(-90) }
        function onSendShortcutRotateReset() { rot.rotateToUpright() }
    }
}
