import QtQuick
import QtTest
import QtQuick.Controls
import Lumento
import "../../../../qml/ongoing/modern/LMMetaDataMaps.js" as Maps

Item {
    id: root
    width: 1000
    height: 800

    Component { id: panelComp; LMMetaDataModern {} }

    function findByText(item, txt) {
        if (item.text === txt)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const f = findByText(item.children[i], txt)
            if (f)
                return f
        }
        return null
    }

    SignalSpy { id: cmdSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommand" }
    SignalSpy { id: settingsSpy; target: LMCNotify; signalName: "openSettingsManagerAt" }

    TestCase {
        name: "MetaDataPanel"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutMetadata = false
            LMCSettings.metadataElementFloating = false
            LMCSettings.metadataElementVisible = false
            LMCSettings.metadataElementHeightDynamic = true
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceHotEdgeSize = 4
            LMCSettings.setDefaultForMetadataElementSize()
            LMCSettings.setDefaultForMetadataElementPosition()
            LMCSettings.metadataGpsMap = "openstreetmap.org"
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 800
            LMCConstants.statusinfoIsVisible = false
            LMCConstants.statusInfoMovedManually = false
            LMCConstants.statusInfoCurrentRect = Qt.rect(0, 0, 0, 0)
            LMCConstants.modalWindowOpen = false
            LMCConstants.slideshowRunning = false
            LMCConstants.faceTaggingMode = false
            LMCConstants.metadataShowWhenReady = 0
            cmdSpy.clear()
            settingsSpy.clear()
        }

        function cleanup() {
            LMCConstants.slideshowRunning = false
            LMCConstants.modalWindowOpen = false
        }

        function make() {
            const p = createTemporaryObject(panelComp, root)
            verify(p !== null)
            return p
        }

        function test_geometry_data() {
            return [
                { tag: "left, status info above", left: "metadata", right: "mainmenu", si: true, moved: false,
                  x: 40, y: 90, w: 400, h: 800 - 130, hiddenX: -400 },
                { tag: "left, status info moved by hand", left: "metadata", right: "mainmenu", si: true, moved: true,
                  x: 40, y: 40, w: 400, h: 800 - 80, hiddenX: -400 },
                { tag: "right ignores the status info", left: "", right: "metadata", si: true, moved: false,
                  x: 1000 - 400 - 40, y: 40, w: 400, h: 720, hiddenX: 1000 },
                { tag: "both edges: left wins", left: "metadata", right: "metadata", si: false, moved: false,
                  x: 40, y: 40, w: 400, h: 720, hiddenX: -400 },
            ]
        }

        function test_geometry(data) {
            LMCSettings.interfaceEdgeLeftAction = data.left
            LMCSettings.interfaceEdgeRightAction = data.right
            LMCConstants.statusinfoIsVisible = data.si
            LMCConstants.statusInfoMovedManually = data.moved
            LMCConstants.statusInfoCurrentRect = Qt.rect(40, 20, 300, 30)
            const p = make()
            compare(p.x, data.hiddenX)
            p.setVisible = true
            compare(p.x, data.x)
            compare(p.y, data.y)
            compare(p.width, data.w)
            compare(p.height, data.h)
            compare(p.opacity, 1)
            compare(LMCConstants.metadataOpacity, 1)
        }

        function test_states_data() {
            return [
                { tag: "floating", floating: true, popout: false, left: "metadata", state: "floating" },
                { tag: "popout wins", floating: true, popout: true, left: "metadata", state: "popout" },
                { tag: "no edge", floating: false, popout: false, left: "", state: "disabled" },
            ]
        }

        function test_states(data) {
            LMCSettings.metadataElementFloating = data.floating
            LMCSettings.interfacePopoutMetadata = data.popout
            LMCSettings.interfaceEdgeLeftAction = data.left
            const p = make()
            compare(p.state, data.state)
            compare(p.hotArea.width, 0)
        }

        // a wide stored size (a pop-out's) never pushes the panel out of the window,
        // and the setting keeps its value
        function test_shownWidthBounds_data() {
            return [
                { tag: "wider than the window", stored: 1920, shown: 1000 - 80 },
                { tag: "below the minimum", stored: 200, shown: 300 },
                { tag: "in range", stored: 450, shown: 450 },
            ]
        }

        function test_shownWidthBounds(data) {
            LMCSettings.interfaceEdgeLeftAction = ""
            LMCSettings.interfaceEdgeRightAction = "metadata"
            LMCSettings.metadataElementSize = Qt.size(data.stored, 700)
            const p = make()
            p.setVisible = true
            compare(p.width, data.shown)
            compare(p.x, 1000 - data.shown - 40)
            compare(LMCSettings.metadataElementSize.width, data.stored)
        }

        function test_dynamicHeightNeverBelow200() {
            LMCConstants.statusinfoIsVisible = true
            LMCConstants.statusInfoCurrentRect = Qt.rect(40, 700, 300, 30)
            const p = make()
            compare(p.height, 200)
        }

        function test_windowSizeOkay_data() {
            return [
                { tag: "500 wide", w: 500, h: 800, ok: false },
                { tag: "500 high", w: 800, h: 500, ok: false },
                { tag: "501 by 501", w: 501, h: 501, ok: true },
            ]
        }

        function test_windowSizeOkay(data) {
            const p = make()
            LMCConstants.availableWidth = data.w
            LMCConstants.availableHeight = data.h
            p.setVisible = true
            compare(p.windowSizeOkay, data.ok)
            compare(p.visible, data.ok)
        }

        function test_hotEdge_data() {
            return [
                { tag: "top-left corner", edge: 4, x: 0, y: 0, shown: false },
                { tag: "left edge, y 1", edge: 4, x: 0, y: 1, shown: true },
                { tag: "x 19", edge: 4, x: 19, y: 400, shown: true },
                { tag: "x 20", edge: 4, x: 20, y: 400, shown: false },
                { tag: "bottom bound", edge: 4, x: 5, y: 800, shown: false },
                { tag: "size 1: x 4", edge: 1, x: 4, y: 400, shown: true },
                { tag: "size 1: x 5", edge: 1, x: 5, y: 400, shown: false },
                { tag: "size 20: x 99", edge: 20, x: 99, y: 400, shown: true },
            ]
        }

        function test_hotEdge(data) {
            LMCSettings.interfaceHotEdgeSize = data.edge
            const p = make()
            LMCNotify.mouseMove(data.x, data.y)
            compare(p.setVisible, data.shown)
        }

        function test_hideMargin_data() {
            return [
                { tag: "490 keeps", x: 490, y: 300, shown: true },
                { tag: "491 hides", x: 491, y: 300, shown: false },
                { tag: "above by 50 keeps", x: 200, y: -10, shown: true },
                { tag: "above by 51 hides", x: 200, y: -11, shown: false },
            ]
        }

        function test_hideMargin(data) {
            const p = make()
            p.setVisible = true
            compare(p.x, 40)
            compare(p.y, 40)
            LMCNotify.mouseMove(data.x, data.y)
            compare(p.setVisible, data.shown)
        }

        function test_pointerRulesByCondition_data() {
            return [
                { tag: "message box: nothing", modal: true, slideshow: false, floating: false, before: false, shown: false },
                { tag: "slideshow hides", modal: false, slideshow: true, floating: false, before: true, shown: false },
                { tag: "slideshow hides a floating one", modal: false, slideshow: true, floating: true, before: true, shown: false },
                { tag: "floating: never shown by the edge", modal: false, slideshow: false, floating: true, before: false, shown: false },
                { tag: "floating: never hidden by moving away", modal: false, slideshow: false, floating: true, before: true, shown: true },
            ]
        }

        function test_pointerRulesByCondition(data) {
            LMCSettings.metadataElementFloating = data.floating
            const p = make()
            p.setVisible = data.before
            LMCConstants.modalWindowOpen = data.modal
            LMCConstants.slideshowRunning = data.slideshow
            // at the edge when hidden, far away when shown
            LMCNotify.mouseMove(data.before ? 990 : 2, data.before ? 790 : 400)
            compare(p.setVisible, data.shown)
        }

        function test_forceShowIgnoresMovesFor250ms() {
            const p = make()
            LMCNotify.loaderPassOn("forceshow", ["MetaData"])
            verify(p.setVisible)
            LMCNotify.mouseMove(900, 700)
            verify(p.setVisible)
            tryVerify(() => !p.ignoreMouseMoveShortly, 1000)
            LMCNotify.mouseMove(900, 700)
            verify(!p.setVisible)
        }

        function test_verbsOnlyForMetaData() {
            const p = make()
            LMCNotify.loaderPassOn("toggle", ["MainMenu"])
            verify(!p.setVisible)
            LMCNotify.loaderPassOn("show", ["MetaData"])
            verify(!p.setVisible)
            LMCNotify.loaderPassOn("toggle", ["MetaData"])
            verify(p.setVisible)
            LMCNotify.loaderPassOn("forcehide", ["MetaData"])
            verify(!p.setVisible)
        }

        function test_leavingTheWindowHides() {
            const p = make()
            p.setVisible = true
            LMCNotify.mouseWindowExit()
            verify(p.setVisible)
            tryVerify(() => !p.setVisible, 2000)

            p.setVisible = true
            LMCNotify.mouseWindowExit()
            LMCNotify.mouseWindowEnter()
            // the exit's countdown is gone: a new one started now is the only one
            const since = Date.now()
            LMCNotify.mouseWindowExit()
            tryVerify(() => !p.setVisible, 2000)
            verify(Date.now() - since >= 900)
        }

        function test_areaSignals() {
            const p = make()
            p.setVisible = true
            LMCConstants.availableWidthChanged()
            LMCConstants.availableHeightChanged()
            verify(p.setVisible)
            LMCConstants.availableWidth = 1001
            verify(!p.setVisible)
            p.setVisible = true
            LMCConstants.availableHeight = 801
            verify(!p.setVisible)
        }

        function test_sideHandleBounds_data() {
            return [
                { tag: "left state, far right", left: "metadata", right: "", dx: 900, stored: 500, shown: 500 },
                { tag: "left state, far left", left: "metadata", right: "", dx: -900, stored: 200, shown: 300 },
                { tag: "right state, far left", left: "", right: "metadata", dx: -900, stored: 500, shown: 500 },
            ]
        }

        function test_sideHandleBounds(data) {
            LMCSettings.interfaceEdgeLeftAction = data.left
            LMCSettings.interfaceEdgeRightAction = data.right
            const p = make()
            p.setVisible = true
            const hx = data.left === "metadata" ? p.width - 5 : 5
            mousePress(p, hx, 300)
            mouseMove(p, hx + data.dx / 2, 300)
            mouseMove(p, hx + data.dx, 300)
            mouseRelease(p, hx + data.dx, 300)
            compare(LMCSettings.metadataElementSize.width, data.stored)
            compare(p.width, data.shown)
        }

        function test_bottomHandleBounds_data() {
            return [
                { tag: "dragged up past nothing", dy: -900, stored: 200 },
                { tag: "dragged below the window", dy: 900, stored: 800 },
                { tag: "in range", dy: -100, stored: 620 },
            ]
        }

        function test_bottomHandleBounds(data) {
            const p = make()
            p.setVisible = true
            compare(p.height, 720)
            const hy = p.height - 5
            mousePress(p, 200, hy)
            mouseMove(p, 200, hy + data.dy)
            mouseRelease(p, 200, hy + data.dy)
            verify(!LMCSettings.metadataElementHeightDynamic)
            compare(LMCSettings.metadataElementSize.height, data.stored)
            compare(p.height, data.stored)
        }

        function test_contextMenu() {
            const p = make()
            tryVerify(() => p.menuItem !== null, 2000)
            p.setVisible = true
            p.menuItem.popup()
            tryVerify(() => p.menuItem.opened)
            verify(LMCConstants.whichContextMenusOpen.indexOf("metadata") !== -1)
            // the open menu keeps the panel shown however far the pointer goes
            LMCNotify.mouseMove(990, 790)
            verify(p.setVisible)
            LMCNotify.closeAllContextMenus()
            tryVerify(() => !p.menuItem.visible)
            // recorded as closed 200 ms later
            verify(LMCConstants.whichContextMenusOpen.indexOf("metadata") !== -1)
            tryVerify(() => LMCConstants.whichContextMenusOpen.indexOf("metadata") === -1, 1000)
        }

        function test_visibleLabelsMenu() {
            const p = make()
            tryVerify(() => p.menuItem !== null, 2000)
            const sub = p.menuItem.itemAt(2).subMenu
            // the entries come when the sub-menu completes, which may be after the menu
            tryCompare(sub, "count", 19)
            compare(sub.itemAt(0).text, qsTranslate("settingsmanager", "dimensions"))
            compare(sub.itemAt(10).text, "ISO")
            compare(sub.itemAt(18).text, qsTranslate("settingsmanager", "GPS position"))
            // checked as the settings say; a toggle stores, a change elsewhere shows
            LMCSettings.metadataCopyright = false
            verify(!sub.itemAt(17).checked)
            sub.itemAt(17).checked = true
            verify(LMCSettings.metadataCopyright)
            LMCSettings.metadataCopyright = false
            verify(!sub.itemAt(17).checked)
            const maps = p.menuItem.itemAt(3).subMenu
            tryCompare(maps, "count", 3)
            maps.itemAt(1).checked = true
            compare(LMCSettings.metadataGpsMap, "google.com")
            verify(!maps.itemAt(0).checked)
            LMCSettings.metadataGpsMap = "bing.com"
            verify(maps.itemAt(2).checked && !maps.itemAt(1).checked)
        }

        function test_menuItemsFollowSettings() {
            const p = make()
            tryVerify(() => p.menuItem !== null, 2000)
            const dyn = findByText(p.menuItem.contentItem, qsTranslate("metadata", "Adjust height dynamically"))
            verify(dyn === null || dyn.checked)
            // the bottom handle switches dynamic height off; reset switches it on
            LMCSettings.metadataElementHeightDynamic = false
            LMCSettings.metadataElementSize = Qt.size(400, 300)
            p.resetSizeToDefault()
            compare(LMCSettings.metadataElementSize, Qt.size(400, 700))
            compare(LMCSettings.metadataElementPosition, Qt.point(100, 100))
            verify(LMCSettings.metadataElementHeightDynamic)
            compare(p.height, 720)
            LMCSettings.metadataElementFloating = true
            verify(p.setVisible)
        }

        function test_showWhenReady() {
            LMCConstants.metadataShowWhenReady = 1
            const p = make()
            verify(p.setVisible)
            verify(p.ignoreMouseMoveShortly)
        }

        function test_popinIconBringsPanelBack() {
            LMCSettings.interfacePopoutMetadata = true
            const p = make()
            p.togglePopout()
            verify(!LMCSettings.interfacePopoutMetadata)
            verify(LMCConstants.metadataShowWhenReady !== 0)
            p.togglePopout()
            verify(LMCSettings.interfacePopoutMetadata)
            compare(cmdSpy.count, 1)
            compare(cmdSpy.signalArguments[0][0], "__showMetaData")
            LMCSettings.interfacePopoutMetadata = false
        }

        function test_headingDragStoresPosition() {
            LMCSettings.metadataElementFloating = true
            LMCSettings.metadataElementVisible = true
            LMCSettings.metadataElementHeightDynamic = false
            LMCSettings.metadataElementSize = Qt.size(400, 300)
            const p = make()
            compare(p.x, 100)
            mousePress(p, 200, 20)
            for (let i = 1; i <= 6; ++i)
                mouseMove(p, 200 + 10 * i, 20 + 8 * i)
            mouseRelease(p, 260, 68)
            // both axes while floating; stored rounded 200 ms after the last move, and
            // the position rules then keep the panel there
            verify(p.x > 100 && p.y > 100)
            const at = Qt.point(Math.round(p.x), Math.round(p.y))
            tryCompare(LMCSettings, "metadataElementPosition", at, 1000)
            LMCConstants.availableWidth = 1001
            compare(Qt.point(p.x, p.y), at)
        }
    }

    TestCase {
        name: "MetaDataRating"
        when: windowShown

        function initTestCase() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutMetadata = false
            LMCSettings.metadataElementFloating = true
            LMCSettings.metadataElementVisible = true
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 800
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCFileFolderModel.countMainView > 0 && LMCFileFolderModel.currentFile !== "", 5000)
        }
        function cleanupTestCase() {
            LMCSettings.metadataElementFloating = false
            LMCSettings.metadataElementVisible = false
            LMCFileFolderModel.fileInFolderMainView = ""
        }
        function init() {
            cmdSpy.clear()
        }

        function test_startsWithStoredRating() {
            LMCConstants.currentStarRating = 3
            const p = createTemporaryObject(panelComp, root)
            const c = p.content
            compare(c.starrow.rating, 3)
        }

        // a star's hit area starts a third of an item inside it; the row is 170 wide
        function test_starBoundaries_data() {
            return [
                { tag: "left third of the empty item: no area", x: 3, value: -1 },
                { tag: "empty item", x: 10, value: 0 },
                { tag: "left third of star 1", x: 25 + 5, value: 0 },
                { tag: "star 1", x: 25 + 8, value: 1 },
                { tag: "left third of star 4", x: 100 + 5, value: 3 },
                { tag: "star 4", x: 100 + 10, value: 4 },
                { tag: "star 5", x: 125 + 10, value: 5 },
                { tag: "empty item after star 5", x: 150 + 10, value: 5 },
                { tag: "beyond the row's end", x: 170 + 10, value: 5 },
            ]
        }

        function test_starBoundaries(data) {
            LMCConstants.currentStarRating = 2
            const p = createTemporaryObject(panelComp, root)
            const c = p.content
            const row = c.starrow
            tryVerify(() => row.visible && row.width === 170, 2000)
            mouseMove(row, data.x, 10)
            mouseClick(row, data.x, 10)
            if (data.value < 0) {
                compare(row.rating, 2)
                compare(cmdSpy.count, 0)
            } else {
                compare(row.rating, data.value)
                compare(cmdSpy.count, 1)
                compare(cmdSpy.signalArguments[0][0], "__setRating" + data.value)
            }
        }

        // the tool tip that an area embeds

        function rectIn(item) {
            const p = item.mapToItem(root, 0, 0)
            return Qt.rect(p.x, p.y, item.width, item.height)
        }

        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        // The stars show no tip of their own, and the first row's "Copy value to
        // clipboard" does not lie on them.
        function test_starsKeepFreeOfValueTips() {
            const p = createTemporaryObject(panelComp, root)
            const row = p.content.starrow
            tryVerify(() => row.visible && row.width === 170, 2000)
            const star = row.children[2].children[0]
            mouseMove(star, star.width / 2, star.height / 2)
            wait(1000)
            verify(star.tip === null || !star.tip.visible)

            const value = findByText(p.content, "Dimensions:").parent.children[1]
            const area = value.children[0]
            mouseMove(value, 5, value.height / 2)
            tryVerify(() => area.tip !== null && area.tip.opened && area.tip.contentItem.width > 0, 3000)
            const tip = area.tip
            compare(tip.text, "Copy value to clipboard")
            const t = tip.contentItem.parent
            verify(!overlaps(rectIn(t), rectIn(row)), "the tip lies on the stars")
            mouseMove(root, 900, 700)
            tryVerify(() => !tip.visible)
        }

        function test_previewFallsBack() {
            LMCConstants.currentStarRating = 1
            const p = createTemporaryObject(panelComp, root)
            const c = p.content
            const row = c.starrow
            tryVerify(() => row.visible, 2000)
            mouseMove(row, 110, 10)
            compare(row.rating, 4)
            // sweeping across never shows the stored rating in between
            mouseMove(row, 135, 10)
            compare(row.rating, 5)
            mouseMove(row, 110, 10)
            compare(row.rating, 4)
            mouseMove(root, 900, 700)
            compare(row.rating, 4)
            tryCompare(row, "rating", 1, 1000)
            // a change to -1 keeps the stars; a real value shows
            LMCConstants.currentStarRating = -1
            compare(row.rating, 1)
            LMCConstants.currentStarRating = 4
            compare(row.rating, 4)
        }
    }

    TestCase {
        name: "MetaDataGpsMap"

        function fromService(t) {
            return LMCScriptsMetaData.convertGPSToDecimalForOpenStreetMap(t)
        }

        function test_address_data() {
            const pos = "48°51'24\" N, 2°21'3.5\" E"
            return [
                { tag: "osm", service: "openstreetmap.org", txt: pos, url: "https://www.openstreetmap.org/#map=15/48.8567/2.35097" },
                { tag: "google", service: "google.com", txt: pos,
                  url: "https://www.google.com/maps?t=h&q=48%C2%B051'24%22%20N%2C%202%C2%B021'3.5%22%20E" },
                { tag: "bing", service: "bing.com", txt: "1°0'0\" S, 2°0'0\" W",
                  url: "https://www.bing.com/maps/?sty=r&q=1%C2%B00'0%22%20S%2C%202%C2%B00'0%22%20W&obox=1" },
                { tag: "unknown service opens the default", service: "example.org", txt: "1°0'0\" S, 2°0'0\" W",
                  url: "https://www.openstreetmap.org/#map=15/-1/-2" },
                { tag: "reference carrying a query", service: "google.com", txt: "1°0'0\" N&t=k, 2°0'0\" E", url: "" },
                { tag: "reference carrying a host", service: "bing.com", txt: "1°0'0\" N, 2°0'0\" E@evil.example/", url: "" },
                { tag: "markup", service: "google.com", txt: "<img src=x>", url: "" },
                { tag: "empty", service: "openstreetmap.org", txt: "", url: "" },
                { tag: "no comma", service: "openstreetmap.org", txt: "1°0'0\" N 2°0'0\" E", url: "" },
            ]
        }

        function test_address(data) {
            compare(Maps.address(data.service, data.txt, fromService), data.url)
        }

        function test_unconvertibleOpensNothing() {
            compare(Maps.address("openstreetmap.org", "1°0'0\" N, 2°0'0\" E", (t) => ""), "")
            compare(Maps.address("openstreetmap.org", "1°0'0\" N, 2°0'0\" E", (t) => "1/2#x"), "")
        }
    }

    QtObject {
        id: fakeClipboard
        property var copied: []
        function copyTextToClipboard(t) { copied.push(t) }
    }

    TestCase {
        name: "MetaDataGpsClick"
        when: windowShown

        function test_modifiers_data() {
            return [
                { tag: "ctrl opens", mods: Qt.ControlModifier, opened: 1, copied: 0 },
                { tag: "ctrl+shift copies", mods: Qt.ControlModifier | Qt.ShiftModifier, opened: 0, copied: 1 },
                { tag: "plain copies", mods: Qt.NoModifier, opened: 0, copied: 1 },
            ]
        }

        function test_modifiers(data) {
            const p = createTemporaryObject(panelComp, root)
            const c = p.content
            let opened = []
            c._openUrl = (u) => opened.push(u)
            c._clipboard = fakeClipboard
            fakeClipboard.copied = []
            LMCMetaData.exifGPS = "1°0'0\" N, 2°0'0\" E"
            LMCSettings.metadataGpsMap = "google.com"
            c.gpsClicked({ modifiers: data.mods })
            compare(opened.length, data.opened)
            compare(fakeClipboard.copied.length, data.copied)
            if (data.opened)
                verify(opened[0].startsWith("https://www.google.com/maps?"))
            LMCMetaData.exifGPS = ""
            LMCSettings.metadataGpsMap = "openstreetmap.org"
        }
    }
}
