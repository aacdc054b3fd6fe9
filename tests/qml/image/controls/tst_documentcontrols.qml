import QtQuick
import QtTest
import Lumento

// The document bar on the page state a document item publishes: when it is there,
// what its page text reads, the moves its buttons send, the lock and viewer mode.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: hostComponent
        ControlsHost {}
    }

    SignalSpy { id: jumps; target: LMCNotify; signalName: "currentDocumentJump" }

    TestCase {
        name: "DocumentControls"
        when: windowShown

        property var host: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesDocumentControls = true
            LMCSettings.filetypesDocumentLeftRight = false
            LMCConstants.extraControlsLocation = Qt.point(-1, -1)
            LMCConstants.currentImageIsDocument = false
            if (LMCFileFolderModel.activeViewerMode)
                LMCFileFolderModel.disableViewerMode()
            jumps.clear()
            host = createTemporaryObject(hostComponent, root)
        }
        function cleanup() {
            LMCConstants.currentImageIsDocument = false
        }

        function show(page, total) {
            LMCConstants.currentFileInsideNum = page
            LMCConstants.currentFileInsideTotal = total
            LMCConstants.currentImageIsDocument = true
            tryVerify(() => host.document.item !== null)
            return host.document.item
        }

        function test_activation_data() {
            return [
                { tag: "one page", total: 1, controls: true, viewer: false, shown: false },
                { tag: "two pages", total: 2, controls: true, viewer: false, shown: true },
                { tag: "switched off", total: 12, controls: false, viewer: false, shown: false },
                { tag: "in viewer mode", total: 12, controls: true, viewer: true, shown: false },
            ]
        }
        function test_activation(data) {
            LMCSettings.filetypesDocumentControls = data.controls
            if (data.viewer)
                LMCFileFolderModel.enableViewerMode(fixtures.document, 0)
            LMCConstants.currentFileInsideNum = 0
            LMCConstants.currentFileInsideTotal = data.total
            LMCConstants.currentImageIsDocument = true
            compare(host.document.active, data.shown)
            if (data.viewer)
                LMCFileFolderModel.disableViewerMode()
        }

        function test_pages_data() {
            return [
                { tag: "first of two", page: 0, total: 2, text: "Page 1/2", first: 0, last: 1 },
                { tag: "5 of 12", page: 4, total: 12, text: "Page 5/12", first: -4, last: 7 },
                { tag: "the last", page: 11, total: 12, text: "Page 12/12", first: -11, last: 0 },
            ]
        }
        function test_pages(data) {
            const bar = show(data.page, data.total)
            compare(findChild(bar, "pagetext").text, data.text)
            const names = ["first", "prev", "next", "last"]
            for (const n of names)
                mouseClick(findChild(bar, n))
            compare(jumps.count, 4)
            compare(jumps.signalArguments.map(a => a[0]), [data.first, -1, 1, data.last])
            // a right click opens the menu and moves nothing
            mouseClick(findChild(bar, "next"), 5, 5, Qt.RightButton)
            tryCompare(bar.menu, "opened", true)
            compare(jumps.count, 4)
            bar.menu.close()
        }

        function test_geometry() {
            const bar = show(0, 12)
            compare(findChild(bar, "first").width, 30)
            compare(findChild(bar, "prev").height, 50 / 1.5 + 6)
            compare(findChild(bar, "prev").width, 50 / 1.5)
            compare(findChild(bar, "viewermode").width, 30)
            compare(findChild(bar, "leftrightlock").height, findChild(bar, "padlock").height + 6)
            tryCompare(bar, "x", (1000 - bar.width) / 2)
            compare(bar.y, 630)
            compare(findChild(bar, "first").opacity, 0.2)
            compare(findChild(bar, "viewermode").opacity, 0.5)
        }

        function test_lock() {
            const bar = show(0, 12)
            const lock = findChild(bar, "leftrightlock")
            compare(lock.opacity, 0.3)
            compare(bar.menu.itemAt(0).text, "Lock arrow keys")
            mouseClick(lock)
            compare(LMCSettings.filetypesDocumentLeftRight, true)
            compare(lock.opacity, 1)
            compare(bar.menu.itemAt(0).text, "Unlock arrow keys")
            bar.menu.itemAt(0).triggered()
            compare(LMCSettings.filetypesDocumentLeftRight, false)
        }

        function test_viewerModeOnTheIconOnly() {
            LMCFileFolderModel.fileInFolderMainView = fixtures.document
            tryCompare(LMCFileFolderModel, "currentFile", fixtures.document)
            const bar = show(2, 12)
            const button = findChild(bar, "viewermode")
            // the inset around the icon is the bar's background
            mouseClick(button, 2, 2)
            compare(LMCFileFolderModel.activeViewerMode, false)
            mouseClick(button, 15, 15)
            compare(LMCFileFolderModel.activeViewerMode, true)
            tryCompare(LMCFileFolderModel, "currentIndex", 2)
            tryVerify(() => host.document.item === null)
            LMCFileFolderModel.disableViewerMode()
        }

        function test_hideControls() {
            const bar = show(0, 12)
            compare(bar.menu.itemAt(4).text, "Hide controls")
            bar.menu.itemAt(4).triggered()
            compare(LMCSettings.filetypesDocumentControls, false)
            tryVerify(() => host.document.item === null)
        }
    }
}
