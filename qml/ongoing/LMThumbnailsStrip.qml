import QtQuick
import QtQuick.Controls
import Lumento
import "LMThumbnailsMath.js" as LMTM

// The strip of tiles inside the thumbnail bar: one tile per file of the main view,
// following the current image. Its model is a count: tile i stands for entry i.
ListView {
    id: view

    property Item bar: null

    objectName: "thumbnailsstrip"

    readonly property int barS: bar.effectiveThumbnailSize
    readonly property int barL: bar.effectiveThumbnailLiftup
    readonly property bool vertical: LMTM.isVertical(state)
    readonly property bool varying: LMCSettings.thumbnailsSameHeightVaryWidth

    readonly property int numModel: bar.state === "disabled" || !LMCConstants.imageInitiallyLoaded
                                    ? 0 : LMCFileFolderModel.countMainView

    property var previousIndices: [currentIndex, currentIndex]
    readonly property Item previousItem: model > 0 ? itemAtIndex(previousIndices[1]) : null
    property bool previousIndexWithinView: false
    property int highlightIndex: -1
    property var thumbwidths: []
    // The file list, read again at each change of the model's list (a list read only
    // when the strip is made is whatever was listed by then, often nothing yet): a
    // tile reading the model's list itself would convert all of it for every new tile.
    readonly property var entries: LMCFileFolderModel.entriesMainView

    // The upright pixel sizes of the folder's images from the last size pass, and
    // the tile lengths they give along the strip (-1 where the size is unknown).
    property var sizeWidths: []
    property var sizeHeights: []
    property var tileLengths: []
    property int sizeTicket: -1

    readonly property bool smallerThanSize: vertical ? contentHeight < bar.height : contentWidth < bar.width
    readonly property bool viewSizeLargerThanBarSize: vertical ? height > bar.height : width > bar.width

    readonly property bool hlLiftUp: LMCSettings.thumbnailsHighlightAnimation.indexOf("liftup") !== -1
    readonly property bool hlMagnify: LMCSettings.thumbnailsHighlightAnimation.indexOf("magnify") !== -1
    readonly property bool hlLine: LMCSettings.thumbnailsHighlightAnimation.indexOf("line") !== -1
    readonly property bool hlInvertLabel: LMCSettings.thumbnailsHighlightAnimation.indexOf("invertlabel") !== -1
    readonly property bool hlInvertBg: LMCSettings.thumbnailsHighlightAnimation.indexOf("invertbg") !== -1

    // the length the last recheck set in varying-width mode; -1: follow the implicit one
    property real explicitLength: -1

    state: bar.state === "disabled" ? "" : bar.state
    states: [State { name: "bottom" }, State { name: "left" }, State { name: "right" }, State { name: "top" }]

    readonly property real implicitAlong: {
        const n = numModel
        const barLen = vertical ? bar.height : bar.width
        if (n === 0)
            return 0
        if (varying || LMCSettings.thumbnailsCenterOnActive)
            return barLen
        return Math.min(barLen, (vertical ? contentHeight : contentWidth) + n * LMCSettings.thumbnailsSpacing)
    }

    orientation: vertical ? ListView.Vertical : ListView.Horizontal
    x: vertical ? Math.max(10, barL) : (bar.width - width) / 2
    y: vertical ? (bar.height - height) / 2 : Math.max(10, barL)
    implicitWidth: vertical ? bar.width : implicitAlong
    implicitHeight: vertical ? implicitAlong : (state === "bottom" ? bar.height - y : bar.height)
    width: !vertical && varying && explicitLength >= 0 ? explicitLength : implicitWidth
    height: vertical && varying && explicitLength >= 0 ? explicitLength : implicitHeight

    Behavior on width {
        enabled: view.varying && !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on height {
        enabled: view.varying && !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // the tiles draw beyond the strip when lifted or magnified
    clip: false
    cacheBuffer: 320
    spacing: LMCSettings.thumbnailsSpacing
    boundsBehavior: smallerThanSize ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
    maximumFlickVelocity: 5000 * Math.max(1, barS / 250)

    // An empty highlight: the current tile marks itself; the highlight only carries
    // the list's move to the current tile.
    highlight: Item {}
    highlightFollowsCurrentItem: true
    highlightMoveDuration: previousIndexWithinView ? 200 : 0
    readonly property var range: LMTM.preferredRange(vertical ? height : width, barS, LMCSettings.thumbnailsCenterOnActive)
    preferredHighlightBegin: range.begin
    preferredHighlightEnd: range.end
    highlightRangeMode: LMCSettings.thumbnailsCenterOnActive && viewSizeLargerThanBarSize
                        ? ListView.StrictlyEnforceRange : ListView.ApplyRange

    ScrollBar.horizontal: state === "bottom" ? scrollbar_bottom : bar.scrollbarTop
    ScrollBar.vertical: state === "left" ? bar.scrollbarLeft : bar.scrollbarRight

    // placed by the list itself, along the strip's bottom edge in the band below the tiles
    LMHorizontalScrollBar {
        id: scrollbar_bottom
        visible: view.state === "bottom"
    }

    delegate: LMThumbnailsTile {
        strip: view
        bar: view.bar
    }

    Timer {
        id: loadCacheBuffer
        interval: 200
        onTriggered: view.sizePass()
    }
    Timer {
        id: recheckSize
        interval: 200
        onTriggered: view.lengthRecheck()
    }
    Timer {
        id: resetHighlightIndex
        interval: 100
        property int oldIndex: -1
        onTriggered: {
            if (view.highlightIndex === oldIndex)
                view.highlightIndex = -1
        }
    }
    readonly property alias resetHighlightIndex: resetHighlightIndex

    // A tile's pointer left it: the index goes 100 ms later unless another tile took it.
    function tileExited(index) {
        resetHighlightIndex.stop()
        resetHighlightIndex.oldIndex = index
        resetHighlightIndex.start()
    }

    function positionAtCurrent() {
        if (currentIndex > -1)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    // Nothing here is done per file while the tiles are of one size.
    function modelStep() {
        if (varying) {
            loadCacheBuffer.restart()
            return
        }
        cacheBuffer = 320
        model = numModel
        currentIndex = LMCFileFolderModel.currentIndex
        previousIndices = [currentIndex, currentIndex]
        positionAtCurrent()
    }

    // The lengths come from the images' own sizes, read on a worker, so the tiles know
    // them before their pictures arrive and the list keeps its usual cache buffer.
    function sizePass() {
        if (numModel === 0) {
            sizeTicket = -1
            applySizes([], [])
            return
        }
        sizeTicket = LMCThumbnailSizes.request(LMCFileFolderModel.entriesMainView)
    }

    function applySizes(widths, heights) {
        sizeWidths = widths
        sizeHeights = heights
        computeTileLengths()
        cacheBuffer = 320
        model = 0
        model = numModel
        currentIndex = LMCFileFolderModel.currentIndex
        previousIndices = [currentIndex, currentIndex]
        positionAtCurrent()
    }

    function computeTileLengths() {
        const n = sizeWidths.length
        const lengths = new Array(n)
        const reports = new Array(n)
        for (let i = 0; i < n; ++i) {
            lengths[i] = LMTM.tileLength(barS, sizeWidths[i], sizeHeights[i], vertical)
            reports[i] = lengths[i] > 0 ? Math.trunc(lengths[i]) : 0
        }
        tileLengths = lengths
        thumbwidths = reports
    }

    Connections {
        target: LMCThumbnailSizes
        function onSizesReady(ticket, widths, heights) {
            if (ticket === view.sizeTicket)
                view.applySizes(widths, heights)
        }
    }

    // the length the recheck gives, from the tiles' reports
    function lengthRecheck() {
        if (!varying)
            return
        const w = LMTM.recheckLength(thumbwidths, LMCSettings.thumbnailsSpacing)
        const l = LMTM.recheckedStripLength(w, vertical ? bar.height : bar.width)
        if (l >= 0)
            explicitLength = l
    }

    // A tile reports its length along the strip.
    function storeWidth(index, value) {
        LMTM.storeWidth(thumbwidths, index, value)
        thumbwidthsChanged()
    }

    onThumbwidthsChanged: {
        if (varying)
            recheckSize.restart()
    }
    Connections {
        target: view.bar
        function onWidthChanged() { if (view.varying) recheckSize.restart() }
        function onHeightChanged() { if (view.varying) recheckSize.restart() }
    }

    onVerticalChanged: {
        if (varying && sizeWidths.length > 0)
            computeTileLengths()
    }
    onBarSChanged: {
        if (varying && sizeWidths.length > 0)
            computeTileLengths()
    }

    onNumModelChanged: modelStep()

    Connections {
        target: LMCSettings
        function onThumbnailsSameHeightVaryWidthChanged() {
            if (LMCSettings.thumbnailsSameHeightVaryWidth) {
                loadCacheBuffer.stop()
                view.sizePass()
            } else {
                view.explicitLength = -1
            }
        }
    }

    // The move to the new current tile takes 200 ms when the tile of the image before
    // lay wholly in sight; else the list jumps.
    function followCurrent(index) {
        const old = itemAtIndex(currentIndex)
        let within = false
        if (old !== null && model > 0) {
            within = vertical ? (old.y >= contentY && old.y + old.height <= contentY + height)
                              : (old.x >= contentX && old.x + old.width <= contentX + width)
        }
        previousIndexWithinView = within
        currentIndex = index
        previousIndices = [currentIndex, previousIndices[0]]
    }

    Connections {
        target: LMCFileFolderModel
        function onCurrentIndexChanged() { view.followCurrent(LMCFileFolderModel.currentIndex) }
    }

    // The wheel across the strip scrolls along it; returns whether the event is taken.
    function wheelStep(dx, dy) {
        let p
        if (vertical) {
            p = LMTM.wheelPosition(dy, dx, height, contentHeight, contentY, barS, LMCSettings.thumbnailsCenterOnActive)
            if (p === null)
                return false
            contentY = p
        } else {
            p = LMTM.wheelPosition(dx, dy, width, contentWidth, contentX, barS, LMCSettings.thumbnailsCenterOnActive)
            if (p === null)
                return false
            contentX = p
        }
        return true
    }

    Component.onCompleted: {
        if (numModel !== 0)
            modelStep()
        else
            positionAtCurrent()
    }
}
