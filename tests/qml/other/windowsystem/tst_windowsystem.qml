import QtQuick
import QtQuick.Window
import QtTest
import Lumento

// The main window on a real X server, under openbox (moves and maximises windows on
// request), matchbox (neither: it fills the screen with a decorated window and leaves
// a frameless one where it asks to be) or no window manager: its content follows the
// size the server gives it, and the frameless window's move strip maximises and
// restores it by a double click.
Item {
    id: root
    width: 200
    height: 200

    Component { id: windowComp; LMMainWindow {} }

    readonly property rect screenArea: Qt.rect(0, 0, 1920, 1080)
    readonly property rect windowed: Qt.rect(200, 150, 900, 650)
    // matchbox puts a decorated window inside borders of its own
    readonly property bool bordered: windowSystem.manager === "matchbox-window-manager"

    TestCase {
        name: "WindowSystem"
        when: windowShown

        function init() {
            LMCSettings.generalInterfaceVariant = "modern"
            LMCSettings.interfaceWindowMode = true
            LMCSettings.interfaceWindowDecoration = false
            LMCSettings.interfaceTrayIcon = 0
            LMCSettings.interfaceRememberLastImage = false
            LMCSettings.interfaceSaveWindowGeometry = false
            LMCConstants.startupStartInTray = false
            LMCConstants.lumentoShuttingDown = false
        }

        function cleanup() {
            windowSystem.pauseManager(false)
            tryCompare(windowSystem, "running", 0, 10000)
            LMCConstants.startupFilePath = ""
        }

        // a window that starts windowed at a place of its own
        function openWindowed() {
            LMCSettings.interfaceSaveWindowGeometry = true
            LMCWindowGeometry.mainWindowGeometry = root.windowed
            LMCWindowGeometry.mainWindowMaximized = false
            return open()
        }

        function open() {
            LMCConstants.startupFilePath = testImage
            const w = createTemporaryObject(windowComp, root)
            verify(w !== null)
            tryVerify(() => windowSystem.serverGeometry(w).width > 0, 10000, "the window is never mapped")
            return w
        }

        function sameRect(a, b) {
            return a.x === b.x && a.y === b.y && a.width === b.width && a.height === b.height
        }

        function describe(w) {
            const g = windowSystem.serverGeometry(w)
            return "server " + g.width + "x" + g.height + "+" + g.x + "+" + g.y
                    + ", window " + w.width + "x" + w.height + "+" + w.x + "+" + w.y
                    + ", content " + w.contentItem.width + "x" + w.contentItem.height
                    + ", laid out in " + LMCConstants.availableWidth + "x" + LMCConstants.availableHeight
        }

        function contentFollows(w) {
            const g = windowSystem.serverGeometry(w)
            return g.width > 0 && w.contentItem.width === g.width && w.contentItem.height === g.height
                    && LMCConstants.availableWidth === g.width && LMCConstants.availableHeight === g.height
        }

        // tryVerify with the state described as it is at the end
        function waitFor(w, condition, what) {
            let met = condition()
            for (let waited = 0; !met && waited < 5000; waited += 50) {
                wait(50)
                met = condition()
            }
            verify(met, what + ": " + describe(w))
        }

        // settled, and still so a moment later: a late answer of the window manager
        // would show in the second look
        function verifyContentFollows(w, what) {
            waitFor(w, () => contentFollows(w), what)
            wait(500)
            verify(contentFollows(w), what + ", a moment later: " + describe(w))
        }

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        // the middle of the move strip, below the top resize edge, on the screen
        function stripPoint(w) {
            let strip = null
            tryVerify(() => (strip = findByName(w.contentItem, "move")) !== null && strip.width > 100, 10000,
                      "no move strip")
            const p = strip.mapToItem(null, strip.width / 2, 20)
            const g = windowSystem.serverGeometry(w)
            return Qt.point(Math.round(g.x + p.x), Math.round(g.y + p.y))
        }

        // Two quick clicks, each press and release at once, as a fast hand or a busy
        // machine makes them: the window manager must not get the pointer in between.
        function doubleClick(w) {
            const p = stripPoint(w)
            windowSystem.xdotool("mousemove " + p.x + " " + p.y + " sleep 0.3 click --repeat 2 --delay 100 1")
            tryCompare(windowSystem, "running", 0, 10000)
        }

        function test_contentFollowsAResize() {
            const w = openWindowed()
            verifyContentFollows(w, "shown")
            compare(windowSystem.serverGeometry(w), root.windowed)
            // resized from outside, as the window manager or a user's tool does
            windowSystem.xdotool("windowsize " + windowSystem.windowId(w) + " 1100 750")
            tryCompare(windowSystem, "running", 0, 10000)
            waitFor(w, () => windowSystem.serverGeometry(w).width === 1100, "resized from outside")
            verifyContentFollows(w, "resized from outside")
            // resized by the program (the server has it before the program hears back)
            w.setXYWidthHeight(Qt.rect(100, 80, 700, 500))
            waitFor(w, () => sameRect(windowSystem.serverGeometry(w), Qt.rect(100, 80, 700, 500)), "resized by the program")
            verifyContentFollows(w, "resized by the program")
        }

        // The window manager answers late, while the program has long gone on (paused),
        // or the program hears its answers late, when it is too busy to look (busy):
        // either way the content takes the size the manager gives.
        // Without a manager there is none to pause.
        function test_maximisedAtStart_data() {
            const rows = [{ tag: "program busy", pause: false, busy: 800 }]
            if (windowSystem.manager !== "none")
                rows.unshift({ tag: "manager paused", pause: true, busy: 0 })
            return rows
        }

        function test_maximisedAtStart(data) {
            // as a fresh start has it: a managed window with the manager's frame
            LMCSettings.interfaceWindowDecoration = true
            const paused = data.pause && windowSystem.pauseManager(true)
            verify(paused === data.pause, "the window manager could not be paused")
            LMCConstants.startupFilePath = testImage
            const w = createTemporaryObject(windowComp, root)
            verify(w !== null)
            compare(w.visibility, Window.Maximized)
            if (data.busy > 0) {
                const until = Date.now() + data.busy
                while (Date.now() < until) {}
            }
            wait(800)
            if (paused)
                windowSystem.pauseManager(false)
            tryVerify(() => windowSystem.serverGeometry(w).width > 0, 10000, "the window is never mapped")
            wait(1000)
            verifyContentFollows(w, "maximised at start")
            // below the manager's title bar, if it draws one
            const g = windowSystem.serverGeometry(w)
            if (!root.bordered)
                verify(g.x === 0 && g.width === root.screenArea.width && g.y < 40
                       && g.y + g.height === root.screenArea.height, "maximised at start: " + describe(w))
        }

        function test_doubleClickMaximisesAndRestores() {
            const w = openWindowed()
            tryCompare(LMCConstants, "windowState", Window.Windowed, 5000)
            doubleClick(w)
            // the state that the window manager confirms
            tryCompare(LMCConstants, "windowState", Window.Maximized, 5000)
            waitFor(w, () => sameRect(windowSystem.serverGeometry(w), root.screenArea), "maximised")
            verifyContentFollows(w, "maximised")

            doubleClick(w)
            tryCompare(LMCConstants, "windowState", Window.Windowed, 5000)
            waitFor(w, () => sameRect(windowSystem.serverGeometry(w), root.windowed), "restored")
            verifyContentFollows(w, "restored")
        }

        // A press that is dragged still moves or resizes the window, by the window manager
        // or, where it takes no such request, by itself.
        function test_drag_data() {
            return [
                { tag: "move strip", handle: "strip", move: true },
                { tag: "bottom-right corner", handle: "corner", move: false },
                // the whole drag read after the button went up: nothing left to hand over
                { tag: "move strip, read late", handle: "strip", move: true, busy: true },
                { tag: "bottom-right corner, read late", handle: "corner", move: false, busy: true },
            ]
        }

        function test_drag(data) {
            const w = openWindowed()
            // the handles are there once the strip is
            const strip = stripPoint(w)
            const before = windowSystem.serverGeometry(w)
            const p = data.handle === "strip" ? strip : Qt.point(before.x + before.width - 5, before.y + before.height - 5)
            windowSystem.xdotool("mousemove " + p.x + " " + p.y + " sleep 0.3 mousedown 1 sleep 0.2"
                                 + " mousemove " + (p.x + 12) + " " + p.y + " sleep 0.2"
                                 + " mousemove " + (p.x + 150) + " " + (p.y + 100) + " sleep 0.3 mouseup 1")
            if (data.busy === true)
                windowSystem.busy(2500)
            tryCompare(windowSystem, "running", 0, 10000)
            // the window manager takes over where the drag distance was passed
            const moved = (a, b) => a >= b + 130 && a <= b + 150
            waitFor(w, () => {
                const g = windowSystem.serverGeometry(w)
                return data.move ? moved(g.x, before.x) && g.y === before.y + 100 && g.width === before.width
                                 : moved(g.width, before.width) && g.height === before.height + 100 && g.x === before.x
            }, "dragged by 150, 100")
            compare(LMCConstants.windowState, Window.Windowed)
            verifyContentFollows(w, "dragged")
        }
    }
}
