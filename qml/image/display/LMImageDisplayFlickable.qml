import QtQuick
import Lumento

// The pannable view of a display slot: it keeps the slot's position, bounces back at
// the edges, centres a large image, and does not drag while a button or the wheel is
// busy with something else.
Flickable {
    id: flickable

    required property Item loaderTop
    // the item that holds the scaled image, and the slot's input layer
    required property Item content
    required property Item inputArea
    required property Timer resetDefaults

    readonly property bool dragAllowed: !LMCConstants.faceTaggingMode && !LMCConstants.showingPhotoSphere
                                        && !LMCConstants.slideshowRunning
    property bool needToRecheckPosition: false

    width: loaderTop.width
    height: loaderTop.height

    contentWidth: content.width
    contentHeight: content.height
    contentX: loaderTop.imagePosX
    contentY: loaderTop.imagePosY

    interactive: dragAllowed

    rebound: Transition {
        enabled: !LMCSettings.generalDisableAllAnimations
        onRunningChanged: flickable.needToRecheckPosition = true
        NumberAnimation {
            properties: "x,y"
            duration: LMCConstants.slideshowRunning ? 0 : 250
            easing.type: Easing.OutQuad
        }
    }

    onWidthChanged: resetDefaults.restart()
    onHeightChanged: resetDefaults.restart()

    onContentXChanged: {
        if (loaderTop.imagePosX !== contentX)
            loaderTop.imagePosX = contentX
    }
    onContentYChanged: {
        if (loaderTop.imagePosY !== contentY)
            loaderTop.imagePosY = contentY
    }

    // The flickable does not refresh its visible area after a rebound by itself.
    onMovementEnded: {
        if (needToRecheckPosition) {
            contentX += 1
            contentY += 1
            contentX -= 1
            contentY -= 1
            needToRecheckPosition = false
        }
    }

    // a view that was not kept for the next image starts at the centre
    function moveToCenter() {
        if (!loaderTop.isMainImage || LMCConstants.showingPhotoSphere)
            return
        if (LMCSettings.imageviewRememberZoomRotationMirror || LMCSettings.imageviewPreserveZoom
                || LMCSettings.imageviewPreserveRotation || LMCSettings.imageviewPreserveMirror)
            return
        if (width < contentWidth)
            contentX = (contentWidth - width) / 2
        if (height < contentHeight)
            contentY = (contentHeight - height) / 2
    }

    Connections {
        target: flickable.loaderTop
        function onMoveViewToCenter() { flickable.moveToCenter() }
    }

    // Pointer input relayed by any component: buttons and the wheel that are not
    // meant to move the image keep the view from dragging meanwhile.
    Connections {
        target: LMCNotify
        function onMouseWheel(pos, angleDelta, modifiers) {
            if (LMCSettings.imageviewUseMouseWheelForImageMove || LMCConstants.faceTaggingMode
                    || LMCConstants.showingPhotoSphere)
                return
            flickable.interactive = false
            reEnableInteractive.restart()
        }
        function onMousePressed(modifiers, button, pos) {
            if (!LMCSettings.imageviewUseMouseLeftButtonForImageMove && !LMCConstants.faceTaggingMode
                    && !LMCConstants.showingPhotoSphere) {
                reEnableInteractive.stop()
                flickable.interactive = false
            }
            if (flickable.loaderTop.isMainImage)
                flickable.inputArea.backgroundAction(pos)
        }
        function onMouseReleased(modifiers, button, pos) {
            if (!LMCSettings.imageviewUseMouseLeftButtonForImageMove && !LMCConstants.faceTaggingMode
                    && !LMCConstants.showingPhotoSphere)
                reEnableInteractive.restart()
        }
    }

    Timer {
        id: reEnableInteractive
        interval: 100
        onTriggered: flickable.interactive = Qt.binding(() => flickable.dragAllowed)
    }
}
