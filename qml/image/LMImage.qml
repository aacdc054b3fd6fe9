import QtQuick
import Lumento
import "LMImageMath.js" as LMMath
import "LMImageKinds.js" as LMKinds
import "../ongoing/LMThumbnailsMath.js" as LMTM

// The image view: shows the current file of the folder model in a pool of display
// slots and keeps the neighbouring files decoded in hidden slots, so that stepping
// to a neighbour shows it at once.
Item {
    id: image_top

    // The item that fills the main window (pointer positions are in its coordinates)
    // and the area the view may take; both fall back to the parent outside the window.
    property Item toplevelItem: LMGlobalItems.toplevelItem !== null ? LMGlobalItems.toplevelItem : parent
    property int availableWidth: LMCConstants.availableWidth > 0 ? LMCConstants.availableWidth
                                                                 : (parent ? parent.width : 0)
    property int availableHeight: LMCConstants.availableHeight > 0 ? LMCConstants.availableHeight
                                                                   : (parent ? parent.height : 0)

    x: extraX + integratedXOffset
    y: extraY
    width: availableWidth - lessW
    height: availableHeight - lessH
    clip: true

    readonly property bool integratedInterface: LMCSettings.generalInterfaceVariant === "integrated"
    readonly property int integratedXOffset: integratedInterface && LMCSettings.metadataSideBar
                                             && LMCSettings.metadataSideBarLocation === "left"
                                             ? LMCSettings.metadataSideBarWidth : 0
    readonly property bool imageIsAtDefaultScale:
        Math.abs(LMCConstants.currentImageScale - LMCConstants.currentImageDefaultScale) < 1e-6

    // the main image's default scale in the view without the bar's reservation
    property real mainUnreservedDefaultScale: LMCConstants.currentImageDefaultScale
    readonly property bool thumbnailsHoldVisible: LMMath.holdThumbnails(LMCSettings.thumbnailsVisibility,
                                                                        LMCConstants.currentImageScale,
                                                                        mainUnreservedDefaultScale)
    // Room only at the edge where the bar sits: the first edge that asks for it.
    readonly property string thumbnailsEdge: LMTM.barState(LMCSettings.interfaceEdgeBottomAction,
                                                           LMCSettings.interfaceEdgeLeftAction,
                                                           LMCSettings.interfaceEdgeRightAction,
                                                           LMCSettings.interfaceEdgeTopAction)
    readonly property int extraX: thumbnailsHoldVisible && thumbnailsEdge === "left"
                                  ? LMCConstants.thumbnailsBarWidth : 0
    readonly property int extraY: thumbnailsHoldVisible && thumbnailsEdge === "top"
                                  ? LMCConstants.thumbnailsBarHeight : 0
    // a bar at the left or top moves the view and narrows it by as much
    readonly property int lessW: thumbnailsHoldVisible && (thumbnailsEdge === "right" || thumbnailsEdge === "left")
                                 ? LMCConstants.thumbnailsBarWidth : 0
    readonly property int lessH: thumbnailsHoldVisible && (thumbnailsEdge === "bottom" || thumbnailsEdge === "top")
                                 ? LMCConstants.thumbnailsBarHeight : 0
    // the bar decides "held" by the same rule, against the same scale
    onMainUnreservedDefaultScaleChanged: LMCConstants.currentImageUnreservedDefaultScale = mainUnreservedDefaultScale

    property var visibleSourcePrevCur: ["", ""]
    property string randomAnimation: "opacity"

    // The main image, the neighbours each way and one spare, never more than the pool.
    readonly property int poolSize: 12
    // Each slot holds about one picture of the view's size: the window shrinks to what
    // the decoded-image budget holds.
    readonly property real slotBytes: Math.max(1, availableWidth * availableHeight * 4
                                                  * LMCConstants.devicePixelRatio * LMCConstants.devicePixelRatio)
    readonly property int budgetSlots: Math.max(2, Math.floor(LMCSettings.imageviewCache * 1048576 / slotBytes))
    readonly property int howManyLoaders: Math.min(poolSize, budgetSlots,
                                                   Math.max(2, 2 * LMCSettings.imageviewPreloadInBackground + 2))
    // Built in the background, the view completes before its slots are made: a file
    // chosen meanwhile is shown once they are all there, after the step that makes
    // them (within it, a slot would build its picture in the background too).
    property int slotsMade: 0
    readonly property bool slotsReady: slotsMade === poolSize
    property bool choicePending: false
    onSlotsReadyChanged: {
        if (slotsReady && choicePending) {
            choicePending = false
            Qt.callLater(chooseSlotForCurrentIndex)
        }
    }
    property int bgOffset: 0
    property var bgFiles: []
    // the file the pre-load list was built around
    property string bgAround: ""

    function slotAt(i) {
        return repeaterimage.itemAt(i)
    }

    // Only compared for equality: the same for every path without a time, and it
    // changes with every change of the time, to the millisecond.
    function modifiedText(path) {
        const d = LMCScriptsFilesPaths.getFileModified(path)
        return (d instanceof Date && !isNaN(d.getTime())) ? String(d.getTime()) : "-"
    }

    function imageTest(name, path) {
        return LMKinds.holds(LMCScriptsImages, name, path)
    }

    function findSlot(path, folder, modified) {
        for (let i = 0; i < howManyLoaders; ++i) {
            const s = slotAt(i)
            if (s !== null && s.imageSource === path && s.containingFolder === folder && s.lastModified === modified)
                return i
        }
        return -1
    }

    // The folder and time go first: only the change of the path makes the slot load.
    function assign(i, folder, modified, path) {
        const s = slotAt(i)
        s.containingFolder = folder
        s.lastModified = modified
        s.imageSource = path
    }

    // A free or hidden slot, else the slot that has been off screen the longest.
    function spareSlot() {
        let oldest = -1
        for (let i = 0; i < howManyLoaders; ++i) {
            const s = slotAt(i)
            if (s === null)
                continue
            if (!s.active || !s.item.visible)
                return i
            if (s.imageSource !== LMCConstants.currentImageSource
                    && (oldest < 0 || s.stackingZ < slotAt(oldest).stackingZ))
                oldest = i
        }
        return oldest >= 0 ? oldest : 0
    }

    function rebuildPreloadList() {
        bgFiles = LMMath.preloadList(LMCFileFolderModel.entriesMainView, LMCFileFolderModel.currentIndex,
                                     LMCSettings.imageviewPreloadInBackground,
                                     path => imageTest("isArchive", path))
        bgAround = LMCFileFolderModel.currentFile
    }

    function chooseSlotForCurrentIndex() {
        if (LMCConstants.ignoreFileFolderChangesTemporary || LMCConstants.faceTaggingMode) {
            console.debug("Ignoring new currentIndex:", LMCFileFolderModel.currentIndex)
            return
        }
        if (!slotsReady) {
            choicePending = true
            return
        }
        LMCConstants.currentStarRating = -1
        const n = howManyLoaders
        if (LMCFileFolderModel.countMainView === 0) {
            for (let i = 0; i < n; ++i) {
                const s = slotAt(i)
                if (s !== null && s.item !== null)
                    s.item.hideImage()
            }
            return
        }
        const newFile = LMCFileFolderModel.entriesMainView[LMCFileFolderModel.currentIndex]
        // a current file outside the list (index -1) names no slot: what is shown stays
        if (newFile === undefined)
            return
        timer_loadbg.stop()
        const newFolder = LMCScriptsFilesPaths.getDir(newFile)
        const newModified = modifiedText(newFile)
        let chosen = findSlot(newFile, newFolder, newModified)
        rebuildPreloadList()
        if (chosen < 0) {
            chosen = spareSlot()
            assign(chosen, newFolder, newModified, newFile)
            slotAt(chosen).thisIsStartupFile = false
        }
        const slot = slotAt(chosen)
        // a tree still being built shows itself once its picture is in
        if (slot.item !== null)
            slot.item.showImage()
        slot.thisIsStartupFile = false
    }

    function newMainImageReady(curIndex) {
        for (let i = 0; i < howManyLoaders; ++i) {
            if (i === curIndex || !repeaterimage.allactive[i])
                continue
            const s = slotAt(i)
            // the new main image fades in over it
            s.item.hideImage(true)
            s.thisIsStartupFile = false
        }
        checkStarRating.restart()
        bgOffset = 0
        if (bgFiles.length > 0)
            timer_loadbg.restart()
    }

    // One pair of the pre-load list into slots that hold neither the current file
    // nor the partner of the pair.
    function preloadNextPair() {
        // A neighbour that becomes the main image while a burst's step is still
        // pending leaves the list of the previous file: pre-loading from it would free
        // the slot of a neighbour the new file needs. The pending step rebuilds it.
        if (!slotsReady || bgOffset >= bgFiles.length || bgAround !== LMCFileFolderModel.currentFile)
            return
        const a = bgFiles[bgOffset]
        const hasB = bgOffset + 1 < bgFiles.length
        const b = hasB ? bgFiles[bgOffset + 1] : ""
        // the nearer neighbours of earlier pairs keep their slots
        const earlier = bgFiles.slice(0, bgOffset)
        bgOffset += 2
        const current = LMCFileFolderModel.currentFile
        const curFolder = LMCScriptsFilesPaths.getDir(current)
        const isVideo = path => imageTest("isMpvVideo", path) || imageTest("isQtVideo", path)
        const videoA = isVideo(a)
        const videoB = hasB && isVideo(b)
        const textA = videoA ? "" : modifiedText(a)
        const textB = (!hasB || videoB) ? "" : modifiedText(b)
        let foundA = videoA ? -1 : findSlot(a, curFolder, textA)
        const foundB = (!hasB || videoB) ? -1 : findSlot(b, curFolder, textB)
        const n = howManyLoaders
        if (foundA < 0 && !videoA) {
            for (let k = 0; k < n; ++k) {
                const s = slotAt(k)
                if (s.imageSource !== current && earlier.indexOf(s.imageSource) < 0
                        && (foundB < 0 || s.imageSource !== slotAt(foundB).imageSource)) {
                    assign(k, curFolder, textA, a)
                    foundA = k
                    break
                }
            }
        }
        if (hasB && foundB < 0 && !videoB) {
            for (let l = 0; l < n; ++l) {
                if (l !== foundA && slotAt(l).imageSource !== current && earlier.indexOf(slotAt(l).imageSource) < 0) {
                    assign(l, curFolder, textB, b)
                    break
                }
            }
        }
        if (bgOffset >= bgFiles.length)
            releaseStaleSlots()
    }

    // A hidden slot that holds neither the current file nor a neighbour to pre-load
    // gives up its decoded picture and its texture: it would only be overwritten by
    // the next pre-load, and until then it holds as much memory as the image on
    // screen. A slot still leaving the screen keeps its picture until it is hidden.
    function releaseStaleSlots() {
        const current = LMCFileFolderModel.currentFile
        for (let i = 0; i < howManyLoaders; ++i) {
            const s = slotAt(i)
            if (s === null || !s.active || s.item === null || s.item.visible)
                continue
            if (s.imageSource === current || s.imageSource === LMCConstants.currentImageSource
                    || bgFiles.indexOf(s.imageSource) >= 0)
                continue
            assign(i, "", "", "")
            s.thisIsStartupFile = false
        }
    }

    function updateUnreservedDefault() {
        const s = findMainSlot()
        if (s !== null)
            mainUnreservedDefaultScale = s.unreservedDefaultScale
    }

    // the folder model's entries

    function showNext() {
        const n = LMCFileFolderModel.countMainView
        if (n !== 0)
            LMCFileFolderModel.currentIndex = LMMath.nextIndex(LMCFileFolderModel.currentIndex, n,
                                                               LMCSettings.imageviewLoopThroughFolder)
    }
    function showPrev() {
        const n = LMCFileFolderModel.countMainView
        if (n !== 0)
            LMCFileFolderModel.currentIndex = LMMath.prevIndex(LMCFileFolderModel.currentIndex, n,
                                                               LMCSettings.imageviewLoopThroughFolder)
    }
    function showFirst() {
        if (LMCFileFolderModel.countMainView !== 0)
            LMCFileFolderModel.currentIndex = 0
    }
    function showLast() {
        const n = LMCFileFolderModel.countMainView
        if (n !== 0)
            LMCFileFolderModel.currentIndex = n - 1
    }
    function showRandom() {
        const n = LMCFileFolderModel.countMainView
        if (n > 1)
            LMCFileFolderModel.currentIndex = LMMath.randomIndex(LMCFileFolderModel.currentIndex, n, Math.random())
    }
    function showArchiveDocument(forward) {
        if (LMCFileFolderModel.isARC || LMCFileFolderModel.isPDF)
            LMCFileFolderModel.disableViewerMode(false)
        const i = LMMath.findEntry(LMCFileFolderModel.entriesMainView, LMCFileFolderModel.currentIndex,
                                   LMCSettings.imageviewLoopThroughFolder, forward,
                                   path => imageTest("isArchive", path) || imageTest("isPDFDocument", path))
        if (i >= 0)
            LMCFileFolderModel.currentIndex = i
    }
    function showNextArchiveDocument() { showArchiveDocument(true) }
    function showPreviousArchiveDocument() { showArchiveDocument(false) }

    Item {
        id: image_top_geo
        anchors.fill: parent
    }

    LMImageStartupArea {
        toplevelItem: image_top.toplevelItem
    }

    Item {
        x: LMCSettings.imageviewMargin
        y: LMCSettings.imageviewMargin
        width: image_top.width - 2 * LMCSettings.imageviewMargin
        height: image_top.height - 2 * LMCSettings.imageviewMargin

        Repeater {
            id: repeaterimage

            property var allactive: new Array(image_top.poolSize).fill(false)

            model: image_top.poolSize
            onItemAdded: image_top.slotsMade += 1
            onItemRemoved: image_top.slotsMade -= 1

            delegate: LMImageDisplay {
                imageTopGeometryItem: image_top_geo
                visibleSourcePrevCur: image_top.visibleSourcePrevCur
                randomAnimation: image_top.randomAnimation
                unreservedSize: Qt.size(image_top.availableWidth, image_top.availableHeight)
                toplevelItem: image_top.toplevelItem

                onActiveChanged: repeaterimage.allactive[index] = active
                onIAmReady: image_top.newMainImageReady(index)
                onImageLoadedAndReadyChanged: {
                    if (imageSource !== LMCConstants.currentImageSource && imageSource !== LMCFileFolderModel.currentFile
                            && image_top.bgOffset < image_top.bgFiles.length)
                        timer_loadbg.restart()
                }
                onUnreservedDefaultScaleChanged: image_top.updateUnreservedDefault()
                onReloadMinimap: image_top.reloadMinimap()
            }
        }
    }

    // A folder that cannot be listed shows why instead of an empty view.
    Loader {
        objectName: "foldererror"
        anchors.centerIn: parent
        active: LMCFileFolderModel.folderError !== "" && LMCFileFolderModel.countMainView === 0
        sourceComponent: LMImageLoadError {
            title: qsTranslate("filefoldermodel", "Folder could not be opened!")
            reason: LMCFileFolderModel.folderError
        }
    }

    LMImageStartupError {
        anchors.centerIn: parent
    }

    LMImageDropArea {
        id: droparea
    }

    // the slot that shows the current image, whose state the publisher hands on
    property Item mainSlot: null
    function findMainSlot() {
        for (let k = 0; k < poolSize; ++k) {
            const s = slotAt(k)
            if (s !== null && s.active && s.imageSource === LMCConstants.currentImageSource)
                return s
        }
        return null
    }

    LMImagePublisher {
        slotTop: image_top.mainSlot !== null && image_top.mainSlot.imageSource === LMCConstants.currentImageSource
                 ? image_top.mainSlot.item : null
    }

    // The control bars of the content kinds, above the newest image. By file name and
    // in the background, so that the first picture does not wait for their types.
    Loader {
        objectName: "controlbars"
        anchors.fill: parent
        z: LMCConstants.currentZValue + 1
        asynchronous: true
        source: Qt.resolvedUrl("components/LMImageControlBars.qml")
    }

    // minimap: hosting point; by file name for the same reason
    Loader {
        id: minimaploader
        objectName: "minimaploader"
        asynchronous: true
        active: LMCSettings.imageviewShowMinimap && !LMCConstants.showingPhotoSphere
        source: Qt.resolvedUrl("components/LMMinimap.qml")
    }
    // a new one, shown without a picture until the next image is displayed
    function reloadMinimap() {
        minimaploader.active = false
        minimaploader.active = Qt.binding(() => LMCSettings.imageviewShowMinimap && !LMCConstants.showingPhotoSphere)
    }

    Timer {
        id: loadFirstImage
        property int counter: 0
        interval: 10
        onTriggered: image_top.loadStartupImage(true)
    }

    Timer {
        id: timer_loadbg
        interval: LMCSettings.imageviewAnimationDuration * 100
        onTriggered: image_top.preloadNextPair()
    }

    Timer {
        id: checkStarRating
        interval: 10
        onTriggered: LMCConstants.currentStarRating = LMCScriptsImages.getStarRating(LMCFileFolderModel.currentFile)
    }

    function startupPath() {
        return LMCConstants.startupFilePath !== "" ? LMCConstants.startupFilePath : LMCFileFolderModel.currentFile
    }

    // The start-up file goes into slot 0; a folder waits up to 50 tries for its
    // listing, unless the listing failed: then the folder's error is shown.
    function loadStartupImage(retry) {
        let fpath = startupPath()
        if (fpath === "")
            return
        const slot = slotAt(0)
        const isFolder = LMCScriptsFilesPaths.isFolder(fpath)
        const listingMissing = isFolder && LMCFileFolderModel.countMainView === 0
                               && LMCFileFolderModel.folderError === ""
        if (slot === null || (listingMissing && (!retry || loadFirstImage.counter < 50))) {
            if (retry)
                loadFirstImage.counter += 1
            else
                loadFirstImage.counter = 0
            loadFirstImage.restart()
            return
        }
        if (isFolder)
            fpath = LMCFileFolderModel.countMainView > 0 ? LMCFileFolderModel.entriesMainView[0] : ""
        if (LMCConstants.startupFilePath !== "")
            LMCConstants.startupFilePath = fpath
        // marked first: the slot then builds its content at once and asks for the
        // picture now, not after the window's first frames
        slot.thisIsStartupFile = true
        assign(0, LMCScriptsFilesPaths.getDir(fpath), modifiedText(fpath), fpath)
    }

    Component.onCompleted: loadStartupImage(false)

    // A step starts at once, on the undelayed index; only a burst of steps (a held
    // key) is coalesced, to the index where it ends, so no decode of an image
    // already passed is started.
    Connections {
        target: LMCFileFolderModel
        function onCurrentIndexNoDelayChanged() {
            if (stepBurst.running) {
                stepBurst.pending = true
                stepBurst.restart()
                return
            }
            image_top.chooseSlotForCurrentIndex()
            stepBurst.restart()
        }
    }

    // A new list: the neighbours to pre-load are those of the list now in place, so no
    // file the list has lost is asked for.
    Connections {
        target: LMCFileFolderModel
        function onEntriesMainViewChanged() {
            image_top.rebuildPreloadList()
            image_top.bgOffset = 0
        }
    }

    Timer {
        id: stepBurst
        property bool pending: false
        interval: 100
        onTriggered: {
            if (pending) {
                pending = false
                image_top.chooseSlotForCurrentIndex()
            }
        }
    }

    Connections {
        target: LMCConstants
        function onCurrentImageSourceChanged() {
            image_top.mainSlot = image_top.findMainSlot()
            image_top.visibleSourcePrevCur = [LMCConstants.currentImageSource, image_top.visibleSourcePrevCur[0]]
            image_top.updateUnreservedDefault()
            LMCNotify.currentImageLoadedAndDisplayed(LMCConstants.currentImageSource)
        }
    }

    // A file shown as a still whose decode found frames (or the other way round) is
    // built afresh, so that its slot hosts the item for its kind.
    Connections {
        target: LMCScriptsImages
        function onAnimatedLearned(path, animated) {
            for (let i = 0; i < image_top.howManyLoaders; ++i) {
                const s = image_top.slotAt(i)
                if (s === null || !s.active || s.imageSource !== path)
                    continue
                s.imageLoadedAndReady = false
                s.active = false
                s.active = true
            }
        }
    }

    Connections {
        target: LMCNotify
        function onImageShowNext() { image_top.showNext() }
        function onImageShowPrev() { image_top.showPrev() }
        function onImageSetRandomAnimation(val) { image_top.randomAnimation = val }
    }

    Connections {
        target: LMCScriptsShortcuts
        function onSendShortcutShowFile(path) { LMCFileFolderModel.fileInFolderMainView = path }
        function onSendShortcutShowNextImage() { image_top.showNext() }
        function onSendShortcutShowPrevImage() { image_top.showPrev() }
        function onSendShortcutShowNextArcDocImage() { image_top.showNextArchiveDocument() }
        function onSendShortcutShowPrevArcDocImage() { image_top.showPreviousArchiveDocument() }
        function onSendShortcutShowFirstImage() { image_top.showFirst() }
        function onSendShortcutShowLastImage() { image_top.showLast() }
        function onSendShortcutShowRandomImage() { image_top.showRandom() }
    }
}
