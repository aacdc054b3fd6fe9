import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1200
    height: 800

    Component { id: msgComp; LMBackgroundMessageIntegrated { width: 900; height: 700 } }

    SignalSpy { id: cmdSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommand" }
    SignalSpy { id: menuSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommandWithMousePos" }
    SignalSpy { id: pressSpy; target: LMCNotify; signalName: "mousePressed" }
    SignalSpy { id: releaseSpy; target: LMCNotify; signalName: "mouseReleased" }
    SignalSpy { id: dblSpy; target: LMCNotify; signalName: "mouseDoubleClicked" }
    SignalSpy { id: wheelSpy; target: LMCNotify; signalName: "mouseWheel" }
    SignalSpy { id: closeSpy; target: LMCNotify; signalName: "closeAllContextMenus" }

    Item {
        id: top
        anchors.fill: parent
    }

    TestCase {
        name: "StartMessageIntegrated"
        when: windowShown

        function init() {
            LMGlobalItems.toplevelItem = top
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfaceDoubleClickThreshold = 300
            LMCConstants.startupFilePath = ""
            LMCConstants.modalWindowOpen = false
            LMCConstants.availableWidth = 900
            LMCConstants.availableHeight = 700
            for (const s of [cmdSpy, menuSpy, pressSpy, releaseSpy, dblSpy, wheelSpy, closeSpy])
                s.clear()
        }
        function cleanup() {
            LMCConstants.removeFromWhichContextMenusOpen("test")
            LMCFileFolderModel.fileInFolderMainView = ""
        }

        function test_fontSize_data() {
            return [
                { tag: "1200 raised to 20", w: 700, h: 500, pt: 20 },
                { tag: "2400", w: 1400, h: 1000, pt: 30 },
                { tag: "4000 lowered to 40", w: 2500, h: 1500, pt: 40 },
            ]
        }
        function test_fontSize(data) {
            LMCConstants.availableWidth = data.w
            LMCConstants.availableHeight = data.h
            const m = createTemporaryObject(msgComp, root)
            compare(m.text.font.pointSize, data.pt)
        }

        function test_textOpacity_data() {
            return [
                { tag: "large", w: 751, h: 501, op: 0.8 },
                { tag: "width exactly 750", w: 750, h: 700, op: 0 },
                { tag: "height exactly 500", w: 900, h: 500, op: 0 },
            ]
        }
        function test_textOpacity(data) {
            LMCConstants.availableWidth = data.w
            LMCConstants.availableHeight = data.h
            const m = createTemporaryObject(msgComp, root)
            compare(m.text.opacity, data.op)
            compare(m.text.visible, data.op > 0)
            verify(m.circle.visible)
        }

        function test_visibility() {
            const m = createTemporaryObject(msgComp, root)
            compare(m.opacity, 1)
            verify(m.visible)
            LMCConstants.startupFilePath = testImage
            const s = createTemporaryObject(msgComp, root)
            compare(s.opacity, 0)
            verify(!s.visible)
            // with files listed it hides, and shows again once the count drops to 0
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCFileFolderModel.countMainView > 0, 5000)
            verify(!s.visible)
            compare(s.opacity, 0)
            LMCFileFolderModel.fileInFolderMainView = ""
            tryVerify(() => s.visible, 5000)
            compare(s.opacity, 1)
        }

        function test_pulseStopsForAMessageBox() {
            const m = createTemporaryObject(msgComp, root)
            verify(m.pulse.running)
            LMCConstants.modalWindowOpen = true
            verify(!m.pulse.running)
            LMCConstants.modalWindowOpen = false
            verify(m.pulse.running)
        }

        function test_leftClickOpens() {
            const m = createTemporaryObject(msgComp, root)
            mouseClick(m, 850, 600)
            compare(pressSpy.count, 1)
            compare(cmdSpy.count, 1)
            compare(cmdSpy.signalArguments[0][0], "__open")
            compare(releaseSpy.count, 0)
        }

        function test_otherButtonsForward() {
            const m = createTemporaryObject(msgComp, root)
            m.x = 100
            mouseClick(m, 50, 60, Qt.RightButton)
            compare(cmdSpy.count, 0)
            compare(releaseSpy.count, 1)
            compare(releaseSpy.signalArguments[0][1], Qt.RightButton)
            // mapped into the full-window item
            compare(releaseSpy.signalArguments[0][2], Qt.point(150, 60))
        }

        function test_openMenusCloseFirst() {
            const m = createTemporaryObject(msgComp, root)
            LMCConstants.addToWhichContextMenusOpen("test")
            mouseClick(m, 100, 100)
            compare(closeSpy.count, 1)
            compare(cmdSpy.count, 0)
        }

        function test_hold_data() {
            return [
                { tag: "still", dx: 0, menu: 1 },
                { tag: "19 px", dx: 19, menu: 1 },
                { tag: "exactly 20 px", dx: 20, menu: 0 },
                { tag: "25 px", dx: 25, menu: 0 },
            ]
        }
        function test_hold(data) {
            const m = createTemporaryObject(msgComp, root)
            mousePress(m, 200, 200)
            if (data.dx > 0) {
                // the hold is judged where it fires (a touch can drift that far; a mouse
                // that moves past the drag distance gets no hold at all)
                m.pointerArea.holdAt(Qt.point(200 + data.dx, 200))
            } else {
                tryCompare(menuSpy, "count", 1, 3000)
            }
            compare(menuSpy.count, data.menu)
            verify(m.pointerArea.holdTrigger)
            mouseRelease(m, 200, 200)
            // the release that ends a hold is swallowed
            compare(cmdSpy.count, 0)
            compare(releaseSpy.count, 0)
            verify(!m.pointerArea.holdTrigger)
        }

        function test_moveBeyond20ClearsHold() {
            const m = createTemporaryObject(msgComp, root)
            mousePress(m, 200, 200)
            tryCompare(menuSpy, "count", 1, 3000)
            LMCConstants.addToWhichContextMenusOpen("test")
            mouseMove(m, 220, 200)
            verify(m.pointerArea.holdTrigger)
            mouseMove(m, 225, 200)
            verify(!m.pointerArea.holdTrigger)
            mouseRelease(m, 225, 200)
            compare(closeSpy.count, 1)
            compare(cmdSpy.count, 0)
        }

        function test_doubleClick_data() {
            return [
                { tag: "threshold 300", threshold: 300, dbl: 1 },
                { tag: "threshold 0", threshold: 0, dbl: 0 },
            ]
        }
        function test_doubleClick(data) {
            LMCSettings.interfaceDoubleClickThreshold = data.threshold
            const m = createTemporaryObject(msgComp, root)
            mouseClick(m, 300, 300)
            compare(cmdSpy.count, 1)
            mouseClick(m, 300, 300)
            compare(dblSpy.count, data.dbl)
            compare(pressSpy.count, 2)
        }

        function test_wheelUnmapped() {
            const m = createTemporaryObject(msgComp, root)
            m.x = 300
            mouseWheel(m, 40, 50, 0, 120)
            compare(wheelSpy.count, 1)
            compare(wheelSpy.signalArguments[0][0], Qt.point(40, 50))
        }
    }
}
