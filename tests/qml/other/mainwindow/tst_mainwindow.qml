import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 200
    height: 200

    Component { id: windowComp; LMMainWindow {} }
    Component { id: singletonsComp; LMStartupSingletons {} }

    // records the quit instead of ending the test run
    property var events: []
    Component {
        id: quittingComp
        LMMainWindow {
            function quitLumento() { root.events.push("quit") }
        }
    }
    Connections {
        target: LMCNotify
        function onSlideshowHideHandler() { root.events.push("slideshow stopped") }
        function onLumentoShuttingDown() { root.events.push("shutting down") }
    }

    SignalSpy { id: resetSpy; target: LMCNotify; signalName: "resetSessionData" }
    SignalSpy { id: passOnSpy; target: LMCNotify; signalName: "loaderPassOn" }

    TestCase {
        name: "MainWindow"
        when: windowShown

        function init() {
            resetSpy.clear()
            passOnSpy.clear()
            LMCSettings.interfaceTrayIcon = 0
            LMCSettings.interfaceRememberLastImage = false
            LMCSettings.interfaceSaveWindowGeometry = false
            LMCSettings.interfaceTrayIconHideReset = false
            LMCSettings.interfaceWindowMode = true
            LMCSettings.generalInterfaceVariant = "modern"
            LMCConstants.startupStartInTray = false
            LMCConstants.lumentoShuttingDown = false
        }

        function cleanup() {
            LMCConstants.startupFilePath = ""
            LMCConstants.startupFileIsFolder = false
            LMCScriptsConfig.deleteLastLoadedImage()
            LMCSettings.interfaceWindowDecoration = true
            LMCSettings.interfaceKeepWindowOnTop = false
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function open(props) {
            const w = createTemporaryObject(windowComp, root, props || {})
            verify(w !== null)
            return w
        }

        // the window's parts below its menu bar and above its footer
        function contentOf(w) {
            const kids = w.contentItem.children
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].objectName === "contentArea")
                    return kids[i]
            return null
        }

        function loaderOf(w, file) {
            const kids = w.contentItem.children
            for (let i = 0; i < kids.length; ++i)
                if (kids[i] instanceof Loader && String(kids[i].source).endsWith(file))
                    return kids[i]
            return null
        }

        function masterItemOf(w) {
            const kids = contentOf(w).children
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].isIntegrated !== undefined && kids[i].active !== undefined)
                    return kids[i]
            return null
        }

        function test_title() {
            const w = open()
            compare(w.title, "Lumento")
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryCompare(w, "title", "a.jpg | Lumento", 5000)
            LMCNotify.windowTitleOverride("Paste")
            compare(w.title, "Paste | Lumento")
            LMCNotify.windowTitleOverride("")
            compare(w.title, "a.jpg | Lumento")
        }

        function test_flags_data() {
            const frameless = Qt.FramelessWindowHint | Qt.Window | Qt.WindowMinMaxButtonsHint
            const buttons = Qt.WindowStaysOnTopHint | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
            return [
                { tag: "integrated ignores both", variant: "integrated", deco: false, top: true, flags: Qt.Window },
                { tag: "decorated", variant: "modern", deco: true, top: false, flags: Qt.Window },
                { tag: "decorated on top", variant: "modern", deco: true, top: true, flags: Qt.Window | Qt.WindowTitleHint | buttons },
                { tag: "frameless", variant: "modern", deco: false, top: false, flags: frameless },
                { tag: "frameless on top", variant: "modern", deco: false, top: true, flags: frameless | buttons },
            ]
        }

        function test_flags(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            LMCSettings.interfaceWindowDecoration = data.deco
            LMCSettings.interfaceKeepWindowOnTop = data.top
            const w = open()
            compare(w.flags, data.flags)
        }

        // The content lies between the integrated menu bar and footer, as the layout
        // of an application window of controls had it, and fills a modern window.
        function test_contentArea_data() {
            return [ { tag: "modern", variant: "modern" }, { tag: "integrated", variant: "integrated" } ]
        }

        function test_contentArea(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            LMCSettings.interfaceStatusInfoShow = true
            const w = open()
            const content = contentOf(w)
            verify(content !== null)
            const bar = loaderOf(w, "LMMenuBarIntegrated.qml")
            const footer = loaderOf(w, "LMFooterIntegrated.qml")
            verify(bar !== null && footer !== null)
            // the window manager may still be resizing the maximized window
            if (data.variant === "modern") {
                verify(!bar.visible && !footer.visible)
                compare(content.y, 0)
                tryVerify(() => content.height === w.height && content.width === w.width, 5000)
            } else {
                tryVerify(() => bar.item !== null && footer.item !== null && bar.height > 0 && footer.height > 0, 5000)
                compare(bar.y, 0)
                compare(content.y, bar.height)
                tryVerify(() => bar.width === w.width && content.width === w.width
                          && footer.y === w.height - footer.height && content.y + content.height === footer.y, 5000)
                compare(LMCConstants.availableHeight, content.height)
            }
        }

        function test_defaultStartIsMaximized() {
            const w = open()
            verify(w.visible)
            compare(w.visibility, Window.Maximized)
            compare(LMCConstants.windowState, Window.Maximized)
            verify(LMCConstants.windowMaxAndNotWindowed)
            compare(LMGlobalItems.rootWindow, w)
            verify(LMGlobalItems.toplevelItem !== null)
        }

        function test_masterItemStart_data() {
            return [
                { tag: "without a path: at once", path: "", atOnce: true },
                { tag: "with a file: 100 ms later", path: "/nonexistent/x.jpg", atOnce: false },
            ]
        }

        function test_masterItemStart(data) {
            LMCConstants.startupFilePath = data.path
            const w = open()
            const m = masterItemOf(w)
            verify(m !== null)
            compare(m.active, data.atOnce)
            tryVerify(() => m.active, 1000)
        }

        // The hub waits for the first image's frame, unless nothing is to be shown
        // first; a request before it makes it and reaches it once (a notification,
        // which also passes a modal element left open by an earlier case).
        function test_hubPutOffUntilNeeded_data() {
            return [
                { tag: "with a file: on the first request", path: "/nonexistent/x.jpg", atOnce: false },
                { tag: "without a path: at once", path: "", atOnce: true },
            ]
        }

        function test_hubPutOffUntilNeeded(data) {
            LMGlobalItems.loaderHubWanted = false
            LMCConstants.startupFilePath = data.path
            const w = open()
            compare(LMGlobalItems.loaderHub !== null, data.atOnce)
            passOnSpy.clear()
            LMCNotify.showNotificationMessage("title", "message")
            verify(LMGlobalItems.loaderHub !== null)
            let shows = 0
            for (let i = 0; i < passOnSpy.count; ++i)
                if (passOnSpy.signalArguments[i][0] === "show" && passOnSpy.signalArguments[i][1][0] === "Notification")
                    ++shows
            compare(shows, 1)
        }

        // Behind a start-up image the start screen is built after the first frame, or
        // with the staged loading when no frame comes (as here); without one at once.
        function test_startScreenAfterFirstFrame_data() {
            return [
                { tag: "with a file: after the first frame", path: "/nonexistent/x.jpg", atOnce: false },
                { tag: "without a path: at once", path: "", atOnce: true },
            ]
        }

        function test_startScreenAfterFirstFrame(data) {
            LMGlobalItems.backgroundsWanted = false
            LMCConstants.startupFilePath = data.path
            const w = open()
            const kids = contentOf(w).children
            let msg = null
            for (let i = 0; i < kids.length; ++i)
                if (kids[i] instanceof Loader && String(kids[i].source).endsWith("LMBackgroundMessageModern.qml"))
                    msg = kids[i]
            verify(msg !== null)
            compare(msg.active, data.atOnce)
            tryVerify(() => msg.active && LMGlobalItems.backgroundsWanted, 1000)
        }

        // what the start-up makes before the window: every one of them there
        function test_startupSingletons() {
            const s = createTemporaryObject(singletonsComp, root)
            verify(s !== null)
            for (const name of ["constants", "settings", "folderModel", "notify", "shortcuts", "shortcutScripts", "paths",
                                "config", "geometry", "images", "metadata", "locationCache"])
                verify(s[name] !== null && s[name] !== undefined, name)
        }

        function imageLoaderOf(w) {
            const kids = contentOf(w).children
            for (let i = 0; i < kids.length; ++i)
                if (kids[i] instanceof Loader && kids[i].item !== null && kids[i].item.howManyLoaders !== undefined)
                    return kids[i]
            for (let i = 0; i < kids.length; ++i)
                if (kids[i] instanceof Loader && kids[i].asynchronous && kids[i].status === Loader.Loading)
                    return kids[i]
            return null
        }

        // With a start-up file the image view exists when the window is complete, so
        // that its image is asked for before the first frame; without one it builds in
        // the background.
        function test_imageViewBuild_data() {
            return [
                { tag: "with a file: at once", path: "/nonexistent/x.jpg", atOnce: true },
                { tag: "without a path: in the background", path: "", atOnce: false },
            ]
        }

        function test_imageViewBuild(data) {
            LMCConstants.startupFilePath = data.path
            const w = open()
            const ldr = imageLoaderOf(w)
            verify(ldr !== null)
            verify(ldr.active)
            compare(ldr.item !== null, data.atOnce)
            tryVerify(() => ldr.item !== null, 5000)
        }

        function test_closeHides_data() {
            return [
                { tag: "tray 1 with a tray", tray: 1, available: true, requested: false, hides: true },
                { tag: "tray 1 without a tray", tray: 1, available: false, requested: false, hides: false },
                { tag: "hide command without a tray", tray: 1, available: false, requested: true, hides: true },
                { tag: "tray 2", tray: 2, available: true, requested: false, hides: false },
                { tag: "tray 0", tray: 0, available: true, requested: true, hides: false },
            ]
        }

        function test_closeHides(data) {
            const w = open({ trayAvailable: data.available })
            LMCSettings.interfaceTrayIcon = data.tray
            w._hideRequested = data.requested
            compare(w.closeHidesToTray(), data.hides)
        }

        function test_closeToTray_data() {
            return [
                { tag: "keep session", reset: false },
                { tag: "reset session", reset: true },
            ]
        }

        function test_closeToTray(data) {
            const w = open({ trayAvailable: true })
            LMCSettings.interfaceTrayIcon = 1
            LMCSettings.interfaceTrayIconHideReset = data.reset
            w.close()
            verify(!w.visible)
            verify(!LMCConstants.lumentoShuttingDown)
            compare(resetSpy.count, data.reset ? 1 : 0)
            LMCNotify.cmdShow()
            verify(w.visible)
        }

        function test_quit_data() {
            return [
                { tag: "cmdQuit", slideshow: false, send: () => LMCNotify.cmdQuit(), events: ["quit"] },
                { tag: "cmdQuit in a slideshow", slideshow: true, send: () => LMCNotify.cmdQuit(),
                  events: ["slideshow stopped", "quit"] },
                { tag: "lumentoQuit in a slideshow", slideshow: true, send: () => LMCNotify.lumentoQuit(),
                  events: ["slideshow stopped", "quit"] },
                { tag: "close, no tray icon", slideshow: false, send: () => LMCNotify.windowClose(),
                  events: ["shutting down", "quit"] },
                { tag: "close in a slideshow", slideshow: true, send: () => LMCNotify.windowClose(),
                  events: ["slideshow stopped", "shutting down", "quit"] },
            ]
        }

        function test_quit(data) {
            const w = createTemporaryObject(quittingComp, root)
            root.events = []
            LMCConstants.slideshowRunning = data.slideshow
            data.send()
            LMCConstants.slideshowRunning = false
            compare(JSON.stringify(root.events), JSON.stringify(data.events))
        }

        function test_hideCommandWithoutTray() {
            const w = open({ trayAvailable: false })
            LMCNotify.cmdHide()
            compare(LMCSettings.interfaceTrayIcon, 1)
            verify(!w.visible)
            LMCNotify.cmdToggle()
            verify(w.visible)
        }

        function test_cmdTray_data() {
            return [
                { tag: "on from 0", before: 0, enabled: true, after: 2 },
                { tag: "on keeps 1", before: 1, enabled: true, after: 1 },
                { tag: "on keeps 2", before: 2, enabled: true, after: 2 },
                { tag: "off", before: 2, enabled: false, after: 0 },
            ]
        }

        function test_cmdTray(data) {
            const w = open()
            LMCSettings.interfaceTrayIcon = data.before
            LMCNotify.cmdTray(data.enabled)
            compare(LMCSettings.interfaceTrayIcon, data.after)
        }

        function test_trayOffBringsBackAHiddenWindow() {
            const w = open()
            w.visible = false
            LMCNotify.cmdTray(false)
            verify(w.visible)
        }

        function test_geometryStore() {
            const w = open()
            w.showNormal()
            w.setXYWidthHeight(Qt.rect(30, 40, 640, 480))
            tryCompare(LMCWindowGeometry, "mainWindowGeometry", Qt.rect(30, 40, 640, 480), 1000)
            verify(!LMCWindowGeometry.mainWindowMaximized)

            w.showMaximized()
            tryVerify(() => LMCWindowGeometry.mainWindowMaximized, 1000)
            compare(LMCWindowGeometry.mainWindowGeometry, Qt.rect(30, 40, 640, 480))
            // the size it has now, for the small-window rule, beside the one to go back to
            verify(w.width > 640)
            compare(LMCWindowGeometry.mainWindowCurrentSize, Qt.size(w.width, w.height))

            // not while shutting down
            w.showNormal()
            LMCConstants.lumentoShuttingDown = true
            w.setXYWidthHeight(Qt.rect(50, 60, 500, 400))
            wait(600)
            compare(LMCWindowGeometry.mainWindowGeometry, Qt.rect(30, 40, 640, 480))
        }

        function test_setWindowStateWaits() {
            const w = open()
            LMCNotify.setWindowState(Window.Windowed)
            compare(w.visibility, Window.Maximized)
            tryCompare(w, "visibility", Window.Windowed, 1000)
        }

        function test_fullScreenAndBackToMaximized() {
            const w = open()
            LMCSettings.interfaceWindowMode = false
            tryCompare(w, "visibility", Window.FullScreen)
            tryVerify(() => LMCConstants.windowFullScreen)
            // the state to go back to stays through full screen
            verify(LMCConstants.windowMaxAndNotWindowed)
            LMCSettings.interfaceWindowMode = true
            tryCompare(w, "visibility", Window.Maximized)
        }

        // a windowed window gets its size and place back
        function test_fullScreenAndBackToWindowed() {
            const w = open()
            w.showNormal()
            w.setXYWidthHeight(Qt.rect(30, 40, 640, 480))
            tryCompare(LMCWindowGeometry, "mainWindowGeometry", Qt.rect(30, 40, 640, 480), 1000)
            LMCSettings.interfaceWindowMode = false
            tryCompare(w, "visibility", Window.FullScreen)
            wait(400)
            compare(LMCWindowGeometry.mainWindowGeometry, Qt.rect(30, 40, 640, 480))
            verify(!LMCConstants.windowMaxAndNotWindowed)
            LMCSettings.interfaceWindowMode = true
            tryCompare(w, "visibility", Window.Windowed)
            compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(30, 40, 640, 480))
        }

        function test_rememberLastImage_data() {
            return [
                { tag: "normal start", tray: false, visible: true },
                { tag: "start in tray", tray: true, visible: false },
            ]
        }

        // the stored image loads at once; a start in the tray stays there
        function test_rememberLastImage(data) {
            LMCScriptsConfig.setLastLoadedImage(testImage)
            LMCSettings.interfaceRememberLastImage = true
            LMCConstants.startupStartInTray = data.tray
            const w = open()
            compare(LMCConstants.startupFilePath, testImage)
            compare(LMCFileFolderModel.fileInFolderMainView, testImage)
            // a notice (e.g. a setting this test database cannot store) may come beside it
            const passes = passOnSpy.signalArguments.filter(a => !(a[0] === "show" && a[1][0] === "Notification"))
            compare(passes.length, 1)
            compare(passes[0][0], "forceCloseEverything")
            compare(w.visible, data.visible)
            if (data.tray)
                compare(LMCSettings.interfaceTrayIcon, 1)
        }

        // the first item below `top` that satisfies `ok`, depth first
        function findItem(top, ok) {
            if (ok(top))
                return top
            const kids = top.children
            for (let i = 0; i < kids.length; ++i) {
                const r = findItem(kids[i], ok)
                if (r !== null)
                    return r
            }
            return null
        }

        // Whether `a` is painted over `b`: below their nearest common ancestor, the
        // higher z wins, and of equal z the later child.
        function drawnAbove(a, b) {
            const chain = (it) => { const c = []; for (let p = it; p; p = p.parent) c.unshift(p); return c }
            const ca = chain(a), cb = chain(b)
            let i = 0
            while (i < ca.length && i < cb.length && ca[i] === cb[i])
                ++i
            verify(i > 0 && i < ca.length && i < cb.length, "no common ancestor")
            const sa = ca[i], sb = cb[i]
            if (sa.z !== sb.z)
                return sa.z > sb.z
            const kids = ca[i - 1].children
            return kids.indexOf(sa) > kids.indexOf(sb)
        }

        // The status info takes the pointer from the window's move strip where it lies,
        // and lies beneath the main menu, the extensions' panels and the hub's pop-ups,
        // whose tops it would cover.
        function test_statusInfoLayer() {
            LMCSettings.interfaceWindowDecoration = false
            LMCSettings.interfaceStatusInfoShow = true
            const w = open()
            w.showNormal()
            // large enough for the main menu to stand inside the window
            w.setXYWidthHeight(Qt.rect(30, 40, 1000, 700))
            let info = null, menu = null, strip = null
            tryVerify(() => {
                info = findItem(w.contentItem, it => it.itemsBox !== undefined && it.viewerModeBox !== undefined)
                menu = findItem(w.contentItem, it => it.elementId === "MainMenu")
                strip = findItem(w.contentItem, it => it.objectName === "move")
                return info !== null && menu !== null && strip !== null && LMGlobalItems.loaderHub !== null
            }, 5000)
            verify(drawnAbove(info, strip))
            verify(drawnAbove(menu, info))
            verify(drawnAbove(LMGlobalItems.loaderHub, info))
            // a floating extension's loader, and a modal one's raised above the rest
            const ext = findItem(w.contentItem, it => it.extensionId !== undefined && it.modelData !== undefined)
            if (ext !== null)
                verify(drawnAbove(ext, info))
        }

        // a path passed by another instance brings a window in the tray back
        function test_pathFromAnotherInstance() {
            LMCConstants.startupStartInTray = true
            const w = open()
            verify(!w.visible)
            LMCConstants.startupFilePath = testImage
            verify(w.visible)
        }
    }
}
