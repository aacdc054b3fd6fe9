import QtQuick
import QtTest
import Lumento

// Where the draggable frame puts a bar, how far it can be dragged, what it remembers
// and how a smaller view pulls it in; measured on the 420-px bar of a zip archive.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: hostComponent
        ControlsHost {}
    }

    TestCase {
        name: "ControlBarFrame"
        when: windowShown

        property var host: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesArchiveControls = true
            LMCConstants.extraControlsLocation = Qt.point(-1, -1)
            LMCConstants.currentFileInsideList = ["a.png", "b.png", "c.png"]
            LMCConstants.currentFileInsideNum = 0
            LMCConstants.currentFileInsideTotal = 3
            LMCConstants.currentImageIsArchive = false
        }
        function cleanup() {
            LMCConstants.currentImageIsArchive = false
        }

        function openBar(w, h) {
            host = createTemporaryObject(hostComponent, root, { width: w, height: h })
            LMCConstants.currentImageIsArchive = true
            tryVerify(() => host.archive.item !== null)
            const bar = host.archive.item
            tryCompare(bar, "width", 420)
            return bar
        }

        // by the background at the bar's left end, in the view's steady coordinates
        function dragTo(bar, x, y) {
            mouseDrag(host.view, bar.x + 5, bar.y + 25, x - bar.x, y - bar.y)
        }

        function test_geometry_data() {
            return [
                { tag: "default place", stored: [-1, -1], size: [1000, 700], pos: [290, 630], after: [-1, -1] },
                { tag: "half a place counts as none", stored: [300, -1], size: [1000, 700], pos: [290, 630], after: [300, -1] },
                { tag: "dragged, then a smaller view", drag: [500, 600], resize: [600, 500], pos: [175, 445], after: [175, 445] },
                { tag: "sideways only", drag: [390, 630], pos: [390, 630], after: [390, 630] },
                { tag: "held inside, right and bottom", drag: [2000, 2000], pos: [575, 645], after: [575, 645] },
                { tag: "held inside, left and top", drag: [-500, -500], pos: [5, 5], after: [5, 5] },
                { tag: "a smaller view leaves it left alone", drag: [100, 100], resize: [600, 500], pos: [100, 100], after: [100, 100] },
                { tag: "restored as stored", stored: [100, 200], size: [1000, 700], pos: [100, 200], after: [100, 200] },
                { tag: "restored into a smaller view", stored: [560, 640], size: [600, 500], pos: [175, 445] },
            ]
        }
        function test_geometry(data) {
            if (data.stored)
                LMCConstants.extraControlsLocation = Qt.point(data.stored[0], data.stored[1])
            const size = data.size || [1000, 700]
            const bar = openBar(size[0], size[1])
            if (data.drag)
                dragTo(bar, data.drag[0], data.drag[1])
            if (data.resize) {
                host.width = data.resize[0]
                host.height = data.resize[1]
            }
            tryCompare(bar, "x", data.pos[0])
            compare(bar.y, data.pos[1])
            compare(bar.height, 50)
            if (data.after)
                compare(LMCConstants.extraControlsLocation, Qt.point(data.after[0], data.after[1]))
        }

        function test_nextBarAtTheRememberedPlace() {
            let bar = openBar(1000, 700)
            dragTo(bar, 400, 300)
            LMCConstants.currentImageIsArchive = false
            tryVerify(() => host.archive.item === null)
            // another kind of bar takes the place
            LMCConstants.currentFileInsideTotal = 5
            LMCConstants.currentImageIsDocument = true
            tryVerify(() => host.document.item !== null)
            const doc = host.document.item
            tryCompare(doc, "x", 400)
            compare(doc.y, 300)
            LMCConstants.currentImageIsDocument = false
        }

        function test_resetAfterTheMenuHasClosed() {
            const bar = openBar(1000, 700)
            dragTo(bar, 100, 100)
            mouseClick(host.view, bar.x + 5, bar.y + 25, Qt.RightButton)
            const menu = bar.menu
            tryCompare(menu, "opened", true)
            const reset = menu.itemAt(3)
            compare(reset.text, "Reset position")
            reset.triggered()
            // under the menu the bar stays put
            if (menu.visible)
                compare(bar.x, 100)
            tryCompare(menu, "visible", false)
            tryCompare(bar, "x", 290)
            compare(bar.y, 630)
            compare(LMCConstants.extraControlsLocation, Qt.point(-1, -1))
            // bound again: it follows the view
            host.width = 800
            tryCompare(bar, "x", 190)
            compare(LMCConstants.extraControlsLocation, Qt.point(-1, -1))
        }

        function test_menuClosedWithoutResetChangesNothing() {
            const bar = openBar(1000, 700)
            dragTo(bar, 100, 100)
            mouseClick(host.view, bar.x + 5, bar.y + 25, Qt.RightButton)
            tryCompare(bar.menu, "opened", true)
            bar.menu.close()
            tryCompare(bar.menu, "visible", false)
            compare(bar.x, 100)
            compare(LMCConstants.extraControlsLocation, Qt.point(100, 100))
        }

        function test_opacityAndWheel() {
            const bar = openBar(1000, 700)
            compare(bar.opacity, 0.4)
            mouseMove(host.view, bar.x + 5, bar.y + 25)
            tryCompare(bar, "opacity", 1)
            // the wheel over the background does not reach the image
            mouseWheel(host.view, bar.x + 5, bar.y + 25, 0, 120)
            compare(host.wheelsBelow, 0)
            mouseMove(host.view, 5, 5)
            tryCompare(bar, "opacity", 0.4)
        }
    }
}
