import QtQuick
import QtTest
import Lumento

// The bar as a whole and its left part: size, the published height, the history
// buttons and their menu, the layout switches and the settings button.
Item {
    id: root
    width: 1200
    height: 400

    PathBarFrame { id: frame }

    readonly property Item bar: frame.bar
    readonly property Item nav: frame.bar.leftitem

    TestCase {
        name: "PathBar"
        when: windowShown

        function init() {
            LMCConstants.filedialogPlacesWidth = 290
            LMCConstants.filedialogFileviewWidth = 800
            frame.width = 1200
            LMCSettings.filedialogLayout = "grid"
            frame.start(fixtures.base + "/data/Trips")
            LMCNotify.filedialogShowAddressEdit(false)
        }

        function test_publishedHeight() {
            compare(bar.height, 50)
            compare(LMCConstants.filedialogBreadcrumbsHeight, 50)
        }

        function test_geometry_data() {
            return [
                { tag: "default places", places: 290, barWidth: 1000, fileview: 700, left: 360, right: 632 },
                { tag: "wide places", places: 500, barWidth: 1200, fileview: 692, left: 500, right: 692 },
                { tag: "file view narrower than the rest", places: 290, barWidth: 1200, fileview: 400, left: 360, right: 400 },
            ]
        }

        function test_geometry(data) {
            LMCConstants.filedialogPlacesWidth = data.places
            LMCConstants.filedialogFileviewWidth = data.fileview
            frame.width = data.barWidth
            compare(bar.width, data.barWidth)
            compare(nav.leftrow.width, 350)
            compare(nav.width, data.left)
            compare(bar.rightitem.width, data.right)
            tryVerify(() => bar.rightitem.mapToItem(bar, 0, 0).x === data.left + 8)
        }

        function test_historyEnabled_data() {
            return [
                { tag: "just opened", history: ["/a"], index: 0, back: false, forwards: false },
                { tag: "at the end", history: ["/a", "/b", "/c"], index: 2, back: true, forwards: false },
                { tag: "in the middle", history: ["/a", "/b", "/c"], index: 1, back: true, forwards: true },
                { tag: "at the start", history: ["/a", "/b", "/c"], index: 0, back: false, forwards: true },
            ]
        }

        function test_historyEnabled(data) {
            LMCConstants.filedialogHistory = data.history
            LMCConstants.filedialogHistoryIndex = data.index
            compare(nav.backButton.enabled, data.back)
            compare(nav.forwardButton.enabled, data.forwards)
            compare(nav.navmenu.itemAt(0).enabled, data.back)
            compare(nav.navmenu.itemAt(1).enabled, data.forwards)
            verify(nav.upButton.enabled)
            verify(nav.navmenu.itemAt(2).enabled)
        }

        function test_historyWalk() {
            const trips = fixtures.base + "/data/Trips"
            mouseClick(nav.upButton)
            compare(LMCFileFolderModel.folderFileDialog, fixtures.base + "/data")
            compare(LMCConstants.filedialogHistory, [trips, fixtures.base + "/data"])
            verify(!nav.forwardButton.enabled)
            mouseClick(nav.backButton)
            compare(LMCFileFolderModel.folderFileDialog, trips)
            verify(!nav.backButton.enabled)
            verify(nav.forwardButton.enabled)
            mouseClick(nav.forwardButton)
            compare(LMCFileFolderModel.folderFileDialog, fixtures.base + "/data")
            // back once, then a new folder drops the way forwards
            mouseClick(nav.backButton)
            LMCNotify.filedialogLoadNewPath(fixtures.base + "/data/empty")
            verify(!nav.forwardButton.enabled)
            compare(LMCConstants.filedialogHistory.length, 2)
        }

        function test_upAtTheTop_data() {
            return [
                { tag: "root asks for the root", folder: "/", loads: ["/"] },
                { tag: "virtual folder stays", folder: ":virtual:", loads: [] },
            ]
        }

        function test_upAtTheTop(data) {
            frame.start(data.folder)
            LMCFileFolderModel.loadVirtualFolderFileDialog = data.folder === ":virtual:"
            nav.goUp()
            nav.navmenu.itemAt(2).triggered()
            compare(frame.loads, data.loads.length ? data.loads.concat(data.loads) : [])
            compare(LMCConstants.filedialogHistory, [data.folder])
            compare(nav.upButton.enabled, data.folder !== ":virtual:")
        }

        function test_navmenuByRightClick() {
            // back and forward take clicks only while they can move
            LMCConstants.filedialogHistory = ["/a", LMCFileFolderModel.folderFileDialog, "/c"]
            LMCConstants.filedialogHistoryIndex = 1
            for (const button of [nav.backButton, nav.upButton, nav.forwardButton]) {
                mouseClick(button, 20, 20, Qt.RightButton)
                tryVerify(() => nav.navmenu.opened)
                nav.navmenu.close()
                tryVerify(() => !nav.navmenu.visible)
            }
            // the history is where it was
            compare(LMCFileFolderModel.folderFileDialog, fixtures.base + "/data/Trips")
        }

        function test_layoutSwitches_data() {
            return [
                { tag: "grid", value: "grid", checks: [true, false, false] },
                { tag: "list", value: "list", checks: [false, true, false] },
                { tag: "masonry", value: "masonry", checks: [false, false, true] },
                { tag: "unknown value shows the list", value: "tiles", checks: [false, true, false] },
            ]
        }

        function test_layoutSwitches(data) {
            LMCSettings.filedialogLayout = data.value
            compare([nav.gridSwitch.checked, nav.listSwitch.checked, nav.masonrySwitch.checked], data.checks)
        }

        SignalSpy { id: layoutSpy; target: LMCSettings; signalName: "filedialogLayoutChanged" }

        function test_layoutSwitchPress_data() {
            return [ { tag: "modern", variant: "modern" }, { tag: "integrated", variant: "integrated" } ]
        }

        function test_layoutSwitchPress(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            waitForItemPolished(nav.leftrow)
            LMCNotify.filedialogShowAddressEdit(true)
            verify(bar.addressedit.shown)
            layoutSpy.clear()
            mouseClick(nav.listSwitch)
            compare(LMCSettings.filedialogLayout, "list")
            compare(layoutSpy.count, 1)
            verify(nav.listSwitch.checked)
            verify(!nav.gridSwitch.checked)
            verify(!bar.addressedit.shown)

            // the checked switch stays checked and writes nothing, but closes the edit
            LMCNotify.filedialogShowAddressEdit(true)
            mouseClick(nav.listSwitch)
            verify(nav.listSwitch.checked)
            compare(layoutSpy.count, 1)
            verify(!bar.addressedit.shown)
            verify(!LMCConstants.filedialogAddressEditVisible)

            // a change made elsewhere moves the mark and closes the edit too
            LMCNotify.filedialogShowAddressEdit(true)
            LMCSettings.filedialogLayout = "masonry"
            compare([nav.gridSwitch.checked, nav.listSwitch.checked, nav.masonrySwitch.checked], [false, false, true])
            verify(!bar.addressedit.shown)
            LMCSettings.setDefaultForGeneralInterfaceVariant()
        }

        function test_settingsButton() {
            const button = nav.settingsButton
            const menu = button.settingsmenu
            LMCNotify.filedialogShowAddressEdit(true)
            // the tip shows on the resting pointer, and goes, and stays away, with the menu
            mouseMove(button, 20, 20)
            const tipArea = button.item.children[1]
            tryVerify(() => tipArea.tip !== null && tipArea.tip.visible, 3000)
            mouseClick(button)
            verify(button.checked)
            tryVerify(() => menu.opened)
            verify(!bar.addressedit.shown)
            verify(button.tooltipSuppressed)
            verify(!tipArea.tip.visible)
            mouseMove(button, 20, 60)
            mouseMove(button, 20, 20)
            wait(1200)
            verify(!tipArea.tip.visible, "no tip while the menu is open")
            // just below the button, left edges aligned
            const p = menu.contentItem.mapToItem(button, 0, 0)
            fuzzyCompare(p.y, button.height, 2)
            fuzzyCompare(p.x, 0, 2)
            menu.close()
            tryVerify(() => !button.checked)

            mouseClick(button, 20, 20, Qt.RightButton)
            verify(button.checked)
            tryVerify(() => menu.opened)
            mouseClick(button, 20, 20, Qt.RightButton)
            tryVerify(() => !menu.visible)
            verify(!button.checked)
        }
    }
}
