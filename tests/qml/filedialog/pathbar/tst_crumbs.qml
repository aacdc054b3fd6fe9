import QtQuick
import QtTest
import Lumento
import "../../../../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsPaths.js" as Paths

// The crumbs of the shown folder: how a path is split (also as Windows splits it),
// the crumbs shown, their subfolder and path menus, the virtual folder and long paths.
Item {
    id: root
    width: 1200
    height: 400

    PathBarFrame { id: frame }

    readonly property Item bar: frame.bar
    readonly property Item strip: frame.bar.strip

    Text { id: plain; textFormat: Text.PlainText }

    TestCase {
        name: "Crumbs"
        when: windowShown

        function init() {
            LMCConstants.filedialogPlacesWidth = 290
            LMCConstants.filedialogFileviewWidth = 800
            frame.width = 1200
            frame.start(fixtures.base + "/data/Trips")
        }

        // the rows place their crumbs when they are next polished
        function crumb(i) {
            waitForItemPolished(strip.crumbs)
            const c = strip.repeater.itemAt(i)
            if (c)
                waitForItemPolished(c)
            return c
        }

        function test_split_data() {
            return [
                { tag: "nested", path: "/data/photos/trip", windows: false, network: false,
                  parts: ["", "data", "photos", "trip"], labels: ["", "data", "photos", "trip"],
                  subdirs: ["/", "/data", "/data/photos", "/data/photos/trip"], root: "/" },
                { tag: "root", path: "/", windows: false, network: false,
                  parts: ["/"], labels: [""], subdirs: ["/"], root: "/" },
                { tag: "empty", path: "", windows: false, network: false,
                  parts: [""], labels: [], subdirs: [], root: "/" },
                { tag: "trailing separator", path: "/data/", windows: false, network: false,
                  parts: ["", "data", ""], labels: ["", "data"], subdirs: ["/", "/data"], root: "/" },
                { tag: "drive root", path: "C:/", windows: true, network: false,
                  parts: ["C:", ""], labels: [""], subdirs: ["C:"], root: "C:" },
                { tag: "drive", path: "C:/photos/trip", windows: true, network: false,
                  parts: ["C:", "photos", "trip"], labels: ["", "photos", "trip"],
                  subdirs: ["C:", "C:/photos", "C:/photos/trip"], root: "C:" },
                { tag: "network share", path: "//server/share/photos", windows: true, network: true,
                  parts: ["", "server", "share", "photos"], labels: ["", "server", "share", "photos"],
                  subdirs: ["//", "//server", "//server/share", "//server/share/photos"], root: "" },
                { tag: "network drive keeps its letter", path: "Z:/photos", windows: true, network: true,
                  parts: ["Z:", "photos"], labels: ["", "photos"], subdirs: ["Z:", "Z:/photos"], root: "Z:" },
            ]
        }

        function test_split(data) {
            const c = Paths.crumbs(data.path, data.windows, data.network)
            compare(c.parts, data.parts)
            compare(c.count, data.subdirs.length)
            compare(c.labels, data.labels)
            compare(c.subdirs, data.subdirs)
            compare(c.root, data.root)
        }

        function test_shownCrumbs() {
            const levels = (fixtures.base + "/data/Trips").split("/")
            compare(strip.repeater.count, levels.length)
            compare(crumb(0).labelbox.width, 0)
            compare(crumb(0).subdir, "/")
            const last = crumb(levels.length - 1)
            compare(last.folder.text, "Trips")
            compare(last.subdir, fixtures.base + "/data/Trips")
            compare(last.labelbox.width, last.folder.width + 20)
            compare(strip.rootmouse.tooltip, "<div>/</div>")

            mouseClick(crumb(levels.length - 2).labelbox)
            compare(LMCFileFolderModel.folderFileDialog, fixtures.base + "/data")
            compare(strip.repeater.count, levels.length - 1)
            // not so soon that the press counts as the second of a double click
            wait(500)
            mouseClick(strip.rooticon)
            compare(LMCFileFolderModel.folderFileDialog, "/")
            compare(strip.repeater.count, 1)
        }

        // a place between the crumbs and the edit button
        function freeX() {
            LMCConstants.filedialogFileviewWidth = 1000
            waitForItemPolished(strip.crumbs)
            const buttonX = bar.addressedit.editbutton.mapToItem(bar.rightitem, 0, 0).x
            verify(buttonX - strip.width > 10)
            return (strip.width + buttonX) / 2
        }

        function openList(c) {
            mouseClick(c.crumbrect)
            tryVerify(() => c.folderlist.opened)
        }

        function listEntry(c, i) {
            verify(i >= 0)
            c.folderlist.inst.positionViewAtIndex(i, ListView.Contain)
            tryVerify(() => c.folderlist.inst.itemAtIndex(i) !== null)
            const e = c.folderlist.inst.itemAtIndex(i)
            waitForItemPolished(c.folderlist.inst)
            return e
        }

        function closeList(c) {
            c.folderlist.close()
            tryVerify(() => !c.folderlist.visible)
        }

        function test_folderList() {
            const data = fixtures.base + "/data"
            const c = crumb(data.split("/").length - 1)
            compare(c.subdir, data)
            openList(c)
            verify(LMCConstants.isContextmenuOpen("FileDialogBreadCrumbsFolderList"))
            verify(c.crumbrect.down)
            verify(!crumb(1).crumbrect.down)
            compare(c.folderlist.subfolders, LMCScriptsFilesPaths.getFoldersIn(data))
            verify(c.folderlist.subfolders.indexOf(".hidden") === -1)
            verify(!c.folderlist.emptyNotice.visible)
            closeList(c)
            verify(!LMCConstants.isContextmenuOpen("FileDialogBreadCrumbsFolderList"))
            verify(!c.crumbrect.down)

            // the second opening shows the list read the first time
            const before = c.folderlist.subfolders
            verify(fixtures.mkdir(data + "/new"))
            openList(c)
            compare(c.folderlist.subfolders, before)
            const trips = listEntry(c, before.indexOf("Trips"))
            compare(trips.label.text, "Trips")
            mouseClick(trips)
            compare(LMCFileFolderModel.folderFileDialog, data + "/Trips")
            tryVerify(() => !c.folderlist.visible)

            // after moving, a crumb standing for another folder reads its list anew
            frame.start(fixtures.base + "/data/empty")
            const e = crumb(data.split("/").length)
            compare(e.subdir, data + "/empty")
            openList(e)
            compare(e.folderlist.subfolders, [])
            verify(e.folderlist.emptyNotice.visible)
            compare(e.folderlist.inst.implicitHeight, 40)
            closeList(e)
            frame.start(fixtures.base + "/data/Trips")
            const t = crumb(data.split("/").length)
            openList(t)
            compare(t.folderlist.subfolders, ["day1"])
            closeList(t)
            fixtures.rmdir(data + "/new")
        }

        function test_rootFolderList() {
            frame.start("/")
            compare(strip.repeater.count, 1)
            const c = crumb(0)
            openList(c)
            verify(c.folderlist.subfolders.length > 0)
            // the keys walk the list
            const name = c.folderlist.subfolders[1]
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(LMCFileFolderModel.folderFileDialog, LMCScriptsFilesPaths.cleanPath("/" + name))
            // the crumb went with its menu, and so did the menu's name
            verify(!LMCConstants.isContextmenuOpen("FileDialogBreadCrumbsFolderList"))
        }

        function test_pathMenu() {
            const c = crumb(2)
            mouseClick(c.labelbox, 5, 5, Qt.RightButton)
            tryVerify(() => c.pathmenu.opened)
            verify(LMCConstants.isContextmenuOpen("FileDialogBreadCrumbsPath"))
            compare(c.pathmenu.itemAt(0).text, c.subdir)
            c.pathmenu.itemAt(1).triggered()
            tryVerify(() => !c.pathmenu.visible)
            verify(!LMCConstants.isContextmenuOpen("FileDialogBreadCrumbsPath"))
            compare(LMCFileFolderModel.folderFileDialog, c.subdir)
        }

        // folder names are data: markup in them shows as typed
        function test_plainText() {
            const odd = "<b>bold & <i>y"
            frame.start(fixtures.base + "/data/" + odd)
            const n = (fixtures.base + "/data").split("/").length
            const c = crumb(n)
            compare(c.folder.text, odd)
            compare(c.folder.textFormat, Text.PlainText)
            compare(c.labelmouse.tooltip.indexOf("<b>"), -1)

            const parent = crumb(n - 1)
            openList(parent)
            const entry = listEntry(parent, parent.folderlist.subfolders.indexOf(odd)).label
            compare(entry.text, odd)
            compare(entry.textFormat, Text.PlainText)
            closeList(parent)

            mouseClick(bar.rightitem, freeX(), 25, Qt.RightButton)
            tryVerify(() => bar.editmenu.opened)
            const first = bar.editmenu.itemAt(0).contentItem
            // the entry widens until the path fits
            tryCompare(first, "truncated", false, 5000)
            plain.font = first.font
            plain.text = LMCFileFolderModel.folderFileDialog
            compare(first.contentWidth, plain.contentWidth)
            bar.editmenu.close()
        }

        function test_virtualFolder() {
            LMCNotify.filedialogLoadNewPath(":virtual:")
            verify(LMCFileFolderModel.loadVirtualFolderFileDialog)
            verify(!strip.visible)
            mouseClick(bar.rightitem, 40, 25, Qt.RightButton)
            tryVerify(() => bar.editmenu.opened)
            compare(bar.editmenu.itemAt(0).text, ":virtual:")
            bar.editmenu.close()
            tryVerify(() => !bar.editmenu.visible)
            // the label takes no clicks: the edit opens beneath it
            mouseClick(bar.rightitem, 40, 25)
            verify(bar.addressedit.shown)
            LMCNotify.filedialogShowAddressEdit(false)
        }

        function test_longPathShowsItsEnd() {
            frame.start(fixtures.base + "/data/Trips/day1")
            verify(strip.width === strip.contentWidth)
            compare(strip.contentX, 0)
            LMCConstants.filedialogFileviewWidth = 300
            verify(strip.contentWidth > strip.width)
            compare(strip.width, 300 - 30 - 10)
            compare(strip.contentX, strip.contentWidth - strip.width)
            // a deeper folder in the narrow strip shows its end as well
            frame.start(fixtures.base + "/data/Trips")
            compare(strip.contentX, strip.contentWidth - strip.width)
        }
    }
}
