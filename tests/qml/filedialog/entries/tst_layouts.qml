import QtQuick
import QtTest
import Lumento

// The grid and the list inside the file view: geometry, row moves, labels, info
// texts and what a drag carries.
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
        name: "FileViewLayouts"
        when: windowShown

        property var frame: null
        property var view: null

        function initTestCase() {
            fixtures.image("lay/sub1", "one.png", "green")
            for (let i = 0; i < 3; ++i)
                fixtures.image("lay/sub2", "s" + i + ".png", "blue")
            fixtures.image("lay", "2kb.png", "red", 2048)
            fixtures.image("lay", "<b>bold.png", "orange")
            fixtures.image("lay", "a%20b.png", "purple")
            fixtures.image("lay", "<img src=x.png>.png", "pink")
            for (let i = 0; i < 23; ++i)
                fixtures.image("many", "m" + (i < 10 ? "0" : "") + i + ".png", "yellow")
            for (let i = 0; i < 10; ++i)
                fixtures.image("tenl", "t" + i + ".png", "yellow")
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = true
            LMCSettings.thumbnailsSize = 14
            LMCSettings.filedialogElementPadding = 1
            LMCSettings.filedialogLabelsShowGrid = true
            LMCSettings.imageviewSortImagesBy = "naturalname"
            LMCConstants.filedialogCurrentSelection = []
            frame = createTemporaryObject(frameComponent, root)
            view = frame.view
        }

        function cleanup() {
            view = null
            frame = null
        }

        function load(folder) {
            loadedSpy.clear()
            LMCFileFolderModel.folderFileDialog = folder
            LMCFileFolderModel.forceReloadFileDialog()
            tryVerify(() => loadedSpy.count > 0, 5000)
            wait(0)
        }

        function path(rel) {
            return fixtures.base() + "/" + rel
        }

        function indexOf(rel) {
            return LMCFileFolderModel.entriesFileDialog.indexOf(path(rel))
        }

        function layout(kind) {
            LMCSettings.filedialogLayout = kind
            tryVerify(() => view.layoutHost.item !== null && view.layoutHost.item.model === LMCFileFolderModel.countAllFileDialog)
            return view.layoutHost.item
        }

        function test_cellWidths_data() {
            return [
                { tag: "600", width: 600, columns: 5, cell: 120 },
                { tag: "650", width: 650, columns: 5, cell: 130 },
                { tag: "719", width: 719, columns: 5, cell: 143.8 },
                { tag: "720", width: 720, columns: 6, cell: 120 },
                { tag: "narrower than one cell", width: 100, columns: 1, cell: 100 },
            ]
        }

        function test_cellWidths(data) {
            load(path("many"))
            frame.width = data.width
            const grid = layout("grid")
            compare(grid.columns, data.columns)
            fuzzyCompare(grid.cellWidth, data.cell, 0.001)
            verify(isFinite(grid.cellWidth))
            compare(grid.cellHeight, 120)
        }

        // [start, move, result]; -1 is no current entry
        function test_gridMoves_data() {
            return [
                { tag: "down from none", start: -1, move: "goDownARow", result: 0 },
                { tag: "page down from none", start: -1, move: "goDownSomeRows", result: 20 },
                { tag: "up from none", start: -1, move: "goUpARow", result: 22 },
                { tag: "page up from none", start: -1, move: "goUpSomeRows", result: 2 },
                { tag: "down from 7", start: 7, move: "goDownARow", result: 12 },
                { tag: "up from 7", start: 7, move: "goUpARow", result: 2 },
                { tag: "page down from 7", start: 7, move: "goDownSomeRows", result: 22 },
                { tag: "page up from 7", start: 7, move: "goUpSomeRows", result: 0 },
                { tag: "down from 20, nothing below", start: 20, move: "goDownARow", result: 22 },
                { tag: "up from 3", start: 3, move: "goUpARow", result: 0 },
                { tag: "narrow: one column", width: 100, start: 7, move: "goDownARow", result: 8 },
            ]
        }

        function test_gridMoves(data) {
            load(path("many"))
            frame.width = data.width === undefined ? 600 : data.width
            const grid = layout("grid")
            view.currentIndex = data.start
            grid[data.move]()
            compare(view.currentIndex, data.result)
            compare(grid.currentIndex, data.result, "the grid follows the view")
        }

        function test_listMoves_data() {
            return [
                { tag: "three, page down from none", folder: "lay", start: -1, move: "goDownSomeRows", result: 2 },
                { tag: "three, page up from none", folder: "lay", start: -1, move: "goUpSomeRows", result: 0 },
                { tag: "down from 9 stays", folder: "tenl", start: 9, move: "goDownARow", result: 9 },
                { tag: "up from 0 stays", folder: "tenl", start: 0, move: "goUpARow", result: 0 },
            ]
        }

        function test_listMoves(data) {
            if (data.folder === "lay") {
                fixtures.remove("three")
                for (let i = 0; i < 3; ++i)
                    fixtures.image("three", "x" + i + ".png")
                load(path("three"))
            } else {
                load(path(data.folder))
            }
            const list = layout("list")
            view.currentIndex = data.start
            list[data.move]()
            compare(view.currentIndex, data.result)
            compare(list.currentIndex, data.result)
        }

        function test_movesInEmptyFolder() {
            load(path("lay/sub1/../../emptyfolder-none"))
            for (const kind of ["grid", "list"]) {
                const l = layout(kind)
                for (const m of ["goDownARow", "goDownSomeRows", "goUpARow", "goUpSomeRows"]) {
                    l[m]()
                    compare(view.currentIndex, -1, kind + " " + m)
                }
            }
            verify(findChild(view, "emptytext").visible)
            compare(findChild(view, "emptytext").text, "folder does not exist")
        }

        function test_gridLabels() {
            load(path("lay"))
            frame.width = 600
            const grid = layout("grid")
            const i = indexOf("lay/<b>bold.png")
            view.currentIndex = -1
            tryVerify(() => grid.itemAtIndex(i) !== null)
            const label = findChild(grid.itemAtIndex(i), "filename_label")
            compare(label.height, 30)
            view.currentIndex = i
            compare(label.height, 40, "current: 10 px higher")
            view.currentIndex = -1
            LMCConstants.filedialogCurrentSelection = [i]
            compare(label.height, 40, "selected: 10 px higher")
            const name = findChild(label.item, "name")
            compare(name.text, "<b>bold.png")
            compare(name.textFormat, Text.PlainText)
            compare(findChild(grid.itemAtIndex(indexOf("lay/a%20b.png")), "name").text, "a%20b.png", "not percent-decoded")

            LMCSettings.filedialogLabelsShowGrid = false
            verify(!label.active, "no file labels")
            verify(findChild(grid.itemAtIndex(indexOf("lay/sub1")), "filename_label").active, "folders keep theirs")
            LMCSettings.filedialogLabelsShowGrid = true
        }

        function test_infoTexts_data() {
            return [
                { tag: "a file's size", entry: "lay/2kb.png", text: "2 KB" },
                { tag: "one image", entry: "lay/sub1", text: "1 image" },
                { tag: "three images", entry: "lay/sub2", text: "3 images" },
            ]
        }

        function test_infoTexts(data) {
            load(path("lay"))
            const list = layout("list")
            const i = indexOf(data.entry)
            tryVerify(() => list.itemAtIndex(i) !== null)
            compare(list.itemAtIndex(i).height, 90)
            tryCompare(findChild(list.itemAtIndex(i), "fileinfo"), "text", data.text, 3000)
            compare(findChild(list.itemAtIndex(i), "filename_label").textFormat, Text.PlainText)

            const grid = layout("grid")
            tryVerify(() => grid.itemAtIndex(i) !== null)
            const cell = grid.itemAtIndex(i)
            if (data.entry === "lay/2kb.png") {
                compare(findChild(cell, "fileinfo").text, "", "grid cells of files carry no info text")
                verify(!findChild(cell, "countbadge").visible)
            } else {
                tryCompare(findChild(cell, "fileinfo"), "text", data.text, 3000)
                verify(findChild(cell, "countbadge").visible)
            }
        }

        function test_selectButton() {
            load(path("lay"))
            frame.width = 600
            const grid = layout("grid")
            const i = indexOf("lay/2kb.png")
            tryVerify(() => grid.itemAtIndex(i) !== null)
            const button = findChild(grid.itemAtIndex(i), "selectedornot")
            mouseClick(button, 15, 15)
            compare(Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection), [i])
            compare(view.shiftClickIndexStart, i)
            mouseClick(button, 15, 15)
            compare(Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection), [])
            compare(view.shiftClickIndexStart, -1)
        }

        function test_tooltipTextOnHover() {
            LMCSettings.filedialogDetailsTooltip = true
            load(path("lay"))
            frame.width = 600
            const grid = layout("grid")
            const i = indexOf("lay/<img src=x.png>.png")
            tryVerify(() => grid.itemAtIndex(i) !== null)
            const cell = grid.itemAtIndex(i)
            const area = findChild(cell, "gridmousearea")
            view.ignoreMouseEvents = false
            mouseMove(cell, cell.width / 2, cell.height / 2)
            mouseMove(cell, cell.width / 2 + 2, cell.height / 2 + 2)
            compare(view.currentIndex, i)
            verify(area.text.indexOf("&lt;img src=x.png&gt;.png") > -1, area.text)
        }

        function test_uriList_data() {
            return [
                { tag: "space and hash", paths: ["/tmp/a b#1.png"], list: "file:///tmp/a%20b%231.png" },
                { tag: "question mark and percent", paths: ["/tmp/100%?.png"], list: "file:///tmp/100%25%3F.png" },
                { tag: "several, in order", paths: ["/tmp/b.png", "/tmp/a.png"], list: "file:///tmp/b.png\r\nfile:///tmp/a.png" },
                { tag: "none", paths: [], list: "" },
            ]
        }

        function test_uriList(data) {
            compare(LMCScriptsFileDialog.getUriList(data.paths), data.list)
        }

        function test_dragData() {
            load(path("lay"))
            const list = layout("list")
            const f = indexOf("lay/a%20b.png")
            const g = indexOf("lay/2kb.png")
            tryVerify(() => list.itemAtIndex(f) !== null)
            const row = list.itemAtIndex(f)
            view.currentIndex = f
            row.prepareDrag()
            compare(row.dragUris, LMCScriptsFileDialog.getUriList([path("lay/a%20b.png")]))
            verify(row.dragImageSource.endsWith(":://::1"))
            LMCConstants.filedialogCurrentSelection = [g, f]
            row.prepareDrag()
            compare(row.dragUris, LMCScriptsFileDialog.getUriList([path("lay/2kb.png"), path("lay/a%20b.png")]))
            verify(row.dragImageSource.endsWith(":://::2"))
        }

        function test_thumbnailsInColour() {
            load(path("lay"))
            frame.width = 600
            const grid = layout("grid")
            const i = indexOf("lay/2kb.png")
            tryVerify(() => grid.itemAtIndex(i) !== null)
            const cell = grid.itemAtIndex(i)
            tryVerify(() => {
                const img = grabImage(cell)
                return Qt.colorEqual(img.pixel(cell.width / 2, cell.height / 3), "red")
            }, 5000, "the thumbnail shows the image's colour")
        }
    }
}
