import QtQuick
import QtTest
import Lumento
import "../../../../qml/other/LMEdgeGestures.js" as LMEG

Item {
    id: root
    width: 1000
    height: 700

    Component { id: areasComp; LMGestureTouchAreasModern {} }

    // what lies below the strips: it sees every mouse event
    MouseArea {
        id: below
        anchors.fill: parent
        property int presses: 0
        onPressed: presses += 1
    }

    SignalSpy { id: passOnSpy; target: LMCNotify; signalName: "loaderPassOn" }

    TestCase {
        name: "TouchAreas"
        when: windowShown

        property var areas: null

        function initTestCase() {
            // one listed image: the strips are shown
            LMCFileFolderModel.fileInFolderMainView = fixtures.green
            tryVerify(() => LMCFileFolderModel.countMainView > 0, 5000)
        }
        function init() {
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.metadataOpacity = 0
            LMCConstants.mainmenuOpacity = 0
            LMCConstants.thumbnailsBarOpacity = 0
            LMCConstants.touchGestureActive = false
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceEdgeTopAction = ""
            areas = createTemporaryObject(areasComp, root)
            verify(areas !== null)
            verify(areas.visible)
            passOnSpy.clear()
        }

        function strip(name) { return findChild(areas, name) }
        function geometry(s) { return [s.x, s.y, s.width, s.height] }
        function passOns() {
            const out = []
            for (const a of passOnSpy.signalArguments)
                out.push(a[0] + " " + a[1][0])
            return out
        }

        function test_strips_data() {
            return [
                { tag: "1000 x 700", w: 1000, h: 700, left: [0, 250, 150, 200], right: [850, 250, 150, 200],
                  top: [400, 0, 200, 100], bottom: [400, 600, 200, 100] },
                { tag: "700 x 450: a fifth of each side", w: 700, h: 450, left: [0, 125, 140, 200], right: [560, 125, 140, 200],
                  top: [250, 0, 200, 90], bottom: [250, 360, 200, 90] },
            ]
        }
        function test_strips(data) {
            LMCConstants.availableWidth = data.w
            LMCConstants.availableHeight = data.h
            compare(geometry(strip("lefttouch")), data.left)
            compare(geometry(strip("righttouch")), data.right)
            compare(geometry(strip("toptouch")), data.top)
            compare(geometry(strip("bottomtouch")), data.bottom)
            // the top edge has no element by default
            verify(!strip("toptouch").enabled)
            verify(strip("lefttouch").enabled)
            LMCSettings.interfaceEdgeTopAction = "metadata"
            verify(strip("toptouch").enabled)
        }

        // the shared rule, with the default edges
        function test_rule_data() {
            const shown = { metadata: 1, mainmenu: 1, thumbnails: 1 }
            const hidden = { metadata: 0, mainmenu: 0, thumbnails: 0 }
            return [
                { tag: "left to right, menu shown", dir: "lefttoright", op: shown, want: ["forcehide", ["MainMenu"]] },
                { tag: "left to right, all hidden", dir: "lefttoright", op: hidden, want: ["forceshow", ["MetaData"]] },
                { tag: "left to right, metadata shown", dir: "lefttoright", op: { metadata: 1, mainmenu: 0, thumbnails: 0 }, want: null },
                { tag: "right to left, metadata fading", dir: "righttoleft", op: { metadata: 0.1, mainmenu: 0, thumbnails: 0 }, want: ["forcehide", ["MetaData"]] },
                { tag: "right to left, all hidden", dir: "righttoleft", op: hidden, want: ["forceshow", ["MainMenu"]] },
                { tag: "bottom to top, all hidden", dir: "bottomtotop", op: hidden, want: ["forceshow", ["thumbnails"]] },
                { tag: "bottom to top, bar shown", dir: "bottomtotop", op: shown, want: null },
                { tag: "top to bottom, bar shown", dir: "toptobottom", op: shown, want: ["forcehide", ["thumbnails"]] },
                { tag: "top to bottom, bar hidden", dir: "toptobottom", op: hidden, want: null },
                { tag: "unknown direction", dir: "sideways", op: hidden, want: null },
            ]
        }
        function test_rule(data) {
            const edges = { left: "metadata", right: "mainmenu", top: "", bottom: "thumbnails" }
            compare(LMEG.swipeRequest(data.dir, edges, data.op), data.want)
        }

        function touchOn(s, from, to) {
            const t = touchEvent(s)
            t.press(0, s, from[0], from[1]).commit()
            t.move(0, s, to[0], to[1]).commit()
            // the window merges the moves of one frame
            wait(30)
            return t
        }

        function test_swipes_data() {
            return [
                { tag: "left inwards", strip: "lefttouch", from: [20, 100], to: [90, 110], sent: ["forceshow MetaData"] },
                { tag: "left along the edge", strip: "lefttouch", from: [20, 20], to: [30, 180], sent: [] },
                { tag: "right inwards", strip: "righttouch", from: [130, 100], to: [60, 100], sent: ["forceshow MainMenu"] },
                { tag: "right outwards", strip: "righttouch", from: [60, 100], to: [150, 100], sent: [] },
                { tag: "bottom upwards", strip: "bottomtouch", from: [100, 80], to: [100, 10], sent: ["forceshow thumbnails"] },
            ]
        }
        function test_swipes(data) {
            const s = strip(data.strip)
            const t = touchOn(s, data.from, data.to)
            verify(LMCConstants.touchGestureActive, "a finger is down")
            // further on in the same touch runs nothing more
            t.move(0, s, data.to[0] + (data.to[0] - data.from[0]), data.to[1] + (data.to[1] - data.from[1])).commit()
            t.release(0, s, data.to[0], data.to[1]).commit()
            compare(passOns(), data.sent)
            verify(!LMCConstants.touchGestureActive)
        }

        // a touch that ends without its release does not leave the image view's pointer off
        function test_touchEndsWithoutRelease_data() {
            return [
                { tag: "strip disabled", end: () => { LMCSettings.interfaceEdgeLeftAction = "" } },
                { tag: "strips hidden", end: () => { LMCConstants.availableWidth = 1000; root.visible = false } },
                { tag: "touch cancelled", end: () => { strip("lefttouch").canceled([]) } },
            ]
        }
        function test_touchEndsWithoutRelease(data) {
            const s = strip("lefttouch")
            const t = touchOn(s, [20, 100], [25, 100])
            verify(LMCConstants.touchGestureActive)
            data.end()
            verify(!LMCConstants.touchGestureActive)
            root.visible = true
            t.release(0, s, 25, 100).commit()
            verify(!LMCConstants.touchGestureActive)
        }

        function test_twoStrips() {
            const l = strip("lefttouch"), r = strip("righttouch")
            const t = touchEvent(root)
            t.press(0, root, 20, 350).press(1, root, 980, 350).commit()
            verify(LMCConstants.touchGestureActive)
            t.release(0, root, 20, 350).stationary(1).commit()
            verify(LMCConstants.touchGestureActive, "the right finger is still down")
            t.release(1, root, 980, 350).commit()
            verify(!LMCConstants.touchGestureActive)
        }

        function test_mousePassesThrough() {
            below.presses = 0
            mouseClick(root, 20, 350)
            compare(below.presses, 1)
            verify(!LMCConstants.touchGestureActive)
        }

        function test_hiddenWithoutImages() {
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            verify(!areas.visible)
            LMCFileFolderModel.fileInFolderMainView = fixtures.green
            tryVerify(() => LMCFileFolderModel.countMainView > 0, 5000)
            verify(areas.visible)
        }
    }
}
