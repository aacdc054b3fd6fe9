import QtQuick
import QtTest
import Lumento

// Face tagging on an image of 400 x 300 at (100, 50), against a stand-in of the
// metadata service that numbers and keeps what it is given as the file would.
Item {
    id: root
    width: 800
    height: 600

    component Metadata: QtObject {
        property bool supported: true
        property bool writeOk: true
        property var stored: []
        property var writes: []
        function areFaceTagsSupported(path) { return supported }
        function getFaceTags(path) { return stored }
        function setFaceTags(path, tags) {
            writes = writes.concat([Array.from(tags)])
            if (!writeOk)
                return false
            const kept = []
            for (let i = 0; 6 * i + 5 < tags.length; ++i)
                kept.push(String(i + 1), String(tags[6 * i + 1]), String(tags[6 * i + 2]),
                          String(tags[6 * i + 3]), String(tags[6 * i + 4]), String(tags[6 * i + 5]))
            stored = kept
            return true
        }
    }
    Metadata { id: metadata }
    Metadata { id: hiddenMetadata }

    Item {
        id: wrap
        x: 100
        y: 50
        width: 400
        height: 300
        transformOrigin: Item.TopLeft
    }

    Component {
        id: taggerComponent
        LMFaceTagger {
            isMainImage: true
            imageSource: "/pictures/faces.jpg"
            toplevelItem: root
            _metadata: metadata
        }
    }

    SignalSpy { id: notes; target: LMCNotify; signalName: "showNotificationMessage" }
    SignalSpy { id: reloads; target: LMCNotify; signalName: "currentFaceTagsReload" }
    SignalSpy { id: overrides; target: LMCNotify; signalName: "loaderOverrideVisibleItem" }

    // which resets came, and whether the mode was already on for each
    property var resets: []
    Connections {
        target: LMCScriptsShortcuts
        function onSendShortcutZoomReset() { root.resets = root.resets.concat([["zoom", LMCConstants.faceTaggingMode]]) }
        function onSendShortcutRotateReset() { root.resets = root.resets.concat([["rotate", LMCConstants.faceTaggingMode]]) }
        function onSendShortcutMirrorReset() { root.resets = root.resets.concat([["mirror", LMCConstants.faceTaggingMode]]) }
    }

    TestCase {
        name: "FaceTagger"
        when: windowShown

        property var tagger: null

        // Ann spans 100..200 x 75..150 in the frame, Cy 150..250 x 100..175 over her
        readonly property var annAndCy: ["1", "0.25", "0.25", "0.25", "0.25", "Ann",
                                         "2", "0.375", "0.3333333333", "0.25", "0.25", "Cy"]

        function at(x, y) { return wrap.mapToItem(root, x, y) }
        function press(x, y, button) { LMCNotify.mousePressed(0, button === undefined ? Qt.LeftButton : button, at(x, y)) }
        function move(x, y) { const p = at(x, y); LMCNotify.mouseMove(p.x, p.y) }
        function release(x, y, button) { LMCNotify.mouseReleased(0, button === undefined ? Qt.LeftButton : button, at(x, y)) }
        function drag(x1, y1, x2, y2, button) {
            press(x1, y1, button)
            move(x2, y2)
            release(x2, y2, button)
        }
        function click(x, y, button) {
            press(x, y, button)
            release(x, y, button)
        }

        function build(comp, props) {
            const t = createTemporaryObject(comp === undefined ? taggerComponent : comp, wrap, props === undefined ? {} : props)
            tryVerify(() => t.item !== null)
            return t
        }
        function start(tags) {
            metadata.stored = tags === undefined ? [] : tags
            tagger = build()
            LMCNotify.loaderPassOn("tagFaces", [])
            verify(LMCConstants.faceTaggingMode)
            notes.clear()
            return tagger.item
        }
        function note(i) { return [notes.signalArguments[i][0], notes.signalArguments[i][1]] }
        function names(tags) {
            const list = []
            for (let i = 5; i < tags.length; i += 6)
                list.push(tags[i])
            return list
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.faceTaggingMode = false
            LMCConstants.modalFaceTaggerOpen = false
            LMCConstants.currentImageResolution = Qt.size(4000, 3000)
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
            LMCConstants.currentImageDefaultScale = 1
            wrap.scale = 1
            for (const m of [metadata, hiddenMetadata]) {
                m.supported = true
                m.writeOk = true
                m.stored = []
                m.writes = []
            }
            root.resets = []
            notes.clear()
            reloads.clear()
            overrides.clear()
        }
        function cleanup() {
            LMCConstants.faceTaggingMode = false
            LMCConstants.modalFaceTaggerOpen = false
        }

        function test_start() {
            metadata.supported = false
            tagger = build()
            LMCNotify.loaderPassOn("tagFaces", [])
            compare(LMCConstants.faceTaggingMode, false)
            compare(note(0), ["Unavailable", "This file type does not support face tags."])
            compare(root.resets, [])

            metadata.supported = true
            notes.clear()
            LMCNotify.loaderPassOn("tagFaces", [])
            compare(note(0), ["Tagging faces", "Face tagging mode activated. Click-and-drag to tag faces."])
            // the resets reach the view before it starts ignoring them
            compare(root.resets, [["zoom", false], ["rotate", false], ["mirror", false]])
            compare(overrides.signalArguments[0][0], "facetagger")
            compare(LMCConstants.faceTaggingMode, true)
            compare(LMCConstants.modalFaceTaggerOpen, true)
            verify(tagger.item.visible)

            // a second request while tagging is ignored
            LMCNotify.loaderPassOn("tagFaces", [])
            compare(notes.count, 1)
            compare(root.resets.length, 3)
        }

        // a small image is enlarged while tagging and gets its scale back after it
        function test_enlargement() {
            LMCConstants.currentImageResolution = Qt.size(400, 300)
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 600
            wrap.scale = 0.9
            start()
            compare(wrap.scale, 2)
            LMCNotify.loaderPassOn("tagFaces", [])
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(LMCConstants.faceTaggingMode, false)
            compare(wrap.scale, 0.9)
        }

        // offsets from a press at (100, 100) of the frame
        function test_threshold_data() {
            return [
                { tag: "4.9 across", dx: 4.9, dy: 2, box: false },
                { tag: "5 across", dx: 5, dy: 2, box: true },
                { tag: "4.9 down", dx: 2, dy: 4.9, box: false },
                { tag: "5 down", dx: 2, dy: 5, box: true },
                { tag: "-5 across", dx: -5, dy: -2, box: true },
                { tag: "4.9 on both", dx: 4.9, dy: 4.9, box: false },
                // a rectangle without area is no face
                { tag: "flat", dx: 30, dy: 0.5, box: false },
                { tag: "thin", dx: 0.5, dy: 30, box: false },
            ]
        }
        function test_threshold(data) {
            const t = start()
            press(100, 100)
            release(100 + data.dx, 100 + data.dy)
            compare(t.nameBox.isOpen, data.box)
            compare(t.marker.visible, data.box)
            compare(metadata.writes, [])
        }

        // the rectangle spans from the press to the pointer, cut at the left and top
        function test_directions_data() {
            return [
                { tag: "right down", to: [150, 130], rect: [100, 100, 50, 30] },
                { tag: "left down", to: [50, 130], rect: [50, 100, 50, 30] },
                { tag: "right up", to: [150, 70], rect: [100, 70, 50, 30] },
                { tag: "left up", to: [50, 70], rect: [50, 70, 50, 30] },
                { tag: "past the left", to: [-40, 130], rect: [0, 100, 100, 30] },
                { tag: "past the top", to: [150, -20], rect: [100, 0, 50, 100] },
            ]
        }
        function test_directions(data) {
            const t = start()
            press(100, 100)
            move(data.to[0], data.to[1])
            verify(t.marker.visible)
            compare([t.marker.x, t.marker.y, t.marker.width, t.marker.height], data.rect)
            release(data.to[0], data.to[1])
            verify(t.nameBox.isOpen)
            t.nameBox.field.text = "Dee"
            t.nameBox.field.accepted()
            compare(metadata.writes.length, 1)
            compare(metadata.writes[0], [1, data.rect[0] / 400, data.rect[1] / 300, data.rect[2] / 400, data.rect[3] / 300, "Dee"])
        }

        function test_saveCancelEscape_data() {
            return [
                { tag: "enter", how: "enter", written: true },
                { tag: "save button", how: "save", written: true },
                { tag: "cancel button", how: "cancel", written: false },
                { tag: "escape", how: "escape", written: false },
                { tag: "stop request", how: "stop", written: false },
            ]
        }
        function test_saveCancelEscape(data) {
            const t = start(annAndCy.slice(0, 6))
            drag(300, 200, 350, 260)
            const box = t.nameBox
            verify(box.isOpen)
            tryVerify(() => box.field.activeFocus)
            if (data.how === "enter") {
                keyClick("B")
                keyClick("o")
                keyClick("b")
                compare(box.name, "Bob")
                keyClick(Qt.Key_Return)
            } else if (data.how === "save" || data.how === "cancel") {
                box.field.text = "Bob"
                // the view's input area lies over the box: the press arrives as a position
                const b = data.how === "save" ? box.saveButton : box.cancelButton
                // as the user sees it: laid out
                tryVerify(() => box.cancelButton.x > box.saveButton.width)
                const p = b.mapToItem(root, b.width / 2, b.height / 2)
                LMCNotify.mousePressed(0, Qt.LeftButton, p)
                LMCNotify.mouseReleased(0, Qt.LeftButton, p)
            } else if (data.how === "escape") {
                LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            } else {
                LMCNotify.stopFaceTagging()
            }
            compare(box.isOpen, false)
            compare(t.marker.visible, false)
            // the first Escape or stop closes the box only
            compare(LMCConstants.faceTaggingMode, true)
            if (data.written) {
                compare(metadata.writes.length, 1)
                compare(names(metadata.writes[0]), ["Ann", "Bob"])
                compare(metadata.writes[0].slice(6), [2, 0.75, 200 / 300, 0.125, 0.2, "Bob"])
                compare(reloads.count, 1)
                compare(t.count, 2)
            } else {
                compare(metadata.writes, [])
                compare(t.count, 1)
            }
            // the next one ends tagging
            if (data.how === "stop")
                LMCNotify.stopFaceTagging()
            else
                LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(LMCConstants.faceTaggingMode, false)
            compare(LMCConstants.modalFaceTaggerOpen, false)
            verify(!t.visible)
        }

        // only a left click deletes, and only the topmost tag under the pointer
        function test_delete_data() {
            return [
                { tag: "left inside Ann", at: [110, 80], button: Qt.LeftButton, left: ["Cy"] },
                { tag: "left in the overlap", at: [175, 125], button: Qt.LeftButton, left: ["Ann"] },
                { tag: "left on Ann's edge", at: [100, 75], button: Qt.LeftButton, left: ["Cy"] },
                { tag: "right inside Ann", at: [110, 80], button: Qt.RightButton, left: null },
                { tag: "middle inside Ann", at: [110, 80], button: Qt.MiddleButton, left: null },
                { tag: "left beside both", at: [350, 20], button: Qt.LeftButton, left: null },
            ]
        }
        function test_delete(data) {
            const t = start(annAndCy)
            compare(t.count, 2)
            move(data.at[0], data.at[1])
            click(data.at[0], data.at[1], data.button)
            if (data.left === null) {
                compare(metadata.writes, [])
                compare(reloads.count, 0)
            } else {
                compare(metadata.writes.length, 1)
                compare(names(metadata.writes[0]), data.left)
                compare(reloads.count, 1)
                tryCompare(t, "count", data.left.length)
            }
            verify(!t.nameBox.isOpen)
        }

        // a drag from inside a tag draws and deletes nothing; other buttons draw nothing
        function test_dragFromTag() {
            const t = start(annAndCy)
            drag(110, 80, 300, 250, Qt.RightButton)
            verify(!t.nameBox.isOpen)
            drag(110, 80, 300, 250)
            verify(t.nameBox.isOpen)
            compare(metadata.writes, [])
        }

        // the file lists ten or more tags in the text order of their numbers; a
        // write keeps that order, and the file numbers them anew
        function test_tenTags() {
            const order = ["1", "10", "2", "3", "4", "5", "6", "7", "8", "9"]
            const tags = []
            for (let i = 0; i < order.length; ++i)
                tags.push(order[i], String(0.09 * i), "0.1", "0.05", "0.1", "P" + order[i])
            const t = start(tags)
            compare(t.count, 10)
            // P10 is the second in the list: it lies at x 0.09 of the width
            click(0.09 * 400 + 5, 40)
            compare(names(metadata.writes[0]), ["P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"])
            tryCompare(t, "count", 9)
            compare(names(metadata.stored), ["P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"])
            compare(metadata.stored[6], "2")
        }

        function test_failedWrite() {
            const t = start(annAndCy)
            metadata.writeOk = false
            drag(300, 200, 350, 260)
            t.nameBox.field.text = "Bob"
            t.nameBox.field.accepted()
            compare(notes.count, 1)
            compare(note(0), ["Face tags", "The face tags could not be saved to this file."])
            // the reload shows what the file holds
            compare(t.count, 2)
            notes.clear()
            click(110, 80)
            compare(note(0), ["Face tags", "The face tags could not be saved to this file."])
            wait(0)
            compare(t.count, 2)
        }

        // a pre-loaded slot's tagger neither starts, draws, takes the focus nor writes
        function test_hiddenSlotSilent() {
            hiddenMetadata.stored = annAndCy
            const hidden = build(taggerComponent, { isMainImage: false, _metadata: hiddenMetadata,
                                                   imageSource: "/pictures/other.jpg" })
            const t = start(annAndCy)
            compare(hidden.item.visible, false)
            drag(300, 200, 350, 260)
            verify(t.nameBox.isOpen)
            verify(!hidden.item.nameBox.isOpen)
            verify(!hidden.item.nameBox.field.activeFocus)
            t.nameBox.field.accepted()
            click(110, 80)
            compare(hiddenMetadata.writes, [])
            compare(metadata.writes.length, 2)
            LMCNotify.stopFaceTagging()
            compare(LMCConstants.faceTaggingMode, false)
        }

        function test_plainNames() {
            const t = start(["1", "0.1", "0.1", "0.5", "0.5", "<img src=http://127.0.0.1:9/x.png>"])
            let label = null
            const stack = [t]
            while (stack.length > 0) {
                const it = stack.pop()
                if (it.objectName === "taggedname")
                    label = it
                for (let i = 0; i < it.children.length; ++i)
                    stack.push(it.children[i])
            }
            verify(label !== null)
            compare(label.textFormat, Text.PlainText)
            compare(label.text, " <img src=http://127.0.0.1:9/x.png> ")
        }
    }
}
