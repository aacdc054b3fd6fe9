import QtQuick
import Lumento
import "LMImageMath.js" as LMMath

// One slot of the image view's pool. It holds one file, decodes it while hidden and
// shows it when the view asks; a new file always gets a freshly built tree, so no
// zoom, position or flag of the previous file survives. The tree's root carries the
// slot's state and the signals its parts answer; each part is a component of its own.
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
            readonly property bool acceptsZoomCommands: isMainImage && !LMCConstants.faceTaggingMode
                                                        && !LMCConstants.showingPhotoSphere

            // the slot's internal signal bus: its parts and content items answer these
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

            function setGlobalProperties() { presenter.setGlobalProperties() }
            function reloadTheImage() { content.reloadTheImage() }
            function handleWhenCompletelyHidden() { presenter.handleWhenCompletelyHidden() }
            function performZoom(pos, wheelDelta, zoomIn, forceZoomFactor) {
                zoom.performZoom(pos, wheelDelta, zoomIn, forceZoomFactor)
            }
            function commandPosition(mousePos) { return zoom.commandPosition(mousePos) }
            function doEnterPhotoSphere() { sphere.enter() }
            function doExitPhotoSphere() { sphere.exit() }
            function shouldEnableViewerMode() { return presenter.shouldEnableViewerMode() }
            function showImage() { presenter.showImage() }
            function setUpImageWhenReady() { presenter.setUpImageWhenReady() }
            function hideImage(underIncoming) { presenter.hideImage(underIncoming === true) }

            LMImageDisplayShow {
                id: presenter
                slot: imageloaderitem
                loaderTop: loader_top
                flickable: flickable
                content: content
                transitions: transitions
                sphere: sphere
                resetDefaults: resetDefaults
                viewState: viewState
            }

            LMImageRotationCommands {
                loaderTop: loader_top
            }

            LMImageDisplaySphere {
                id: sphere
                loaderTop: loader_top
                wrapper: image_wrapper
            }

            LMImageDisplayFollow {
                slot: imageloaderitem
                loaderTop: loader_top
                resetDefaults: resetDefaults
            }

            LMImageDisplayFlickable {
                id: flickable
                loaderTop: loader_top
                content: flickable_content
                inputArea: inputArea
                resetDefaults: resetDefaults

                Item {
                    id: flickable_content

                    readonly property size scaledSize: LMMath.containerSize(image_wrapper.width, image_wrapper.height,
                                                                            image_wrapper.scale, loader_top.rotatedUpright)
                    width: scaledSize.width
                    height: scaledSize.height
                    x: Math.max(0, LMMath.roundHalfUp((flickable.width - width) / 2))
                    y: Math.max(0, LMMath.roundHalfUp((flickable.height - height) / 2))

                    LMImageDisplayWrapper {
                        id: image_wrapper
                        slot: imageloaderitem
                        loaderTop: loader_top
                        flickable: flickable
                        resetDefaults: resetDefaults

                        LMImageDisplayBusy {
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                        }

                        Item {
                            id: image_wrapper_geo
                            anchors.fill: parent
                        }

                        // Ken Burns background hosting point (behind the content)
                        LMKenBurnsSlideshowBackground {
                            id: kenburnsBG
                            imageSource: imageloaderitem.imageSource
                            imageWrapperSize: Qt.size(image_wrapper.width, image_wrapper.height)
                            loaderTopVisible: loader_top.visible
                            imageWrapperScale: image_wrapper.scale
                            flickableSize: Qt.size(flickable.width, flickable.height)
                            flickableContentSize: Qt.size(flickable.contentWidth, flickable.contentHeight)
                            videoLoaded: loader_top.videoLoaded
                            defaultScale: loader_top.defaultScale
                            Connections {
                                target: loader_top
                                function onVisibleChanged() { kenburnsBG.checkForBG() }
                            }
                        }

                        LMImageDisplayContent {
                            id: content
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                        }

                        // bar-code and face overlays hosting point (above the content)

                        LMBarCodes {
                            id: barcodes
                            isMainImage: loader_top.isMainImage
                            loaderImageScale: loader_top.imageScale
                            imageSource: imageloaderitem.imageSource
                            toplevelItem: imageloaderitem.toplevelItem
                            Connections {
                                target: loader_top
                                function onBarcodeClick() { barcodes.barcodeClicked() }
                            }
                        }

                        LMFaceTracker {
                            isMainImage: loader_top.isMainImage
                            imageSource: imageloaderitem.imageSource
                            imageWrapperGeometry: image_wrapper_geo
                            toplevelItem: imageloaderitem.toplevelItem
                        }

                        LMFaceTagger {
                            isMainImage: loader_top.isMainImage
                            imageSource: imageloaderitem.imageSource
                            toplevelItem: imageloaderitem.toplevelItem
                            scaleAnimation: zoom.scaleAnimation
                        }

                        LMImageDisplayZoom {
                            id: zoom
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            flickable: flickable
                            content: flickable_content
                            resetDefaults: resetDefaults
                        }

                        LMImageViewState {
                            id: viewState
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            flickable: flickable
                            scaleAnimation: zoom.scaleAnimation
                            rotationAnimation: zoom.rotationAnimation
                        }

                        LMImageDefaultScale {
                            id: resetDefaults
                            slot: imageloaderitem
                            loaderTop: loader_top
                            wrapper: image_wrapper
                            flickable: flickable
                            targetAngle: zoom.rotationAnimation.to
                        }

                        Connections {
                            target: loader_top
                            function onLoadScaleRotation() { viewState.apply() }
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
            Loader {
                id: loader_kenburns
                objectName: "loader_kenburns"
                active: LMCConstants.slideshowRunning && LMCSettings.slideshowTypeAnimation === "kenburns"
                sourceComponent: Component {
                    LMKenBurnsSlideshowEffect {
                        id: effect
                        isMainImage: loader_top.isMainImage
                        imageWrapper: image_wrapper
                        // by the slot's name for it: "flickable" here is the effect's own
                        flickable: loader_top.view
                        kenBurnsZoomFactor: image_wrapper.kenBurnsZoomFactor
                        loaderTopOpacity: loader_top.opacity
                        loaderTopVideoLoaded: loader_top.videoLoaded
                        loaderTopDefaultScale: loader_top.defaultScale
                        imageSource: imageloaderitem.imageSource
                        onZoomInForKenBurns: loader_top.zoomInForKenBurns()
                        Connections {
                            target: imageloaderitem
                            function onKenBurnsStopAni() { effect.stopAni() }
                        }
                    }
                }
            }
        }
    }
}
