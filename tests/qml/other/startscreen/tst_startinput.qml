import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component { id: screenComp; LMBackgroundMessageModern {} }
    Component { id: viewAreaComp; LMStartPointerArea { passTouchOn: true } }

    SignalSpy { id: showSpy; target: LMCNotify; signalName: "loaderShow" }
    SignalSpy { id: passOnSpy; target: LMCNotify; signalName: "loaderPassOn" }
    SignalSpy { id: pressSpy; target: LMCNotify; signalName: "mousePressed" }
    SignalSpy { id: releaseSpy; target: LMCNotify; signalName: "mouseReleased" }
    SignalSpy { id: doubleSpy; target: LMCNotify; signalName: "mouseDoubleClicked" }
    SignalSpy { id: wheelSpy; target: LMCNotify; signalName: "mouseWheel" }
    SignalSpy { id: closeSpy; target: LMCNotify; signalName: "closeAllContextMenus" }
    SignalSpy { id: commandSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommandWithMousePos" }

    TestCase {
        name: "StartInput"
        when: windowShown

        property var screen: null

        function init() {
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.startupFilePath = ""
            // the image view's own start-up area is off: this one has the pointer
            LMCConstants.imageInitiallyLoaded = true
            LMCConstants.metadataOpacity = 0
            LMCConstants.mainmenuOpacity = 0
            LMCConstants.thumbnailsBarOpacity = 0
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceEdgeTopAction = ""
            LMCSettings.interfaceDoubleClickThreshold = 300
            LMCSettings.interfaceWindowMode = true
            LMCSettings.interfaceWindowDecoration = true
            LMGlobalItems.toplevelItem = root
            screen = createTemporaryObject(screenComp, root)
            verify(screen !== null)
            for (const s of [showSpy, passOnSpy, pressSpy, releaseSpy, doubleSpy, wheelSpy, closeSpy, commandSpy])
                s.clear()
        }
        function cleanup() {
            LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
            LMCConstants.imageInitiallyLoaded = false
            LMCSettings.interfaceWindowDecoration = true
            // the mouse lock of a touch runs out before the next test
            wait(300)
        }

        function test_release_data() {
            return [
                { tag: "left opens the file dialog", button: Qt.LeftButton, dialog: 1, forwarded: 0 },
                { tag: "right is forwarded", button: Qt.RightButton, dialog: 0, forwarded: 1 },
                { tag: "middle is forwarded", button: Qt.MiddleButton, dialog: 0, forwarded: 1 },
            ]
        }
        function test_release(data) {
            // a second left click would be taken for a double click
            wait(350)
            mouseClick(screen, 400, 300, data.button)
            compare(pressSpy.count, 1)
            compare(pressSpy.signalArguments[0][1], data.button)
            compare(pressSpy.signalArguments[0][2], Qt.point(400, 300))
            compare(showSpy.count, data.dialog)
            if (data.dialog)
                compare(showSpy.signalArguments[0][0], "FileDialog")
            compare(releaseSpy.count, data.forwarded)
            if (data.forwarded)
                compare(releaseSpy.signalArguments[0][1], data.button)
        }

        function test_wheel() {
            mouseWheel(screen, 400, 300, 0, 120)
            compare(wheelSpy.count, 1)
            compare(wheelSpy.signalArguments[0][1], Qt.point(0, 120))
        }

        function test_openMenuOnlyCloses() {
            LMCConstants.addToWhichContextMenusOpen("globalcontextmenu")
            mouseClick(screen, 400, 300, Qt.LeftButton)
            compare(closeSpy.count, 1)
            compare(showSpy.count, 0)
            compare(releaseSpy.count, 0)
        }

        function test_hold_data() {
            return [
                // the menu opens, its release does nothing
                { tag: "still", moveBefore: 0, moveAfter: 0, menu: 1, dialog: 0 },
                // moved off after the menu opened: the release counts again
                { tag: "moved off after", moveBefore: 0, moveAfter: 30, menu: 1, dialog: 1 },
                // already 20 px off when the hold is reported: no menu, release swallowed
                { tag: "moved off before", moveBefore: 20, moveAfter: 0, menu: 0, dialog: 0 },
            ]
        }
        function test_hold(data) {
            screen.pointerArea.pressAndHoldInterval = 150
            mousePress(screen, 400, 300, Qt.LeftButton)
            if (data.moveBefore > 0)
                mouseMove(screen, 400 + data.moveBefore, 300, -1, Qt.LeftButton)
            wait(300)
            compare(commandSpy.count, data.menu)
            if (data.menu) {
                compare(commandSpy.signalArguments[0][0], "__contextMenuTouch")
                compare(commandSpy.signalArguments[0][1], Qt.point(400, 300))
            }
            const x = 400 + data.moveBefore + data.moveAfter
            if (data.moveAfter > 0)
                mouseMove(screen, x, 300, -1, Qt.LeftButton)
            mouseRelease(screen, x, 300, Qt.LeftButton)
            compare(showSpy.count, data.dialog)
        }

        function test_doubleClick_data() {
            return [
                { tag: "threshold 0: none", threshold: 0, doubles: 0 },
                { tag: "threshold 300", threshold: 300, doubles: 1 },
            ]
        }
        function test_doubleClick(data) {
            LMCSettings.interfaceDoubleClickThreshold = data.threshold
            wait(350)
            mouseClick(screen, 400, 300, Qt.LeftButton)
            mouseClick(screen, 410, 305, Qt.LeftButton)
            compare(doubleSpy.count, data.doubles)
            compare(pressSpy.count, 2)
            // the second press of a double click has no release of its own
            compare(showSpy.count, data.doubles ? 1 : 2)
        }

        function test_deadTopStrip_data() {
            return [
                { tag: "decorated: all of it", deco: true, y: 10, dialog: 1 },
                { tag: "undecorated: not the top 30 px", deco: false, y: 10, dialog: 0 },
                { tag: "undecorated: below them", deco: false, y: 40, dialog: 1 },
            ]
        }
        function test_deadTopStrip(data) {
            LMCSettings.interfaceWindowDecoration = data.deco
            wait(350)
            mouseClick(screen, 400, data.y, Qt.LeftButton)
            compare(showSpy.count, data.dialog)
        }

        function passOns() {
            const out = []
            for (const a of passOnSpy.signalArguments)
                out.push(a[0] + " " + a[1][0])
            return out
        }

        // One finger along a path of points. The window merges the moves that come
        // within one frame: a pause after each lets every one count.
        function touchPath(points) {
            const t = touchEvent(screen)
            t.press(0, screen, points[0][0], points[0][1]).commit()
            for (let i = 1; i < points.length; ++i) {
                t.move(0, screen, points[i][0], points[i][1]).commit()
                wait(30)
            }
            const last = points[points.length - 1]
            t.release(0, screen, last[0], last[1]).commit()
        }

        function test_tap() {
            touchPath([[500, 350], [510, 355]])
            compare(passOns(), ["forcehide MetaData", "forcehide MainMenu", "forcehide thumbnails"])
            compare(showSpy.count, 1)
            compare(showSpy.signalArguments[0][0], "FileDialog")
        }

        // default edges: left metadata, right main menu, bottom thumbnails, top none
        function test_swipe_data() {
            return [
                { tag: "right, menu shown: hide it", path: [[300, 350], [360, 350]], menu: 1, sent: ["forcehide MainMenu"] },
                { tag: "right, menu hidden: show metadata", path: [[300, 350], [360, 350]], sent: ["forceshow MetaData"] },
                { tag: "right, metadata shown: nothing", path: [[300, 350], [360, 350]], meta: 1, sent: [] },
                { tag: "left, metadata shown: hide it", path: [[600, 350], [540, 350]], meta: 0.5, sent: ["forcehide MetaData"] },
                { tag: "left: show the menu", path: [[600, 350], [540, 350]], sent: ["forceshow MainMenu"] },
                { tag: "down, bar shown: hide it", path: [[500, 300], [500, 360]], thumbs: 1, sent: ["forcehide thumbnails"] },
                { tag: "down, bar hidden: nothing at the top", path: [[500, 300], [500, 360]], sent: [] },
                { tag: "up: show the bar", path: [[500, 400], [500, 340]], sent: ["forceshow thumbnails"] },
                { tag: "up, bar shown: nothing", path: [[500, 400], [500, 340]], thumbs: 1, sent: [] },
                { tag: "one swipe per touch", path: [[300, 350], [360, 350], [460, 350], [460, 250]], sent: ["forceshow MetaData"] },
                { tag: "diagonal: nothing", path: [[300, 300], [340, 340], [370, 370]], sent: [] },
            ]
        }
        function test_swipe(data) {
            LMCConstants.mainmenuOpacity = data.menu ?? 0
            LMCConstants.metadataOpacity = data.meta ?? 0
            LMCConstants.thumbnailsBarOpacity = data.thumbs ?? 0
            touchPath(data.path)
            compare(passOns(), data.sent)
            compare(showSpy.count, 0, "no tap")
        }

        // a value no element answers to: no hint, and swipes towards or from it do nothing
        function test_unknownEdgeValue_data() {
            return [
                { tag: "another element", value: "statusinfo" },
                { tag: "another case", value: "MainMenu" },
                { tag: "a name every object has", value: "toString" },
            ]
        }
        function test_unknownEdgeValue(data) {
            LMCSettings.interfaceEdgeRightAction = data.value
            LMCSettings.interfaceEdgeLeftAction = data.value
            touchPath([[300, 350], [360, 350]])
            compare(passOns(), [])
            const h = screen.hints.right
            compare(h.label, "")
            verify(!h.arrow.visible)
            verify(!h.box.visible)
        }

        // the image view's start-up area above passes a touch on to the start screen
        function test_touchThroughViewArea() {
            const above = createTemporaryObject(viewAreaComp, root)
            touchPath([[500, 350], [505, 350]])
            compare(passOns(), ["forcehide MetaData", "forcehide MainMenu", "forcehide thumbnails"])
            compare(showSpy.count, 1)
            compare(pressSpy.count, 0, "not taken as a mouse click")
            wait(300)
            mouseClick(above, 500, 350, Qt.LeftButton)
            compare(pressSpy.count, 1)
            compare(showSpy.count, 2)
        }

        // mouse input rests during a touch and 250 ms after it; a touch in that time
        // after a swipe is neither swipe nor tap
        function test_mouseLock() {
            touchPath([[300, 350], [360, 350]])
            compare(passOns(), ["forceshow MetaData"])
            verify(!screen.pointerArea.enabled)
            mouseClick(screen, 400, 300, Qt.LeftButton)
            compare(pressSpy.count, 0)
            touchPath([[300, 350], [305, 350]])
            touchPath([[300, 350], [360, 350]])
            compare(passOns(), ["forceshow MetaData"])
            compare(showSpy.count, 0)
            tryVerify(() => screen.pointerArea.enabled, 1000)
            mouseClick(screen, 400, 300, Qt.LeftButton)
            compare(pressSpy.count, 1)
            compare(showSpy.count, 1)
        }

        // a touch the start screen loses under the finger still gives the mouse back
        function test_hiddenMidTouch() {
            const t = touchEvent(screen)
            t.press(0, screen, 500, 350).commit()
            verify(!screen.pointerArea.enabled)
            LMCConstants.startupFilePath = "/nonexistent/a.jpg"
            LMCConstants.startupFilePath = ""
            tryVerify(() => screen.pointerArea.enabled, 1000)
            t.release(0, screen, 500, 350).commit()
            compare(showSpy.count, 0)
        }
    }
}
