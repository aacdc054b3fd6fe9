import QtQuick
import QtTest
import QtPositioning
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: mapComp
        LMMapExplorerMap {
            width: 600
            height: 400
            mapZoomLevel: 10
            onSetZoomLevel: (lvl) => mapZoomLevel = lvl
        }
    }

    Component {
        id: explorerComp
        LMMapExplorer {
            width: 1000
            height: 700
        }
    }

    SignalSpy { id: elementSignals; target: LMCNotify; signalName: "elementSignal" }
    SignalSpy { id: summaries; target: LMCLocation; signalName: "allImagesChanged" }

    TestCase {
        name: "MapExplorer"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.mapviewTileServer = ""
        }

        function cleanup() {
            LMCConstants.modalMapExplorerOpen = false
        }

        // the table of cluster markers: one image at level 1, three at level 2
        function addCluster(map) {
            map.addItem("48.01000000", "8.01000000", "/pics/a.jpg", "1_2", { "1": 1, "2": 3 }, "48.0123", "8.0098")
        }
        function marker(map) {
            for (let i = 0; i < map.map.children.length; ++i)
                if (map.map.children[i].filename !== undefined)
                    return map.map.children[i]
            return null
        }

        function test_markers() {
            const map = createTemporaryObject(mapComp, root)
            addCluster(map)
            compare(map.markerCount, 1)

            // one image at this level: its own place, no bubble; a marker is made once
            // its row is of the level and near the view
            map.mapZoomLevel = 15
            compare(map.detaillevel, 1)
            map.setMapCenter(48.0123, 8.0098)
            tryVerify(() => marker(map) !== null && marker(map).visible)
            const m = marker(map)
            fuzzyCompare(m.coordinate.latitude, 48.0123, 1e-9)
            compare(m.countHere, 1)

            // three at the coarser level: the cluster's place
            map.mapZoomLevel = 13.5
            compare(map.detaillevel, 2)
            fuzzyCompare(m.coordinate.latitude, 48.01, 1e-9)
            compare(m.countHere, 3)

            // a level the row does not carry takes its marker away wherever it lies
            map.mapZoomLevel = 17
            compare(map.detaillevel, 0)
            tryVerify(() => marker(map) === null)

            // far from the view: no marker either
            map.mapZoomLevel = 13.5
            map.setMapCenter(10, 100)
            tryVerify(() => marker(map) === null)
            map.setMapCenter(48.01, 8.01)
            tryVerify(() => marker(map) !== null)
            const n = marker(map)

            // the pin dims the markers
            map.showHighlightMarkerAt(48.01, 8.01)
            tryCompare(n, "opacity", 0.5)
            map.hideHightlightMarker()
            tryCompare(n, "opacity", 1)

            // a click zooms one level toward the cluster, once the marker's content is made
            tryVerify(() => find(n, "countbubble") !== null)
            const p = map.map.fromCoordinate(QtPositioning.coordinate(48.01, 8.01), false)
            mouseClick(map, p.x, p.y)
            tryCompare(map, "mapZoomLevel", 14.5)
            fuzzyCompare(map.map.center.latitude, 48.01, 1e-6)

            map.clearModel()
            compare(map.markerCount, 0)
            compare(marker(map), null)
        }

        function markers(map) {
            const out = []
            for (let i = 0; i < map.map.children.length; ++i)
                if (map.map.children[i].filename !== undefined)
                    out.push(map.map.children[i])
            return out
        }
        function find(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const f = find(item.children[i], name)
                if (f !== null)
                    return f
            }
            return null
        }
        function bubbleText(m) {
            const b = find(m, "countbubble")
            return b !== null && b.visible ? b.children[0].text : ""
        }

        // a marker whose cluster leaves the view takes the one that comes, count and all
        function test_markerKept() {
            const map = createTemporaryObject(mapComp, root)
            map.addItem("48.01000000", "8.01000000", "/pics/a.jpg", "2", { "2": 3 }, "48.0123", "8.0098")
            map.addItem("10.01000000", "100.01000000", "/pics/b.jpg", "2", { "2": 2 }, "10.0123", "100.0098")
            map.mapZoomLevel = 13.5
            map.setMapCenter(48.01, 8.01)
            tryVerify(() => markers(map).length === 1 && markers(map)[0].filename === "/pics/a.jpg")
            const m = markers(map)[0]
            tryCompare(m, "visible", true)
            tryVerify(() => bubbleText(m) === "3")

            map.setMapCenter(10.01, 100.01)
            tryVerify(() => m.filename === "/pics/b.jpg")
            compare(markers(map).length, 1)
            verify(markers(map)[0] === m)
            fuzzyCompare(m.coordinate.latitude, 10.01, 1e-9)
            tryVerify(() => bubbleText(m) === "2")
        }

        // Clusters whose markers would overlap at the zoom shown are one marker, the
        // largest, counting the images of all; zoomed in far enough they stand apart.
        function test_closeClustersMerge() {
            const map = createTemporaryObject(mapComp, root)
            // level 12: a cluster of two at 48 8, one image at 48 19 and one far off
            map.addItem("48.00000000", "8.00000000", "/pics/a.jpg", "12", { "12": 2 }, "48", "8")
            map.addItem("48.00000000", "24.00000000", "/pics/c.jpg", "12", { "12": 1 }, "48", "19")
            map.addItem("0.00000000", "96.00000000", "/pics/d.jpg", "12", { "12": 1 }, "0", "96")
            map.width = 1000
            map.mapZoomLevel = 3
            compare(map.detaillevel, 12)
            map.setMapCenter(30, 50)
            // 11 degrees are 63 px at zoom 3: one marker of three, and d on its own
            tryVerify(() => markers(map).length === 2 && markers(map).every(m => m.visible))
            const merged = markers(map).find(m => m.filename === "/pics/a.jpg")
            verify(merged !== undefined)
            compare(merged.countHere, 3)
            tryVerify(() => bubbleText(merged) === "3")
            fuzzyCompare(merged.coordinate.longitude, 8, 1e-9)
            compare(markers(map).find(m => m.filename === "/pics/d.jpg").countHere, 1)

            // 88 px at zoom 3.5, the same level: apart, each with its own count
            map.mapZoomLevel = 3.5
            compare(map.detaillevel, 12)
            tryVerify(() => markers(map).length === 3)
            tryVerify(() => bubbleText(markers(map).find(m => m.filename === "/pics/a.jpg")) === "2")
            const c = markers(map).find(m => m.filename === "/pics/c.jpg")
            compare(c.countHere, 1)
            fuzzyCompare(c.coordinate.longitude, 19, 1e-9)
        }

        // markers come over several passes, but all of them come (each some 85 px from
        // the next, so none joins another)
        function test_manyMarkers() {
            const map = createTemporaryObject(mapComp, root)
            map.width = 1000
            map.height = 1000
            map.mapZoomLevel = 13.5
            map.setMapCenter(48.0315, 8.045)
            for (let i = 0; i < 100; ++i) {
                const lat = (48 + 0.007 * (i % 10)).toFixed(8), lon = (8 + 0.01 * Math.floor(i / 10)).toFixed(8)
                map.addItem(lat, lon, "/pics/" + i + ".jpg", "2", { "2": 2 }, lat, lon)
            }
            tryVerify(() => markers(map).length === 100, 5000)
            tryVerify(() => markers(map).every(m => m.visible))
            const names = markers(map).map(m => m.filename)
            compare(new Set(names).size, 100)
        }

        function test_gestures() {
            const map = createTemporaryObject(mapComp, root)
            // a notch of the wheel is 0.375 of a level, and the frame hears of it
            mouseWheel(map, 300, 200, 0, 120)
            fuzzyCompare(map.map.zoomLevel, 10.375, 1e-9)
            compare(map.mapZoomLevel, map.map.zoomLevel)

            // a double click: one level more in 200 ms, also with animations off
            map.mapZoomLevel = 10
            mouseDoubleClickSequence(map, 300, 200)
            tryCompare(map.map, "zoomLevel", 11, 1000)
            compare(map.mapZoomLevel, 11)

            // a drag pulls the map along: what lay 50 px right of the middle is there now
            const before = map.map.toCoordinate(Qt.point(350, 200), false)
            mousePress(map, 300, 200)
            for (let i = 1; i <= 10; ++i)
                mouseMove(map, 300 - 5 * i, 200)
            mouseRelease(map, 250, 200)
            const now = map.map.toCoordinate(Qt.point(300, 200), false)
            fuzzyCompare(now.longitude, before.longitude, 1e-6)
        }

        // A glide asked for while another runs goes where it was last asked to. The
        // overview's zoom follows the map's size until the user zooms.
        function test_glidesAndOverview() {
            const map = createTemporaryObject(mapComp, root)
            addCluster(map)
            map.setMapCenterSmooth(40, 5)
            map.setMapCenterSmooth(45, 6)
            tryVerify(() => Math.abs(map.map.center.latitude - 45) < 1e-9 && Math.abs(map.map.center.longitude - 6) < 1e-9, 2000)

            const overview = () => (map.map.maximumZoomLevel - map.map.minimumZoomLevel) * 0.25
            map.resetMap()
            tryVerify(() => Math.abs(map.map.zoomLevel - overview()) < 1e-9, 2000)
            const small = map.map.zoomLevel
            map.width = 1000
            map.height = 700
            tryVerify(() => Math.abs(map.map.zoomLevel - overview()) < 1e-9, 2000)
            verify(map.map.zoomLevel < small)
            map.map.zoomBy(1)
            const own = map.map.zoomLevel
            map.width = 800
            wait(300)
            compare(map.map.zoomLevel, own)
        }

        function test_visibleRegion() {
            const map = createTemporaryObject(mapComp, root)
            compare(map.visibleLatitudeLeft, -180)
            map.setMapCenter(49.01, 8.40)
            map.updateVisibleRegionNow()
            fuzzyCompare(map.visibleLatitudeLeft, 49.189830, 1e-5)
            fuzzyCompare(map.visibleLongitudeLeft, 7.988013, 1e-5)
            fuzzyCompare(map.visibleLatitudeRight, 48.829518, 1e-5)
            fuzzyCompare(map.visibleLongitudeRight, 8.811987, 1e-5)
        }

        // an unusable address asks nothing and says so over the map
        function test_noServer() {
            const map = createTemporaryObject(mapComp, root)
            compare(map.map.errorText, "No usable map tile server is set")
        }

        function test_explorer() {
            const ex = createTemporaryObject(explorerComp, root)
            LMCFileFolderModel.fileInFolderMainView = testFiles.image()
            tryCompare(LMCFileFolderModel, "currentFile", testFiles.image(), 10000)

            // the folder is read at the first showing only, until it changes
            summaries.clear()
            verify(ex.showing())
            compare(summaries.count, 1)
            verify(LMCConstants.modalMapExplorerOpen)
            compare(ex.folderLoaded[0], testFiles.folder() + "/pics")
            verify(ex.hiding())
            verify(ex.showing())
            compare(summaries.count, 1)
            testFiles.addFile("b.jpg")
            verify(ex.hiding())
            verify(ex.showing())
            compare(summaries.count, 2)

            // no position in the folder: the message, no marker, the centre at 0, 0
            compare(ex.map.markerCount, 0)
            verify(ex.visibleimages.allImagesWithLocation.length === 0)
            tryVerify(() => Math.abs(ex.map.map.center.latitude) < 1e-6 && Math.abs(ex.map.map.center.longitude) < 1e-6)

            // Escape closes it while shown, and only then
            elementSignals.clear()
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(elementSignals.count, 1)
            compare(elementSignals.signalArguments[0][0], "MapExplorer")
            verify(ex.hiding())
            verify(!LMCConstants.modalMapExplorerOpen)
            elementSignals.clear()
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(elementSignals.count, 0)
        }

        // Each pane is at least as wide as its tweaks bar needs, and the explorer tells its
        // frame the width of two such halves; at that width nothing of either bar lies
        // past its pane.
        function test_leastWidth() {
            const ex = createTemporaryObject(explorerComp, root)
            const maptweaks = ex.maptweaks
            const listtweaks = ex.explorertweaks
            compare(ex.minimumContentWidth, 2 * Math.max(400, maptweaks.neededWidth, listtweaks.neededWidth) + 16)
            ex.width = ex.minimumContentWidth
            wait(50)
            verify(listtweaks.width >= listtweaks.neededWidth, listtweaks.width + " < " + listtweaks.neededWidth)
            verify(maptweaks.width >= maptweaks.neededWidth, maptweaks.width + " < " + maptweaks.neededWidth)
            // the check box's text ends inside the bar
            const row = listtweaks.children[0]
            const box = row.children[row.children.length - 1]
            verify(box.mapToItem(listtweaks, box.width, 0).x <= listtweaks.width)
            // a main window narrower than that puts the explorer into a window of its own
            tryVerify(() => LMCWindowGeometry.mapexplorerPopoutThreshold.width >= ex.minimumContentWidth)
        }

        function test_imageList() {
            const ex = createTemporaryObject(explorerComp, root)
            const list = ex.visibleimages
            list.allImagesWithLocation = [["/x/a.jpg", 49.5, 8.5], ["/x/b.jpg", 40, 8.5], ["/x/c.jpg", 49.2, 8.9]]
            list.mapVisibleLatitudeLeft = 50
            list.mapVisibleLatitudeRight = 49
            list.mapVisibleLongitudeLeft = 8
            list.mapVisibleLongitudeRight = 9
            // once the bounds have rested
            compare(list.visibleImagesWithLocation.length, 0)
            tryVerify(() => list.visibleImagesWithLocation.length === 2, 2000)
            compare(list.visibleImagesWithLocation[1][0], "/x/c.jpg")
            const paths = () => {
                list.gridview.forceLayout()
                const out = []
                for (let i = 0; i < list.gridview.count; ++i)
                    out.push(list.gridview.itemAtIndex(i).fpath)
                return out
            }
            compare(paths(), ["/x/a.jpg", "/x/c.jpg"])
            const tileA = list.gridview.itemAtIndex(0)

            // the map moves: the tiles that stay keep their items, in path order
            list.mapVisibleLatitudeRight = 39
            tryVerify(() => list.visibleImagesWithLocation.length === 3, 2000)
            compare(paths(), ["/x/a.jpg", "/x/b.jpg", "/x/c.jpg"])
            verify(list.gridview.itemAtIndex(0) === tileA)
            list.mapVisibleLatitudeLeft = 49.3
            tryVerify(() => list.visibleImagesWithLocation.length === 2, 2000)
            compare(paths(), ["/x/b.jpg", "/x/c.jpg"])
            list.mapVisibleLatitudeLeft = 50
            tryVerify(() => list.visibleImagesWithLocation.length === 3, 2000)
            compare(paths(), ["/x/a.jpg", "/x/b.jpg", "/x/c.jpg"])

            // a new list while the bounds stay (a file added to the folder) is filtered at once
            list.allImagesWithLocation = [["/x/a.jpg", 49.5, 8.5], ["/x/ab.jpg", 49.6, 8.6], ["/x/b.jpg", 40, 8.5], ["/x/c.jpg", 49.2, 8.9]]
            compare(list.visibleImagesWithLocation.length, 4)
            compare(paths(), ["/x/a.jpg", "/x/ab.jpg", "/x/b.jpg", "/x/c.jpg"])

            // the pointer leaves a tile after a refilter cleared the current one: the pin goes
            const first = list.gridview.itemAtIndex(0)
            mouseMove(first, 20, 20)
            tryVerify(() => ex.map.highlightMarker.visible, 1000)
            list.loadImages()
            compare(list.gridview.currentIndex, -1)
            mouseMove(ex, 20, 20)
            tryVerify(() => !ex.map.highlightMarker.visible, 1000)

            // another folder's list starts afresh
            list.allImagesWithLocation = [["/y/d.jpg", 49.5, 8.5]]
            list.loadImages()
            compare(paths(), ["/y/d.jpg"])
            // the grid: 3 columns of a third at the default level
            compare(list.gridview.cellHeight, 110)
            fuzzyCompare(list.gridview.cellWidth, list.gridview.width / Math.floor(list.gridview.width / 110), 1e-9)
        }

        // A change of many scattered rows comes over several passes, in path order, and a
        // move while they come is followed, not mixed with the old rows.
        function test_imageListInPasses() {
            const ex = createTemporaryObject(explorerComp, root)
            const list = ex.visibleimages
            const all = []
            for (let i = 0; i < 1000; ++i)
                all.push(["/z/" + (10000 + i) + ".jpg", i % 2 === 0 ? 45 : 25, 8.5])
            list.allImagesWithLocation = all
            const show = (north, south) => {
                list.mapVisibleLatitudeLeft = north
                list.mapVisibleLatitudeRight = south
                list.mapVisibleLongitudeLeft = 8
                list.mapVisibleLongitudeRight = 9
                list.loadImages()
            }
            // the even ones: one run, at once
            show(50, 40)
            compare(list.gridview.count, 500)
            verify(!list.images.pending)
            // every odd one between them: 500 runs
            show(50, 20)
            compare(list.visibleImagesWithLocation.length, 1000)
            verify(list.images.pending)
            verify(list.gridview.count < 1000)
            tryVerify(() => !list.images.pending && list.gridview.count === 1000, 3000)
            // the odd ones only, asked for while the rows are still coming
            show(50, 40)
            show(30, 20)
            tryVerify(() => !list.images.pending, 3000)
            const rows = list.images.rowEntries()
            compare(rows.length, 500)
            for (let k = 0; k < 500; ++k)
                compare(rows[k], 2 * k + 1)
            list.gridview.positionViewAtBeginning()
            list.gridview.forceLayout()
            compare(list.gridview.itemAtIndex(0).fpath, "/z/10001.jpg")
        }
    }
}
