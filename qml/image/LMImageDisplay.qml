import QtQuick
import Lumento
import "LMImageMath.js" as LMMath
import "LMImageKinds.js" as LMKinds

// One slot of the image view's pool. It holds one file, decodes it while hidden and
// shows it when the view asks; a new file always gets a freshly built tree, so no
// zoom, position or flag of the previous file survives.
Loader {
    id: imageloaderitem

    property string imageSource: ""
    property string containingFolder: ""
    property string lastModified: ""
    property bool imageLoadedAndReady: false
    property bool imageFullyShown: false
    property bool thisIsStartupFile: false
    property Item imageTopGeometryItem
    property var visibleSourcePrevCur: ["", ""]
    property string randomAnimation: "opacity"

    // the size of the view without a held thumbnail bar
    property size unreservedSize: Qt.size(0, 0)
    // the item that fills the main window: pointer positions arrive in its coordinates
    property Item toplevelItem: null
    // the box a picture is decoded into: the view without a held bar, in device pixels
    readonly property size decodeSize: Qt.size(Math.max(0, unreservedSize.width - 2 * LMCSettings.imageviewMargin) * LMCConstants.devicePixelRatio,
                                               Math.max(0, unreservedSize.height - 2 * LMCSettings.imageviewMargin) * LMCConstants.devicePixelRatio)

    readonly property bool isMainImage: item !== null && item.isMainImage
    readonly property real unreservedDefaultScale: item !== null ? item.unreservedDefaultScale : 1
    readonly property real stackingZ: item !== null ? item.z : 0

    signal iAmReady()
    signal reloadMinimap()
    signal kenBurnsStopAni()

    active: false
    asynchronous: false

    // Only a real change reaches here; the old tree goes before the new one is built.
    onImageSourceChanged: {
        imageLoadedAndReady = false
        active = false
        active = imageSource !== ""
    }

    sourceComponent: Component {
        Item {
            id: loader_top

            width: imageloaderitem.imageTopGeometryItem.width - 2 * LMCSettings.imageviewMargin
            height: imageloaderitem.imageTopGeometryItem.height - 2 * LMCSettings.imageviewMargin
            visible: false

            property int imageRotation: 0
            readonly property bool rotatedUpright: LMMath.rotatedUpright(imageRotation)
            property real imageScale: defaultScale
            property real defaultWidth: 0
            property real defaultHeight: 0
            property real defaultScale: 1
            property size imageResolution: Qt.size(0, 0)
            property int imagePosX: 0
            property int imagePosY: 0
            property bool imageMirrorH: false
            property bool imageMirrorV: false
            property bool listenToClicksOnImage: false
            property bool thisIsAPhotoSphere: false
            property bool photoSphereManuallyEntered: false
            property real photoSphereDefaultScaleBackup: 1.0
            property bool videoLoaded: false
            property bool videoHasAudio: false
            property bool dontAnimateNextZoom: false

            // what the view's publisher reads of the image on screen
            readonly property Flickable view: flickable
            readonly property real dpr: thisIsAPhotoSphere ? 1 : LMCConstants.devicePixelRatio
            readonly property bool isMainImage: LMCConstants.currentImageSource === imageloaderitem.imageSource
                                                || LMCFileFolderModel.currentFileNoDelay === imageloaderitem.imageSource
                                                || imageloaderitem.thisIsStartupFile
            // the default scale the view would give the image without a held thumbnail bar
            readonly property real unreservedDefaultScale:
                LMMath.baseDefaultScale(imageloaderitem.unreservedSize.width - 2 * LMCSettings.imageviewMargin,
                                        imageloaderitem.unreservedSize.height - 2 * LMCSettings.imageviewMargin,
                                        image_wrapper.width, image_wrapper.height, rotatedUpright, dpr)

            signal finishSetup()
            signal resetToDefaults()
            signal zoomInForKenBurns()
            signal zoomActualWithoutAnimation()
            signal zoomResetWithoutAnimation()
            signal rotationResetWithoutAnimation()
            signal rotationZoomResetWithoutAnimation()
            signal loadScaleRotation()
            signal moveViewToCenter()
            signal stopVideoAndReset()
            signal restartVideoIfAutoplay()
            signal imageClicked()
            signal barcodeClick()
            signal videoToPos(int s)

            Component.onCompleted: {
                if (imageloaderitem.imageSource !== "")
                    finishSetup()
            }

            // A pre-loaded neighbour may become main while it still decodes: its status
            // does not change then, so the busy timer starts here. A slot that is no
            // longer main takes its overlay off the image that is.
            onIsMainImageChanged: {
                setGlobalProperties()
                if (!isMainImage) {
                    timer_busyloading.stop()
                    busyloading.hide()
                } else if (image_wrapper.status === Image.Loading) {
                    timer_busyloading.restart()
                }
            }

            onVideoHasAudioChanged: {
                if (isMainImage)
                    LMCConstants.currentlyShowingVideoHasAudio = videoHasAudio
            }
            onVideoLoadedChanged: {
                if (isMainImage)
                    LMCConstants.currentlyShowingVideo = videoLoaded
            }

            function setGlobalProperties() {
                if (!isMainImage)
                    return
                // a pre-loaded neighbour that becomes the main image does not inherit
                // the playing state of the image before it
                LMCConstants.currentImageIsMotionPhoto = false
                LMCConstants.animatedImageIsPlaying = false
                LMCConstants.currentFileInsideNum = 0
                LMCConstants.currentFileInsideName = ""
                LMCConstants.currentFileInsideTotal = 0
                LMCConstants.currentImageIsPhotoSphere = thisIsAPhotoSphere
                LMCConstants.currentlyShowingVideo = videoLoaded
                LMCConstants.currentlyShowingVideoHasAudio = videoHasAudio
            }

            // A fresh content item from the same path; scale, rotation and position stay.
            function reloadTheImage() {
                for (const loader of image_wrapper.itemLoaders) {
                    if (loader.active) {
                        loader.active = false
                        loader.active = true
                        break
                    }
                }
                imageloaderitem.reloadMinimap()
            }

            function handleWhenCompletelyHidden() {
                // a photo sphere entered by hand is left once it is out of sight
                if (thisIsAPhotoSphere && photoSphereManuallyEntered)
                    doExitPhotoSphere()
                if (!LMCScriptsFilesPaths.doesItExist(imageloaderitem.imageSource)) {
                    imageloaderitem.lastModified = ""
                    imageloaderitem.containingFolder = ""
                    imageloaderitem.imageLoadedAndReady = false
                    imageloaderitem.imageSource = ""
                }
            }

            // zoom: one step from the current scale, about pos (in this item's
            // coordinates), or by a forced factor
            function performZoom(pos, wheelDelta, zoomIn, forceZoomFactor) {
                flickable.cancelFlick()
                const s = image_wrapper.scale
                const p = loader_top.mapToItem(flickable_content, pos.x, pos.y)
                // the point relative to the centre of what is on screen: the rotated content
                const rotated = LMMath.containerSize(image_wrapper.width, image_wrapper.height, 1, rotatedUpright)
                const px = p.x / s - rotated.width / 2
                const py = p.y / s - rotated.height / 2
                const next = LMMath.zoomedScale({
                    current: imageScale, def: defaultScale, dpr: LMCConstants.devicePixelRatio,
                    speed: LMCSettings.imageviewZoomSpeed, relative: LMCSettings.imageviewZoomSpeedRelative,
                    maxEnabled: LMCSettings.imageviewZoomMaxEnabled, max: LMCSettings.imageviewZoomMax,
                    minEnabled: LMCSettings.imageviewZoomMinEnabled, min: LMCSettings.imageviewZoomMin,
                    zoomIn: zoomIn, wheelDy: wheelDelta.y, force: forceZoomFactor
                })
                if (!LMCSettings.imageviewZoomToCenter)
                    scaleAnimation.pos = Qt.point(px, py)
                imageScale = next
            }

            // a position from a command comes in window coordinates
            function commandPosition(mousePos) {
                if (mousePos.x === -1 || mousePos.y === -1)
                    return Qt.point(flickable.width / 2, flickable.height / 2)
                if (imageloaderitem.toplevelItem !== null)
                    return loader_top.mapFromItem(imageloaderitem.toplevelItem, mousePos.x, mousePos.y)
                return mousePos
            }

            LMImageRotationCommands {
                loaderTop: loader_top
            }

            // Any file the slot would show as a still can be seen as a sphere; the
            // default scale of the flat view comes back when it is left.
            function doEnterPhotoSphere() {
                photoSphereDefaultScaleBackup = defaultScale
                photoSphereManuallyEntered = true
                // the new item's Ready must count even where the old one was ready
                image_wrapper.status = Image.Loading
                finishSetup()
                image_wrapper.scale = 1
                imageScale = image_wrapper.scale
            }
            function doExitPhotoSphere() {
                photoSphereManuallyEntered = false
                image_wrapper.status = Image.Loading
                finishSetup()
                image_wrapper.scale = photoSphereDefaultScaleBackup
                defaultScale = image_wrapper.scale
                imageScale = image_wrapper.scale
            }

            Connections {
                target: LMCNotify
                function onEnterPhotoSphere() {
                    if (LMCConstants.showingPhotoSphere || !loader_top.isMainImage
                            || (LMCSettings.filetypesPhotoSphereAutoLoad && loader_top.thisIsAPhotoSphere))
                        return
                    loader_top.doEnterPhotoSphere()
                }
                function onExitPhotoSphere() {
                    if (!loader_top.isMainImage
                            || (LMCSettings.filetypesPhotoSphereAutoLoad && !loader_top.photoSphereManuallyEntered))
                        return
                    loader_top.doExitPhotoSphere()
                }
            }

            readonly property bool acceptsZoomCommands: isMainImage && !LMCConstants.faceTaggingMode
                                                        && !LMCConstants.showingPhotoSphere

            Connections {
                target: LMCScriptsShortcuts
                enabled: loader_top.acceptsZoomCommands
                function onSendShortcutZoomIn(mousePos, wheelDelta) {
                    loader_top.performZoom(loader_top.commandPosition(mousePos), wheelDelta, true, 0)
                }
                function onSendShortcutZoomOut(mousePos, wheelDelta) {
                    loader_top.performZoom(loader_top.commandPosition(mousePos), wheelDelta, false, 0)
                }
                function onSendShortcutZoomReset() {
                    loader_top.imageScale = Qt.binding(() => loader_top.defaultScale)
                }
                function onSendShortcutZoomActual() {
                    loader_top.imageScale = LMMath.actualSizeToggle(loader_top.imageScale, loader_top.defaultScale,
                                                                    LMCConstants.devicePixelRatio)
                }
                function onSendShortcutZoomKenBurns() {
                    loader_top.zoomInForKenBurns()
                }
            }

            Connections {
                target: LMCNotify
                function onCurrentImageReload() {
                    if (loader_top.isMainImage)
                        loader_top.reloadTheImage()
                }
                function onApplyZoomLevel(fact) {
                    if (loader_top.isMainImage)
                        loader_top.imageScale = fact
                }
            }

            Connections {
                target: LMCSettings
                function onImageviewColorSpaceDefaultChanged() {
                    if (loader_top.isMainImage)
                        loader_top.reloadTheImage()
                }
                function onImageviewFitInWindowChanged() {
                    resetDefaults.resetScale()
                    loader_top.imageScale = loader_top.defaultScale
                }
                function onThumbnailsVisibilityChanged() { resetDefaults.restart() }
                function onImageviewMarginChanged() { resetDefaults.restart() }
            }

            Connections {
                target: LMCConstants
                function onAvailableWidthChanged() { resetDefaults.restart() }
                function onAvailableHeightChanged() { resetDefaults.restart() }
                // one reload of the main image per change, not one per slot
                function onDevicePixelRatioChanged() {
                    if (loader_top.isMainImage)
                        LMCNotify.currentImageReload()
                }
            }

            Connections {
                target: imageloaderitem.toplevelItem
                function onWidthChanged() { resetDefaults.windowResized() }
                function onHeightChanged() { resetDefaults.windowResized() }
            }

            Flickable {
                id: flickable

                width: loader_top.width
                height: loader_top.height

                contentWidth: flickable_content.width
                contentHeight: flickable_content.height
                contentX: loader_top.imagePosX
                contentY: loader_top.imagePosY

                property bool needToRecheckPosition: false

                interactive: !LMCConstants.faceTaggingMode && !LMCConstants.showingPhotoSphere
                             && !LMCConstants.slideshowRunning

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
                    if (loader_top.imagePosX !== contentX)
                        loader_top.imagePosX = contentX
                }
                onContentYChanged: {
                    if (loader_top.imagePosY !== contentY)
                        loader_top.imagePosY = contentY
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


                // Pointer input relayed by any component: buttons and the wheel that are
                // not meant to move the image keep the view from dragging meanwhile.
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
                        if (loader_top.isMainImage)
                            inputArea.backgroundAction(pos)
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
                    onTriggered: flickable.interactive = Qt.binding(() => !LMCConstants.faceTaggingMode
                                                                        && !LMCConstants.showingPhotoSphere
                                                                        && !LMCConstants.slideshowRunning)
                }

                Item {
                    id: flickable_content

                    readonly property size scaledSize: LMMath.containerSize(image_wrapper.width, image_wrapper.height,
                                                                            image_wrapper.scale, loader_top.rotatedUpright)
                    width: scaledSize.width
                    height: scaledSize.height
                    x: Math.max(0, LMMath.roundHalfUp((flickable.width - width) / 2))
                    y: Math.max(0, LMMath.roundHalfUp((flickable.height - height) / 2))

                    Item {
                        id: image_wrapper

                        readonly property point offset: LMMath.wrapperOffset(width, height, scale, loader_top.rotatedUpright)
                        x: offset.x
                        y: offset.y

                        scale: loader_top.defaultScale
                        rotation: 0

                        property int status: Image.Null
                        property real prevW: loader_top.defaultWidth
                        property real prevH: loader_top.defaultHeight
                        property bool startupScale: false
                        property real kenBurnsZoomFactor: loader_top.defaultScale

                        readonly property var itemLoaders: [image_loader_pdf, image_loader_arc, image_loader_mpv,
                            image_loader_vidqt, image_loader_ani, image_loader_svg, image_loader_sph, image_loader_img]

                        signal setMirrorHVToImage(bool mirH, bool mirV)

                        readonly property bool resetsApply: loader_top.isMainImage && !LMCConstants.showingPhotoSphere

                        function resetZoomAtOnce() {
                            scaleAnimation.stop()
                            image_wrapper.scale = loader_top.defaultScale
                            loader_top.imageScale = Qt.binding(() => loader_top.defaultScale)
                        }
                        function resetRotationAtOnce() {
                            rotationAnimation.stop()
                            image_wrapper.rotation = 0
                            loader_top.imageRotation = 0
                        }

                        onRotationChanged: {
                            if (LMCSettings.imageviewFitInWindow && Math.abs(scale - loader_top.defaultScale) < 1e-6)
                                resetDefaults.resetScale()
                            if (loader_top.isMainImage)
                                LMCConstants.currentImageRotation = rotation
                        }

                        function computeDefaultScale() {
                            return LMMath.baseDefaultScale(flickable.width, flickable.height, width, height,
                                                           loader_top.rotatedUpright, loader_top.dpr)
                        }

                        onStartupScaleChanged: {
                            if (startupScale)
                                resetStartupScale.restart()
                        }

                        onWidthChanged: {
                            startupScale = false
                            if (imageloaderitem.imageLoadedAndReady)
                                resetDefaults.triggered()
                        }
                        onHeightChanged: {
                            startupScale = false
                            if (imageloaderitem.imageLoadedAndReady)
                                resetDefaults.triggered()
                        }

                        // Keeps the centre of the image in place; the axes are those of
                        // the rotated content on screen, and content smaller than the
                        // view was centred in it.
                        onScaleChanged: {
                            const cs = LMMath.containerSize(width, height, scale, loader_top.rotatedUpright)
                            let nx = 0
                            let ny = 0
                            if (cs.width > flickable.width)
                                nx = flickable.contentX + (cs.width - Math.max(prevW, flickable.width)) / 2
                            if (cs.height > flickable.height)
                                ny = flickable.contentY + (cs.height - Math.max(prevH, flickable.height)) / 2
                            flickable.contentX = nx
                            flickable.contentY = ny
                            prevW = cs.width
                            prevH = cs.height
                            if (loader_top.isMainImage)
                                LMCConstants.currentImageScale = scale
                        }

                        // A failed load is shown too: the item then draws its error picture.
                        onStatusChanged: {
                            if (status === Image.Ready || status === Image.Error) {
                                imageloaderitem.imageLoadedAndReady = true
                                if (loader_top.isMainImage) {
                                    const tmp = computeDefaultScale()
                                    if (Math.abs(tmp - 1) > 1e-6)
                                        startupScale = true
                                    loader_top.defaultWidth = width * loader_top.defaultScale
                                    loader_top.defaultHeight = height * loader_top.defaultScale
                                    loader_top.defaultScale = tmp
                                    LMCConstants.currentImageDefaultScale = loader_top.defaultScale
                                    imageloaderitem.iAmReady()
                                    loader_top.setUpImageWhenReady()
                                }
                            }
                            // busy overlay: a failure is as final as a picture
                            if (status === Image.Ready || status === Image.Error) {
                                timer_busyloading.stop()
                                busyloading.hide()
                            } else if (loader_top.isMainImage) {
                                timer_busyloading.restart()
                            }
                        }

                        // The busy overlay, over the whole view while the main image
                        // takes longer than 500 ms to load; never during a slideshow.
                        Timer {
                            id: timer_busyloading
                            interval: 500
                            onTriggered: {
                                if (!LMCConstants.slideshowRunning && loader_top.isMainImage
                                        && image_wrapper.status !== Image.Ready && image_wrapper.status !== Image.Error)
                                    busyloading.showBusy()
                            }
                        }
                        Connections {
                            target: LMCNotify
                            function onShowBusyIndicatorWhileImageIsLoading() { timer_busyloading.restart() }
                        }
                        LMWorking {
                            id: busyloading
                            objectName: "busyloading"
                            parent: imageloaderitem.imageTopGeometryItem.parent
                            anchors.margins: -LMCSettings.imageviewMargin
                            z: LMCConstants.currentZValue + 1
                        }

                        Item {
                            id: image_wrapper_geo
                            anchors.fill: parent
                        }

                        // Ken Burns background hosting point (behind the content)

                        Component {
                            id: documentComponent
                            LMDocument {}
                        }
                        Component {
                            id: archiveComponent
                            LMArchive {}
                        }
                        Component {
                            id: mpvComponent
                            LMVideoMpv {}
                        }
                        Component {
                            id: videoQtComponent
                            LMVideoQt {}
                        }
                        Component {
                            id: animatedComponent
                            LMImageAnimated {}
                        }
                        Component {
                            id: svgComponent
                            LMSVG {}
                        }
                        Component {
                            id: sphereComponent
                            LMPhotoSphere {}
                        }
                        Component {
                            id: normalComponent
                            LMImageNormal {}
                        }

                        LMImageItemLoader {
                            id: image_loader_pdf
                            kind: "pdf"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: documentComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_arc
                            kind: "arc"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: archiveComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_mpv
                            kind: "mpv"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: mpvComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_vidqt
                            kind: "vidqt"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: videoQtComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_ani
                            kind: "ani"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: animatedComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_svg
                            kind: "svg"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: svgComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_sph
                            kind: "sph"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: sphereComponent
                        }
                        LMImageItemLoader {
                            id: image_loader_img
                            kind: "img"
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            sourceComponent: normalComponent
                        }

                        // the texture limit of the graphics back end may not be known yet
                        Timer {
                            id: photosphereWaitForTextureLimit
                            interval: 10
                            onTriggered: {
                                if (LMCScriptsImages.getMaxTextureLimit() < 0)
                                    restart()
                                else
                                    image_loader_sph.active = true
                            }
                        }

                        // bar-code and face overlays hosting point (above the content)

                        LMImageScaleAnimation {
                            id: scaleAnimation
                            target: image_wrapper
                            from: image_wrapper.scale
                            to: loader_top.imageScale
                            duration: (loader_top.dontAnimateNextZoom || LMCSettings.generalDisableAllAnimations) ? 0 : 200
                            prevScale: image_wrapper.scale
                            onFinished: {
                                loader_top.dontAnimateNextZoom = false
                                prevScale = Qt.binding(() => image_wrapper.scale)
                                pos = Qt.point(0, 0)
                            }
                        }

                        PropertyAnimation {
                            id: rotationAnimation
                            target: image_wrapper
                            property: "rotation"
                            from: 0
                            to: 0
                            duration: 200
                            onFinished: loader_top.dontAnimateNextZoom = false
                        }

                        // Keeps the zoom point in place while the scale changes.
                        Connections {
                            target: image_wrapper
                            enabled: !LMCSettings.imageviewZoomToCenter && !rotationAnimation.running
                            function onScaleChanged() {
                                const realX = scaleAnimation.pos.x * scaleAnimation.prevScale
                                const realY = scaleAnimation.pos.y * scaleAnimation.prevScale
                                const z = image_wrapper.scale / scaleAnimation.prevScale
                                if (flickable.contentWidth > flickable.width)
                                    flickable.contentX = flickable.contentX - (1 - z) * realX
                                if (flickable.contentHeight > flickable.height)
                                    flickable.contentY = flickable.contentY - (1 - z) * realY
                                flickable.returnToBounds()
                                scaleAnimation.prevScale = image_wrapper.scale
                            }
                        }

                        Connections {
                            target: loader_top

                            function onImageScaleChanged() {
                                if (!loader_top.isMainImage)
                                    return
                                if (image_wrapper.startupScale) {
                                    image_wrapper.startupScale = false
                                    image_wrapper.scale = loader_top.imageScale
                                    return
                                }
                                scaleAnimation.from = image_wrapper.scale
                                scaleAnimation.to = loader_top.imageScale
                                scaleAnimation.restart()
                            }

                            function onZoomActualWithoutAnimation() {
                                if (!loader_top.isMainImage || LMCConstants.showingPhotoSphere)
                                    return
                                scaleAnimation.stop()
                                image_wrapper.scale = 1 / LMCConstants.devicePixelRatio
                                loader_top.imageScale = image_wrapper.scale
                            }

                            function onZoomInForKenBurns() {
                                const frame = imageloaderitem.imageTopGeometryItem
                                // a repeated call finds the image beyond the frame already
                                if (!loader_top.isMainImage || frame.width < flickable.contentWidth
                                        || frame.height < flickable.contentHeight || LMCConstants.showingPhotoSphere)
                                    return
                                scaleAnimation.stop()
                                image_wrapper.kenBurnsZoomFactor = LMMath.kenBurnsScale(
                                    frame.width, frame.height, flickable.contentWidth, flickable.contentHeight,
                                    image_wrapper.width, image_wrapper.height, loader_top.defaultScale)
                                image_wrapper.scale = image_wrapper.kenBurnsZoomFactor
                                loader_top.imageScale = image_wrapper.scale
                            }

                            function onZoomResetWithoutAnimation() {
                                if (image_wrapper.resetsApply)
                                    image_wrapper.resetZoomAtOnce()
                            }
                            function onRotationResetWithoutAnimation() {
                                if (image_wrapper.resetsApply)
                                    image_wrapper.resetRotationAtOnce()
                            }
                            function onRotationZoomResetWithoutAnimation() {
                                if (!image_wrapper.resetsApply)
                                    return
                                scaleAnimation.stop()
                                image_wrapper.resetRotationAtOnce()
                                image_wrapper.resetZoomAtOnce()
                            }
                            function onLoadScaleRotation() { viewState.apply() }

                            // an image at its default scale takes the default of the new orientation
                            function onImageRotationChanged() {
                                if (!loader_top.isMainImage)
                                    return
                                rotationAnimation.stop()
                                rotationAnimation.from = image_wrapper.rotation
                                rotationAnimation.to = loader_top.imageRotation
                                rotationAnimation.restart()
                                const oldDefault = loader_top.defaultScale
                                resetDefaults.resetScale()
                                if (Math.abs(loader_top.imageScale - oldDefault) < 1e-6)
                                    loader_top.imageScale = Qt.binding(() => loader_top.defaultScale)
                                LMCConstants.currentImageDefaultScale = loader_top.defaultScale
                            }

                            function onFinishSetup() {
                                loader_top.listenToClicksOnImage = false
                                loader_top.videoLoaded = false
                                loader_top.videoHasAudio = false
                                loader_top.thisIsAPhotoSphere = false
                                if (loader_top.isMainImage) {
                                    LMCConstants.currentImageIsMotionPhoto = false
                                    LMCConstants.animatedImageIsPlaying = false
                                }
                                photosphereWaitForTextureLimit.stop()
                                const hosted = {
                                    "pdf": image_loader_pdf, "arc": image_loader_arc, "mpv": image_loader_mpv,
                                    "vidqt": image_loader_vidqt, "ani": image_loader_ani, "svg": image_loader_svg,
                                    "sph": image_loader_sph, "img": image_loader_img
                                }
                                for (const name in hosted)
                                    hosted[name].active = false
                                const kind = LMKinds.choose({
                                    imageSource: imageloaderitem.imageSource,
                                    service: LMCScriptsImages,
                                    viewerMode: LMCFileFolderModel.activeViewerMode === true,
                                    sphereManuallyEntered: loader_top.photoSphereManuallyEntered,
                                    sphereAutoLoad: LMCSettings.filetypesPhotoSphereAutoLoad,
                                    hosted: Object.keys(hosted)
                                })
                                loader_top.listenToClicksOnImage = kind.clicks
                                loader_top.videoLoaded = kind.video
                                loader_top.thisIsAPhotoSphere = kind.sphere
                                if (kind.loader === "sph" && LMCScriptsImages.getMaxTextureLimit() < 0)
                                    photosphereWaitForTextureLimit.restart()
                                else
                                    hosted[kind.loader].active = true
                                loader_top.setGlobalProperties()
                            }
                        }

                        Timer {
                            id: resetStartupScale
                            interval: 100
                            onTriggered: image_wrapper.startupScale = false
                        }

                        LMImageViewState {
                            id: viewState
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            flickable: flickable
                            scaleAnimation: scaleAnimation
                            rotationAnimation: rotationAnimation
                        }

                        LMImageDefaultScale {
                            id: resetDefaults
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            flickable: flickable
                            targetAngle: rotationAnimation.to
                        }

                        Connections {
                            target: loader_top
                            function onResetToDefaults() { resetDefaults.triggered() }
                            function onMoveViewToCenter() {
                                if (!loader_top.isMainImage || LMCConstants.showingPhotoSphere)
                                    return
                                if (LMCSettings.imageviewRememberZoomRotationMirror || LMCSettings.imageviewPreserveZoom
                                        || LMCSettings.imageviewPreserveRotation || LMCSettings.imageviewPreserveMirror)
                                    return
                                if (flickable.width < flickable.contentWidth)
                                    flickable.contentX = (flickable.contentWidth - flickable.width) / 2
                                if (flickable.height < flickable.contentHeight)
                                    flickable.contentY = (flickable.contentHeight - flickable.height) / 2
                            }
                        }
                    }
                }

                LMImageViewCommands {
                    flickable: flickable
                    loaderTop: loader_top
                }
            }

            LMImageInputArea {
                id: inputArea
                loaderTop: loader_top
                flickable: flickable
                content: flickable_content
                toplevelItem: imageloaderitem.toplevelItem
            }

            LMImageTransitions {
                id: transitions
                loaderTop: loader_top
                slot: imageloaderitem
            }

            // Ken Burns effect hosting point

            // Archives, comic books and documents may open as a list of their pages.
            function shouldEnableViewerMode() {
                if (LMCFileFolderModel.justLeftViewerMode)
                    return false
                const file = LMCFileFolderModel.currentFile
                const suffix1 = LMCScriptsFilesPaths.getSuffix(file)
                const suffix2 = LMCScriptsFilesPaths.getCompleteSuffix(file)
                const arc = LMCImageHandler.getEnabledSuffixes("libarchive")
                const doc = LMCImageHandler.getEnabledSuffixes("pdf")
                if (LMCSettings.filetypesComicBookAlwaysEnterAutomatically
                        && ["cbt", "cbr", "cbz", "cb7"].indexOf(suffix1) >= 0 && file.indexOf("::ARC::") < 0)
                    return true
                if (LMCSettings.filetypesArchiveAlwaysEnterAutomatically
                        && (arc.indexOf(suffix1) >= 0 || arc.indexOf(suffix2) >= 0) && file.indexOf("::ARC::") < 0)
                    return true
                return LMCSettings.filetypesDocumentAlwaysEnterAutomatically
                        && (doc.indexOf(suffix1) >= 0 || doc.indexOf(suffix2) >= 0) && file.indexOf("::PDF::") < 0
            }

            function showImage() {
                if (!imageloaderitem.imageLoadedAndReady)
                    return
                if (shouldEnableViewerMode()) {
                    LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, 0)
                    return
                }
                imageloaderitem.iAmReady()
                if (!imageloaderitem.imageFullyShown)
                    setUpImageWhenReady()
            }

            function setUpImageWhenReady() {
                if (shouldEnableViewerMode()) {
                    LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, 0)
                    return
                }
                const noPreviousImage = LMCConstants.currentImageSource === ""
                LMCConstants.barcodeDisplayed = false
                LMCConstants.currentImageSource = imageloaderitem.imageSource
                LMCConstants.currentlyShowingVideo = videoLoaded
                LMCConstants.currentlyShowingVideoHasAudio = videoHasAudio
                LMCConstants.showingPhotoSphere = thisIsAPhotoSphere
                        && (photoSphereManuallyEntered || LMCSettings.filetypesPhotoSphereAutoLoad)
                LMCConstants.currentImageIsAnimated = image_loader_ani.active
                LMCConstants.currentImageIsDocument = image_loader_pdf.active
                LMCConstants.currentImageIsArchive = image_loader_arc.active

                if (transitions.kenBurns) {
                    if (!LMCConstants.showingPhotoSphere && !videoLoaded) {
                        resetToDefaults()
                        zoomInForKenBurns()
                    }
                    flickable.returnToBounds()
                }
                transitions.show(noPreviousImage)

                loader_top.z = LMCConstants.currentZValue
                loader_top.visible = true
                restartVideoIfAutoplay()
                LMCConstants.currentZValue += 1
                LMCConstants.currentImageScale = imageScale
                LMCConstants.currentImageRotation = imageRotation

                transitions.drawNextRandom()
                if (transitions.kenBurns) {
                    zoomInForKenBurns()
                } else {
                    loadScaleRotation()
                    resetToDefaults()
                    if (LMCSettings.imageviewFitInWindow && flickable.contentWidth < flickable.width
                            && flickable.contentHeight < flickable.height) {
                        resetDefaults.resetScale()
                    } else if (LMCSettings.imageviewAlwaysActualSize) {
                        zoomActualWithoutAnimation()
                        const remembered = LMCSettings.imageviewRememberZoomRotationMirror
                            && (imageloaderitem.imageSource in LMCConstants.cacheCurrentViewPosScaleMirrorPerImage)
                        if (!remembered) {
                            if (flickable.contentWidth > flickable.width)
                                flickable.contentX = Qt.binding(() => (flickable.contentWidth - flickable.width) / 2)
                            if (flickable.contentHeight > flickable.height)
                                flickable.contentY = Qt.binding(() => (flickable.contentHeight - flickable.height) / 2)
                        }
                    } else {
                        LMCConstants.imageInitiallyLoaded = true
                        resetToDefaults()
                        moveViewToCenter()
                    }
                }
                LMCConstants.imageInitiallyLoaded = true
                LMCNotify.newImageHasBeenDisplayed()
            }

            function hideImage() {
                imageloaderitem.thisIsStartupFile = false
                viewState.save()
                transitions.hide()
            }
        }
    }
}
