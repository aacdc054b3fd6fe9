import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1280
    height: 800

    Component { id: menuComp; LMMainMenuModern {} }
    Component { id: popoutComp; LMMainMenuModernPopout {} }
    Component { id: hubComp; LMLoader {} }

    SignalSpy { id: closeSpy; target: LMCNotify; signalName: "windowClose" }
    SignalSpy { id: notifySpy; target: LMCNotify; signalName: "showNotificationMessage" }

    // stands in for the command service: records, and starts no program
    QtObject {
        id: fakeShortcuts
        property var internal: []
        property var external: []
        property bool startWorks: true
        function executeInternalCommand(cmd) { internal = internal.concat([cmd]) }
        function executeExternal(cmd, args, file) { external = external.concat([cmd]); return startWorks }
    }

    TestCase {
        name: "MainMenu"
        when: windowShown

        property var mm: null
        property var hub: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceHotEdgeSize = 4
            LMCSettings.interfacePopoutMainMenu = false
            LMCWindowGeometry.mainmenuForcePopout = false
            LMCSettings.mainmenuElementHeightDynamic = true
            LMCSettings.setDefaultForMainmenuElementSize()
            LMCSettings.setDefaultForMainmenuElementPosition()
            LMCSettings.mainmenuShowExternal = false
            LMCConstants.availableWidth = 1280
            LMCConstants.availableHeight = 800
            LMCConstants.statusinfoIsVisible = false
            LMCConstants.statusInfoMovedManually = false
            LMCConstants.statusInfoCurrentRect = Qt.rect(0, 0, 0, 0)
            LMCConstants.modalWindowOpen = false
            LMCConstants.slideshowRunning = false
            LMCConstants.currentImageIsMotionPhoto = false
            LMCConstants.searchText = ""
            LMCConstants.mainmenuShowWhenReady = 0
            hub = createTemporaryObject(hubComp, root)
            mm = createTemporaryObject(menuComp, root)
            closeSpy.clear()
            notifySpy.clear()
        }

        function showAndSettle() {
            LMCNotify.loaderPassOn("forceshow", ["MainMenu"])
            tryCompare(mm, "ignoreMouseMoveShortly", false)
        }

        function test_geometry_data() {
            return [
                { tag: "right, defaults", left: "metadata", right: "mainmenu", si: false, moved: false,
                  state: "right", w: 450, h: 720, shown: [790, 40], hidden: [1280, 40] },
                { tag: "left below the status info", left: "mainmenu", right: "metadata", si: true, moved: false,
                  state: "left", w: 450, h: 670, shown: [40, 90], hidden: [-450, 90] },
                { tag: "left, status info moved by hand", left: "mainmenu", right: "metadata", si: true, moved: true,
                  state: "left", w: 450, h: 720, shown: [40, 40], hidden: [-450, 40] },
                { tag: "right ignores the status info", left: "metadata", right: "mainmenu", si: true, moved: false,
                  state: "right", w: 450, h: 720, shown: [790, 40], hidden: [1280, 40] },
                { tag: "both edges: left wins", left: "mainmenu", right: "mainmenu", si: false, moved: false,
                  state: "left", w: 450, h: 720, shown: [40, 40], hidden: [-450, 40] },
                { tag: "neither edge", left: "metadata", right: "", si: false, moved: false,
                  state: "disabled", w: 450, h: 720, shown: [0, 0], hidden: [0, 0] },
            ]
        }
        function test_geometry(data) {
            LMCConstants.statusInfoCurrentRect = Qt.rect(40, 20, 300, 30)
            LMCConstants.statusinfoIsVisible = data.si
            LMCConstants.statusInfoMovedManually = data.moved
            LMCSettings.interfaceEdgeLeftAction = data.left
            LMCSettings.interfaceEdgeRightAction = data.right
            mm = createTemporaryObject(menuComp, root)
            compare(mm.state, data.state)
            compare(mm.width, data.w)
            compare(mm.height, data.h)
            compare([mm.x, mm.y], data.hidden)
            LMCNotify.loaderPassOn("show", ["MainMenu"])
            compare([mm.x, mm.y], data.shown)
            verify(mm.visible)
            compare(LMCConstants.mainmenuOpacity, 1)
        }

        // right edge of a 1200 wide window, hot strip 20 px
        function test_reveal_data() {
            return [
                { tag: "x 1180 inside", x: 1180, y: 300, motion: false, shows: true },
                { tag: "x 1199 inside", x: 1199, y: 300, motion: false, shows: true },
                { tag: "x 1179 outside", x: 1179, y: 300, motion: false, shows: false },
                { tag: "first row outside", x: 1190, y: 0, motion: false, shows: false },
                { tag: "bottom row outside", x: 1190, y: 800, motion: false, shows: false },
                { tag: "above the play button", x: 1190, y: 699, motion: true, shows: true },
                { tag: "beside the play button", x: 1190, y: 700, motion: true, shows: false },
            ]
        }
        function test_reveal(data) {
            LMCConstants.availableWidth = 1200
            LMCConstants.currentImageIsMotionPhoto = data.motion
            LMCNotify.mouseMove(data.x, data.y)
            compare(mm.setVisible, data.shows)
        }

        function test_leaveDistance_data() {
            return [
                { tag: "50 left", dx: -50, dy: 0, stays: true },
                { tag: "51 left", dx: -51, dy: 0, stays: false },
                { tag: "50 below", dx: 0, dy: 50, stays: true },
                { tag: "51 below", dx: 0, dy: 51, stays: false },
            ]
        }
        function test_leaveDistance(data) {
            showAndSettle()
            const px = data.dx < 0 ? mm.x + data.dx : mm.x + 10
            const py = data.dy > 0 ? mm.y + mm.height + data.dy : mm.y + 10
            LMCNotify.mouseMove(px, py)
            compare(mm.setVisible, data.stays)
        }

        function test_windowSize_data() {
            return [
                { tag: "500 wide is too small", w: 500, h: 800, ok: false },
                { tag: "501 wide is enough", w: 501, h: 800, ok: true },
                { tag: "500 high is too small", w: 1280, h: 500, ok: false },
            ]
        }
        function test_windowSize(data) {
            LMCConstants.availableWidth = data.w
            LMCConstants.availableHeight = data.h
            compare(mm.windowSizeOkay, data.ok)
            showAndSettle()
            compare(mm.opacity > 0, data.ok)
        }

        function test_verbsAndTimers() {
            LMCNotify.loaderPassOn("toggle", ["MainMenu"])
            verify(mm.setVisible)
            LMCNotify.loaderPassOn("toggle", ["MetaData"])
            verify(mm.setVisible)
            LMCNotify.loaderPassOn("forcehide", ["MainMenu"])
            verify(!mm.setVisible)
            // ignored for a while after the verb
            LMCNotify.mouseMove(1270, 300)
            verify(!mm.setVisible)
            tryCompare(mm, "ignoreMouseMoveShortly", false)
            LMCNotify.mouseMove(1270, 300)
            verify(mm.setVisible)
            // a slideshow hides on every move
            LMCConstants.slideshowRunning = true
            LMCNotify.mouseMove(1000, 300)
            verify(!mm.setVisible)
            LMCConstants.slideshowRunning = false
            // leaving the window hides after a delay, coming back keeps it
            LMCNotify.mouseMove(1270, 300)
            LMCNotify.mouseWindowExit()
            verify(mm.hideTimer.running)
            LMCNotify.mouseWindowEnter()
            verify(!mm.hideTimer.running)
            LMCNotify.mouseWindowExit()
            tryCompare(mm, "setVisible", false, 3000)
        }

        function test_sizeSignalsRepeat() {
            showAndSettle()
            LMCConstants.availableWidth = 1280
            verify(mm.setVisible)
            LMCConstants.availableWidth = 1281
            verify(!mm.setVisible)
        }

        function dragHandle(handle, dx, dy) {
            const cx = handle.width / 2
            const cy = handle.height / 2
            mousePress(handle, cx, cy)
            mouseMove(handle, cx + dx, cy + dy, 0, Qt.LeftButton)
            mouseRelease(handle, cx + dx, cy + dy)
        }

        function test_handles_data() {
            return [
                { tag: "left edge narrower", edge: "right", handle: "left", d: 400, stored: 200, shown: 400 },
                { tag: "left edge wider than half", edge: "right", handle: "left", d: -1000, stored: 640, shown: 640 },
                { tag: "right edge narrower", edge: "left", handle: "right", d: -400, stored: 200, shown: 400 },
                { tag: "right edge wider", edge: "left", handle: "right", d: 100, stored: 550, shown: 550 },
            ]
        }
        function test_handles(data) {
            LMCSettings.interfaceEdgeLeftAction = data.edge === "left" ? "mainmenu" : "metadata"
            showAndSettle()
            const handle = data.handle === "left" ? mm.leftHandle : mm.rightHandle
            verify(handle.enabled)
            dragHandle(handle, data.d, 0)
            compare(LMCSettings.mainmenuElementSize.width, data.stored)
            compare(mm.width, data.shown)
        }

        function test_bottomHandle_data() {
            return [
                { tag: "shorter", d: -100, stored: 620 },
                { tag: "never below 200", d: -2000, stored: 200 },
                { tag: "never above the window", d: 2000, stored: 800 },
            ]
        }
        function test_bottomHandle(data) {
            showAndSettle()
            const y0 = mm.y
            dragHandle(mm.bottomHandle, 0, data.d)
            verify(!LMCSettings.mainmenuElementHeightDynamic)
            compare(LMCSettings.mainmenuElementSize.height, data.stored)
            compare(mm.height, Math.min(800, data.stored))
            compare(mm.y, y0)
        }

        function test_resetToDefault() {
            showAndSettle()
            dragHandle(mm.bottomHandle, 0, -100)
            dragHandle(mm.leftHandle, 100, 0)
            verify(mm.width !== 450 || mm.height !== 720)
            mm.resetSizeToDefault()
            compare(LMCSettings.mainmenuElementSize, Qt.size(450, 900))
            compare(LMCSettings.mainmenuElementPosition, Qt.point(100, 100))
            verify(LMCSettings.mainmenuElementHeightDynamic)
            compare(mm.width, 450)
            compare(mm.height, 720)
            compare(mm.y, 40)
        }

        function test_shownWidthFitsTheWindow() {
            LMCSettings.mainmenuElementSize = Qt.size(1920, 900)
            compare(mm.width, 1280 - 80)
            compare(LMCSettings.mainmenuElementSize.width, 1920)
            LMCNotify.loaderPassOn("show", ["MainMenu"])
            compare(mm.x, 40)
        }

        function test_dragStrip() {
            LMCSettings.mainmenuElementHeightDynamic = false
            LMCSettings.mainmenuElementSize = Qt.size(450, 400)
            LMCSettings.mainmenuElementPosition = Qt.point(100, 100)
            mm = createTemporaryObject(menuComp, root)
            showAndSettle()
            compare(mm.y, 100)
            mousePress(mm.dragStrip, 50, 10)
            for (let i = 1; i <= 10; ++i)
                mouseMove(mm.dragStrip, 50 + i * 5, 10 + i * 10, 0, Qt.LeftButton)
            mouseRelease(mm.dragStrip, 100, 110)
            verify(mm.y > 100)
            compare(mm.x, 790)
            tryCompare(LMCSettings, "mainmenuElementPosition", Qt.point(790, Math.round(mm.y)), 2000)
        }

        function test_gating() {
            LMCFileFolderModel.fileInFolderMainView = ""
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            verify(!mm.anythingLoaded)
            const zoomin = findChild(mm, "zoomin")
            verify(!zoomin.active)
            verify(findChild(mm, "lockzoom").active)
            verify(!findChild(mm, "findnext").active)
            verify(findChild(mm, "quit").active)
            // the hub has no file dialog here: the entry is hidden, its height still counts
            const browse = mm.content.browseEntry
            verify(!browse.visible)
            compare(mm.normalEntryHeight, browse.height)
            LMCFileFolderModel.fileInFolderMainView = testRoot + "/pics/1.png"
            tryVerify(() => mm.anythingLoaded, 5000)
            verify(zoomin.active)
            verify(!findChild(mm, "findnext").active)
            LMCConstants.searchText = "1"
            verify(findChild(mm, "findnext").active)
        }

        // A padlock says by its opacity alone whether its setting is on: in full when
        // set, a tenth when not, and not dimmed further as an entry at rest is.
        function test_padlocks_data() {
            return [ { tag: "set", value: true, shown: 1 }, { tag: "unset", value: false, shown: 0.1 } ]
        }
        function test_padlocks(data) {
            showAndSettle()
            LMCSettings.imageviewPreserveZoom = data.value
            const lock = findChild(mm, "lockzoom")
            verify(!lock.hovered)
            fuzzyCompare(lock.opacity * lock.contentOpacity, data.shown, 1e-6)
            LMCSettings.imageviewPreserveZoom = false
        }

        function test_entriesHideOrStay() {
            showAndSettle()
            const next = findChild(mm, "next")
            next._shortcuts = fakeShortcuts
            mouseClick(next)
            compare(fakeShortcuts.internal[fakeShortcuts.internal.length - 1], "__next")
            verify(mm.setVisible)
            // the last row: at this window height it is reached by scrolling down
            mm.content.contentY = Math.max(0, mm.content.contentHeight - mm.content.height)
            const quit = findChild(mm, "quit")
            quit._shortcuts = fakeShortcuts
            mouseClick(quit)
            compare(fakeShortcuts.internal[fakeShortcuts.internal.length - 1], "__quit")
            verify(mm.setVisible)
            // the hub has the advanced sort: its row is there, and starting it closes the panel
            LMCFileFolderModel.fileInFolderMainView = testRoot + "/pics/1.png"
            tryVerify(() => mm.anythingLoaded, 5000)
            const sort = findChild(mm, "sortstart")
            verify(sort.visible)
            sort._shortcuts = fakeShortcuts
            mouseClick(sort)
            compare(fakeShortcuts.internal[fakeShortcuts.internal.length - 1], "__advancedSortQuick")
            verify(!mm.setVisible)
        }

        // this build has the map explorer: its row is there while the hub has the
        // explorer, also with no image, and opens it, closing the panel
        function test_mapExplorerRow() {
            showAndSettle()
            verify(hub.knows("MapExplorer"))
            const row = findChild(mm, "mapexplorer")
            verify(row.visible)
            verify(row.height > 0)
            row._shortcuts = fakeShortcuts
            mouseClick(row)
            compare(fakeShortcuts.internal[fakeShortcuts.internal.length - 1], "__showMapExplorer")
            verify(!mm.setVisible)
        }

        function test_custom_data() {
            return [
                { tag: "internal", cmd: "__next", close: "1", works: true, internal: true, hides: true, closes: false, told: false },
                { tag: "program started, closing", cmd: "true", close: "1", works: true, internal: false, hides: true, closes: true, told: false },
                { tag: "program not started", cmd: "missing-program", close: "1", works: false, internal: false, hides: false, closes: false, told: true },
            ]
        }
        function test_custom(data) {
            showAndSettle()
            verify(!mm.content.customColumn.visible)
            LMCSettings.mainmenuShowExternal = true
            verify(mm.content.customColumn.visible)
            // as the context-menu store hands them over
            mm.content.customColumn.entries = [["", data.cmd, "Entry <b>" + data.tag + "</b>", data.close, "%f"]]
            const e = findChild(mm, "custom0")
            verify(e !== null)
            compare(e.img, "application.svg")
            e._shortcuts = fakeShortcuts
            fakeShortcuts.startWorks = data.works
            fakeShortcuts.internal = []
            fakeShortcuts.external = []
            mouseClick(e)
            compare(fakeShortcuts.internal.length, data.internal ? 1 : 0)
            compare(fakeShortcuts.external.length, data.internal ? 0 : 1)
            compare(mm.setVisible, !data.hides)
            compare(closeSpy.count, data.closes ? 1 : 0)
            compare(notifySpy.count, data.told ? 1 : 0)
            LMCSettings.mainmenuShowExternal = false
            compare(mm.content.customColumn.entries.length, 0)
        }

        function test_showWhenReady() {
            LMCConstants.mainmenuShowWhenReady = 1
            mm = createTemporaryObject(menuComp, root)
            verify(mm.setVisible)
            // taken once: the next panel starts hidden again
            compare(LMCConstants.mainmenuShowWhenReady, 0)
            verify(mm.ignoreMouseMoveShortly)
            LMCNotify.mouseMove(10, 10)
            verify(mm.setVisible)
        }

        function test_popoutWindow() {
            LMCSettings.mainmenuElementPosition = Qt.point(120, 130)
            LMCSettings.mainmenuElementSize = Qt.size(450, 700)
            LMCSettings.interfacePopoutMainMenu = true
            const win = createTemporaryObject(popoutComp, root)
            compare(LMGlobalItems.allPopouts["MainMenu"], win)
            compare(win.title, "Main Menu | Lumento")
            tryVerify(() => win.visible)
            compare(win.panel.state, "popout")
            compare(win.panel.opacity, 1)
            compare(win.panel.width, win.width)
            compare(win.panel.height, win.height)
            verify(!win.panel.bottomHandle.enabled)
            // the two height entries leave the panel as high as the window
            LMCSettings.mainmenuElementHeightDynamic = false
            compare(win.panel.height, win.height)
            win.width = 500
            tryVerify(() => win.width === 500 && LMCSettings.mainmenuElementSize.width === 500)
            compare(win.panel.width, 500)
            win.panel.resetSizeToDefault()
            tryVerify(() => win.width === 450)
            tryVerify(() => win.panel.height === win.height && win.panel.width === win.width)
            win.close()
            verify(!LMCSettings.interfacePopoutMainMenu)
            verify(LMCConstants.mainmenuShowWhenReady)
        }

        // Forced on the menu by a small window, its window waits to be asked for, and
        // comes back when asked again after a close; a request that came while only the
        // panel, too large for the window, was there shows it at once.
        function test_forcedPopoutComesBack() {
            LMCWindowGeometry.mainmenuForcePopout = true
            const win = createTemporaryObject(popoutComp, root)
            verify(!win.visible)
            LMCNotify.loaderPassOn("toggle", ["MainMenu"])
            tryVerify(() => win.visible)
            verify(!win.panel.popinIcon.visible)
            win.close()
            tryVerify(() => !win.visible)
            LMCNotify.loaderPassOn("toggle", ["MainMenu"])
            tryVerify(() => win.visible)
            win.destroy()

            LMCWindowGeometry.mainmenuForcePopout = false
            LMCConstants.mainmenuShowWhenReady = 0
            LMCConstants.availableHeight = 400
            mm.showMainMenu()
            compare(mm.opacity, 0)
            compare(LMCConstants.mainmenuShowWhenReady, 1)
            LMCWindowGeometry.mainmenuForcePopout = true
            const asked = createTemporaryObject(popoutComp, root)
            tryVerify(() => asked.visible)
            compare(LMCConstants.mainmenuShowWhenReady, 0)
            LMCWindowGeometry.mainmenuForcePopout = false
        }

        function test_contextMenu() {
            showAndSettle()
            tryVerify(() => mm.menuItem !== null)
            mousePress(mm, 200, 300, Qt.RightButton)
            mouseRelease(mm, 200, 300, Qt.RightButton)
            tryVerify(() => mm.menuItem.opened)
            verify(LMCConstants.isContextmenuOpen("mainmenu"))
            // while it is open, moves anywhere keep the panel
            LMCNotify.mouseMove(0, 0)
            verify(mm.setVisible)
            const dyn = findChild(mm.menuItem, "menudynamic")
            verify(dyn.checked)
            LMCSettings.mainmenuElementHeightDynamic = false
            verify(!dyn.checked)
            compare(LMCSettings.mainmenuElementSize.height, 720)
            compare(LMCSettings.mainmenuElementPosition.y, 40)
            mm.hideMainMenu()
            tryVerify(() => !mm.menuItem.visible)
            tryVerify(() => !LMCConstants.isContextmenuOpen("mainmenu"))
        }
    }
}
