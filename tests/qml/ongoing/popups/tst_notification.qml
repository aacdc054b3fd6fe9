import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: tc
        name: "Notification"
        when: windowShown

        QtObject {
            id: desktop
            property bool answer: false
            property var calls: []
            signal desktopNotificationFailed(string summary, string txt)
            function showDesktopNotification(title, text) {
                calls.push([title, text])
                return answer
            }
        }

        Component {
            id: boxComp
            LMNotification { _other: desktop }
        }

        property var box: null

        function send(title, text) {
            LMCNotify.loaderPassOn("show", ["Notification", [title, text]])
        }

        function initTestCase() {
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
        }

        function init() {
            desktop.answer = false
            desktop.calls = []
            LMCSettings.interfaceNotificationTryNative = true
            LMCSettings.interfaceNotificationLocation = "center"
            box = createTemporaryObject(boxComp, root)
        }

        // one per second is taken; the next one after the gate replaces both lines and
        // starts the three seconds anew
        function test_gate() {
            send("First", "one")
            compare(box.titletext, "First")
            compare(box.statustext, "one")
            compare(box.opacity, 1)
            send("Second", "two")
            compare(box.statustext, "one")
            tryCompare(box, "waitBeforeNextNotification", false, 1500)
            verify(box.visible)
            send("Third", "three")
            compare(box.titletext, "Third")
            compare(box.statustext, "three")
            tryCompare(box, "opacity", 0, 3500)
            compare(desktop.calls.length, 2)
        }

        // a service that took the call and then refused it: the box shows it after all
        function test_refusedByTheService() {
            desktop.answer = true
            send("Title", "text")
            compare(box.opacity, 0)
            desktop.desktopNotificationFailed("Title", "text")
            compare(box.opacity, 1)
            compare(box.titletext, "Title")
            compare(box.statustext, "text")
        }

        // the native service, when it takes one, leaves the box alone but starts the gate
        function test_native() {
            desktop.answer = true
            send("Title", "text")
            compare(box.opacity, 0)
            compare(box.statustext, "")
            verify(box.waitBeforeNextNotification)
            desktop.answer = false
            send("Other", "dropped")
            compare(desktop.calls.length, 1)
            compare(box.opacity, 0)

            LMCSettings.interfaceNotificationTryNative = false
            tryCompare(box, "waitBeforeNextNotification", false, 1500)
            send("Own", "box")
            compare(desktop.calls.length, 1)
            compare(box.statustext, "box")
        }

        // a short message goes after three seconds; one that names a file kept aside
        // stays as long as it takes to read it, within ten seconds
        function test_timeToRead_data() {
            const kept = "The default settings are in use: the settings database could not be used (file is not a database). "
                       + "The damaged file was kept as /home/someone/.local/share/lumento/config/settings.db.damaged-20240611-101500."
            return [
                { tag: "short", title: "Saved", text: "done", ms: 3000 },
                { tag: "a sentence", title: "", text: "x".repeat(100), ms: 5000 },
                { tag: "damaged database", title: "Settings database damaged", text: kept, ms: 10000, stays: true },
                { tag: "a list of problems", title: "Problems at start", text: kept + "\n" + kept, ms: 10000 },
            ]
        }
        function test_timeToRead(data) {
            LMCSettings.interfaceNotificationTryNative = false
            send(data.title, data.text)
            compare(box.shownFor, data.ms)
            if (data.stays !== true)
                return
            // still there when a short one would have gone
            wait(3500)
            compare(box.opacity, 1)
        }

        function test_lines_data() {
            return [
                { tag: "title and text", title: "T", text: "x", shownTitle: "T", shownText: "x" },
                { tag: "lone title goes to the message line", title: "Only", text: "", shownTitle: "", shownText: "Only" },
                { tag: "both empty", title: "", text: "", shownTitle: "", shownText: "" },
                // a file name is text: no markup, no image fetched
                { tag: "markup stays text", title: "<b>x</b>", text: "<img src=\"http://127.0.0.1:9/a.png\">",
                  shownTitle: "<b>x</b>", shownText: "<img src=\"http://127.0.0.1:9/a.png\">" }
            ]
        }
        function test_lines(data) {
            send(data.title, data.text)
            compare(box.titletext, data.shownTitle)
            compare(box.statustext, data.shownText)
            const col = box.children[1]
            compare(col.children[0].visible, data.shownTitle !== "")
            compare(col.children[0].textFormat, Text.PlainText)
            compare(col.children[1].textFormat, Text.PlainText)
            if (data.shownTitle === "" && data.shownText === "")
                tryCompare(box, "width", 30)
        }

        function test_placement_data() {
            // 800 x 600, 40 px from the edges
            return [
                { tag: "topleft", loc: "topleft", x: "d", y: "d" },
                { tag: "top", loc: "top", x: "c", y: "d" },
                { tag: "topright", loc: "topright", x: "e", y: "d" },
                { tag: "centerleft", loc: "centerleft", x: "d", y: "c" },
                { tag: "center", loc: "center", x: "c", y: "c" },
                { tag: "centerright", loc: "centerright", x: "e", y: "c" },
                { tag: "bottomleft", loc: "bottomleft", x: "d", y: "e" },
                { tag: "bottom", loc: "bottom", x: "c", y: "e" },
                { tag: "bottomright", loc: "bottomright", x: "e", y: "e" },
                { tag: "unknown value", loc: "middle", x: "e", y: "d" }
            ]
        }
        function test_placement(data) {
            LMCSettings.interfaceNotificationLocation = data.loc
            send("Where", "am I")
            const d = LMCSettings.interfaceNotificationDistanceFromEdge
            const at = (kind, W, w) => kind === "d" ? d : (kind === "c" ? (W - w) / 2 : W - w - d)
            compare(box.x, at(data.x, 800, box.width))
            compare(box.y, at(data.y, 600, box.height))
            // the box follows the window's size
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            compare(box.x, at(data.x, 1000, box.width))
            compare(box.y, at(data.y, 700, box.height))
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
        }

        // at the top the box stays clear of the window buttons in the top right corner
        function test_clearOfTheWindowButtons_data() {
            return [
                { tag: "top right", loc: "topright", buttons: Qt.rect(690, 5, 100, 30), show: true, below: true },
                { tag: "top, a wide row", loc: "top", buttons: Qt.rect(300, 5, 495, 30), show: true, below: true },
                { tag: "top left", loc: "topleft", buttons: Qt.rect(690, 5, 100, 30), show: true, below: false },
                { tag: "buttons hidden above the edge", loc: "topright", buttons: Qt.rect(690, -30, 100, 30), show: true, below: false },
                { tag: "buttons switched off", loc: "topright", buttons: Qt.rect(690, 5, 100, 30), show: false, below: false },
                { tag: "bottom right", loc: "bottomright", buttons: Qt.rect(690, 5, 100, 30), show: true, below: false },
            ]
        }
        function test_clearOfTheWindowButtons(data) {
            LMCSettings.interfaceWindowButtonsShow = data.show
            LMCConstants.windowButtonsCurrentRect = data.buttons
            LMCSettings.interfaceNotificationLocation = data.loc
            send("Here", "is a message")
            const d = LMCSettings.interfaceNotificationDistanceFromEdge
            const B = data.buttons
            if (data.below) {
                compare(box.y, B.y + B.height + 20)
            } else if (data.loc !== "bottomright") {
                compare(box.y, d)
            }
            const overlaps = box.x < B.x + B.width && box.x + box.width > B.x && box.y < B.y + B.height && box.y + box.height > B.y
            verify(!(data.show && overlaps), "the box covers the buttons")
            LMCSettings.interfaceWindowButtonsShow = true
            LMCConstants.windowButtonsCurrentRect = Qt.rect(0, 0, 0, 0)
        }

        // a line wraps at 300 px; a short one after it is measured anew
        function test_width() {
            send("", "a message that is rather long and so wraps onto a second line of the box")
            // the column lays out before the next frame
            tryCompare(box, "width", 330)
            const msg = box.children[1].children[1]
            verify(msg.lineCount > 1)
            tryCompare(box, "waitBeforeNextNotification", false, 1500)
            send("", "Averyveryverylongwordthatnolinecanholdwithoutbreakingitinsidesomewhereatall")
            tryCompare(box, "width", 330)
            verify(msg.lineCount > 1)
            tryCompare(box, "waitBeforeNextNotification", false, 1500)
            send("", "short")
            tryVerify(() => box.width < 200)
            compare(msg.lineCount, 1)
        }

        function test_ignored_data() {
            return [
                { tag: "other verb", what: "hide", param: ["Notification", ["a", "b"]] },
                { tag: "other element", what: "show", param: ["Logging", ["a", "b"]] },
                { tag: "one element", what: "show", param: ["Notification"] },
                { tag: "three elements", what: "show", param: ["Notification", ["a", "b"], 1] }
            ]
        }
        function test_ignored(data) {
            LMCNotify.loaderPassOn(data.what, data.param)
            compare(box.opacity, 0)
            verify(!box.waitBeforeNextNotification)
        }
    }
}
