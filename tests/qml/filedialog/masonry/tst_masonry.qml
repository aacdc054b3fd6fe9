import QtQuick
import QtTest
import Lumento
import "../entries"

// The masonry inside the file view: columns, the shortest-column layout, row moves,
// scroll memory, tile heights, labels, buttons and count texts.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: frameComponent
        FrameStandIn {}
    }

    SignalSpy {
        id: loadedSpy
        target: LMCFileFolderModel
        signalName: "newDataLoadedFileDialog"
    }

    TestCase {
        id: tc
        name: "Masonry"
        when: windowShown

        property var frame: null
        property var view: null
        readonly property var partSizes: [[200, 100], [100, 300], [100, 100], [300, 100]]

        function initTestCase() {
            // the layout example: a folder, then 200x100, 100x300 and 100x100
            fixtures.folder("ex/A")
            fixtures.image("ex", "B.png", 200, 100, "red")
            fixtures.image("ex", "C.png", 100, 300, "green")
            fixtures.image("ex", "D.png", 100, 100, "blue")
            for (let i = 1; i <= 4; ++i)
                fixtures.folder("four/f" + i)
            for (let i = 0; i < 8; ++i)
                fixtures.image("eight", "e" + i + ".png", 100, 100)
            for (let i = 0; i < 40; ++i)
                fixtures.image("tall", "t" + (i < 10 ? "0" : "") + i + ".png", 100, 100)
            // more than the size pass's first part: laid out in three parts
            for (let i = 0; i < 150; ++i)
                fixtures.image("parts", "p" + ("00" + i).slice(-3) + ".png", partSizes[i % 4][0], partSizes[i % 4][1])
            fixtures.image("heights", "a_wide.png", 400, 100)
            fixtures.image("heights", "b_thin.png", 1000, 10)
            fixtures.broken("heights", "c_broken.png")
            fixtures.image("labels", "a30.png", 200, 30)
            fixtures.image("labels", "b100.png", 200, 100)
            fixtures.image("labels", "c400.png", 200, 400)
            fixtures.image("names", "100%.png", 50, 50)
            fixtures.image("names", "a%41.png", 50, 50)
            fixtures.folder("counts/empty")
            fixtures.image("counts/one", "x.png", 20, 20)
            for (let i = 0; i < 7; ++i)
                fixtures.image("counts/seven", "s" + i + ".png", 20, 20)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = true
            LMCSettings.thumbnailsSize = 14
            LMCSettings.filedialogZoom = 12
            LMCSettings.filedialogElementPadding = 1
            LMCSettings.filedialogThumbnails = true
            LMCSettings.filedialogLabelsShowMasonry = false
            LMCSettings.filedialogFolderContentThumbnailsAutoload = false
            LMCSettings.imageviewSortImagesBy = "naturalname"
            LMCSettings.imageviewSortImagesAscending = true
            LMCSettings.filedialogLayout = "masonry"
            LMCConstants.filedialogCurrentSelection = []
            frame = createTemporaryObject(frameComponent, root)
            view = frame.view
        }

        function cleanup() {
            view = null
            frame = null
        }

        function path(rel) {
            return fixtures.base() + "/" + rel
        }

        // lists the folder and waits until the masonry has laid it out
        function load(rel, width) {
            frame.width = width
            loadedSpy.clear()
            LMCFileFolderModel.folderFileDialog = path(rel)
            LMCFileFolderModel.forceReloadFileDialog()
            tryVerify(() => loadedSpy.count > 0, 5000)
            return laidOut()
        }

        function laidOut() {
            tryVerify(() => view.layoutHost.item !== null && view.layoutHost.item.model === LMCFileFolderModel.countAllFileDialog)
            const m = view.layoutHost.item
            tryVerify(() => !m.layoutPending && (m.numColumns === 0 || m._entryColumn.length === LMCFileFolderModel.countAllFileDialog), 5000)
            return m
        }

        function tiles(m) {
            const out = []
            const walk = (item) => {
                for (let i = 0; i < item.children.length; ++i) {
                    const c = item.children[i]
                    if (c.modelData !== undefined && c.offsetY !== undefined)
                        out.push(c)
                    else
                        walk(c)
                }
            }
            walk(m.contentItem)
            return out
        }

        function tileOf(m, index) {
            const t = tiles(m)
            for (let i = 0; i < t.length; ++i)
                if (t[i].modelData === index)
                    return t[i]
            return null
        }

        function test_columns_data() {
            return [
                { tag: "500, follow", follow: true, width: 500, columns: 4, column: 125 },
                { tag: "479, follow", follow: true, width: 479, columns: 3, column: 159.667 },
                { tag: "119, follow: none", follow: true, width: 119, columns: 0, column: 0 },
                { tag: "500, own zoom", follow: false, width: 500, columns: 4, column: 125 },
                { tag: "479, own zoom", follow: false, width: 479, columns: 4, column: 119.75 },
                { tag: "119, own zoom", follow: false, width: 119, columns: 1, column: 119 },
            ]
        }

        function test_columns(data) {
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = data.follow
            const m = load("eight", data.width)
            compare(m.numColumns, data.columns)
            fuzzyCompare(m.columnWidth, data.column, 0.001)
            verify(isFinite(m.columnWidth))
            if (data.columns === 0) {
                wait(100)
                compare(tiles(m).length, 0, "no columns: nothing is laid out")
                compare(m.contentHeight, 0)
            } else {
                tryVerify(() => tiles(m).length === 8)
                tiles(m).forEach(t => fuzzyCompare(t.width, data.column, 0.001))
            }
        }

        // two 100-px columns: A to 0, B to 1, C to 1, D to 0
        function test_layoutExample() {
            LMCSettings.thumbnailsSize = 10
            const m = load("ex", 200)
            compare(m.numColumns, 2)
            compare(JSON.stringify(m.columnIndices), JSON.stringify({ "0": [0, 3], "1": [1, 2] }))
            compare(JSON.stringify(m.columnOffsets), JSON.stringify({ "0": [0, 100], "1": [0, 50] }))
            compare(JSON.stringify(m.columnHeights), JSON.stringify([200, 350]))
            // drawn as laid out, once the thumbnails are in too
            const want = [[0, 0, 100], [1, 0, 50], [2, 50, 300], [3, 100, 100]]
            tryVerify(() => {
                for (let i = 0; i < want.length; ++i) {
                    const t = tileOf(m, want[i][0])
                    if (t === null || t.y !== want[i][1] || Math.abs(t.height - want[i][2]) > 0.5)
                        return false
                }
                return true
            }, 5000)
            const c = tileOf(m, 2)
            tryVerify(() => c.filethumbStatus === Image.Ready, 5000)
            wait(50)
            compare(JSON.stringify(m.columnHeights), JSON.stringify([200, 350]), "a thumbnail at its laid-out proportions moves nothing")
        }

        // A picture delivered at other proportions than read (a turned photo) moves the
        // rest of its column, and only that column; while the columns are drawn scaled
        // it moves at the width they were laid out with, and they stay scaled.
        function test_deliveredSizeMovesItsColumn_data() {
            return [
                { tag: "at rest", width: 200 },
                { tag: "drawn scaled", width: 220 },
            ]
        }

        function test_deliveredSizeMovesItsColumn(data) {
            LMCSettings.thumbnailsSize = 10
            const m = load("ex", 200)
            tryVerify(() => tileOf(m, 1) !== null && tileOf(m, 1).filethumbStatus === Image.Ready, 5000)
            frame.width = data.width
            m.deliveredSize(1, 100, 100)
            compare(JSON.stringify(m.columnOffsets), JSON.stringify({ "0": [0, 100], "1": [0, 100] }))
            compare(JSON.stringify(m.columnHeights), JSON.stringify([200, 400]))
            compare(JSON.stringify(m._laidWidths), JSON.stringify([100, 100]))
            tryCompare(tileOf(m, 1), "height", 100)
            compare(tileOf(m, 2).y, 100)
            const s = data.width / 200
            fuzzyCompare(m.contentHeight, 400 * s, 0.01)
            // at rest at the new width: the delivered proportions hold
            tryVerify(() => Math.abs(m._laidWidths[1] - 100 * s) < 0.01, 2000)
            fuzzyCompare(m.columnOffsets[1][1], 100 * s, 0.01)
            fuzzyCompare(m.columnHeights[1], 400 * s, 0.01)
        }

        // the layout grown part by part is the one made of all sizes at once, and the
        // tiles made a frame at a time stay within the window around the view
        function test_layoutAcrossParts() {
            LMCSettings.thumbnailsSize = 10
            const m = load("parts", 400)
            frame.height = 300
            compare(m.numColumns, 4)
            const heights = [0, 0, 0, 0], want = { "0": [], "1": [], "2": [], "3": [] }
            for (let j = 0; j < 150; ++j) {
                let c = 0
                for (let k = 1; k < 4; ++k)
                    if (heights[k] < heights[c])
                        c = k
                want[c].push(j)
                heights[c] += Math.max(30, partSizes[j % 4][1] / partSizes[j % 4][0] * 100)
            }
            compare(JSON.stringify(m.columnIndices), JSON.stringify(want))
            for (let c = 0; c < 4; ++c)
                fuzzyCompare(m.columnHeights[c], heights[c], 0.01)
            m.contentY = 1500
            tryVerify(() => tileOf(m, want[0][_rowAt(m, 0, 1600)]) !== null)
            wait(100)
            const t = tiles(m)
            verify(t.length > 0)
            for (let i = 0; i < t.length; ++i)
                verify(t[i].offsetY + t[i].height > 1500 - m.height && t[i].offsetY < 1500 + 2 * m.height,
                       "tile " + t[i].modelData + " at " + t[i].offsetY + " lies outside the window")
        }

        function _rowAt(m, c, y) {
            const offs = m.columnOffsets[c]
            let r = 0
            while (r + 1 < offs.length && offs[r + 1] <= y)
                ++r
            return r
        }

        function test_threeFoldersThenColumnZero() {
            LMCSettings.thumbnailsSize = 10
            const m = load("four", 300)
            compare(m.numColumns, 3)
            compare(JSON.stringify(m.columnIndices), JSON.stringify({ "0": [0, 3], "1": [1], "2": [2] }))
        }

        // [folder, width, start, move, result]; -1 is no current entry
        function test_moves_data() {
            return [
                { tag: "D: up", folder: "ex", width: 200, start: 3, move: "goUpARow", result: 0 },
                { tag: "D: down stays", folder: "ex", width: 200, start: 3, move: "goDownARow", result: 3 },
                { tag: "D: page up", folder: "ex", width: 200, start: 3, move: "goUpSomeRows", result: 0 },
                { tag: "C: up within its column", folder: "ex", width: 200, start: 2, move: "goUpARow", result: 1 },
                { tag: "none: down", folder: "ex", width: 200, start: -1, move: "goDownARow", result: 0 },
                { tag: "none: page down, short column 0", folder: "ex", width: 200, start: -1, move: "goDownSomeRows", result: 3 },
                { tag: "none: up is column 0's last", folder: "ex", width: 200, start: -1, move: "goUpARow", result: 3 },
                { tag: "none: page up", folder: "ex", width: 200, start: -1, move: "goUpSomeRows", result: 0 },
                { tag: "eight: page down from 1", folder: "eight", width: 100, start: 1, move: "goDownSomeRows", result: 6 },
                { tag: "eight: page down from 4", folder: "eight", width: 100, start: 4, move: "goDownSomeRows", result: 7 },
                { tag: "eight: page up from 3", folder: "eight", width: 100, start: 3, move: "goUpSomeRows", result: 0 },
                { tag: "eight: none, page down", folder: "eight", width: 100, start: -1, move: "goDownSomeRows", result: 4 },
            ]
        }

        function test_moves(data) {
            LMCSettings.thumbnailsSize = 10
            const m = load(data.folder, data.width)
            view.currentIndex = data.start
            m[data.move]()
            compare(view.currentIndex, data.result)
            compare(m.currentIndex, data.result, "the masonry follows the view")
        }

        function test_keysKeepTheCurrentTileInSight() {
            const m = load("tall", 120)
            frame.height = 300
            compare(m.numColumns, 1)
            view.currentIndex = 0
            for (let i = 0; i < 6; ++i)
                m.goDownARow()
            compare(view.currentIndex, 6)
            // the bottom of slot 6 meets the bottom of the view
            tryVerify(() => Math.abs(m.contentY - (7 * 120 - m.height)) < 0.5, 1000)
            m.goUpSomeRows()
            compare(view.currentIndex, 1)
            tryVerify(() => Math.abs(m.contentY - 120) < 0.5, 1000)
        }

        function test_scrollMemory() {
            const m = load("tall", 120)
            frame.height = 300
            m.contentY = 1000
            compare(m.cacheContentY, 1000)
            // the same folder again keeps its place
            LMCFileFolderModel.forceReloadFileDialog()
            tryVerify(() => m.contentY === 1000 && m._entryColumn.length === 40, 5000)
            // another folder starts at the top, and so does the first one after it
            load("eight", 120)
            compare(view.layoutHost.item.contentY, 0)
            const again = load("tall", 120)
            compare(again.contentY, 0)
        }

        // a 5,000-entry column would make 5,000 tiles; only those near the view exist
        function test_tilesOnlyNearTheView() {
            const m = load("tall", 120)
            frame.height = 240
            tryVerify(() => m.tilesAlive > 0)
            // the view, one view height above and below
            verify(m.tilesAlive <= 7, "tiles alive: " + m.tilesAlive)
            m.contentY = 2400
            tryVerify(() => tileOf(m, 20) !== null)
            compare(tileOf(m, 0), null)
            verify(m.tilesAlive <= 9, "tiles alive: " + m.tilesAlive)
        }

        function columnTileSets(m) {
            const out = []
            const walk = (item) => {
                for (let i = 0; i < item.children.length; ++i) {
                    if (item.children[i].objectName === "columntiles")
                        out.push(item.children[i])
                    else
                        walk(item.children[i])
                }
            }
            walk(m.contentItem)
            return out
        }

        // the entries of the shortest-column layout of the first `count` entries of
        // `sizes` (cycled) in n columns of cw px: [column lists, slot tops]
        function shortestColumnLayout(sizes, count, n, cw) {
            const heights = new Array(n).fill(0), indices = {}, offsets = {}
            for (let c = 0; c < n; ++c) {
                indices[c] = []
                offsets[c] = []
            }
            for (let j = 0; j < count; ++j) {
                let c = 0
                for (let k = 1; k < n; ++k)
                    if (heights[k] < heights[c])
                        c = k
                indices[c].push(j)
                offsets[c].push(heights[c])
                const sz = sizes[j % sizes.length]
                heights[c] += Math.max(30, sz[1] / sz[0] * cw)
            }
            return [indices, offsets]
        }

        // the first column whose tiles, drawn at scale s, leave a gap between the top
        // of the view and `bottom` (or the column's end), as a message; "" for none
        function uncoveredColumn(m, s, bottom) {
            for (let c = 0; c < m.numColumns; ++c) {
                const mine = tiles(m).filter(t => m._entryColumn[t.modelData] === c)
                const top = Math.min(...mine.map(t => t.y * s)), end = Math.max(...mine.map(t => (t.y + t.height) * s))
                if (!(top <= m.contentY + 0.5 && end >= Math.min(bottom, m.columnHeights[c] * s) - 0.5))
                    return "column " + c + " covers " + top + "-" + end
            }
            return ""
        }

        // A width change that keeps the number of columns: the columns are drawn
        // scaled, still filling the view, until the width rests; then every tile
        // stands where the layout at the new width puts it. [folder, sizes, count,
        // width before, after, scrolled to]
        function test_resizeKeepingTheColumns_data() {
            return [
                { tag: "wider", folder: "parts", sizes: partSizes, count: 150, from: 400, to: 460, y: 0 },
                { tag: "narrower, scrolled", folder: "parts", sizes: partSizes, count: 150, from: 480, to: 410, y: 900 },
                { tag: "a slot held at 30 px", folder: "heights", sizes: [[400, 100], [1000, 10], [200, 200]], count: 3,
                  from: 200, to: 240, y: 0 },
            ]
        }

        function test_resizeKeepingTheColumns(data) {
            LMCSettings.thumbnailsSize = 10
            const m = load(data.folder, data.from)
            frame.height = 300
            const n = m.numColumns
            const before = JSON.stringify(m.columnIndices)
            m.contentY = data.y
            const s = data.to / data.from
            // the tiles made over several frames reach as far as the scaled view will
            tryVerify(() => tiles(m).length > 0 && !m.layoutPending
                      && uncoveredColumn(m, 1, m.contentY + m.height / s) === "")
            wait(50)
            frame.width = data.to
            compare(m.numColumns, n)
            const tileSets = columnTileSets(m)
            compare(tileSets.length, n)
            tileSets.forEach(t => fuzzyCompare(t.scale, s, 1e-9))
            // what the view shows is covered by tiles in every column
            const gap = uncoveredColumn(m, s, m.contentY + m.height)
            verify(gap === "", gap)
            // rested: the columns keep their entries, laid out at the new width
            const cw = data.to / n
            tryVerify(() => columnTileSets(m).every(t => t.scale === 1), 2000)
            compare(JSON.stringify(m.columnIndices), before)
            const want = shortestColumnLayout(data.sizes, data.count, n, cw)
            compare(JSON.stringify(m.columnIndices), JSON.stringify(want[0]))
            for (let c = 0; c < n; ++c)
                for (let r = 0; r < want[1][c].length; ++r)
                    fuzzyCompare(m.columnOffsets[c][r], want[1][c][r], 0.01)
            tryVerify(() => !m.layoutPending && tiles(m).length > 0)
            wait(50)
            tiles(m).forEach(t => {
                const c = m._entryColumn[t.modelData], r = m._entryRow[t.modelData]
                fuzzyCompare(t.width, cw, 0.001)
                fuzzyCompare(t.y, want[1][c][r], 0.01)
                fuzzyCompare(t.height, m.columnSlotHeights[c][r], 0.01)
                fuzzyCompare(t.mapToItem(m.contentItem, 0, 0).x, c * cw, 0.01)
            })
            fuzzyCompare(m.contentHeight, Math.max(...m.columnHeights), 0.01)
        }

        // Width steps with the columns drawn scaled: the tiles follow the position and
        // the scale together, so a step makes no tile that it drops again, nor drops
        // one it needs. [width before, step, scrolled to; -1: the end]
        function test_resizeScaledMakesNoTileInVain_data() {
            return [
                { tag: "wider at the end", from: 400, step: 4, y: -1 },
                { tag: "narrower at the end", from: 476, step: -4, y: -1 },
                { tag: "narrower, far down", from: 476, step: -9, y: 2500 },
            ]
        }

        function test_resizeScaledMakesNoTileInVain(data) {
            LMCSettings.thumbnailsSize = 10
            const m = load("parts", data.from)
            frame.height = 300
            const n = m.numColumns
            m.contentY = data.y < 0 ? m.contentHeight - m.height : data.y
            tryVerify(() => !m.layoutPending && uncoveredColumn(m, 1, m.contentY + m.height) === "")
            wait(100)
            let counts = []
            const track = () => counts.push(m.tilesAlive)
            m.tilesAliveChanged.connect(track)
            for (let k = 1; k <= 8; ++k) {
                counts = [m.tilesAlive]
                frame.width = data.from + k * data.step
                compare(m.numColumns, n)
                // wider: only drops; narrower: only makes
                for (let i = 1; i < counts.length; ++i)
                    verify(data.step > 0 ? counts[i] <= counts[i - 1] : counts[i] >= counts[i - 1],
                           "step " + k + ": tiles alive went " + counts.join(" > "))
                wait(20)
            }
            m.tilesAliveChanged.disconnect(track)
        }

        function test_narrowerLaysOutAgain() {
            const m = load("eight", 480)
            compare(m.numColumns, 4)
            frame.width = 250
            tryVerify(() => m.numColumns === 2 && m.columnIndices[1] !== undefined
                      && m.columnIndices[0].length + m.columnIndices[1].length === 8, 2000)
            compare(m.columnIndices[2], undefined)
        }

        // While the width moves through other numbers of columns, the columns laid out
        // are drawn scaled, the entries in view staying in view; the new number is laid
        // out once the width rests.
        function test_columnCountLaidOutOnceTheWidthRests() {
            LMCSettings.thumbnailsSize = 10
            const m = load("parts", 400)
            frame.height = 300
            compare(m.numColumns, 4)
            m.contentY = 800
            tryVerify(() => !m.layoutPending && tiles(m).length > 0)
            wait(50)
            frame.width = 300
            compare(m.numColumns, 3)
            compare(columnTileSets(m).length, 4)
            columnTileSets(m).forEach(t => fuzzyCompare(t.scale, 0.75, 1e-9))
            fuzzyCompare(m.contentY, 600, 0.01)
            wait(30)
            frame.width = 350
            wait(30)
            frame.width = 300
            compare(columnTileSets(m).length, 4, "no layout while the width moves")
            fuzzyCompare(m.contentY, 600, 0.01)
            tryVerify(() => !m.layoutPending && columnTileSets(m).length === 3, 2000)
            compare(JSON.stringify(m.columnIndices), JSON.stringify(shortestColumnLayout(partSizes, 150, 3, 100)[0]))
            wait(50)
            tiles(m).forEach(t => fuzzyCompare(t.width, 100, 0.001))
        }

        // thumbnails at 400x100 and 1000x10 in a 200-px column; an undecodable file
        // and thumbnails switched off give squares
        function test_tileHeights_data() {
            return [
                { tag: "thumbnails", thumbs: true, heights: [50, 30, 200] },
                { tag: "thumbnails off", thumbs: false, heights: [200, 200, 200] },
            ]
        }

        function test_tileHeights(data) {
            LMCSettings.filedialogThumbnails = data.thumbs
            const m = load("heights", 200)
            compare(m.numColumns, 1)
            tryVerify(() => tiles(m).length === 3)
            for (let i = 0; i < 3; ++i) {
                const t = tileOf(m, i)
                fuzzyCompare(t.height, data.heights[i], 0.5)
                // the icon whole and in the middle, also in a slot flatter than a square
                const icon = findChild(t, "fileicon")
                const edge = Math.min(t.width, t.height) - 2
                fuzzyCompare(icon.width, edge, 0.5)
                fuzzyCompare(icon.height, edge, 0.5)
                fuzzyCompare(icon.x + icon.width / 2, t.width / 2, 0.5)
                fuzzyCompare(icon.y + icon.height / 2, t.height / 2, 0.5)
            }
            if (data.thumbs) {
                tryVerify(() => tileOf(m, 0).filethumbStatus === Image.Ready, 5000)
                // asked for at the tile's size, not the provider's 512-px default
                const thumb = findChild(tileOf(m, 0), "thumbloader").item
                compare(thumb.sourceSize, Qt.size(198, 198))
                fuzzyCompare(tileOf(m, 0).height, 50, 0.5, "the delivered picture agrees with the layout")
                fuzzyCompare(tileOf(m, 1).offsetY, 50, 0.5)
                fuzzyCompare(tileOf(m, 2).offsetY, 80, 0.5)
            }
        }

        // [index, height, button y, label height resting, label height hovered]
        function test_selectButtonAndLabel_data() {
            return [
                { tag: "30 px", index: 0, h: 30, buttonY: 0, rest: 0, hover: 30 },
                { tag: "100 px", index: 1, h: 100, buttonY: 5, rest: 0, hover: 50 },
                { tag: "400 px", index: 2, h: 400, buttonY: 5, rest: 50, hover: 60 },
            ]
        }

        function test_selectButtonAndLabel(data) {
            LMCSettings.filedialogLabelsShowMasonry = true
            const m = load("labels", 200)
            tryVerify(() => tileOf(m, data.index) !== null && Math.abs(tileOf(m, data.index).height - data.h) < 0.5, 5000)
            view.currentIndex = -1
            const t = tileOf(m, data.index)
            compare(findChild(t, "selectedornot").y, data.buttonY)
            const label = findChild(t, "namelabel")
            fuzzyCompare(label.height, data.rest, 0.5)
            view.currentIndex = data.index
            fuzzyCompare(label.height, data.hover, 0.5)
            compare(label.y, t.height - label.height)
            // the button shows for the current entry; a click selects, a second deselects
            compare(findChild(t, "selectedornot").opacity, 0.8)
            const button = findChild(t, "selectmouse")
            mouseClick(button)
            compare(Array.from(LMCConstants.filedialogCurrentSelection), [data.index])
            mouseClick(button)
            compare(LMCConstants.filedialogCurrentSelection.length, 0)
        }

        function test_labelsOnlyForFoldersUnlessAsked() {
            const m = load("ex", 400)
            tryVerify(() => tiles(m).length === 4)
            verify(findChild(tileOf(m, 0), "namelabel").item !== null, "a folder always has its name")
            compare(findChild(tileOf(m, 1), "namelabel").item, null)
            LMCSettings.filedialogLabelsShowMasonry = true
            verify(findChild(tileOf(m, 1), "namelabel").item !== null)
        }

        function test_namesAsTheyAre() {
            LMCSettings.filedialogLabelsShowMasonry = true
            const m = load("names", 400)
            tryVerify(() => tiles(m).length === 2)
            const names = tiles(m).map(t => findChild(t, "name").text).sort()
            compare(names, ["100%.png", "a%41.png"])
            compare(findChild(tileOf(m, 0), "name").textFormat, Text.PlainText)
        }

        function test_countTexts() {
            const m = load("counts", 480)
            tryVerify(() => tiles(m).length === 3)
            const byName = {}
            tiles(m).forEach(t => byName[LMCScriptsFilesPaths.getFilename(t.currentPath)] = t)
            tryVerify(() => byName["one"].fileinfoString === "1 image" && byName["seven"].fileinfoString === "7 images", 5000)
            compare(byName["seven"].numberFilesInsideFolder, 7)
            const badge = findChild(byName["seven"], "countbadge")
            verify(badge.visible)
            // an empty folder shows no count, never "0"
            wait(100)
            compare(byName["empty"].fileinfoString, "")
            verify(!findChild(byName["empty"], "countbadge").visible)
            // counts for other paths are not this tile's
            LMCScriptsFileDialog.figuredOutNumberOfFilesInFolder(path("counts/onex"), 5)
            LMCScriptsFileDialog.figuredOutNumberOfFilesInFolder(path("counts/empty") + "/", 5)
            compare(byName["one"].numberFilesInsideFolder, 1)
            compare(byName["empty"].numberFilesInsideFolder, 0)
        }

        function test_dragCarriesTheSelection() {
            LMCSettings.thumbnailsSize = 10
            const m = load("ex", 200)
            tryVerify(() => tiles(m).length === 4)
            LMCConstants.filedialogCurrentSelection = [2, 1]
            // pressing a selected tile carries the selection in its order
            const c = tileOf(m, 2)
            // released outside: a press, no click that would open the file
            mousePress(findChild(c, "tilemouse"), 50, 50)
            mouseRelease(findChild(c, "tilemouse"), -20, -20)
            verify(c.dragImageSource.endsWith(":://::2"), c.dragImageSource)
            compare(c.dragUris.split("\r\n").filter(s => s !== ""),
                    ["file://" + path("ex/C.png"), "file://" + path("ex/B.png")])
            // an unselected one carries itself only
            const d = tileOf(m, 3)
            mousePress(findChild(d, "tilemouse"), 50, 50)
            mouseRelease(findChild(d, "tilemouse"), -20, -20)
            verify(d.dragImageSource.endsWith(":://::1"))
            compare(d.dragUris.split("\r\n").filter(s => s !== ""), ["file://" + path("ex/D.png")])
        }
    }
}
