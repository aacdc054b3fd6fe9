import QtQuick
import QtTest
import Lumento
import "../../../../qml/ongoing/LMThumbnailsMath.js" as LMTM
import "../../../../qml/other/LMCommonFunctions.js" as LMF

// The strip and its tiles in a bar held on screen, on folders of generated pictures.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: barComponent
        LMThumbnails {}
    }

    TestCase {
        id: tc
        name: "ThumbnailStrip"
        when: windowShown

        property var bar: null
        property var strip: null

        readonly property var counts: ({ five: 5, long: 60, shapes: 3, odd: 2 })

        function setEdges(b, l, r, t) {
            LMCSettings.interfaceEdgeBottomAction = b
            LMCSettings.interfaceEdgeLeftAction = l
            LMCSettings.interfaceEdgeRightAction = r
            LMCSettings.interfaceEdgeTopAction = t
        }

        function openFolder(folder, name, tiles) {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCFileFolderModel.fileInFolderMainView = fixtures.file(folder, name)
            LMCFileFolderModel.forceReloadMainView()
            tryCompare(LMCFileFolderModel, "countMainView", counts[folder])
            tryVerify(() => LMCFileFolderModel.currentIndex >= 0)
            bar = createTemporaryObject(barComponent, root)
            verify(bar !== null)
            strip = bar.strip
            const expected = tiles === undefined ? counts[folder] : tiles
            tryVerify(() => strip.count === expected)
        }

        function tile(i) {
            return strip.itemAtIndex(i)
        }

        // the centre of tile i in the coordinates of root
        function tileCentre(i) {
            const t = tile(i)
            return t.mapToItem(root, t.width / 2, t.height / 2)
        }

        function init() {
            setEdges("thumbnails", "", "", "")
            LMCSettings.thumbnailsSize = 14
            LMCSettings.thumbnailsSpacing = 2
            LMCSettings.thumbnailsHighlightAnimation = ["liftup"]
            LMCSettings.thumbnailsHighlightAnimationLiftUp = 15
            LMCSettings.thumbnailsVisibility = 1
            LMCSettings.thumbnailsCenterOnActive = false
            LMCSettings.thumbnailsSameHeightVaryWidth = false
            LMCSettings.thumbnailsCropToFit = true
            LMCSettings.thumbnailsFilename = true
            LMCSettings.thumbnailsTooltip = true
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageDefaultScale = 1
            LMCConstants.currentImageUnreservedDefaultScale = 1
            LMCConstants.imageInitiallyLoaded = true
            LMCConstants.thumbnailsMenuReloadIndex = -1
            LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
            thumbLog.reset()
        }

        function cleanup() {
            bar = null
            strip = null
        }

        function test_geometry_data() {
            const T = "thumbnails"
            return [
                // 5 x 120 + 4 x 2 + 5 x 2 = 618, centred in 1000
                { tag: "bottom, five", folder: "five", edges: [T, "", "", ""], x: 191, y: 15, w: 618, h: 135, bounds: Flickable.StopAtBounds },
                { tag: "top, five", folder: "five", edges: ["", "", "", T], x: 191, y: 15, w: 618, h: 150, bounds: Flickable.StopAtBounds },
                { tag: "left, five", folder: "five", edges: ["", T, "", ""], x: 15, y: 41, w: 150, h: 618, bounds: Flickable.StopAtBounds },
                { tag: "right, five", folder: "five", edges: ["", "", T, ""], x: 15, y: 41, w: 150, h: 618, bounds: Flickable.StopAtBounds },
                { tag: "bottom, long", folder: "long", edges: [T, "", "", ""], x: 0, y: 15, w: 1000, h: 135, bounds: Flickable.DragAndOvershootBounds },
                { tag: "centred on active", folder: "five", centre: true, edges: [T, "", "", ""], x: 0, y: 15, w: 1000, h: 135, bounds: Flickable.StopAtBounds },
                // without lift-up the band is 10 px: a bar of 140
                { tag: "no liftup", folder: "five", effects: [], edges: [T, "", "", ""], x: 191, y: 10, w: 618, h: 130, bounds: Flickable.StopAtBounds },
            ]
        }

        function test_geometry(data) {
            setEdges(data.edges[0], data.edges[1], data.edges[2], data.edges[3])
            if (data.effects !== undefined)
                LMCSettings.thumbnailsHighlightAnimation = data.effects
            LMCSettings.thumbnailsCenterOnActive = data.centre === true
            openFolder(data.folder, data.folder === "five" ? "f0.png" : "l00.png")
            compare(strip.x, data.x)
            compare(strip.y, data.y)
            compare(strip.width, data.w)
            compare(strip.height, data.h)
            compare(strip.boundsBehavior, data.bounds)
            compare(tile(0).width, 120)
            compare(tile(0).height, 120)
        }

        // Before the first image is shown, and in state "disabled", there are no tiles.
        function test_noTiles() {
            LMCConstants.imageInitiallyLoaded = false
            openFolder("five", "f0.png", 0)
            compare(strip.count, 0)
            compare(strip.width, 0)
            LMCConstants.imageInitiallyLoaded = true
            tryCompare(strip, "count", 5)
            setEdges("", "", "", "")
            tryCompare(strip, "count", 0)
        }

        function test_preferredRange_data() {
            return [
                { tag: "not centred", d: 1000, s: 120, centred: false, begin: 60, end: 940 },
                { tag: "centred", d: 1000, s: 120, centred: true, begin: 440, end: 560 },
                { tag: "short strip", d: 618, s: 120, centred: false, begin: 60, end: 558 },
            ]
        }

        function test_preferredRange(data) {
            const r = LMTM.preferredRange(data.d, data.s, data.centred)
            compare(r.begin, data.begin)
            compare(r.end, data.end)
        }

        // The move takes 200 ms while the tile of the image before lay wholly in sight,
        // else the list jumps; the current tile ends in the preferred range.
        function test_jumpOrAnimate() {
            openFolder("long", "l00.png")
            compare(strip.preferredHighlightBegin, 60)
            compare(strip.preferredHighlightEnd, 940)
            LMCFileFolderModel.currentIndex = 1
            tryCompare(strip, "currentIndex", 1)
            compare(strip.highlightMoveDuration, 200)
            compare(strip.previousIndices, [1, 0])
            // scroll tile 1 out of sight by the wheel, then move on
            strip.contentX = 2000
            LMCFileFolderModel.currentIndex = 2
            tryCompare(strip, "currentIndex", 2)
            compare(strip.highlightMoveDuration, 0)
            LMCFileFolderModel.currentIndex = 59
            tryCompare(strip, "currentIndex", 59)
            tryVerify(() => tile(59) !== null && tile(59).x + 120 <= strip.contentX + strip.width + 0.5)
        }

        // From one tile straight onto the next the highlight is handed on; it goes 100 ms
        // after the pointer left the tiles.
        function test_hoverHandOver() {
            openFolder("five", "f0.png")
            const a = tileCentre(1)
            const b = tileCentre(2)
            mouseMove(root, a.x, a.y)
            tryCompare(strip, "highlightIndex", 1)
            mouseMove(root, b.x, b.y)
            compare(strip.highlightIndex, 2)
            verify(strip.resetHighlightIndex.running)
            tryCompare(strip.resetHighlightIndex, "running", false)
            compare(strip.highlightIndex, 2)
            verify(tile(2).active)
            mouseMove(root, b.x, 5)
            verify(strip.resetHighlightIndex.running)
            compare(strip.highlightIndex, 2)
            tryCompare(strip, "highlightIndex", -1)
        }

        function test_wheelPosition_data() {
            return [
                { tag: "notch down", along: 0, across: -120, len: 1000, content: 7318, pos: 0, centred: false, result: 120 },
                { tag: "notch up at start", along: 0, across: 120, len: 1000, content: 7318, pos: 0, centred: false, result: 0 },
                { tag: "clamped at the end", along: 0, across: -240, len: 1000, content: 7318, pos: 6250, centred: false, result: 6318 },
                { tag: "5 along is taken", along: 5, across: -120, len: 1000, content: 7318, pos: 0, centred: false, result: 120 },
                { tag: "6 along is not", along: 6, across: -120, len: 1000, content: 7318, pos: 0, centred: false, result: null },
                { tag: "centred, before the start", along: 0, across: 800, len: 1000, content: 7318, pos: 0, centred: true, result: -500 },
                { tag: "centred, past the end", along: 0, across: -9000, len: 1000, content: 7318, pos: 0, centred: true, result: 6758 },
            ]
        }

        function test_wheelPosition(data) {
            compare(LMTM.wheelPosition(data.along, data.across, data.len, data.content, data.pos, 120, data.centred), data.result)
        }

        // The vertical wheel scrolls a horizontal strip, the horizontal one a vertical strip.
        function test_wheelOnTheBar_data() {
            return [
                { tag: "bottom", edges: ["thumbnails", "", "", ""], dx: 0, dy: -120, prop: "contentX", moved: 120 },
                { tag: "bottom, swipe along", edges: ["thumbnails", "", "", ""], dx: -120, dy: 0, prop: "contentX", moved: -1 },
                { tag: "left", edges: ["", "thumbnails", "", ""], dx: -120, dy: 0, prop: "contentY", moved: 120 },
                { tag: "left, at the start", edges: ["", "thumbnails", "", ""], dx: 120, dy: 0, prop: "contentY", moved: 0 },
            ]
        }

        function test_wheelOnTheBar(data) {
            setEdges(data.edges[0], data.edges[1], data.edges[2], data.edges[3])
            openFolder("long", "l00.png")
            const before = strip[data.prop]
            compare(before, 0)
            // over the bar's band, outside the strip
            const p = bar.mapToItem(root, 5, 5)
            mouseWheel(root, p.x, p.y, data.dx, data.dy)
            if (data.moved >= 0)
                compare(strip[data.prop], data.moved)
            else
                compare(strip.wheelStep(data.dx, data.dy), false)
        }

        function test_touchMovedTooFar_data() {
            return [
                { tag: "still", dx: 0, dy: 0, far: false },
                { tag: "exactly 50", dx: 30, dy: 40, far: false },
                { tag: "51 along", dx: 51, dy: 0, far: true },
                { tag: "50.1 diagonal", dx: 30.06, dy: 40.08, far: true },
            ]
        }

        function test_touchMovedTooFar(data) {
            compare(LMTM.touchMovedTooFar(Qt.point(10, 10), Qt.point(10 + data.dx, 10 + data.dy)), data.far)
        }

        // A touch held still opens the menu and selects nothing; one moved 51 px opens
        // no menu and selects the tile.
        function test_touch_data() {
            return [
                { tag: "held still", move: 0, menu: true },
                { tag: "moved 50", move: 50, menu: true },
                { tag: "moved 51", move: 51, menu: false },
            ]
        }

        function test_touch(data) {
            openFolder("five", "f0.png")
            const c = tileCentre(3)
            const t = tile(3)
            const sequence = touchEvent(root)
            // across the strip, which the list does not take over for a flick
            sequence.press(0, root, c.x, c.y - 25).commit()
            sequence.move(0, root, c.x, c.y - 25 + data.move / 2).commit()
            sequence.move(0, root, c.x, c.y - 25 + data.move).commit()
            if (data.menu) {
                tryVerify(() => bar.menu.opened, 3000)
            } else {
                // touch moves reach the items with the next frame
                tryVerify(() => !t.touchShowMenu.running, 3000)
                verify(!bar.menu.opened)
            }
            sequence.release(0, root, c.x, c.y - 25 + data.move).commit()
            if (data.menu) {
                compare(LMCFileFolderModel.currentIndexNoDelay, 0)
                bar.menu.dismiss()
                tryCompare(bar.menu, "opened", false)
            } else {
                tryCompare(LMCFileFolderModel, "currentIndex", 3)
            }
        }

        function test_storeWidth_data() {
            return [
                { tag: "inside", list: [1, 2, 3], i: 1, value: 180.18, result: [1, 180, 3] },
                { tag: "truncated, not rounded", list: [0], i: 0, value: 79.921875, result: [79] },
                { tag: "lengthened", list: [5, 5, 5], i: 7, value: 10.9, result: [5, 5, 5, 0, 0, 0, 0, 10] },
            ]
        }

        function test_storeWidth(data) {
            compare(LMTM.storeWidth(data.list.slice(), data.i, data.value), data.result)
        }

        function test_labelHeight_data() {
            return [
                { tag: "small", h: 100, result: 30 },
                { tag: "default", h: 120, result: 36 },
                { tag: "large", h: 600, result: 180 },
                { tag: "capped", h: 700, result: 200 },
            ]
        }

        function test_labelHeight(data) {
            compare(LMTM.labelHeight(data.h), data.result)
        }

        // Tile lengths come from the images' own sizes before the pictures arrive; the
        // tiles report them truncated and the strip shrinks to their sum.
        function test_varyingWidth_data() {
            return [
                { tag: "bottom", edges: ["thumbnails", "", "", ""], prop: "width", lengths: [512 * 120 / 341, 341 * 120 / 512, 120], reports: [180, 79, 120] },
                { tag: "left", edges: ["", "thumbnails", "", ""], prop: "height", lengths: [341 * 120 / 512, 512 * 120 / 341, 120], reports: [79, 180, 120] },
            ]
        }

        function test_varyingWidth(data) {
            setEdges(data.edges[0], data.edges[1], data.edges[2], data.edges[3])
            // with both on, the menu's rule would turn the varying mode off again
            LMCSettings.thumbnailsCropToFit = false
            LMCSettings.thumbnailsSameHeightVaryWidth = true
            openFolder("shapes", "a_wide.png")
            tryVerify(() => strip.tileLengths.length === 3)
            for (let i = 0; i < 3; ++i) {
                tryVerify(() => tile(i) !== null)
                verify(Math.abs(tile(i)[data.prop] - data.lengths[i]) < 1e-6, "tile " + i + ": " + tile(i)[data.prop])
                compare(tile(i).picture.fillMode, Image.PreserveAspectFit)
            }
            tryCompare(tile(0).picture, "status", Image.Ready)
            compare(strip.thumbwidths, data.reports)
            // 180 + 79 + 120 + 3 x 2 + 5
            tryCompare(strip, data.prop, 390)
            // leaving the mode gives back the implicit length at once
            LMCSettings.thumbnailsSameHeightVaryWidth = false
            tryCompare(strip, data.prop, 3 * 120 + 2 * 2 + 3 * 2)
        }

        // One request each, encoded once: a name with "%", "#" and "?" shows its picture.
        function test_oddNames() {
            openFolder("odd", "plain.png")
            const path = fixtures.file("odd", "100% #1?.png")
            const i = LMCFileFolderModel.getIndexOfMainView(path)
            verify(i >= 0)
            tryVerify(() => tile(i) !== null)
            tryCompare(tile(i).picture, "status", Image.Ready)
            // the provider's own size, with the picture's proportions
            verify(Math.abs(tile(i).picture.sourceSize.width / tile(i).picture.sourceSize.height - 1.5) < 0.01)
            tryVerify(() => thumbLog.decodes().indexOf(path) !== -1)
            compare(tile(i).label.children[1].text, "100% #1?.png")
        }

        // The name, size and type join the rich text escaped.
        function test_tooltipEscapes() {
            compare(LMF.escapeHtml("<b>x</b>&'\".jpg"), "&lt;b&gt;x&lt;/b&gt;&amp;&#39;&quot;.jpg")
            openFolder("five", "f0.png")
            const t = tile(1)
            const c = tileCentre(1)
            mouseMove(root, c.x, c.y)
            tryVerify(() => t.mouseArea.tooltipSetup)
            verify(t.mouseArea.tooltip.indexOf("<div style='font-size: ") === 0)
            verify(t.mouseArea.tooltip.indexOf("f1.png") !== -1)
            verify(t.mouseArea.tooltip.indexOf("image/png") !== -1)
            // shown as the rich text it is: taken for the simpler styled text, its
            // style attributes (the bold name) would be dropped
            const tip = t.toolTipLoader
            tryVerify(() => tip.item !== null && tip.item.visible, 3000)
            compare(tip.item.contentItem.textFormat, Text.RichText)
            LMCSettings.thumbnailsTooltip = false
            const d = tileCentre(2)
            mouseMove(root, d.x, d.y)
            mouseMove(root, c.x, c.y)
            tryCompare(t.mouseArea, "tooltip", "")
        }

        // A click selects the tile's file, unless another context menu is open.
        function test_click() {
            openFolder("five", "f0.png")
            LMCConstants.addToWhichContextMenusOpen("globalcontextmenu")
            let c = tileCentre(2)
            mouseClick(root, c.x, c.y)
            compare(LMCFileFolderModel.currentIndexNoDelay, 0)
            LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
            mouseClick(root, c.x, c.y)
            tryCompare(LMCFileFolderModel, "currentIndex", 2)
            tryCompare(strip, "currentIndex", 2)
            // the current tile is lifted and on top
            compare(tile(2).picture.y, -15)
            compare(tile(2).z, 2)
            compare(tile(1).picture.y, 0)
        }

        // The tiles follow every list the model announces, also one that comes after
        // the bar was made: each shows its own file and asks for that file's thumbnail
        // only, and a click opens the file the tile shows.
        function test_followsListing_data() {
            return [
                { tag: "bar made before the listing", from: "", folder: "five", file: "f0.png",
                  names: ["f0.png", "f1.png", "f2.png", "f3.png", "f4.png"] },
                { tag: "change of folder", from: "five", folder: "shapes", file: "a_wide.png",
                  names: ["a_wide.png", "b_tall.png", "c_square.png"] },
                { tag: "change to a folder of fewer files", from: "shapes", folder: "odd", file: "plain.png",
                  names: ["100% #1?.png", "plain.png"] },
            ]
        }

        function test_followsListing(data) {
            if (data.from === "") {
                LMCFileFolderModel.resetModel()
                tryCompare(LMCFileFolderModel, "countMainView", 0)
                bar = createTemporaryObject(barComponent, root)
                verify(bar !== null)
                strip = bar.strip
            } else {
                openFolder(data.from, data.from === "five" ? "f0.png" : "a_wide.png")
                // what the old tiles asked for is in before the change
                for (let i = 0; i < strip.count; ++i)
                    tryCompare(tile(i).picture, "status", Image.Ready)
            }
            thumbLog.reset()
            LMCFileFolderModel.fileInFolderMainView = fixtures.file(data.folder, data.file)
            LMCFileFolderModel.forceReloadMainView()
            const paths = data.names.map(n => fixtures.file(data.folder, n))
            tryCompare(strip, "count", paths.length)
            for (let i = 0; i < paths.length; ++i) {
                tryVerify(() => tile(i) !== null)
                compare(tile(i).filepath, paths[i])
                compare(decodeURIComponent(String(tile(i).picture.source)), decodeURIComponent(tile(i).thumbUrl(paths[i])))
                compare(tile(i).label.children[1].text, data.names[i])
                tryCompare(tile(i).picture, "status", Image.Ready)
            }
            const asked = thumbLog.requests().map(r => decodeURIComponent(r))
            for (const r of asked)
                verify(paths.indexOf(r) !== -1, r)
            for (const p of paths)
                verify(asked.indexOf(p) !== -1, p)
            const c = tileCentre(1)
            mouseClick(root, c.x, c.y)
            tryCompare(LMCFileFolderModel, "currentFile", paths[1])
            compare(tile(1).filepath, LMCFileFolderModel.currentFile)
        }

        // After a change of folder the tool tip names the file the tile shows, with its
        // size and type.
        function test_tooltipAfterFolderChange() {
            openFolder("five", "f0.png")
            let c = tileCentre(1)
            mouseMove(root, c.x, c.y)
            tryVerify(() => tile(1).mouseArea.tooltip.indexOf("f1.png") !== -1)
            mouseMove(root, c.x, 5)
            LMCFileFolderModel.fileInFolderMainView = fixtures.file("shapes", "a_wide.png")
            LMCFileFolderModel.forceReloadMainView()
            tryCompare(strip, "count", 3)
            tryVerify(() => tile(1) !== null && tile(1).width === 120)
            c = tileCentre(1)
            mouseMove(root, c.x, c.y)
            tryVerify(() => tile(1).mouseArea.tooltip.indexOf("b_tall.png") !== -1)
            const t = tile(1).mouseArea.tooltip
            verify(t.indexOf("f1.png") === -1)
            verify(t.indexOf("image/png") !== -1)
            verify(t.indexOf(LMCScriptsFilesPaths.getFileSizeHumanReadable(fixtures.file("shapes", "b_tall.png"))) !== -1)
        }

        // Reload asks for that one picture again, and its cached thumbnail is made anew.
        function test_reload() {
            openFolder("five", "f0.png")
            for (let i = 0; i < 5; ++i)
                tryCompare(tile(i).picture, "status", Image.Ready)
            thumbLog.reset()
            LMCConstants.thumbnailsMenuReloadIndex = 3
            bar.menu.reloadThumbnail()
            tryCompare(tile(3).picture, "status", Image.Ready)
            tryCompare(thumbLog.requests(), "length", 1)
            compare(decodeURIComponent(thumbLog.requests()[0]), fixtures.file("five", "f3.png"))
            compare(thumbLog.decodes(), [fixtures.file("five", "f3.png")])
            // the source follows the path again
            verify(tile(3).picture.source.toString().indexOf("f3.png") !== -1)
        }
    }
}
