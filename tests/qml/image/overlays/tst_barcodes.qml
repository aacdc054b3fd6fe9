import QtQuick
import QtTest
import Lumento

// The bar-code marks over an image of 400 x 300 at (100, 50): what a detection finds
// and says, hover from pointer positions, the buttons, and the marks going away.
Item {
    id: root
    width: 800
    height: 600

    QtObject {
        id: images
        property var result: []
        property int calls: 0
        function getZXingData(path) { ++calls; return result }
    }
    QtObject {
        id: clipboard
        property var copied: []
        function copyTextToClipboard(txt) { copied = copied.concat([txt]) }
    }
    QtObject {
        id: cursor
        property int set: 0
        property int restored: 0
        function setPointingHandCursor() { ++set }
        function restoreOverrideCursor() { ++restored }
    }
    property var opened: []

    Item {
        id: wrap
        x: 100
        y: 50
        width: 400
        height: 300
        transformOrigin: Item.TopLeft
    }

    Component {
        id: overlayComponent
        LMBarCodes {
            isMainImage: true
            imageSource: "/pictures/codes.png"
            toplevelItem: root
            _images: images
            _clipboard: clipboard
            _other: cursor
            _openUrl: (url) => { root.opened = root.opened.concat([url]) }
        }
    }

    SignalSpy { id: notes; target: LMCNotify; signalName: "showNotificationMessage" }

    TestCase {
        name: "BarCodes"
        when: windowShown

        property var overlay: null

        function code(text, x, y, w, h) { return [text, Qt.point(x, y), Qt.point(w, h)] }
        function codes(n) {
            let list = []
            for (let i = 0; i < n; ++i)
                list = list.concat(code("code " + i, 30 * i, 10, 25, 25))
            return list
        }

        function marks() {
            const loader = overlay.children[0]
            if (loader.item === null)
                return []
            const list = []
            for (let i = 0; i < loader.item.children.length; ++i) {
                const c = loader.item.children[i]
                if (c.objectName === "barcodemark")
                    list.push(c)
            }
            return list.sort((a, b) => a.modelData - b.modelData)
        }
        function part(mark, name) {
            const stack = [mark]
            while (stack.length > 0) {
                const it = stack.pop()
                if (it.objectName === name)
                    return it
                for (let i = 0; i < it.children.length; ++i)
                    stack.push(it.children[i])
            }
            return null
        }
        function detect(list) {
            images.result = list
            LMCNotify.currentImageDetectBarCodes()
            const n = Math.min(10, Math.floor(list.length / 3))
            tryVerify(() => marks().length === n)
            return marks()
        }
        // the pointer at a point of an item, in the top level's frame
        function pointAt(item, x, y) {
            const p = item.mapToItem(root, x, y)
            LMCNotify.mouseMove(p.x, p.y)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.barcodeDisplayed = false
            wrap.scale = 1
            wrap.rotation = 0
            images.calls = 0
            clipboard.copied = []
            cursor.set = 0
            cursor.restored = 0
            root.opened = []
            overlay = createTemporaryObject(overlayComponent, wrap)
            notes.clear()
        }
        function cleanup() {
            LMCConstants.barcodeDisplayed = false
        }

        function test_detection_data() {
            return [
                { tag: "none", n: 0, marks: 0, title: "Nothing found", text: "No bar/QR codes found." },
                { tag: "one", n: 1, marks: 1, title: "Success", text: "1 bar/QR code found." },
                { tag: "three", n: 3, marks: 3, title: "Success", text: "3 bar/QR codes found." },
                { tag: "twelve", n: 12, marks: 10, title: "Success", text: "10 bar/QR codes found." },
            ]
        }
        function test_detection(data) {
            const found = detect(codes(data.n))
            compare(found.length, data.marks)
            compare(notes.count, 1)
            compare(notes.signalArguments[0][0], data.title)
            compare(notes.signalArguments[0][1], data.text)
            compare(LMCConstants.barcodeDisplayed, data.n > 0)
            // a single code's text is always clear, several are faint until hovered
            for (const m of found)
                compare(m.textOpacity, data.n === 1 ? 1 : 0.4)
            // the request again hides what is shown, and without detecting again;
            // after nothing was found it detects again
            LMCNotify.currentImageDetectBarCodes()
            compare(images.calls, data.n > 0 ? 1 : 2)
            compare(LMCConstants.barcodeDisplayed, false)
            tryVerify(() => marks().length === 0)
        }

        function test_otherSlots() {
            overlay.isMainImage = false
            images.result = codes(1)
            LMCNotify.currentImageDetectBarCodes()
            compare(images.calls, 0)
            compare(notes.count, 0)
            // a slot that shows the main image keeps its marks when the main image
            // changes only if it still shows it
            overlay.isMainImage = true
            detect(codes(2))
            LMCConstants.currentImageSource = "/pictures/other.png"
            compare(marks().length, 2)
            overlay.isMainImage = false
            LMCConstants.currentImageSource = "/pictures/third.png"
            tryVerify(() => marks().length === 0)
            LMCConstants.currentImageSource = ""
        }

        // marks are the box of both corners, however the code lies turned
        function test_geometry_data() {
            return [
                { tag: "upright", pos: [50, 60], size: [100, 80], rect: [50, 60, 100, 80] },
                { tag: "turned half", pos: [150, 140], size: [-100, -80], rect: [50, 60, 100, 80] },
                { tag: "turned a quarter", pos: [150, 60], size: [-100, 80], rect: [50, 60, 100, 80] },
            ]
        }
        function test_geometry(data) {
            const m = detect(code("x", data.pos[0], data.pos[1], data.size[0], data.size[1]))[0]
            compare([m.x, m.y, m.width, m.height], data.rect)
            compare(m.color, Qt.color("#8800ff00"))
            // the text and buttons keep their size on screen
            overlay.loaderImageScale = 2
            compare(m.columnScale, 0.5)
        }

        // hover counts strictly inside: an edge is outside
        function test_hoverEdges_data() {
            return [
                { tag: "left edge", x: 50, y: 100, hovered: false },
                { tag: "just inside the left", x: 51, y: 100, hovered: true },
                { tag: "top edge", x: 100, y: 60, hovered: false },
                { tag: "right edge", x: 250, y: 100, hovered: false },
                { tag: "just inside the bottom", x: 100, y: 259, hovered: true },
                { tag: "bottom edge", x: 100, y: 260, hovered: false },
            ]
        }
        function test_hoverEdges(data) {
            const found = detect(code("a", 50, 60, 200, 200).concat(code("b", 300, 10, 50, 50)))
            pointAt(wrap, data.x, data.y)
            compare(found[0].hovered, data.hovered)
            compare(found[0].textOpacity, data.hovered ? 1 : 0.4)
        }

        function test_zOrder() {
            const found = detect(code("a", 10, 10, 100, 100).concat(code("b", 80, 80, 100, 100)))
            const a = found[0], b = found[1]
            pointAt(wrap, 20, 20)
            verify(a.z > b.z)
            pointAt(wrap, 170, 170)
            verify(b.z > a.z)
            pointAt(wrap, 20, 20)
            verify(a.z > b.z)
        }

        // the copy test comes first; the link button opens only real addresses
        function test_buttons_data() {
            return [
                { tag: "address", text: "https://example.org/x", link: true },
                { tag: "ftp with port and user", text: "ftp://me@files.example.org:2121/a", link: true },
                { tag: "script", text: "javascript:alert(1)", link: false },
                { tag: "no host", text: "http://", link: false },
                { tag: "file", text: "file:///etc/passwd", link: false },
                { tag: "space in host", text: "https://exa mple.org/", link: false },
                { tag: "plain words", text: "hello", link: false },
            ]
        }
        function test_buttons(data) {
            const m = detect(code(data.text, 0, 0, 300, 200))[0]
            const copy = part(m, "barcodecopy")
            const link = part(m, "barcodelink")
            compare(link.visible, data.link)

            pointAt(copy, 16, 16)
            compare(m.copyHovered, true)
            overlay.barcodeClicked()
            compare(clipboard.copied, [data.text])
            compare(root.opened, [])

            pointAt(link, 16, 16)
            overlay.barcodeClicked()
            if (data.link) {
                compare(clipboard.copied.length, 1)
                compare(root.opened, [data.text])
            } else {
                // a hidden link button lies under the copy button
                compare(clipboard.copied.length, 2)
                compare(root.opened, [])
            }

            // a press beside the buttons does nothing
            pointAt(wrap, 290, 190)
            overlay.barcodeClicked()
            compare(clipboard.copied.length, data.link ? 1 : 2)
        }

        function test_plainText() {
            const text = "<img src=http://127.0.0.1:9/x.png><b>bold</b>"
            const m = detect(code(text, 0, 0, 300, 200))[0]
            const value = part(m, "barcodevalue")
            compare(value.text, text)
            compare(value.textFormat, Text.PlainText)
        }

        // the pointing hand over the buttons, kept over the mark, gone beside it
        // or when the marks go
        function test_cursor() {
            const m = detect(code("a", 0, 0, 300, 200))[0]
            const copy = part(m, "barcodecopy")
            pointAt(copy, 16, 16)
            verify(cursor.set > 0)
            pointAt(wrap, 5, 5)
            compare(cursor.restored, 0)
            pointAt(wrap, 350, 250)
            compare(cursor.restored, 1)

            pointAt(copy, 16, 16)
            LMCNotify.currentImageDetectBarCodes()
            tryVerify(() => marks().length === 0)
            compare(cursor.restored, 2)
        }
    }
}
