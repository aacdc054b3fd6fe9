import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 700

    Component {
        id: placesComp
        LMPlaces { width: 300; height: 600 }
    }

    SignalSpy { id: loadSpy; target: LMCNotify; signalName: "filedialogLoadNewPath" }

    TestCase {
        name: "Places"
        when: windowShown

        property var places: null

        function xbel(marks) {
            let body = ""
            for (const m of marks)
                body += '<bookmark href="file://' + m.path + '"><title>' + m.title + '</title><info>'
                        + '<metadata owner="http://freedesktop.org"><bookmark:icon name="folder"/></metadata>'
                        + '<metadata owner="http://www.kde.org"><ID>' + m.id + '</ID><IsHidden>'
                        + (m.hidden ? "true" : "false") + '</IsHidden><isSystemItem>false</isSystemItem></metadata></info></bookmark>\n'
            return '<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE xbel>\n'
                    + '<xbel xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks" xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info" xmlns:kdepriv="http://www.kde.org/kdepriv">\n'
                    + body + '</xbel>\n'
        }

        // bookmarks A, B, C, D of four folders
        function fourMarks(hiddenB) {
            const marks = ["A", "B", "C", "D"].map((t, i) => ({ title: t, path: fixture.folder("pl/" + t), id: "id" + i, hidden: hiddenB === true && t === "B" }))
            fixture.text(fixture.placesFile(), xbel(marks))
        }

        function titles() { return places.entries_favorites.slice(1).map(e => e.folder) }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogPlaces = true
            LMCSettings.filedialogDevices = false
            LMCSettings.filedialogDragDropPlaces = true
            LMCConstants.filedialogTweaksZoomMoveUpHeight = 0
            LMCConstants.filedialogPlacesShowHidden = false
            LMCFileFolderModel.virtualFiles = []
            LMCFileFolderModel.virtualFolders = []
            fourMarks(false)
            places = createTemporaryObject(placesComp, root)
            loadSpy.clear()
        }

        function rows(n) {
            const list = [places.entries_devices[0]]
            for (let i = 1; i < n; ++i)
                list.push({ folder: "vol" + i, path: "/vol" + i, fstype: "ext4", fssize: i * 1073741824 })
            places.entries_devices = list
        }

        function test_registersAndReads() {
            compare(LMGlobalItems.filedialogPlaces, places)
            compare(places.entries_favorites[0].folder, "Bookmarks")
            compare(titles(), ["A", "B", "C", "D"])
            compare(places.entries_devices[0].folder, "Storage Devices")
            compare((places.entries_devices.length - 1) * 4, LMCScriptsFileDialog.getDevices(false).length)
        }

        // W 300, H 600; V: the virtual entry; devices given as rows, heading included
        function test_layout_data() {
            return [
                { tag: "defaults", pl: true, dev: false, virt: false, z: 0, rows: 4, favY: 5, favH: 600, devY: -1, devH: -1, sep: false, notice: false },
                { tag: "raised zoom", pl: true, dev: false, virt: false, z: 50, rows: 4, favY: 5, favH: 550, devY: -1, devH: -1, sep: false, notice: false },
                { tag: "both lists", pl: true, dev: true, virt: false, z: 0, rows: 4, favY: 5, favH: 450, devY: 460, devH: 140, sep: true, notice: false },
                { tag: "both lists, virtual, raised zoom", pl: true, dev: true, virt: true, z: 50, rows: 4, favY: 45, favH: 365, devY: 410, devH: 140, sep: true, notice: false },
                { tag: "many devices capped", pl: true, dev: true, virt: false, z: 0, rows: 13, favY: 5, favH: 290, devY: 300, devH: 300, sep: true, notice: false },
                { tag: "devices only, virtual", pl: false, dev: true, virt: true, z: 0, rows: 4, favY: -1, favH: -1, devY: 45, devH: 140, sep: false, notice: false },
                { tag: "devices only", pl: false, dev: true, virt: false, z: 0, rows: 4, favY: -1, favH: -1, devY: 5, devH: 140, sep: false, notice: false },
                { tag: "neither", pl: false, dev: false, virt: false, z: 0, rows: 4, favY: -1, favH: -1, devY: -1, devH: -1, sep: false, notice: true },
            ]
        }
        function test_layout(data) {
            LMCSettings.filedialogPlaces = data.pl
            LMCSettings.filedialogDevices = data.dev
            LMCConstants.filedialogTweaksZoomMoveUpHeight = data.z
            LMCFileFolderModel.virtualFiles = data.virt ? ["/some/file.png"] : []
            rows(data.rows)
            const fav = places.view_favorites
            const dev = places.view_devices
            compare(places.virtualEntry.visible, data.virt)
            compare(fav.visible, data.pl)
            compare(dev.visible, data.dev)
            compare(places.notice.visible, data.notice)
            compare(findChild(places, "devpla_sep").visible, data.sep)
            if (data.pl) {
                compare(fav.y, data.favY)
                compare(fav.height, data.favH)
            }
            if (data.dev) {
                compare(dev.y, data.devY)
                compare(dev.height, data.devH)
            }
            if (data.sep)
                compare(findChild(places, "devpla_sep").y, data.devY - 5)
        }

        function test_deviceSizes_data() {
            return [
                { tag: "1.5 GB", bytes: 1610612736, text: "1.5 GB" },
                { tag: "0.93 GB", bytes: 998579896, text: "0.93 GB" },
                { tag: "0 GB", bytes: 0, text: "0 GB" },
            ]
        }
        function test_deviceSizes(data) {
            LMCSettings.filedialogDevices = true
            places.entries_devices = [places.entries_devices[0], { folder: "v", path: "/v", fstype: "ext4", fssize: data.bytes }]
            waitForRendering(places)
            const row = places.view_devices.itemAtIndex(1)
            compare(findChild(row, "devicesize").text, data.text)
            verify(!findChild(places.view_devices.itemAtIndex(0), "devicesize").visible)
        }

        // moving from row to row keeps one mark; leaving clears it 50 ms later
        function test_hoverHandOver() {
            LMCSettings.filedialogDevices = true
            rows(4)
            const dev = places.view_devices
            waitForRendering(places)
            mouseMove(dev, 100, 35 + 17)
            compare(places.hoverIndex[2], 1)
            mouseMove(dev, 100, 70 + 17)
            compare(places.hoverIndex[2], 2)
            wait(100)
            compare(places.hoverIndex[2], 2)
            mouseMove(dev, 100, 17)
            compare(places.hoverIndex[2], -1)
            mouseMove(dev, 100, 70 + 17)
            mouseMove(root, 390, 690)
            compare(places.hoverIndex[2], 2)
            tryVerify(() => places.hoverIndex[2] === -1, 500)
        }

        function test_clicks() {
            LMCSettings.filedialogDevices = true
            rows(3)
            waitForRendering(places)
            mouseClick(places.view_devices, 100, 35 + 17)
            compare(loadSpy.count, 1)
            compare(loadSpy.signalArguments[0][0], "/vol1")
            mouseClick(places.view_devices, 100, 17)
            compare(loadSpy.count, 1)
            mouseClick(places.view_favorites, 100, 35 * 2 + 17)
            compare(loadSpy.count, 2)
            compare(loadSpy.signalArguments[1][0], fixture.home + "/pl/B")
            mouseClick(places.view_favorites, 100, 17)
            compare(loadSpy.count, 2)
        }

        function test_virtualEntry() {
            LMCFileFolderModel.virtualFiles = ["/x.png"]
            waitForRendering(places)
            mouseClick(places.virtualEntry, 50, 17)
            verify(LMCFileFolderModel.loadVirtualFolderFileDialog)
            compare(loadSpy.signalArguments[0][0], ":virtual:")
            LMCFileFolderModel.loadVirtualFolderFileDialog = false
        }

        // the target row of a drag position: heading counts as row 1, collapsed rows hold nothing
        function test_dropRows_data() {
            return [
                { tag: "on the heading", y: 10, hidden: false, scroll: 0, row: 1 },
                { tag: "on A", y: 35 + 10, hidden: false, scroll: 0, row: 1 },
                { tag: "on D", y: 4 * 35 + 10, hidden: false, scroll: 0, row: 4 },
                { tag: "below the rows", y: 5 * 35 + 10, hidden: false, scroll: 0, row: -1 },
                { tag: "B collapsed", y: 2 * 35 + 10, hidden: true, scroll: 0, row: 3 },
                { tag: "scrolled list, content position", y: 3 * 35 + 10, hidden: false, scroll: 60, row: 3 },
            ]
        }
        function test_dropRows(data) {
            fourMarks(data.hidden)
            places.loadPlaces()
            places.view_favorites.height = 100
            waitForRendering(places)
            places.view_favorites.contentY = data.scroll
            compare(places.droparea.rowAt(50, data.y), data.row)
        }

        function test_reorder_data() {
            return [
                { tag: "D onto B", from: 4, to: 2 * 35 + 10, result: ["A", "D", "B", "C"] },
                { tag: "A onto C", from: 1, to: 3 * 35 + 10, result: ["B", "C", "A", "D"] },
                { tag: "D onto the heading", from: 4, to: 10, result: ["D", "A", "B", "C"] },
                { tag: "onto itself", from: 3, to: 3 * 35 + 10, result: ["A", "B", "C", "D"] },
            ]
        }
        function test_reorder(data) {
            places.dragReordering = true
            places.dragItemIndex = data.from
            places.dragItemId = places.entries_favorites[data.from].theid
            places.droparea.dropAt(50, data.to)
            compare(titles(), data.result)
            places.dragReordering = false
        }

        // a folder from the file view becomes a bookmark; a file does not
        function test_dropFromFileView() {
            places.dragReordering = false
            places.dragItemId = fixture.image("pl/file.png")
            places.droparea.dropAt(50, 3 * 35 + 10)
            compare(titles(), ["A", "B", "C", "D"])
            places.dragItemId = fixture.folder("pl/F")
            places.droparea.dropAt(50, 3 * 35 + 10)
            compare(titles(), ["A", "B", "F", "C", "D"])
            places.droparea.dropAt(50, 10)
            compare(titles(), ["A", "F", "B", "F", "C", "D"])
            places.dragItemId = ""
        }

        // the row itself, dragged by the pointer: moved 65 px down (from where the drag began) it lands one row on
        function test_dragRow() {
            waitForRendering(places)
            const fav = places.view_favorites
            mousePress(fav, 100, 35 + 17)
            for (let dy = 5; dy <= 80; dy += 5)
                mouseMove(fav, 100, 35 + 17 + dy)
            compare(places.dragItemIndex, 1)
            verify(places.dragReordering)
            mouseRelease(fav, 100, 35 + 17 + 80)
            compare(places.dragItemIndex, -1)
            compare(places.dragItemId, "")
            compare(titles(), ["B", "A", "C", "D"])
            compare(loadSpy.count, 0)
        }

        function test_menu() {
            fourMarks(true)
            places.loadPlaces()
            waitForRendering(places)
            // hidden B is collapsed
            compare(places.view_favorites.itemAtIndex(2).height, 0)
            mouseClick(places.view_favorites, 100, 35 + 17, Qt.RightButton)
            const menu = places.places_menu
            tryVerify(() => menu.opened)
            verify(LMCConstants.isContextmenuOpen("fileviewplaces"))
            compare(LMCConstants.filedialogPlacesCurrentEntryId, "id0")
            verify(places.view_favorites.itemAtIndex(1).markHovered)
            compare(findChild(menu, "entry1").text, "Hide entry")
            compare(findChild(menu, "entry3").text, "Show hidden entries")
            findChild(menu, "entry3").triggered()
            verify(LMCConstants.filedialogPlacesShowHidden)
            compare(places.view_favorites.itemAtIndex(2).height, 35)
            compare(places.view_favorites.itemAtIndex(2).opacity, 0.5)
            findChild(menu, "entry1").triggered()
            compare(places.entries_favorites[1].hidden, "true")
            findChild(menu, "entry2").triggered()
            compare(titles(), ["B", "C", "D"])
            findChild(menu, "toggleDevices").triggered()
            verify(LMCSettings.filedialogDevices)
            findChild(menu, "togglePlaces").triggered()
            verify(!LMCSettings.filedialogPlaces)
            menu.close()
            tryVerify(() => !LMCConstants.isContextmenuOpen("fileviewplaces"))
        }

        function test_menuOnEmptyPanel() {
            LMCConstants.filedialogPlacesCurrentEntryId = "id1"
            mouseClick(places, 150, 590, Qt.RightButton)
            const menu = places.places_menu
            tryVerify(() => menu.opened)
            compare(LMCConstants.filedialogPlacesCurrentEntryId, "")
            verify(!findChild(menu, "entry1").visible)
            verify(!findChild(menu, "entry2").visible)
            verify(findChild(menu, "togglePlaces").visible)
            menu.close()
        }

        // names are shown as typed; the device tip escapes what it puts into markup
        function test_markupNames() {
            const marks = [{ title: "&lt;b&gt;x&lt;/b&gt;.jpg", path: fixture.folder("pl/m"), id: "m0", hidden: false }]
            fixture.text(fixture.placesFile(), xbel(marks))
            places.loadPlaces()
            LMCSettings.filedialogDevices = true
            const label = "<img src=\"http://127.0.0.1:9/x.png\">"
            places.entries_devices = [places.entries_devices[0], { folder: label, path: "/m<i>", fstype: "<b>fs</b>", fssize: 0 }]
            waitForRendering(places)
            const title = findChild(places.view_favorites.itemAtIndex(1), "bookmarktitle")
            compare(title.text, "<b>x</b>.jpg")
            compare(title.textFormat, Text.PlainText)
            const dev = places.view_devices.itemAtIndex(1)
            compare(findChild(dev, "devicename").text, label)
            compare(findChild(dev, "devicename").textFormat, Text.PlainText)
            const tip = findChild(dev, "deviceMouse").tooltip
            verify(tip.indexOf("<img") === -1, tip)
            verify(tip.indexOf("&lt;b&gt;fs&lt;/b&gt;") !== -1, tip)
            verify(tip.indexOf("/m&lt;i&gt;") !== -1, tip)
        }

        // an unreadable places file: only the heading, a notice above it that says why
        // and where, and the file left as it was, also after an edit from the menu
        function test_unreadablePlacesFile() {
            fixture.text(fixture.placesFile(), "<xbel><bookmark")
            places.loadPlaces()
            compare(places.entries_favorites.length, 1)
            waitForRendering(places)
            const notice = places.view_favorites.headerItem
            compare(notice.objectName, "placesNotice")
            verify(notice.visible)
            verify(notice.height > 0)
            compare(notice.textFormat, Text.PlainText)
            verify(notice.text.startsWith("The bookmarks file cannot be read, it is damaged at line 1"), notice.text)
            verify(notice.text.endsWith(fixture.placesFile()), notice.text)
            const heading = places.view_favorites.itemAtIndex(0)
            verify(heading.mapToItem(places, 0, 0).y >= notice.mapToItem(places, 0, notice.height).y, "the heading below the notice")
            LMCScriptsFileDialog.addPlacesEntry(fixture.folder("pl/new"), 1)
            LMCNotify.filedialogReloadPlaces()
            compare(fixture.read(fixture.placesFile()), "<xbel><bookmark")
            compare(places.entries_favorites.length, 1)

            // mended: the notice goes
            fourMarks(false)
            places.loadPlaces()
            compare(titles(), ["A", "B", "C", "D"])
            compare(places.placesNotice, "")
            verify(!places.view_favorites.headerItem.visible)
            compare(places.view_favorites.headerItem.height, 0)
        }

        // Thousands of bookmarks as written by hand, without ids: the panel opens with
        // them at once, each given an id. The bound catches a load that grows with the
        // square or worse (half a minute here once), not a slow machine.
        function test_manyBookmarks() {
            let body = ""
            for (let i = 0; i < 5000; ++i)
                body += '<bookmark href="file:///many/m' + i + '"><title>m' + i + '</title></bookmark>\n'
            fixture.text(fixture.placesFile(), '<?xml version="1.0" encoding="UTF-8"?>\n<xbel>\n' + body + '</xbel>\n')
            const start = Date.now()
            const p = createTemporaryObject(placesComp, root)
            waitForRendering(p)
            const ms = Date.now() - start
            console.info("the panel with 5000 bookmarks took", ms, "ms")
            compare(p.entries_favorites.length, 5001)
            compare(p.entries_favorites[5000].folder, "m4999")
            verify(p.entries_favorites[5000].theid !== "")
            verify(ms < 2000, ms)
            compare(p.placesNotice, "")
        }

        // the list follows the switch at once, before the back end's copy does
        function test_tmpfsSwitch() {
            LMCSettings.filedialogDevicesShowTmpfs = false
            const without = places.entries_devices.length
            LMCSettings.filedialogDevicesShowTmpfs = true
            compare(places.entries_devices.length - 1, LMCScriptsFileDialog.getDevices(true).length / 4)
            verify(places.entries_devices.length >= without)
            LMCSettings.filedialogDevicesShowTmpfs = false
            compare(places.entries_devices.length, without)
        }
    }
}
