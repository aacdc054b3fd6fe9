import QtQuick
import QtTest
import Lumento
import "../../../../qml/ongoing/modern/LMStatusInfoText.js" as LMS

Item {
    id: root
    width: 1280
    height: 800

    Component {
        id: siComp
        LMStatusInfoModern {}
    }

    TestCase {
        id: tc
        name: "StatusInfo"
        when: windowShown

        property var si: null

        readonly property var folderCounts: ({ "pics": 12, "sizes": 3, "docs": 3 })

        function loadFolder(sub, index) {
            const path = testRoot + "/" + sub + "/" + (index === undefined ? "1.png" : index)
            LMCFileFolderModel.fileInFolderMainView = path
            tryVerify(() => LMCFileFolderModel.countMainView === folderCounts[sub] && LMCFileFolderModel.currentFile === path, 5000)
            // on screen, as the image view publishes it once shown
            LMCConstants.currentImageSource = path
            waitForRendering(root)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfaceStatusInfoShow = true
            LMCSettings.interfaceStatusInfoAutoHide = false
            LMCSettings.interfaceStatusInfoAutoHideTopEdge = false
            LMCSettings.interfaceStatusInfoAutoHideTimeout = 1000
            LMCSettings.interfaceStatusInfoShowImageChange = true
            LMCSettings.interfaceStatusInfoPosition = "left"
            LMCSettings.interfaceStatusInfoManageWindow = false
            LMCSettings.interfaceStatusInfoList = ["counter", "filename", "zoom", "rotation"]
            LMCSettings.interfaceEdgeTopAction = ""
            LMCSettings.interfaceHotEdgeSize = 4
            LMCSettings.interfaceWindowButtonsShow = true
            LMCConstants.windowButtonsCurrentRect = Qt.rect(0, 0, 0, 0)
            LMCConstants.statusInfoMovedManually = false
            LMCConstants.availableWidth = 1280
            LMCConstants.availableHeight = 800
            LMCConstants.modalWindowOpen = false
            si = createTemporaryObject(siComp, root)
            tryCompare(si, "hideAtStartup", false)
        }

        function cleanup() {
            LMCFileFolderModel.removeAllUserFilter()
        }

        function item(i) { return findChild(si, "statusitem" + i).item }

        // ---- placement

        function test_defaultX_data() {
            return [
                { tag: "left", pos: "left", x: (w) => 40 },
                { tag: "empty counts as left", pos: "", x: (w) => 40 },
                { tag: "center", pos: "center", x: (w) => (1280 - w) / 2 },
                { tag: "right", pos: "right", x: (w) => 1280 - w - 40 },
            ]
        }
        function test_defaultX(data) {
            LMCSettings.interfaceStatusInfoPosition = data.pos
            compare(si.x, data.x(si.width))
            compare(si.y, 20)
        }

        // buttons at x 700, 40 high: a right end at 680 goes down, 679 stays
        function test_yOffset_data() {
            return [
                { tag: "right end 680", end: 680, buttons: Qt.rect(700, 0, 120, 40), show: true, offset: 60, down: true },
                { tag: "right end 679", end: 679, buttons: Qt.rect(700, 0, 120, 40), show: true, offset: 0, down: false },
                { tag: "buttons off", end: 680, buttons: Qt.rect(700, 0, 120, 40), show: false, offset: 0, down: false },
                { tag: "no buttons on screen", end: 680, buttons: Qt.rect(0, 0, 0, 0), show: true, offset: 0, down: false },
            ]
        }
        function test_yOffset(data) {
            LMCConstants.windowButtonsCurrentRect = data.buttons
            LMCSettings.interfaceWindowButtonsShow = data.show
            si.x = data.end - si.width
            compare(si.computeYOffset(), data.offset)
            compare(LMCConstants.statusInfoMovedDown, data.down)
            // the resting place follows while the state holds it
            si.setState("hidden")
            si.setState("visible")
            compare(si.y, 20 + data.offset)
        }

        // the buttons come after the status info, and a move to the right reaches them:
        // the resting place follows both, as long as it was not dragged
        function test_restingPlaceFollowsTheButtons() {
            compare(si.y, 20)
            LMCConstants.windowButtonsCurrentRect = Qt.rect(1280 - 5 - 120, 5, 120, 40)
            compare(si.y, 20)
            si.choosePosition("right")
            compare(si.y, 20 + 40 + 20)
            verify(LMCConstants.statusInfoMovedDown)
            // the buttons grow: still clear of them
            LMCConstants.windowButtonsCurrentRect = Qt.rect(1280 - 5 - 160, 5, 160, 50)
            compare(si.y, 20 + 50 + 20)
            si.choosePosition("left")
            compare(si.y, 20)
            verify(!LMCConstants.statusInfoMovedDown)
        }

        function test_restingPlaceAtCreationFollowsLaterButtons() {
            LMCSettings.interfaceStatusInfoPosition = "right"
            const late = createTemporaryObject(siComp, root)
            tryCompare(late, "hideAtStartup", false)
            compare(late.y, 20)
            LMCConstants.windowButtonsCurrentRect = Qt.rect(1280 - 5 - 120, 5, 120, 40)
            compare(late.y, 80)
        }

        function test_dragClampAndReset() {
            LMCSettings.interfaceStatusInfoList = ["counter"]
            loadFolder("pics")
            const counter = item(0)
            verify(counter !== null)
            mousePress(counter, 2, 2)
            for (let i = 1; i <= 20; ++i)
                mouseMove(counter, 2 + i * 20, 2 + i * 10, 0, Qt.LeftButton)
            mouseRelease(counter, 2 + 400, 2 + 200)
            verify(LMCConstants.statusInfoMovedManually)
            const draggedX = si.x
            const draggedY = si.y
            verify(draggedX > 40)
            verify(draggedY > 20)
            // a step keeps the place
            LMCFileFolderModel.currentIndex = 1
            tryCompare(LMCFileFolderModel, "currentIndexNoDelay", 1)
            waitForRendering(root)
            compare(si.x, draggedX)
            compare(si.y, draggedY)
            // a narrower window clamps, since it was moved by hand
            LMCConstants.availableWidth = 300
            compare(si.x, Math.min(300 - si.width, Math.max(0, draggedX)))
            LMCConstants.availableHeight = 100
            compare(si.y, Math.min(100 - si.height, Math.max(0, draggedY)))
            // hidden and shown again: the dragged x, y at 20
            const clampedX = si.x
            si.setState("hidden")
            si.setState("visible")
            compare(si.x, clampedX)
            compare(si.y, 20)
            // a position change binds x again and places y at 20
            LMCConstants.availableWidth = 1280
            LMCConstants.availableHeight = 800
            si.choosePosition("left")
            verify(!LMCConstants.statusInfoMovedManually)
            compare(si.x, 40)
            compare(si.y, 20)
            LMCConstants.availableWidth = 1000
            compare(si.x, 40)
        }

        function test_manageWindowDisablesDrag() {
            loadFolder("pics")
            LMCSettings.interfaceStatusInfoManageWindow = true
            const x0 = si.x
            const counter = item(0)
            mousePress(counter, 2, 2)
            for (let i = 1; i <= 10; ++i)
                mouseMove(counter, 2 + i * 20, 2, 0, Qt.LeftButton)
            mouseRelease(counter, 202, 2)
            compare(si.x, x0)
            verify(!LMCConstants.statusInfoMovedManually)
        }

        // ---- visibility modes

        function test_modes_data() {
            return [
                { tag: "always: far moves keep it", ah: false, te: false, top: "", moves: [[10, 300]], state: "visible", timer: false },
                { tag: "cursor move: a move shows and arms", ah: true, te: false, top: "", moves: [[10, 300]], state: "visible", timer: true },
                { tag: "top edge: 19 shows", ah: false, te: true, top: "", moves: [[10, 19]], state: "visible", timer: false },
                { tag: "top edge: 20 does not", ah: false, te: true, top: "", moves: [[10, 20]], state: "hidden", timer: true },
                { tag: "top edge with a top action: 39 shows", ah: false, te: true, top: "thumbnails", moves: [[10, 39]], state: "visible", timer: false },
                { tag: "top edge with a top action: 40 does not", ah: false, te: true, top: "thumbnails", moves: [[10, 40]], state: "hidden", timer: true },
            ]
        }
        function test_modes(data) {
            LMCSettings.interfaceEdgeTopAction = data.top
            LMCSettings.interfaceStatusInfoAutoHide = data.ah
            LMCSettings.interfaceStatusInfoAutoHideTopEdge = data.te
            // before any event the state follows the settings
            compare(si.state, (!data.ah && !data.te) ? "visible" : "hidden")
            for (const m of data.moves)
                LMCNotify.mouseMove(m[0], m[1])
            compare(si.state, data.state)
            compare(si.hideTimer.running, data.timer)
        }

        function test_hideDelay_data() {
            return [
                { tag: "default", timeout: 1000, interval: 1500 },
                { tag: "timeout 0", timeout: 0, interval: 500 },
            ]
        }
        function test_hideDelay(data) {
            LMCSettings.interfaceStatusInfoAutoHideTimeout = data.timeout
            LMCSettings.interfaceStatusInfoAutoHide = true
            LMCNotify.mouseMove(10, 300)
            compare(si.state, "visible")
            compare(si.hideTimer.interval, data.interval)
            tryCompare(si, "state", "hidden", data.interval + 1000)
            compare(si.y, -(si.height + 20))
        }

        function test_imageChangeShows() {
            loadFolder("pics")
            LMCSettings.interfaceStatusInfoAutoHide = true
            LMCSettings.interfaceStatusInfoAutoHideTimeout = 0
            LMCFileFolderModel.currentIndex = 2
            tryCompare(LMCFileFolderModel, "currentIndex", 2)
            // timeout 0: image changes never show it
            compare(si.state, "hidden")
            LMCSettings.interfaceStatusInfoAutoHideTimeout = 1000
            LMCFileFolderModel.currentIndex = 3
            tryCompare(si, "state", "visible")
            verify(si.hideTimer.running)
        }

        function test_modalShows() {
            LMCSettings.interfaceStatusInfoAutoHideTopEdge = true
            LMCNotify.mouseMove(10, 300)
            compare(si.state, "hidden")
            LMCConstants.modalWindowOpen = true
            compare(si.state, "visible")
            LMCNotify.mouseMove(10, 500)
            compare(si.state, "visible")
            verify(!si.hideTimer.running)
        }

        function test_publishes() {
            compare(LMCConstants.statusInfoCurrentRect, Qt.rect(Math.round(si.x), Math.round(si.y), Math.round(si.width), Math.round(si.height)))
            verify(LMCConstants.statusinfoIsVisible)
            LMCSettings.interfaceStatusInfoShow = false
            tryCompare(LMCConstants, "statusinfoIsVisible", false)
        }

        // ---- the filter line

        function test_filterParts_data() {
            return [
                { tag: "nothing", n: [], s: [], r: Qt.size(0, 0), f: 0, out: "" },
                { tag: "words and suffixes", n: ["cat", "dog"], s: ["jpg", "png"], r: Qt.size(0, 0), f: 0, out: "cat dog&nbsp;&nbsp;|&nbsp;&nbsp;.jpg .png" },
                { tag: "one empty suffix", n: [], s: [""], r: Qt.size(0, 0), f: 0, out: "." },
                { tag: "smaller resolution", n: [], s: [], r: Qt.size(-1920, -1080), f: 0, out: "&lt; 1920x1080" },
                { tag: "larger resolution", n: [], s: [], r: Qt.size(800, 600), f: 0, out: "&gt; 800x600" },
                { tag: "sign from the width", n: [], s: [], r: Qt.size(0, -500), f: 0, out: "&gt; 0x500" },
                { tag: "3 MB", n: [], s: [], r: Qt.size(0, 0), f: 3145728, out: "&gt; 3 MB" },
                { tag: "1.5 KB rounds up", n: [], s: [], r: Qt.size(0, 0), f: -1536, out: "&lt; 2 KB" },
                { tag: "half a MB", n: [], s: [], r: Qt.size(0, 0), f: 524288, out: "&gt; 512 KB" },
                { tag: "300 bytes", n: [], s: [], r: Qt.size(0, 0), f: 300, out: "&gt; 0 KB" },
                { tag: "markup in words is escaped", n: ["<b>x</b>"], s: ["<img src=http://h/a>"], r: Qt.size(0, 0), f: 0,
                  out: "&lt;b&gt;x&lt;/b&gt;&nbsp;&nbsp;|&nbsp;&nbsp;.&lt;img src=http://h/a&gt;" },
            ]
        }
        function test_filterParts(data) {
            compare(LMS.filterString(LMS.filterParts(data.n, data.s, data.r, data.f)), data.out)
        }

        function test_filterBox() {
            loadFolder("pics")
            verify(!si.filterBox.visible)
            const h0 = si.height
            LMCFileFolderModel.filenameFilters = ["1"]
            LMCFileFolderModel.nameFilters = ["png"]
            compare(LMCConstants.currentFilterString, "1&nbsp;&nbsp;|&nbsp;&nbsp;.png")
            verify(si.filterBox.visible)
            tryVerify(() => si.height === h0 + 10 + si.filterBox.height)
            verify(si.filterBox.text.indexOf("<b>Filter:</b>&nbsp;&nbsp;1") === 0)
            mouseClick(findChild(si, "removefilter"))
            compare(LMCFileFolderModel.filenameFilters.length, 0)
            compare(LMCConstants.currentFilterString, "")
            verify(!si.filterBox.visible)
        }

        // ---- items

        function test_keys_data() {
            return [
                { tag: "three keys, two separators", list: ["counter", "zoom", "rotation"], texts: ["1/12", "100%", "0°"] },
                { tag: "unknown and case", list: ["Counter", "counter"], texts: ["[???]", "1/12"] },
            ]
        }
        function test_keys(data) {
            loadFolder("pics")
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageRotation = 0
            LMCSettings.interfaceStatusInfoList = data.list
            compare(si.itemsRepeater.count, data.list.length)
            for (let i = 0; i < data.texts.length; ++i)
                compare(item(i).text, data.texts[i])
        }

        function test_emptyViewHint() {
            LMCFileFolderModel.fileInFolderMainView = ""
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            compare(si.itemsRepeater.count, 1)
            compare(item(0).text, "Click anywhere to open a file")
            LMCSettings.interfaceStatusInfoList = []
            compare(si.itemsRepeater.count, 1)
        }

        function test_zoom_data() {
            return [
                { tag: "half at dpr 2", scale: 0.5, dpr: 2, sphere: false, out: "100%" },
                { tag: "half on a sphere", scale: 0.5, dpr: 2, sphere: true, out: "50%" },
                { tag: "rounds half up", scale: 0.125, dpr: 1, sphere: false, out: "13%" },
            ]
        }
        function test_zoom(data) {
            compare(LMS.zoomPercent(data.scale, data.dpr, data.sphere) + "%", data.out)
        }

        function test_containerPath_data() {
            return [
                { tag: "first page", path: "0::PDF::/d/x.pdf", out: "/d/x.pdf (1)" },
                { tag: "third page", path: "2::PDF::/d/x.pdf", out: "/d/x.pdf (3)" },
                { tag: "archive member", path: "sub/p1.jpg::ARC::/c/c.cbz", out: "sub/p1.jpg" },
            ]
        }
        function test_containerPath(data) {
            compare(LMS.containerPath(data.path, LMCScriptsFilesPaths.getFullArchivePath), data.out)
        }

        function test_rotation_data() {
            return [
                { tag: "-90", rot: -90, out: 270 },
                { tag: "450", rot: 450, out: 90 },
                { tag: "360", rot: 360, out: 0 },
            ]
        }
        function test_rotation(data) {
            compare(LMS.rotationDegrees(data.rot), data.out)
        }

        function test_itemsFollow() {
            loadFolder("pics")
            LMCSettings.interfaceStatusInfoList = ["counter", "filename", "zoom", "rotation", "resolution"]
            LMCConstants.currentImageScale = 0.5
            LMCConstants.showingPhotoSphere = true
            compare(item(2).text, "50%")
            LMCConstants.showingPhotoSphere = false
            LMCConstants.currentImageRotation = -90
            compare(item(3).text, "270°")
            LMCConstants.currentImageResolution = Qt.size(1920, 1080)
            compare(item(4).children[0].text, "1920")
            compare(item(4).children[2].text, "1080")
            LMCFileFolderModel.currentIndex = 0
            tryCompare(item(0), "text", "1/12")
            compare(item(1).text, "1.png")
            LMCFileFolderModel.currentIndex = 1
            compare(item(0).text, "2/12")
            compare(item(1).text, "2.png")
            compare(item(1).textFormat, Text.PlainText)
        }

        // The picture still on screen while the current file loads tells nothing under
        // the new name; the file's own facts are told at once.
        function test_pictureFactsOnlyOfTheShownFile() {
            loadFolder("pics")
            LMCSettings.interfaceStatusInfoList = ["counter", "filename", "zoom", "rotation", "resolution"]
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageRotation = 90
            LMCConstants.currentImageResolution = Qt.size(1920, 1080)
            const shown = LMCConstants.currentImageSource
            LMCFileFolderModel.currentIndex = 1
            tryCompare(item(0), "text", "2/12")
            compare(item(1).text, "2.png")
            compare(item(2).text, "\u2026")
            compare(item(3).text, "\u2026")
            compare(item(4).children[0].text, "\u2026")
            verify(!item(4).children[1].visible && !item(4).children[2].visible)
            LMCConstants.currentImageSource = LMCFileFolderModel.currentFile
            compare(item(2).text, "100%")
            compare(item(3).text, "90°")
            compare(item(4).children[0].text, "1920")
            verify(item(4).children[1].visible && item(4).children[2].visible)
            compare(item(4).children[2].text, "1080")
            verify(shown !== LMCConstants.currentImageSource)
        }

        function test_filesize_data() {
            return [
                { tag: "512", file: "512.png", out: "512 B" },
                { tag: "1536", file: "1536.png", out: "1.5 KB" },
                { tag: "1048576", file: "1048576.png", out: "1 MB" },
            ]
        }
        function test_filesize(data) {
            LMCSettings.interfaceStatusInfoList = ["filesize"]
            loadFolder("sizes", data.file)
            tryCompare(LMCFileFolderModel, "currentFileNoDelay", testRoot + "/sizes/" + data.file)
            compare(item(0).text, data.out)
        }

        function test_colorProfile() {
            loadFolder("pics")
            LMCSettings.interfaceStatusInfoList = ["colorprofile"]
            const cp = item(0)
            compare(cp.text, "---")
            compare(cp.opacity, 0.5)
            const cache = Object.assign({}, LMCConstants.colorProfileCache)
            cache[LMCFileFolderModel.currentFileNoDelay] = "Display P3 <b>x</b>"
            LMCConstants.colorProfileCache = cache
            compare(cp.text, "Display P3 <b>x</b>")
            compare(cp.opacity, 1)
            compare(cp.textFormat, Text.PlainText)
        }

        // a still image looks its profile up, an animation reads sRGB until the cache
        // changes, a video is probed after the change
        function test_colorProfileSequence() {
            LMCSettings.interfaceStatusInfoList = ["colorprofile"]
            LMCFileFolderModel.fileInFolderMainView = testRoot + "/anim/b.png"
            tryVerify(() => LMCFileFolderModel.currentFile === testRoot + "/anim/b.png", 5000)
            const cp = item(0)
            compare(cp.text, "---")
            compare(cp.opacity, 0.5)
            const gif = LMCFileFolderModel.entriesMainView.indexOf(testRoot + "/anim/a.gif")
            verify(gif >= 0)
            LMCFileFolderModel.currentIndex = gif
            tryCompare(cp, "text", "sRGB")
            compare(cp.opacity, 1)
            LMCConstants.colorProfileCache = Object.assign({}, LMCConstants.colorProfileCache, { "/elsewhere.png": "x" })
            compare(cp.text, "---")
            const video = LMCFileFolderModel.entriesMainView.indexOf(testRoot + "/anim/c.mp4")
            if (video < 0)
                skip("videos are not listed here")
            LMCFileFolderModel.currentIndex = video
            tryCompare(cp, "text", "unknown color profile")
            compare(cp.opacity, 1)
        }

        function test_starDebounce() {
            loadFolder("pics")
            LMCSettings.interfaceStatusInfoList = ["rating"]
            const stars = item(0)
            tryVerify(() => !stars.pending, 2000)
            const before = stars.currentRating
            LMCConstants.currentStarRating = before === 3 ? 2 : 3
            const want = LMCConstants.currentStarRating
            LMCConstants.currentStarRating = 4
            LMCConstants.currentStarRating = want
            // nothing changes before the quiet time has passed
            verify(stars.pending)
            compare(stars.currentRating, before)
            tryCompare(stars, "currentRating", want, 2000)
            // still being read: the stars stay
            LMCConstants.currentStarRating = -1
            verify(stars.pending)
            tryVerify(() => !stars.pending, 2000)
            compare(stars.currentRating, want)
        }

        // ---- viewer mode

        function test_viewerModeFlags_data() {
            return [
                { tag: "two-page PDF", file: "two.pdf", pdf: true, arc: false },
                { tag: "PDF with 0 pages", file: "zero.pdf", pdf: false, arc: false },
                { tag: "archive", file: "pics.zip", pdf: false, arc: true },
            ]
        }
        function test_viewerModeFlags(data) {
            LMCFileFolderModel.fileInFolderMainView = testRoot + "/docs/" + data.file
            tryCompare(LMCFileFolderModel, "currentFile", testRoot + "/docs/" + data.file, 5000)
            si.checkViewerModeFile()
            compare(si.viewerModeBox.currentIsPDF, data.pdf)
            compare(si.viewerModeBox.currentIsARC, data.arc)
            compare(si.viewerModeBox.visible, data.pdf || data.arc)
            LMCConstants.slideshowRunning = true
            verify(!si.viewerModeBox.visible)
            LMCConstants.slideshowRunning = false
        }

        // made while a document is current already, as the interface makes it at start
        function test_viewerModeOfferedAtCreation() {
            LMCFileFolderModel.fileInFolderMainView = testRoot + "/docs/two.pdf"
            tryCompare(LMCFileFolderModel, "currentFile", testRoot + "/docs/two.pdf", 5000)
            const late = createTemporaryObject(siComp, root)
            tryVerify(() => late.viewerModeBox.visible, 5000)
            verify(late.viewerModeBox.currentIsPDF)
        }

        function test_viewerModeSwitch() {
            LMCFileFolderModel.fileInFolderMainView = testRoot + "/docs/two.pdf"
            tryVerify(() => si.viewerModeBox.visible, 5000)
            mouseClick(findChild(si, "viewermodemouse"))
            tryVerify(() => LMCFileFolderModel.isPDF, 5000)
            tryCompare(LMCFileFolderModel, "countMainView", 2, 5000)
            // a page counts as its document
            tryVerify(() => si.viewerModeBox.currentIsPDF, 5000)
            mouseClick(findChild(si, "viewermodemouse"))
            verify(!LMCFileFolderModel.isPDF)
        }

        // ---- context menu

        function test_menu() {
            tryVerify(() => si.menuItem !== null)
            mousePress(si, 5, 5, Qt.RightButton)
            mouseRelease(si, 5, 5, Qt.RightButton)
            tryVerify(() => si.menuItem.opened)
            verify(LMCConstants.isContextmenuOpen("statusinfo"))
            const show = findChild(si.menuItem, "menushow")
            verify(show.checked)
            show.checked = false
            verify(!LMCSettings.interfaceStatusInfoShow)
            tryVerify(() => !si.menuItem.visible)
            tryVerify(() => !LMCConstants.isContextmenuOpen("statusinfo"))
        }

        function test_choosingCurrentPositionResets() {
            LMCConstants.statusInfoMovedManually = true
            si.x = 500
            si.choosePosition("left")
            verify(!LMCConstants.statusInfoMovedManually)
            compare(si.x, 40)
            compare(si.y, 20)
        }
    }
}
