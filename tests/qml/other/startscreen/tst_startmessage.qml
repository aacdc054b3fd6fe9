import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component { id: screenComp; LMBackgroundMessageModern {} }

    TestCase {
        name: "StartMessage"
        when: windowShown

        function init() {
            LMCConstants.modalWindowOpen = false
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.thumbnailsVisibility = 0
            LMCSettings.interfaceEdgeLeftAction = "metadata"
            LMCSettings.interfaceEdgeRightAction = "mainmenu"
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceEdgeTopAction = ""
            LMCConstants.startupFilePath = ""
        }
        function cleanup() {
            LMCConstants.startupFileProblem = ""
            LMCConstants.modalWindowOpen = false
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.thumbnailsVisibility = 0
        }

        function make(w, h) {
            LMCConstants.availableWidth = w
            LMCConstants.availableHeight = h
            const s = createTemporaryObject(screenComp, root)
            verify(s !== null)
            tryVerify(() => s.fadesReady)
            verify(s.visible)
            return s
        }

        function test_message_data() {
            return [
                { tag: "800 x 600", w: 800, h: 600, pt: 20, text: true },
                { tag: "750 x 600: no text", w: 750, h: 600, text: false },
                { tag: "800 x 500: no text", w: 800, h: 500, text: false },
                { tag: "1920 x 1080", w: 1920, h: 1080, pt: 37.5, text: true },
                { tag: "3000 x 2000: the upper bound", w: 3000, h: 2000, pt: 40, text: true },
            ]
        }
        function test_message(data) {
            const m = make(data.w, data.h).startMessage
            m.column.forceLayout()
            compare([m.width, m.height], [data.w - 320, data.h - 320])
            compare(m.text.visible, data.text)
            compare(m.text.opacity, data.text ? 0.8 : 0)
            if (data.text) {
                compare(m.text.font.pointSize, data.pt)
                compare(m.column.width, data.w - 320)
                compare(m.column.height, 100 + 10 + 20 + 10 + m.text.height)
            } else {
                compare([m.column.width, m.column.height], [100, 130])
            }
            // the free space split 2 : 3, the ring in the middle across
            compare(m.column.y, (data.h - 320 - m.column.height) / 2.5)
            const ringCentre = m.ring.mapToItem(root, m.ring.width / 2, 0).x
            compare(ringCentre, data.w / 2)
        }

        function test_ring() {
            const m = make(1000, 700).startMessage
            verify(m.ringLoop.running)
            LMCConstants.modalWindowOpen = true
            verify(!m.ringLoop.running)
            m.ring.width = 35
            compare(m.ring.opacity, 0.625)
            wait(100)
            compare(m.ring.width, 35, "stands still under a modal window")
            LMCConstants.modalWindowOpen = false
            verify(m.ringLoop.running)
            verify(m.ring.width < 25, "grows again from 20 px: " + m.ring.width)
        }

        // the text fades out over 200 ms, or is gone at once without animations
        function test_textFade_data() {
            return [
                { tag: "fading", off: false },
                { tag: "animations off", off: true },
            ]
        }
        function test_textFade(data) {
            LMCSettings.generalDisableAllAnimations = data.off
            const m = make(1000, 700).startMessage
            LMCConstants.availableWidth = 700
            if (data.off) {
                verify(!m.text.visible)
            } else {
                verify(m.text.visible)
                verify(m.text.opacity > 0)
                tryVerify(() => !m.text.visible, 1000)
            }
        }

        function test_hiddenWhileListingOrStarting() {
            const s = make(1000, 700)
            LMCConstants.startupFilePath = "/nonexistent/a.jpg"
            verify(!s.visible)
            verify(!s.startMessage.ringLoop.running)
            LMCConstants.startupFilePath = ""
            verify(s.visible)
            verify(s.startMessage.ringLoop.running)
        }

        // why a folder named at the start shows nothing is said in the middle, in place
        // of the ring and "Open a file"; the edge hints stay
        function test_givesWayToTheProblem() {
            const s = make(1000, 700)
            LMCConstants.startupFileProblem = "The folder /nonexistent/empty holds no files that can be shown"
            verify(s.visible)
            verify(!s.startMessage.visible)
            verify(!s.startMessage.ringLoop.running)
            verify(s.hints.left.visible)
            LMCConstants.startupFileProblem = ""
            verify(s.startMessage.visible)
            verify(s.startMessage.ringLoop.running)
        }

        // a pointer whose tip is the icon's top-left corner, white in "light", black in "dark"
        function test_mouseIcons_data() {
            return [ { tag: "light", shade: "light", colour: "#ffffff" }, { tag: "dark", shade: "dark", colour: "#000000" } ]
        }
        function test_mouseIcons(data) {
            const box = createTemporaryQmlObject('import QtQuick; Rectangle { width: 27; height: 40; color: "#808080"; '
                                                 + 'property alias img: i; Image { id: i; anchors.fill: parent; sourceSize: Qt.size(27, 40) } }', root)
            box.img.source = "image://svg/:/" + data.shade + "/mouse.svg"
            tryVerify(() => box.img.status === Image.Ready, 3000)
            const shot = grabImage(box)
            verify(Qt.colorEqual(shot.pixel(1, 2), data.colour), shot.pixel(1, 2))
            verify(Qt.colorEqual(shot.pixel(24, 3), "#808080"), "nothing at the top right")
            verify(Qt.colorEqual(shot.pixel(1, 38), "#808080"), "nothing at the bottom left")
        }
    }
}
