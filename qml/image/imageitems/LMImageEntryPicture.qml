import QtQuick
import Lumento
import "LMImageItemFunctions.js" as ItemFunctions

// One member of an archive or one page of a document, by its entry path. A new entry
// loads behind the one on screen, which stays in view (and keeps its size and status)
// until the new picture is there: stepping through pages never flashes an empty slot
// or shows the view's busy state for a picture that is only being replaced.
Item {
    id: entry

    // the plain entry path ("member::ARC::archive", "3::PDF::document") or a file
    property string entryPath: ""
    // the box to decode into, in device pixels, taken once like the still image's
    property size decodeSize: Qt.size(0, 0)
    property real currentScale: 1
    property bool isMainImage: false
    // documents switch their sharp copy on only after it has been wanted this long
    property int sharpCopyDelay: 0

    // the entry on screen, its address, file size and state
    readonly property string shownPath: front.path
    readonly property string source: front.url
    // the address asked for last, on screen or still on its way
    readonly property string requestedUrl: ItemFunctions.fullImageUrl(entryPath)
    readonly property size fullSize: front.failed ? Qt.size(0, 0) : front.fullSize
    readonly property int status: front.path !== "" ? front.itemStatus
                                                    : (back.path !== "" ? Image.Loading : Image.Null)
    readonly property bool loadFailed: status === Image.Error
    readonly property string failure: front.failure
    readonly property Image picture: front

    property bool useA: true
    readonly property Layer front: useA ? layerA : layerB
    readonly property Layer back: useA ? layerB : layerA

    width: loadFailed ? errorloader.width : front.width
    height: loadFailed ? errorloader.height : front.height

    property size decodeBox: Qt.size(0, 0)
    property bool decodeBoxFixed: false

    onEntryPathChanged: load()
    Component.onCompleted: load()

    function load() {
        if (!decodeBoxFixed && entryPath !== "") {
            decodeBox = Qt.size(Math.max(0, Math.round(decodeSize.width)), Math.max(0, Math.round(decodeSize.height)))
            decodeBoxFixed = true
        }
        if (entryPath === "") {
            layerA.show("")
            layerB.show("")
            return
        }
        // an unchanged address is not requested again
        if (front.path === entryPath) {
            back.show("")
            return
        }
        if (back.path !== entryPath)
            back.show(entryPath)
    }

    // the new picture has arrived (or failed for good): it takes the old one's place
    function arrived(layer) {
        if (layer !== back || layer.path !== entryPath)
            return
        useA = !useA
        back.show("")
    }

    component Layer: Image {
        property string path: ""
        property string url: ""
        property string failure: ""
        property size fullSize: Qt.size(0, 0)
        property int itemStatus: Image.Null
        readonly property bool failed: itemStatus === Image.Error

        function show(p) {
            path = p
            url = ItemFunctions.fullImageUrl(p)
            failure = ""
            fullSize = Qt.size(0, 0)
            itemStatus = url === "" ? Image.Null : Image.Loading
            source = url
        }

        source: ""
        sourceSize: entry.decodeBox
        asynchronous: true
        cache: false
        fillMode: Image.Stretch
        width: fullSize.width
        height: fullSize.height
        smooth: LMCSettings.imageviewRescalingWhichImages > 0 && (LMCSettings.imageviewInterpolationFullImage === 1 || LMCSettings.imageviewInterpolationFullImage === 3)
        mipmap: LMCSettings.imageviewRescalingWhichImages > 0 && (LMCSettings.imageviewInterpolationFullImage === 2 || LMCSettings.imageviewInterpolationFullImage === 3)

        // what the provider recorded, taken as the picture arrives: a failure picture
        // of the provider counts as a failure
        onStatusChanged: {
            if (path === "" || (status !== Image.Ready && status !== Image.Error))
                return
            failure = LMCProviderFull.failureFor(path)
            fullSize = status === Image.Ready ? LMCProviderFull.fullSizeFor(path) : Qt.size(0, 0)
            itemStatus = (status === Image.Error || failure !== "") ? Image.Error : Image.Ready
            entry.arrived(this)
        }
    }

    Layer {
        id: layerA
        objectName: "layerA"
        visible: entry.useA && !failed
    }
    Layer {
        id: layerB
        objectName: "layerB"
        visible: !entry.useA && !failed
    }

    readonly property bool interpThresholdMet: fullSize.width > LMCConstants.availableWidth
                                               || fullSize.height > LMCConstants.availableHeight
    readonly property size decodedSize: front.itemStatus === Image.Ready
                                        ? Qt.size(front.implicitWidth, front.implicitHeight) : Qt.size(0, 0)

    // the copy is wanted while the picture on screen is there; a document waits
    // sharpCopyDelay before it lets it come
    readonly property bool sharpCopyWanted: isMainImage && front.itemStatus === Image.Ready
    property bool sharpCopyDelayed: false
    onSharpCopyWantedChanged: {
        sharpCopyDelayed = false
        if (sharpCopyWanted)
            timerActive.restart()
        else
            timerActive.stop()
    }
    // a new page switches the copy off until it has been on screen for the delay
    onShownPathChanged: {
        if (sharpCopyDelay > 0 && sharpCopyWanted) {
            sharpCopyDelayed = false
            timerActive.restart()
        }
    }
    Timer {
        id: timerActive
        interval: entry.sharpCopyDelay
        onTriggered: entry.sharpCopyDelayed = entry.sharpCopyWanted
    }

    property bool mirrorAnimating: false

    LMImageSharpCopy {
        id: scaledloader
        picture: entry.front
        fullSize: entry.fullSize
        decodedSize: entry.decodedSize
        currentScale: entry.currentScale
        interpThresholdMet: entry.interpThresholdMet
        mirrorAnimating: entry.mirrorAnimating
        allowed: entry.sharpCopyWanted && (entry.sharpCopyDelay <= 0 || entry.sharpCopyDelayed)
    }

    Loader {
        id: errorloader
        active: entry.loadFailed
        asynchronous: true
        sourceComponent: LMImageLoadError {
            imageSource: entry.entryPath
            reason: entry.failure
        }
    }
}
