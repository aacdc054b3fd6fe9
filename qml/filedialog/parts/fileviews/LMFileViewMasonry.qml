import QtQuick
import QtQuick.Controls
import Lumento

// The masonry layout of the file view: columns of equal width, folders as squares,
// then files at their images' proportions, each into the shortest column. Every
// tile is laid out at the height it is drawn with, so the columns stay even and
// scrolling to a tile lands on it. The image sizes come from one pass on a worker,
// in parts from the top: a tile's place depends only on the entries before it, so
// the layout grows with each part and the first screen shows before the last size
// is read. Only the tiles near the visible area exist: each column keeps a model of
// the window around the scroll position, and a few tiles are made per frame, the
// visible ones first. While the width changes without changing the number of
// columns, each column keeps its tiles at the width it laid them out with and is
// drawn scaled to the new one; once the width rests, the columns take the new
// width one after another, so no frame rebinds every tile.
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
    // The columns laid out, and their width as drawn. A new number of columns is
    // laid out once the width has rested: while it changes, the columns there are
    // drawn scaled to it, so a resize does not make every tile anew at each step.
    property int _columns: 0
    readonly property real _drawnColumnWidth: _columns > 0 ? width / _columns : 0
    // the drawn column width the scroll position was last kept at
    property real _anchorWidth: 0
    // the position is being moved to a new drawn width
    property bool _rescaling: false
    readonly property int padding: LMCSettings.filedialogElementPadding

    // column number -> its model of the tiles that exist
    property var listviews: ({})
    property bool listviewsReady: false
    // height laid out in each column, and the entries of each column from the top
    property var columnHeights: []
    property var columnIndices: ({})
    // per column: the top of each slot, and its height, at the column's laid width
    property var columnOffsets: ({})
    property var columnSlotHeights: ({})
    // per column: the column width its slots and tiles were laid out with
    property var _laidWidths: []
    // tiles alive in all columns
    property int tilesAlive: 0
    // per column: the row of the first tile its model holds (the model holds rows
    // from there on without a gap), -1 while it holds none
    property var _windowFirst: []
    // the tiles beyond the visible area, above and below, in view heights: a
    // column-count change makes all of them anew, and each costs its making
    readonly property real _buffer: 0.5
    // a layout is yet to come: sizes on their way, or columns made anew
    readonly property bool layoutPending: _sizesPending || callSetup.running || waitForListviewsReady.running
                                          || layoutAfterColumnsGone.running

    // The listing as it was laid out. Height over width of every entry's picture as
    // read, and as drawn (a delivered thumbnail corrects it), -1 where a square is
    // drawn: folders, unreadable sizes. Corrections are kept by path as well, for the
    // same folder listed again.
    property var _entries: []
    property int _folders: 0
    property var _ratios: []
    property var _drawnRatios: []
    property var _deliveredRatios: ({})
    property var _entryColumn: []
    property var _entryRow: []
    // entries whose heights are known, from the top, and entries laid out
    property int _sized: 0
    property int _placed: 0
    property int _sizeTicket: -1
    property bool _sizesPending: false
    property bool _restoreScroll: false
    // the remembered place waits until the layout reaches it; the current entry
    // is shown once it is laid out
    property bool _restorePending: false
    property bool _showCurrentPending: false
    property string _sizesFolder: ""
    // the time in ms a frame gives to making tiles: a frame stays short while a
    // screen of them is made
    readonly property int _tileTimePerFrame: 10
    // when the tile time of the present frame began: the calls within one frame share
    // it (wheel events and size parts come faster than frames)
    property real _tileTimeStart: 0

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
        onSizesPart: (ticket, from, widths, heights, last) => {
            if (ticket === masonryview._sizeTicket)
                masonryview._applySizes(from, widths, heights, last)
        }
    }

    // the tiles that the last frame had no time for
    Timer {
        id: moreTiles
        interval: 16
        onTriggered: masonryview._syncWindows()
    }

    // the width has rested (and the split handle is let go): the columns take it,
    // as many a frame as its time allows
    Timer {
        id: settleColumns
        interval: 50
        onTriggered: {
            if (LMCConstants.filedialogSplitviewResizing) {
                restart()
                return
            }
            if (!masonryview._settleSome()) {
                interval = 16
                restart()
            }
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

    // the old columns' tiles are destroyed in the turn that replaced them; the layout
    // over the new ones comes a frame later, so that no frame pays for both
    Timer {
        id: layoutAfterColumnsGone
        interval: 20
        onTriggered: masonryview.setupData()
    }

    // another number of columns is laid out once the width rests; back at the
    // number laid out, the columns there take the width as at any other width
    onNumColumnsChanged: {
        if (numColumns !== _columns)
            callSetup.restart()
        else
            callSetup.stop()
    }
    Component.onCompleted: {
        if (model > 0)
            _load(false)
    }
    // the columns are drawn scaled until the width rests
    on_DrawnColumnWidthChanged: {
        if (callSetup.running)
            callSetup.restart()
        // a view squeezed to nothing keeps the position it had for when it comes back
        const before = _anchorWidth
        if (_drawnColumnWidth > 0)
            _anchorWidth = _drawnColumnWidth
        if (_columns === 0 || columnHeights.length !== _columns)
            return
        // the entries in view stay in view: the columns scale about their top
        const ratio = before > 0 && _drawnColumnWidth > 0 ? _drawnColumnWidth / before : 1
        // the tiles follow once the position is the new one: at the scale already new
        // and the position not yet, the window would take in rows to drop them again
        _rescaling = true
        if (ratio < 1)
            contentY *= ratio
        contentHeight = _drawnContentHeight()
        if (ratio > 1)
            contentY = Math.min(contentY * ratio, Math.max(0, contentHeight - height))
        _rescaling = false
        if (!callSetup.running) {
            settleColumns.interval = 50
            settleColumns.restart()
        }
        _syncWindows()
    }
    onContentYChanged: {
        if (contentY > 0)
            cacheContentY = contentY
        if (!_rescaling)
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

    Item {
        id: columnsRow
        Repeater {
            model: masonryview._columns
            delegate: Item {
                id: column
                required property int index
                readonly property real laidWidth: masonryview._laidWidths[index] > 0 ? masonryview._laidWidths[index]
                                                                                      : masonryview._drawnColumnWidth
                x: index * masonryview._drawnColumnWidth
                width: masonryview._drawnColumnWidth
                height: masonryview.contentHeight

                ListModel {
                    id: colmodel
                    onCountChanged: masonryview._countTiles()
                }

                Item {
                    objectName: "columntiles"
                    width: column.laidWidth
                    transformOrigin: Item.TopLeft
                    scale: masonryview._drawnColumnWidth / column.laidWidth

                    Repeater {
                        model: colmodel
                        delegate: LMFileViewMasonryTile {
                            view: masonryview
                            width: column.laidWidth
                        }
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
        _windowFirst[col] = -1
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
        // its tiles went with it
        _countTiles()
    }

    function _columnModel(c) {
        return c < _columns && listviews[c] !== undefined ? listviews[c] : null
    }

    function _countTiles() {
        let n = 0
        for (let c = 0; c < _columns; ++c) {
            const m = _columnModel(c)
            if (m !== null)
                n += m.count
        }
        tilesAlive = n
    }

    function _clearLayout(clearModels) {
        for (let c = 0; clearModels && c < _columns; ++c) {
            const m = _columnModel(c)
            if (m !== null) {
                m.clear()
                _windowFirst[c] = -1
            }
        }
        columnHeights = []
        columnIndices = ({})
        columnOffsets = ({})
        columnSlotHeights = ({})
        _laidWidths = []
        settleColumns.stop()
        _entryColumn = []
        _entryRow = []
        _placed = 0
        contentHeight = 0
    }

    /****************************************************************/
    // layout

    // A folder listing, or the same folder again: the folders are laid out at once,
    // the files as their sizes come in, unless every tile is a square anyway.
    function _load(keepScroll) {
        const folder = LMCFileFolderModel.folderFileDialog
        _restoreScroll = keepScroll || folder === cachePath
        if (!keepScroll && folder !== cachePath) {
            cachePath = folder
            cacheContentY = 0
        }
        _entries = Array.prototype.slice.call(LMCFileFolderModel.entriesFileDialog)
        _folders = LMCFileFolderModel.countFoldersFileDialog
        const all = Math.min(LMCFileFolderModel.countAllFileDialog, _entries.length)
        _ratios = new Array(all).fill(-1)
        _drawnRatios = new Array(all).fill(-1)
        _clearLayout(true)
        contentYAni.stop()
        contentY = 0
        _restorePending = _restoreScroll && cacheContentY > 0
        // a folder met anew shows its current entry (the folder just left, going up)
        _showCurrentPending = !_restoreScroll
        if (!thumbnailsDrawn || all <= _folders) {
            _sizeTicket = -1
            _sizesPending = false
            _sized = all
        } else {
            _sizesPending = true
            _sized = _folders
            _sizesFolder = folder
            // about a screen of tiles in the first part
            _sizeTicket = sizepass.requestInParts(_entries.slice(_folders, all), 48)
        }
        setupData()
    }

    function _applySizes(from, widths, heights, last) {
        if (last)
            _sizesPending = false
        if (_sizesFolder !== LMCFileFolderModel.folderFileDialog)
            return
        const read = _ratios, drawn = _drawnRatios, delivered = _deliveredRatios, entries = _entries
        const base = _folders + from
        for (let k = 0; k < widths.length && base + k < read.length; ++k) {
            const r = widths[k] > 0 && heights[k] > 0 ? heights[k] / widths[k] : -1
            read[base + k] = r
            const d = delivered[entries[base + k]]
            drawn[base + k] = d === undefined ? r : d
        }
        _sized = Math.min(read.length, base + widths.length)
        _extendLayout()
    }

    // the height a slot has in a column cw wide: the picture's proportions while
    // thumbnails are drawn, at least 30 px, else a square
    function _slotHeightAt(index, cw) {
        const r = thumbnailsDrawn && index >= _folders && index < _drawnRatios.length ? _drawnRatios[index] : -1
        return r > 0 ? Math.max(30, r * cw) : cw
    }

    function _shortestColumn(heights) {
        let best = 0
        for (let c = 1; c < heights.length; ++c)
            if (heights[c] < heights[best])
                best = c
        return best
    }

    // the layout from the top, of the entries whose heights are known
    function setupData() {
        callSetup.stop()
        layoutAfterColumnsGone.stop()
        if (_columns !== numColumns) {
            // the old columns and their layout go, the new ones are made empty
            const hadTiles = tilesAlive > 0
            _clearLayout(false)
            _columns = numColumns
            if (hadTiles && _columns > 0 && model > 0) {
                layoutAfterColumnsGone.restart()
                return
            }
        }
        // no column: nothing to lay out until the view is wide enough for one
        if (_columns === 0) {
            _clearLayout(false)
            return
        }
        if (!listviewsReady) {
            waitForListviewsReady.restart()
            return
        }
        _clearLayout(true)
        const n = _columns
        if (model === 0)
            return
        const indices = {}, offsets = {}, slots = {}
        for (let c = 0; c < n; ++c) {
            indices[c] = []
            offsets[c] = []
            slots[c] = []
        }
        columnIndices = indices
        columnOffsets = offsets
        columnSlotHeights = slots
        columnHeights = new Array(n).fill(0)
        _laidWidths = new Array(n).fill(_drawnColumnWidth)
        _extendLayout()
    }

    // Each entry into the shortest column, from the first not yet laid out.
    function _extendLayout() {
        const n = _columns
        if (n === 0 || columnHeights.length !== n)
            return
        const end = Math.min(_sized, _entries.length)
        if (_placed < end) {
            // the shortest column is found among heights at one width
            _settleAll()
            const heights = columnHeights, indices = columnIndices, offsets = columnOffsets, slots = columnSlotHeights
            const entryColumn = _entryColumn, entryRow = _entryRow
            const drawn = _drawnRatios, folders = _folders, cw = _drawnColumnWidth, thumbs = thumbnailsDrawn
            for (let j = _placed; j < end; ++j) {
                const c = _shortestColumn(heights)
                const r = thumbs && j >= folders ? drawn[j] : -1
                const h = r > 0 ? Math.max(30, r * cw) : cw
                entryColumn[j] = c
                entryRow[j] = indices[c].length
                indices[c].push(j)
                offsets[c].push(heights[c])
                slots[c].push(h)
                heights[c] += h
            }
            _placed = end
            // the same arrays, grown: told to whoever reads them
            columnIndices = indices
            columnOffsets = offsets
            columnSlotHeights = slots
            columnHeights = heights
            _entryColumn = entryColumn
            _entryRow = entryRow
            contentHeight = Math.max(0, ...heights)
        }
        if (_restorePending && (!_sizesPending || contentHeight >= cacheContentY + height)) {
            _restorePending = false
            contentYAni.stop()
            contentY = cacheContentY
        }
        _syncWindows()
        if (_showCurrentPending && (!_sizesPending || findCurrentRowColumn()[0] !== -1)) {
            _showCurrentPending = false
            ensureCurrentItemIsVisible()
        }
    }

    // how much larger column c is drawn than it was laid out
    function _scaleOf(c) {
        const laid = _laidWidths[c]
        return laid > 0 ? _drawnColumnWidth / laid : 1
    }

    function _drawnContentHeight() {
        let most = 0
        for (let c = 0; c < columnHeights.length; ++c)
            most = Math.max(most, columnHeights[c] * _scaleOf(c))
        return most
    }

    // The column keeps its entries; its slots take the heights the present width
    // gives, and its tiles follow. False when it already had that width.
    function _settleColumn(c) {
        const cw = _drawnColumnWidth
        if (c >= _columns || columnHeights.length !== _columns || _laidWidths[c] === cw || columnIndices[c] === undefined)
            return false
        const drawn = _drawnRatios, folders = _folders, thumbs = thumbnailsDrawn
        const idx = columnIndices[c]
        const offs = columnOffsets[c]
        const slots = columnSlotHeights[c]
        let y = 0
        for (let r = 0; r < idx.length; ++r) {
            const j = idx[r]
            const q = thumbs && j >= folders ? drawn[j] : -1
            const h = q > 0 ? Math.max(30, q * cw) : cw
            offs[r] = y
            slots[r] = h
            y += h
        }
        const heights = columnHeights.slice()
        heights[c] = y
        columnHeights = heights
        const laid = _laidWidths.slice()
        laid[c] = cw
        _laidWidths = laid
        _refreshColumn(c, 0)
        return true
    }

    // true when every column has the present width
    function _settleSome() {
        const until = Date.now() + _tileTimePerFrame
        let c = 0
        for (; c < _columns && Date.now() < until; ++c)
            _settleColumn(c)
        for (; c < _columns; ++c)
            if (_laidWidths[c] !== _drawnColumnWidth)
                break
        contentHeight = _drawnContentHeight()
        _syncWindows()
        return c >= _columns
    }

    function _settleAll() {
        settleColumns.stop()
        let changed = false
        for (let c = 0; c < _columns; ++c)
            changed = _settleColumn(c) || changed
        if (changed)
            contentHeight = _drawnContentHeight()
    }

    // A thumbnail arrived at other proportions than the layout took (no size was
    // readable, a turned photo): its column moves down or up from there. The column
    // is measured at the width it was laid out with: while the view is drawn scaled,
    // laying it out anew at each delivery would rebind all its tiles at every step.
    function deliveredSize(index, w, h) {
        if (w <= 0 || h <= 0 || !thumbnailsDrawn || index < _folders || index >= _drawnRatios.length)
            return
        const c = _entryColumn[index]
        if (c === undefined || columnIndices[c] === undefined)
            return
        const path = _entries[index]
        // a thumbnail's sides are whole pixels: within a pixel it says what was read
        const read = index < _ratios.length ? _ratios[index] : -1
        if (read > 0 && _deliveredRatios[path] === undefined && (Math.abs(h - w * read) <= 1 || Math.abs(w - h / read) <= 1))
            return
        const laid = _laidWidths[c] > 0 ? _laidWidths[c] : _drawnColumnWidth
        const before = _slotHeightAt(index, laid)
        const ratios = _deliveredRatios
        ratios[path] = h / w
        _deliveredRatios = ratios
        _drawnRatios[index] = h / w
        const after = _slotHeightAt(index, laid)
        if (Math.abs(after - before) < 1)
            return
        const r = _entryRow[index]
        const offs = columnOffsets[c]
        const slots = columnSlotHeights[c]
        const idx = columnIndices[c]
        let y = offs[r]
        for (let k = r; k < idx.length; ++k) {
            const sh = k === r ? after : slots[k]
            offs[k] = y
            slots[k] = sh
            y += sh
        }
        const heights = columnHeights.slice()
        heights[c] = y
        columnHeights = heights
        contentHeight = _drawnContentHeight()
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
        const first = _windowFirst[c]
        if (first === undefined || first < 0)
            return
        for (let i = Math.max(0, fromRow - first); i < m.count; ++i) {
            const r = first + i
            m.setProperty(i, "offsetY", offs[r])
            m.setProperty(i, "itemHeight", slots[r])
        }
    }

    /****************************************************************/
    // the tiles that exist: the visible area and half a view height above and below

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

    // the last row whose slot starts above y
    function _lastAbove(offs, y, from) {
        let b = from - 1
        while (b + 1 < offs.length && offs[b + 1] < y)
            ++b
        return b
    }

    // Trims every column to its window, then makes the visible tiles of all columns,
    // then those of the buffer, as many as a frame has time for; the rest follow.
    function _syncWindows() {
        const budget = { "until": _frameBudgetUntil() }
        for (let c = 0; c < _columns; ++c)
            _syncColumn(c, true, budget)
        let done = true
        for (let c = 0; c < _columns; ++c)
            done = _syncColumn(c, false, budget) && done
        if (done)
            moreTiles.stop()
        else if (!moreTiles.running)
            moreTiles.start()
    }

    function _frameBudgetUntil() {
        const now = Date.now()
        if (now - _tileTimeStart >= 16)
            _tileTimeStart = now
        return _tileTimeStart + _tileTimePerFrame
    }

    function _element(c, r) {
        const j = columnIndices[c][r]
        return { "currentPath": _entries[j],
                 "modelData": j,
                 "offsetY": columnOffsets[c][r],
                 "itemHeight": columnSlotHeights[c][r] }
    }

    // true when the column holds its whole window
    function _syncColumn(c, visibleOnly, budget) {
        const m = _columnModel(c)
        if (m === null)
            return true
        const idx = columnIndices[c]
        if (idx === undefined || idx.length === 0) {
            if (m.count > 0)
                m.clear()
            _windowFirst[c] = -1
            return true
        }
        const offs = columnOffsets[c]
        const slots = columnSlotHeights[c]
        // the window: the view and the buffer above and below, in the column's
        // own units while it is drawn scaled
        const s = _scaleOf(c)
        const top = contentY / s, vh = height / s
        const a = _firstBelow(offs, slots, top - _buffer * vh)
        const b = _lastAbove(offs, top + (1 + _buffer) * vh, a)
        if (b < a) {
            if (m.count > 0)
                m.clear()
            _windowFirst[c] = -1
            return true
        }
        // the rows to make in this pass
        let ta = a, tb = b
        if (visibleOnly) {
            ta = Math.max(a, _firstBelow(offs, slots, top))
            tb = Math.min(b, _lastAbove(offs, top + vh, ta))
        }
        const wf = _windowFirst[c]
        let first = m.count > 0 && wf !== undefined ? wf : -1
        let last = first >= 0 ? first + m.count - 1 : -1
        // a window that no longer meets what is wanted starts again where the view is
        if (m.count > 0 && (first < 0 || last < a || first > b || (tb >= ta && (last < ta || first > tb)))) {
            m.clear()
            first = last = -1
        }
        if (m.count > 0) {
            if (first < a) {
                m.remove(0, a - first)
                first = a
            }
            if (last > b) {
                m.remove(m.count - (last - b), last - b)
                last = b
            }
        }
        _windowFirst[c] = m.count > 0 ? first : -1
        if (tb < ta)
            return m.count > 0 && first === a && last === b
        if (m.count === 0) {
            first = ta
            last = ta - 1
        }
        while (last < tb && Date.now() < budget.until)
            m.append(_element(c, ++last))
        while (first > ta && Date.now() < budget.until)
            m.insert(0, _element(c, --first))
        _windowFirst[c] = m.count > 0 ? first : -1
        return first === a && last === b
    }

    /****************************************************************/
    // current entry

    function findCurrentRowColumn() {
        const cur = fv === null ? currentIndex : fv.currentIndex
        const c = cur >= 0 && cur < _placed ? _entryColumn[cur] : undefined
        if (c === undefined || c >= _columns || columnIndices[c] === undefined)
            return [-1, -1]
        return [c, _entryRow[cur]]
    }

    function ensureCurrentItemIsVisible() {
        const pos = findCurrentRowColumn()
        if (pos[0] === -1)
            return
        const s = _scaleOf(pos[0])
        const top = columnOffsets[pos[0]][pos[1]] * s
        const h = columnSlotHeights[pos[0]][pos[1]] * s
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
