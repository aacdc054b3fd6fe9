import QtQuick
import QtQuick.Controls
import Lumento

// The masonry layout of the file view: columns of equal width, folders as squares,
// then files at their images' proportions, each into the shortest column. Every
// tile is laid out at the height it is drawn with, so the columns stay even and
// scrolling to a tile lands on it. The image sizes come from one pass on a worker;
// the layout follows when they are in. Only the tiles near the visible area exist:
// each column keeps a model of the window around the scroll position.
Flickable {
    id: masonryview

    readonly property Item fv: LMGlobalItems.filedialogFileview

    property int model: 0
    property int currentIndex: -1
    property string cachePath: ""
    property real cacheContentY: 0

    readonly property int _zoom: LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails ? LMCSettings.thumbnailsSize
                                                                                             : LMCSettings.filedialogZoom
    readonly property int _startWidth: 50 + 5 * _zoom
    // a view narrower than one column has none, and lays out nothing
    readonly property int numColumns: Math.max(0, Math.floor(width / _startWidth))
    readonly property real columnWidth: numColumns > 0 ? width / numColumns : 0
    readonly property int padding: LMCSettings.filedialogElementPadding

    // column number -> its model of the tiles that exist
    property var listviews: ({})
    property bool listviewsReady: false
    // height laid out in each column, and the entries of each column from the top
    property var columnHeights: []
    property var columnIndices: ({})
    // per column: the top of each slot, and its height
    property var columnOffsets: ({})
    property var columnSlotHeights: ({})
    // tiles alive in all columns
    property int tilesAlive: 0
    // a layout is yet to come: sizes on their way, or columns made anew
    readonly property bool layoutPending: _sizesPending || callSetup.running || waitForListviewsReady.running

    // Height over width of every entry's picture, -1 where a square is drawn: folders,
    // unreadable sizes. Sizes that a delivered thumbnail corrects are kept by path.
    property var _ratios: []
    property var _deliveredRatios: ({})
    property var _entryColumn: []
    property var _entryRow: []
    property int _sizeTicket: -1
    property bool _sizesPending: false
    property bool _restoreScroll: false
    property string _sizesFolder: ""

    // the tiles draw their thumbnails (else every tile is a square)
    readonly property bool thumbnailsDrawn: LMCSettings.filedialogThumbnails && fv !== null
                                            && !fv.currentFolderExcluded && !fv.currentFolderOnNetwork

    anchors.fill: parent
    contentWidth: width
    contentHeight: 0
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick

    ScrollBar.vertical: LMVerticalScrollBar {}

    LMScrollManager {
        flickable: masonryview
        cursorShape: Qt.PointingHandCursor
    }

    LMCImageSizePass {
        id: sizepass
        onSizesReady: (ticket, widths, heights) => {
            if (ticket === masonryview._sizeTicket)
                masonryview._applySizes(widths, heights)
        }
    }

    NumberAnimation {
        id: contentYAni
        target: masonryview
        property: "contentY"
        duration: 100
        easing.type: Easing.InOutQuad
    }

    Timer {
        id: callSetup
        interval: 50
        onTriggered: {
            if (LMCConstants.filedialogSplitviewResizing)
                restart()
            else
                masonryview.setupData()
        }
    }

    Timer {
        id: waitForListviewsReady
        interval: 50
        onTriggered: masonryview.setupData()
    }

    // the columns are made anew, empty; the old ones' models are let go
    onNumColumnsChanged: {
        _clearLayout(false)
        callSetup.restart()
    }
    Component.onCompleted: {
        if (model > 0)
            _load(false)
    }
    onColumnWidthChanged: {
        if (numColumns > 0 && !callSetup.running)
            _relayoutOffsets()
    }
    onContentYChanged: {
        if (contentY > 0)
            cacheContentY = contentY
        _syncWindows()
    }
    onHeightChanged: _syncWindows()
    onThumbnailsDrawnChanged: {
        if (model > 0)
            _load(true)
    }

    onModelChanged: {
        if (model === 0) {
            _sizeTicket = -1
            _sizesPending = false
            _clearLayout(true)
            return
        }
        _load(false)
    }

    onCurrentIndexChanged: {
        if (fv !== null && fv.currentIndex !== currentIndex)
            fv.currentIndex = currentIndex
        if (!flicking)
            ensureCurrentItemIsVisible()
    }

    Row {
        id: columnsRow
        Repeater {
            model: masonryview.numColumns
            delegate: Item {
                id: column
                required property int index
                width: masonryview.columnWidth
                height: masonryview.contentHeight

                ListModel {
                    id: colmodel
                    onCountChanged: masonryview._countTiles()
                }

                Repeater {
                    model: colmodel
                    delegate: LMFileViewMasonryTile {
                        view: masonryview
                    }
                }

                Component.onCompleted: masonryview._register(index, colmodel)
                Component.onDestruction: masonryview._unregister(index, colmodel)
            }
        }
    }

    /****************************************************************/
    // columns

    function _register(col, colmodel) {
        const lv = listviews
        lv[col] = colmodel
        listviews = lv
        listviewsReady = true
    }

    // a column made anew for the same number registered before the old one went
    function _unregister(col, colmodel) {
        if (listviews[col] !== colmodel)
            return
        const lv = listviews
        delete lv[col]
        listviews = lv
        listviewsReady = Object.keys(lv).length > 0
    }

    function _columnModel(c) {
        return c < numColumns && listviews[c] !== undefined ? listviews[c] : null
    }

    function _countTiles() {
        let n = 0
        for (let c = 0; c < numColumns; ++c) {
            const m = _columnModel(c)
            if (m !== null)
                n += m.count
        }
        tilesAlive = n
    }

    function _clearLayout(clearModels) {
        for (let c = 0; clearModels && c < numColumns; ++c) {
            const m = _columnModel(c)
            if (m !== null)
                m.clear()
        }
        columnHeights = []
        columnIndices = ({})
        columnOffsets = ({})
        columnSlotHeights = ({})
        _entryColumn = []
        _entryRow = []
        contentHeight = 0
    }

    /****************************************************************/
    // layout

    // A folder listing, or the same folder again: the sizes are asked for first
    // unless every tile is a square anyway.
    function _load(keepScroll) {
        const folder = LMCFileFolderModel.folderFileDialog
        _restoreScroll = keepScroll || folder === cachePath
        if (!keepScroll && folder !== cachePath) {
            cachePath = folder
            cacheContentY = 0
        }
        const folders = LMCFileFolderModel.countFoldersFileDialog
        const all = LMCFileFolderModel.countAllFileDialog
        if (!thumbnailsDrawn || all <= folders) {
            _sizeTicket = -1
            _sizesPending = false
            _ratios = []
            _layoutAndScroll()
            return
        }
        _clearLayout(true)
        _sizesPending = true
        _sizesFolder = folder
        _sizeTicket = sizepass.request(LMCFileFolderModel.entriesFileDialog.slice(folders, all))
    }

    function _applySizes(widths, heights) {
        _sizesPending = false
        if (_sizesFolder !== LMCFileFolderModel.folderFileDialog)
            return
        const folders = LMCFileFolderModel.countFoldersFileDialog
        const ratios = new Array(folders + widths.length)
        for (let i = 0; i < folders; ++i)
            ratios[i] = -1
        for (let k = 0; k < widths.length; ++k)
            ratios[folders + k] = widths[k] > 0 && heights[k] > 0 ? heights[k] / widths[k] : -1
        _ratios = ratios
        _layoutAndScroll()
    }

    function _layoutAndScroll() {
        setupData()
        contentYAni.stop()
        contentY = _restoreScroll ? cacheContentY : 0
        _syncWindows()
        // a folder met anew shows its current entry (the folder just left, going up)
        if (!_restoreScroll)
            ensureCurrentItemIsVisible()
    }

    // the height a slot is drawn with: the picture's proportions while thumbnails
    // are drawn, at least 30 px, else a square
    function slotHeight(index) {
        if (!thumbnailsDrawn || index < LMCFileFolderModel.countFoldersFileDialog)
            return columnWidth
        const path = LMCFileFolderModel.entriesFileDialog[index]
        let r = _deliveredRatios[path]
        if (r === undefined)
            r = index < _ratios.length ? _ratios[index] : -1
        return r > 0 ? Math.max(30, r * columnWidth) : columnWidth
    }

    function _shortestColumn(heights) {
        let best = 0
        for (let c = 1; c < heights.length; ++c)
            if (heights[c] < heights[best])
                best = c
        return best
    }

    function setupData() {
        // no column: nothing to lay out until the view is wide enough for one
        if (numColumns === 0) {
            _clearLayout(false)
            return
        }
        if (!listviewsReady) {
            waitForListviewsReady.restart()
            return
        }
        if (_sizesPending)
            return
        _clearLayout(true)
        const n = numColumns
        if (n === 0 || model === 0)
            return

        const folders = LMCFileFolderModel.countFoldersFileDialog
        const all = Math.min(LMCFileFolderModel.countAllFileDialog, LMCFileFolderModel.entriesFileDialog.length)
        const heights = new Array(n).fill(0)
        const indices = {}, offsets = {}, slots = {}
        for (let c = 0; c < n; ++c) {
            indices[c] = []
            offsets[c] = []
            slots[c] = []
        }
        const entryColumn = new Array(all)
        const entryRow = new Array(all)
        for (let j = 0; j < all; ++j) {
            const c = _shortestColumn(heights)
            const h = j < folders ? columnWidth : slotHeight(j)
            entryColumn[j] = c
            entryRow[j] = indices[c].length
            indices[c].push(j)
            offsets[c].push(heights[c])
            slots[c].push(h)
            heights[c] += h
        }
        columnIndices = indices
        columnOffsets = offsets
        columnSlotHeights = slots
        columnHeights = heights
        _entryColumn = entryColumn
        _entryRow = entryRow
        contentHeight = Math.max(0, ...heights)
        _syncWindows()
    }

    // The columns stay as they are; the slots take the heights the new width gives.
    function _relayoutOffsets() {
        const n = numColumns
        if (columnHeights.length !== n)
            return
        const heights = new Array(n).fill(0)
        for (let c = 0; c < n; ++c) {
            const idx = columnIndices[c]
            const offs = columnOffsets[c]
            const slots = columnSlotHeights[c]
            for (let r = 0; r < idx.length; ++r) {
                const h = slotHeight(idx[r])
                offs[r] = heights[c]
                slots[r] = h
                heights[c] += h
            }
        }
        columnHeights = heights
        contentHeight = Math.max(0, ...heights)
        for (let c = 0; c < n; ++c)
            _refreshColumn(c, 0)
        _syncWindows()
    }

    // A thumbnail arrived at other proportions than the layout took (no size was
    // readable, a turned photo): its column moves down or up from there.
    function deliveredSize(index, w, h) {
        if (w <= 0 || h <= 0 || !thumbnailsDrawn || index < LMCFileFolderModel.countFoldersFileDialog)
            return
        const c = _entryColumn[index]
        if (c === undefined || columnIndices[c] === undefined)
            return
        const path = LMCFileFolderModel.entriesFileDialog[index]
        // a thumbnail's sides are whole pixels: within a pixel it says what was read
        const read = index < _ratios.length ? _ratios[index] : -1
        if (read > 0 && _deliveredRatios[path] === undefined && (Math.abs(h - w * read) <= 1 || Math.abs(w - h / read) <= 1))
            return
        const before = slotHeight(index)
        const ratios = _deliveredRatios
        ratios[path] = h / w
        _deliveredRatios = ratios
        if (Math.abs(slotHeight(index) - before) < 1)
            return
        const r = _entryRow[index]
        const offs = columnOffsets[c]
        const slots = columnSlotHeights[c]
        const idx = columnIndices[c]
        let y = offs[r]
        for (let k = r; k < idx.length; ++k) {
            const sh = k === r ? slotHeight(index) : slots[k]
            offs[k] = y
            slots[k] = sh
            y += sh
        }
        const heights = columnHeights.slice()
        heights[c] = y
        columnHeights = heights
        contentHeight = Math.max(0, ...heights)
        _refreshColumn(c, r)
        _syncWindows()
    }

    // the tiles of the column from row on take their new places
    function _refreshColumn(c, fromRow) {
        const m = _columnModel(c)
        if (m === null)
            return
        const offs = columnOffsets[c]
        const slots = columnSlotHeights[c]
        const idx = columnIndices[c]
        for (let i = 0; i < m.count; ++i) {
            const e = m.get(i)
            const r = _entryRow[e.modelData]
            if (r === undefined || r < fromRow || idx[r] !== e.modelData)
                continue
            if (e.offsetY !== offs[r])
                m.setProperty(i, "offsetY", offs[r])
            if (e.itemHeight !== slots[r])
                m.setProperty(i, "itemHeight", slots[r])
        }
    }

    /****************************************************************/
    // the tiles that exist: the visible area and one view height above and below

    function _firstBelow(offs, slots, y) {
        // the first row whose slot ends below y
        let lo = 0, hi = offs.length
        while (lo < hi) {
            const mid = (lo + hi) >> 1
            if (offs[mid] + slots[mid] <= y)
                lo = mid + 1
            else
                hi = mid
        }
        return lo
    }

    function _syncWindows() {
        const top = contentY - height
        const bottom = contentY + 2 * height
        for (let c = 0; c < numColumns; ++c)
            _syncColumn(c, top, bottom)
    }

    function _element(c, r) {
        return { "currentPath": LMCFileFolderModel.entriesFileDialog[columnIndices[c][r]],
                 "modelData": columnIndices[c][r],
                 "offsetY": columnOffsets[c][r],
                 "itemHeight": columnSlotHeights[c][r] }
    }

    function _syncColumn(c, top, bottom) {
        const m = _columnModel(c)
        if (m === null)
            return
        const idx = columnIndices[c]
        if (idx === undefined || idx.length === 0) {
            if (m.count > 0)
                m.clear()
            return
        }
        const offs = columnOffsets[c]
        const slots = columnSlotHeights[c]
        const a = _firstBelow(offs, slots, top)
        let b = a - 1
        while (b + 1 < idx.length && offs[b + 1] < bottom)
            ++b
        if (b < a) {
            if (m.count > 0)
                m.clear()
            return
        }
        // the window held now, by rows
        let first = m.count > 0 ? _entryRow[m.get(0).modelData] : -1
        let last = m.count > 0 ? _entryRow[m.get(m.count - 1).modelData] : -1
        if (m.count === 0 || last < a || first > b || last - first + 1 !== m.count) {
            m.clear()
            for (let r = a; r <= b; ++r)
                m.append(_element(c, r))
            return
        }
        if (first < a) {
            m.remove(0, a - first)
            first = a
        }
        if (last > b) {
            m.remove(m.count - (last - b), last - b)
            last = b
        }
        for (let r = first - 1; r >= a; --r)
            m.insert(0, _element(c, r))
        for (let r = last + 1; r <= b; ++r)
            m.append(_element(c, r))
    }

    /****************************************************************/
    // current entry

    function findCurrentRowColumn() {
        const cur = fv === null ? currentIndex : fv.currentIndex
        for (let c = 0; c < numColumns; ++c) {
            const idx = columnIndices[c]
            if (idx === undefined)
                continue
            const r = idx.indexOf(cur)
            if (r > -1)
                return [c, r]
        }
        return [-1, -1]
    }

    function ensureCurrentItemIsVisible() {
        const pos = findCurrentRowColumn()
        if (pos[0] === -1)
            return
        const top = columnOffsets[pos[0]][pos[1]]
        const h = columnSlotHeights[pos[0]][pos[1]]
        if (top < contentY) {
            contentYAni.stop()
            contentYAni.from = contentY
            contentYAni.to = top
            contentYAni.start()
        } else if (top + h > contentY + height) {
            contentYAni.stop()
            contentYAni.from = contentY
            contentYAni.to = top - height + h
            contentYAni.start()
        }
    }

    function _setCurrent(idx) {
        if (fv !== null)
            fv.currentIndex = idx
        else
            currentIndex = idx
    }

    // Movement never leaves the column: n entries in the current column, m in column 0.
    function _moveRows(fromNone, within) {
        const cur = fv === null ? currentIndex : fv.currentIndex
        if (cur === -1) {
            const col0 = columnIndices[0]
            if (col0 === undefined || col0.length === 0)
                return
            _setCurrent(col0[fromNone(col0.length)])
            return
        }
        const pos = findCurrentRowColumn()
        if (pos[0] === -1)
            return
        const idx = columnIndices[pos[0]]
        _setCurrent(idx[within(pos[1], idx.length)])
    }

    function goDownARow() {
        const cur = fv === null ? currentIndex : fv.currentIndex
        if (cur === -1) {
            if (LMCFileFolderModel.countAllFileDialog > 0)
                _setCurrent(0)
            return
        }
        _moveRows(null, (r, n) => Math.min(n - 1, r + 1))
    }
    function goDownSomeRows() { _moveRows(m => Math.min(4, m - 1), (r, n) => Math.min(r + 5, n - 1)) }
    function goUpARow() { _moveRows(m => m - 1, (r, n) => Math.max(0, r - 1)) }
    function goUpSomeRows() { _moveRows(m => Math.max(0, m - 5), (r, n) => Math.max(0, r - 5)) }
}
