import QtQuick
import QtTest
import Lumento

// The minimap over a stand-in for the image beneath it, driven through the shared
// view state the main slot publishes.
Item {
    id: root
    width: 900
    height: 700

    // what lies beneath the minimap: the image's input area
    MouseArea {
        id: beneath
        anchors.fill: parent
        property int wheels: 0
        onWheel: (wheel) => ++wheels
    }

    Component { id: mapComp; LMMinimap {} }

    SignalSpy { id: posSpy; target: LMCNotify; signalName: "currentFlickableAnimateContentPosChange" }
    SignalSpy { id: xSpy; target: LMCNotify; signalName: "currentFlickableSetContentX" }
    SignalSpy { id: boundsSpy; target: LMCNotify; signalName: "currentFlickableReturnToBounds" }

    TestCase {
        name: "Minimap"
        when: windowShown

        property var map: null

        function initTestCase() {
            LMCFileFolderModel.fileInFolderMainView = fixtures.wide
            tryCompare(LMCFileFolderModel, "currentFile", fixtures.wide)
        }

        // zoomed in on a 4000 x 2000 image, its left fifth in view
        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfaceMinimapPopout = false
            LMCSettings.imageviewMinimapSizeLevel = 4
            LMCSettings.imageviewShowMinimap = true
            LMCConstants.availableWidth = 900
            LMCConstants.availableHeight = 700
            LMCConstants.slideshowRunning = false
            LMCConstants.showingPhotoSphere = false
            LMCConstants.currentImageDefaultScale = 0.2
            LMCConstants.currentImageScale = 1
            LMCConstants.currentVisibleContentSize = Qt.size(4000, 2000)
            LMCConstants.currentVisibleAreaX = 0
            LMCConstants.currentVisibleAreaY = 0
            LMCConstants.currentVisibleAreaWidthRatio = 0.2
            LMCConstants.currentVisibleAreaHeightRatio = 0.3
            map = createTemporaryObject(mapComp, root)
            posSpy.clear()
            xSpy.clear()
            boundsSpy.clear()
            beneath.wheels = 0
        }

        function showPicture() {
            LMCNotify.newImageHasBeenDisplayed()
            tryCompare(map.img, "status", Image.Ready, 5000)
        }

        function test_needRule_data() {
            return [
                { tag: "zoomed in", needed: true },
                { tag: "exactly 1.01 x default", scale: 0.2 * 1.01, needed: false },
                { tag: "just above", scale: 0.2 * 1.01 + 1e-6, needed: true },
                { tag: "exactly the available width", size: Qt.size(900, 700), needed: false },
                { tag: "one pixel wider", size: Qt.size(901, 700), needed: true },
                { tag: "slideshow", slideshow: true, needed: false },
                { tag: "photo sphere", sphere: true, needed: false },
            ]
        }
        function test_needRule(data) {
            if (data.scale !== undefined)
                LMCConstants.currentImageScale = data.scale
            if (data.size !== undefined)
                LMCConstants.currentVisibleContentSize = data.size
            LMCConstants.slideshowRunning = data.slideshow === true
            LMCConstants.showingPhotoSphere = data.sphere === true
            compare(map.minimapNeeded, data.needed)
            compare(map.visible, data.needed)
            LMCConstants.slideshowRunning = false
            LMCConstants.showingPhotoSphere = false
        }

        function test_boxes_data() {
            return [
                { tag: "-1", level: -1, box: 75 }, { tag: "0", level: 0, box: 75 },
                { tag: "1", level: 1, box: 125 }, { tag: "2", level: 2, box: 250 },
                { tag: "3", level: 3, box: 450 }, { tag: "4", level: 4, box: 650 },
                { tag: "5", level: 5, box: 75 },
            ]
        }
        function test_boxes(data) {
            LMCSettings.imageviewMinimapSizeLevel = data.level
            compare(map.img.sourceSize, Qt.size(data.box, data.box))
        }

        // the picture of a name with "#" in it, in its box and frame, at the lower right
        function test_picture() {
            compare(map.img.source.toString(), "")
            showPicture()
            compare(map.img.width, 650)
            compare(map.img.height, 325)
            compare(map.width, 656)
            compare(map.height, 331)
            compare(map.x, 900 - 656 - 50)
            compare(map.y, 700 - 331 - 50)
            LMCSettings.imageviewMinimapSizeLevel = 2
            tryCompare(map.img, "width", 250, 5000)
            compare(map.img.height, 125)
        }

        // made after the main image was displayed, as at a start with a file: its picture at once
        function test_madeAfterTheImageShowed() {
            LMCConstants.currentImageSource = fixtures.wide
            const late = createTemporaryObject(mapComp, root)
            LMCConstants.currentImageSource = ""
            tryCompare(late.img, "status", Image.Ready, 5000)
            compare(late.img.width, 650)
            compare(late.img.height, 325)
        }

        // A start-up file is on screen before its folder is listed: the picture is the
        // file's, for a minimap made before or after it was displayed.
        function test_shownBeforeTheListing_data() {
            return [ { tag: "made before" }, { tag: "made after", late: true } ]
        }
        function test_shownBeforeTheListing(data) {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "currentFile", "")
            let shown = map
            LMCConstants.currentImageSource = fixtures.wide
            if (data.late)
                shown = createTemporaryObject(mapComp, root)
            else
                LMCNotify.newImageHasBeenDisplayed()
            LMCConstants.currentImageSource = ""
            tryCompare(shown.img, "status", Image.Ready, 5000)
            compare(shown.img.width, 650)
            LMCFileFolderModel.fileInFolderMainView = fixtures.wide
            tryCompare(LMCFileFolderModel, "currentFile", fixtures.wide)
        }

        // bright after a change, faint 2 s after the first of a stream of changes
        function test_activeTimer() {
            LMCConstants.currentImageScale = 1.2
            verify(map.minimapActive)
            compare(map.opacity, 1)
            wait(1000)
            LMCConstants.currentVisibleAreaX = 0.1
            verify(map.minimapActive)
            tryVerify(() => !map.minimapActive, 1600)
            compare(map.opacity, 0.2)
            // a change of the ratios alone does not wake it
            LMCConstants.currentVisibleAreaWidthRatio = 0.25
            verify(!map.minimapActive)
        }

        function test_rectangle() {
            showPicture()
            LMCConstants.currentVisibleAreaX = 0.25
            LMCConstants.currentVisibleAreaY = 0.5
            LMCConstants.currentVisibleAreaWidthRatio = 0.5
            LMCConstants.currentVisibleAreaHeightRatio = 0.2
            const r = map.highlight_rect
            compare([r.x, r.y, r.width, r.height], [162.5, 162.5, 325, 65])
        }

        function test_click_data() {
            return [
                { tag: "right part", x: 520, y: 162.5 },
                { tag: "near the left edge", x: 3, y: 100 },
                { tag: "lower middle", x: 325, y: 300 },
            ]
        }
        function test_click(data) {
            showPicture()
            // the mark out of the way, at the top left
            LMCConstants.currentVisibleAreaWidthRatio = 0.001
            LMCConstants.currentVisibleAreaHeightRatio = 0.001
            const p = map.img.mapToItem(map, data.x, data.y)
            mouseClick(map, p.x, p.y)
            compare(posSpy.count, 1)
            fuzzyCompare(posSpy.signalArguments[0][0], data.x / 650, 0.01)
            fuzzyCompare(posSpy.signalArguments[0][1], data.y / 325, 0.01)
        }

        // Dragging the mark moves the view; at the end it follows the view again.
        function test_dragMark() {
            showPicture()
            const r = map.highlight_rect
            const start = r.mapToItem(map, r.width / 2, r.height / 2)
            mousePress(map, start.x, start.y)
            for (let i = 1; i <= 10; ++i)
                mouseMove(map, start.x + 10 * i, start.y)
            verify(xSpy.count > 0)
            compare(xSpy.signalArguments[xSpy.count - 1][0], Math.trunc(4000 * r.x / 650))
            // released outside the minimap
            mouseMove(root, 5, 5)
            mouseRelease(root, 5, 5)
            compare(boundsSpy.count, 1)
            LMCConstants.currentVisibleAreaX = 0.4
            compare(r.x, 650 * 0.4)
            compare(posSpy.count, 0)
        }

        // the wheel goes on to what lies beneath, unless the minimap is popped out
        function test_wheel() {
            showPicture()
            const c = map.img.mapToItem(root, 400, 200)
            mouseWheel(root, c.x, c.y, 0, -120)
            compare(beneath.wheels, 1)
            LMCSettings.interfaceMinimapPopout = true
            const spy = createTemporaryObject(spyComp, root)
            mouseWheel(root, c.x, c.y, 0, -120)
            compare(beneath.wheels, 1)
            compare(spy.count, 1)
            LMCSettings.interfaceMinimapPopout = false
        }
        Component { id: spyComp; SignalSpy { target: LMCNotify; signalName: "mouseWheel" } }

        function test_menu() {
            const m = map.rightclickmenu
            compare(m.count, 7)
            const texts = []
            for (let i = 0; i < 7; ++i)
                texts.push(m.itemAt(i).text !== undefined ? m.itemAt(i).text : "")
            compare(texts.slice(0, 5), ["Very small minimap", "Small minimap", "Normal minimap", "Large minimap", "Very large minimap"])
            compare(texts[6], "Hide minimap")
            m.itemAt(1).triggered()
            compare(LMCSettings.imageviewMinimapSizeLevel, 1)
            m.itemAt(6).triggered()
            verify(!LMCSettings.imageviewShowMinimap)
        }

        function test_olderEngineLayout() {
            compare(map.newerEngine, LMCScriptsConfig.isQtAtLeast6_5())
            if (map.newerEngine)
                skip("the frame of older engines")
            compare(map.border.width, 0)
            compare([map.img.x, map.img.y], [3, 3])
            compare(map.minimapmouse.anchors.margins, 5)
        }
    }
}
