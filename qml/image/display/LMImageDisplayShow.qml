import QtQuick
import Lumento

// How a display slot comes on screen as the current image and leaves it: archives
// and documents that open as a list of pages, what the slot publishes of itself, and
// the first scale and position of the image.
Item {
    id: show

    required property Item slot
    required property Item loaderTop
    required property Flickable flickable
    required property Item content
    required property Item transitions
    required property Item sphere
    required property Timer resetDefaults
    required property QtObject viewState

    function setGlobalProperties() {
        if (!loaderTop.isMainImage)
            return
        // a pre-loaded neighbour that becomes the main image does not inherit the
        // playing state of the image before it
        LMCConstants.currentImageIsMotionPhoto = false
        LMCConstants.animatedImageIsPlaying = false
        LMCConstants.currentFileInsideNum = 0
        LMCConstants.currentFileInsideName = ""
        LMCConstants.currentFileInsideTotal = 0
        LMCConstants.currentImageIsPhotoSphere = loaderTop.thisIsAPhotoSphere
        LMCConstants.currentlyShowingVideo = loaderTop.videoLoaded
        LMCConstants.currentlyShowingVideoHasAudio = loaderTop.videoHasAudio
    }

    Connections {
        target: show.loaderTop
        function onIsMainImageChanged() { show.setGlobalProperties() }
        function onVideoHasAudioChanged() {
            if (show.loaderTop.isMainImage)
                LMCConstants.currentlyShowingVideoHasAudio = show.loaderTop.videoHasAudio
        }
        function onVideoLoadedChanged() {
            if (show.loaderTop.isMainImage)
                LMCConstants.currentlyShowingVideo = show.loaderTop.videoLoaded
        }
    }

    // A slot rebuilt for its kind (a still whose decode found frames) after it was set
    // up as the main image: what it publishes of its kind follows, or the bars of the
    // kind would stay away.
    Connections {
        target: show.content
        function onAnimatedChanged() { show.republishKind() }
        function onDocumentChanged() { show.republishKind() }
        function onArchiveChanged() { show.republishKind() }
    }
    function republishKind() {
        if (!loaderTop.isMainImage || LMCConstants.currentImageSource !== slot.imageSource)
            return
        LMCConstants.currentImageIsAnimated = content.animated
        LMCConstants.currentImageIsDocument = content.document
        LMCConstants.currentImageIsArchive = content.archive
    }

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
        if (!slot.imageLoadedAndReady)
            return
        if (shouldEnableViewerMode()) {
            LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, 0)
            return
        }
        slot.iAmReady()
        if (!slot.imageFullyShown)
            setUpImageWhenReady()
    }

    function setUpImageWhenReady() {
        if (shouldEnableViewerMode()) {
            LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, 0)
            return
        }
        const top = loaderTop
        const noPreviousImage = LMCConstants.currentImageSource === ""
        LMCConstants.barcodeDisplayed = false
        LMCConstants.currentImageSource = slot.imageSource
        LMCConstants.currentlyShowingVideo = top.videoLoaded
        LMCConstants.currentlyShowingVideoHasAudio = top.videoHasAudio
        LMCConstants.showingPhotoSphere = top.thisIsAPhotoSphere
                && (top.photoSphereManuallyEntered || LMCSettings.filetypesPhotoSphereAutoLoad)
        LMCConstants.currentImageIsAnimated = content.animated
        LMCConstants.currentImageIsDocument = content.document
        LMCConstants.currentImageIsArchive = content.archive

        if (transitions.kenBurns) {
            if (!LMCConstants.showingPhotoSphere && !top.videoLoaded) {
                top.resetToDefaults()
                top.zoomInForKenBurns()
            }
            flickable.returnToBounds()
        }
        transitions.show(noPreviousImage)

        top.z = LMCConstants.currentZValue
        top.visible = true
        top.restartVideoIfAutoplay()
        LMCConstants.currentZValue += 1
        LMCConstants.currentImageScale = top.imageScale
        LMCConstants.currentImageRotation = top.imageRotation

        transitions.drawNextRandom()
        if (transitions.kenBurns) {
            top.zoomInForKenBurns()
        } else {
            top.loadScaleRotation()
            top.resetToDefaults()
            if (LMCSettings.imageviewFitInWindow && flickable.contentWidth < flickable.width
                    && flickable.contentHeight < flickable.height) {
                resetDefaults.resetScale()
            } else if (LMCSettings.imageviewAlwaysActualSize) {
                top.zoomActualWithoutAnimation()
                const remembered = LMCSettings.imageviewRememberZoomRotationMirror
                    && (slot.imageSource in LMCConstants.cacheCurrentViewPosScaleMirrorPerImage)
                if (!remembered)
                    centreAtActualSize()
            } else {
                LMCConstants.imageInitiallyLoaded = true
                top.resetToDefaults()
                top.moveViewToCenter()
            }
        }
        LMCConstants.imageInitiallyLoaded = true
        LMCNotify.newImageHasBeenDisplayed()
    }

    // an image shown at its own size keeps its centre in the middle of the view
    function centreAtActualSize() {
        const f = flickable
        if (f.contentWidth > f.width)
            f.contentX = Qt.binding(() => (f.contentWidth - f.width) / 2)
        if (f.contentHeight > f.height)
            f.contentY = Qt.binding(() => (f.contentHeight - f.height) / 2)
    }

    function hideImage(underIncoming) {
        slot.thisIsStartupFile = false
        viewState.save()
        transitions.hide(underIncoming)
    }

    // Out of sight, a photo sphere entered by hand is left, and a file that is gone
    // frees the slot.
    function handleWhenCompletelyHidden() {
        if (loaderTop.thisIsAPhotoSphere && loaderTop.photoSphereManuallyEntered)
            sphere.exit()
        if (!LMCScriptsFilesPaths.doesItExist(slot.imageSource)) {
            slot.lastModified = ""
            slot.containingFolder = ""
            slot.imageLoadedAndReady = false
            slot.imageSource = ""
        }
    }
}
