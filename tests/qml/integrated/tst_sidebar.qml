import QtQuick
import QtTest
import Lumento
import "../../../qml/other/integrated/LMSideBarIntegrated.js" as LMSB

Item {
    id: root
    width: 1920
    height: 800

    Component { id: barComp; LMSideBarIntegrated {} }

    SignalSpy { id: cmdSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommand" }
    SignalSpy { id: settingsSpy; target: LMCNotify; signalName: "openSettingsManagerAt" }

    // stands in for the clipboard and the URL handler
    QtObject {
        id: sink
        property var copied: []
        property var opened: []
        function copyTextToClipboard(t) { copied = copied.concat([t]) }
    }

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

    TestCase {
        name: "SideBarWidth"

        function test_dragStep_data() {
            return [
                { tag: "inside the limits", orig: 300, diff: 40, avail: 1600, out: 340 },
                { tag: "below 200 stops at 200", orig: 300, diff: -250, avail: 1600, out: 200 },
                { tag: "half of the area caps it", orig: 300, diff: 900, avail: 1000, out: 500 },
                { tag: "a half below 200 wins over 200", orig: 300, diff: -10, avail: 301, out: 151 },
                { tag: "halves round up", orig: 300, diff: 401, avail: 1401, out: 701 },
            ]
        }
        function test_dragStep(data) {
            compare(LMSB.dragWidth(data.orig, data.diff, data.avail), data.out)
        }

        // Each step stores the width, which takes the same off the image area; a pointer
        // far out keeps asking for more, and the width settles at a third of the window.
        function test_convergesToAThird() {
            const windowWidth = 1920
            let w = 300
            for (let i = 0; i < 40; ++i)
                w = LMSB.dragWidth(w, 5000, windowWidth - w)
            compare(w, 640)
            for (let i = 0; i < 40; ++i)
                w = LMSB.dragWidth(w, -5000, windowWidth - w)
            compare(w, 200)
        }
    }

    TestCase {
        name: "SideBarIntegrated"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.metadataSideBarWidth = 300
            LMCSettings.metadataSideBarLocation = "right"
            LMCSettings.metadataGpsMap = "openstreetmap.org"
            LMCConstants.availableHeight = 800
            cmdSpy.clear()
            settingsSpy.clear()
            sink.copied = []
            sink.opened = []
            LMCFileFolderModel.fileInFolderMainView = ""
            tryVerify(() => LMCFileFolderModel.countMainView === 0, 5000)
        }
        function cleanup() {
            LMCFileFolderModel.fileInFolderMainView = ""
        }

        // the bar stands at the right of the root, as the main window places it
        function makeBar(location) {
            LMCSettings.metadataSideBarLocation = location
            const b = createTemporaryObject(barComp, root)
            b.x = Qt.binding(() => location === "left" ? 0 : root.width - b.width)
            LMCConstants.availableWidth = Qt.binding(() => root.width - LMCSettings.metadataSideBarWidth)
            return b
        }

        function test_emptyAndEdges_data() {
            return [
                { tag: "left", location: "left", line: 300, rightOn: true },
                { tag: "right", location: "right", line: 0, rightOn: false },
            ]
        }
        function test_emptyAndEdges(data) {
            const b = makeBar(data.location)
            compare(b.width, 300)
            const noFile = findByText(b, "No file loaded")
            verify(noFile.visible)
            for (let i = 0; i < b.children.length; ++i)
                if (b.children[i].objectName === "edgeline")
                    compare(b.children[i].x, data.line)
            compare(b.rightHandle.enabled, data.rightOn)
            compare(b.leftHandle.enabled, !data.rightOn)
            compare(b.manageButton.x, 300 - 25 - 5)
        }

        // a drag from the inner edge: the edge follows the pointer, within its limits,
        // and every width reaches the setting (positions in the root, where the bar sits)
        function test_dragOnTheRight() {
            const b = makeBar("right")
            const h = b.leftHandle
            const W = root.width
            mousePress(root, W - 300, 100)
            mouseMove(root, W - 400, 100)
            compare(b.width, 400)
            compare(b.x, W - 400)
            compare(LMCSettings.metadataSideBarWidth, 400)
            // the handle rode along: 300 back from there would be 100, it stops at 200
            mouseMove(root, W - 100, 100)
            compare(b.width, 200)
            mouseRelease(root, W - 100, 100)
            compare(h.pressStart, -1)
            compare(LMCSettings.metadataSideBarWidth, 200)
            // hover without a press changes nothing
            mouseMove(root, W - 150, 100)
            compare(b.width, 200)
        }

        function test_dragOnTheLeftFarOut() {
            const b = makeBar("left")
            mousePress(root, 300, 100)
            for (let i = 0; i < 30; ++i)
                mouseMove(root, 1900 - (i % 2), 100)
            compare(b.width, 640)
            // and far in: it stops at 200
            for (let i = 0; i < 10; ++i)
                mouseMove(root, 10 + (i % 2), 100)
            compare(b.width, 200)
            mouseRelease(root, 10, 100)
            compare(LMCSettings.metadataSideBarWidth, 200)
        }

        function test_manageMenu() {
            const b = makeBar("right")
            mouseClick(b.manageButton)
            const mm = b.manageMenu
            tryCompare(mm, "opened", true)
            compare(mm.itemAt(1).text, "move to left edge")
            mm.itemAt(1).triggered()
            compare(LMCSettings.metadataSideBarLocation, "left")
            compare(mm.itemAt(1).text, "move to right edge")
            mm.itemAt(2).triggered()
            compare(LMCSettings.metadataSideBar, false)
            LMCSettings.metadataSideBar = true
        }

        function test_contextMenuRecord() {
            const b = makeBar("right")
            tryVerify(() => b.menuItem !== null, 5000)
            const m = b.menuItem
            m.popup()
            verify(LMCConstants.whichContextMenusOpen.indexOf("metadata") !== -1)
            m.close()
            wait(50)
            m.popup()
            wait(250)
            verify(LMCConstants.whichContextMenusOpen.indexOf("metadata") !== -1)
            m.close()
            verify(LMCConstants.whichContextMenusOpen.indexOf("metadata") !== -1)
            tryVerify(() => LMCConstants.whichContextMenusOpen.indexOf("metadata") === -1, 1000)

            // the map services carry their values; settings manager link
            const maps = m.mapsMenu
            compare(maps.count, 3)
            compare(maps.itemAt(1).text, "google.com")
            maps.itemAt(1).checked = true
            compare(LMCSettings.metadataGpsMap, "google.com")
            verify(!maps.itemAt(0).checked)
            maps.itemAt(0).checked = true
            compare(LMCSettings.metadataGpsMap, "openstreetmap.org")
            compare(m.labelsMenu.count, 19)
            m.itemAt(m.count - 1).triggered()
            compare(settingsSpy.signalArguments[0][0], 1)
            compare(settingsSpy.signalArguments[0][1], "meta")
        }

        function test_rowsWithAFile() {
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCFileFolderModel.countMainView > 0 && LMCFileFolderModel.currentFile !== "", 5000)
            const b = makeBar("right")
            const col = b.column
            verify(!findByText(b, "No file loaded").visible)
            compare(col.header.text, "a.jpg")
            compare(col.header.textFormat, Text.PlainText)
            verify(findByText(col, "Type:") !== null)
            const type = findByText(col, "Type:").parent.children[1]
            compare(type.text, LMCScriptsImages.getNameFromMimetype("image/jpeg", testImage) + " (image/jpeg)")
            compare(findByText(col, "Image #:").parent.children[1].text, "1 / 1")
            const mod = col.modifiedRow
            compare(mod.valtxt, LMCScriptsFilesPaths.getFileModified(testImage).toLocaleString(Qt.locale(), Locale.ShortFormat))
            // a fresh configuration hides four rows without leaving a gap
            let shown = 0
            for (let i = 0; i < col.children.length; ++i) {
                const c = col.children[i]
                if (c.whichtxt !== undefined && c.prop)
                    ++shown
            }
            compare(shown, 16)
            compare(findByText(col, "Keywords:").parent.height, 0)
        }

        // Every label of the bar on one line, in one width, and the values beside it;
        // a narrow bar breaks a label only between its words, never inside one.
        function test_labelsKeepTheirLines_data() {
            return [
                { tag: "300 px", width: 300, lines: 1 },
                { tag: "200 px", width: 200, lines: 2 },
            ]
        }
        function test_labelsKeepTheirLines(data) {
            LMCSettings.metadataSideBarWidth = data.width
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCFileFolderModel.countMainView > 0 && LMCFileFolderModel.currentFile !== "", 5000)
            const b = makeBar("right")
            const col = b.column
            const rows = []
            for (let i = 0; i < col.children.length; ++i)
                if (col.children[i].whichtxt !== undefined && col.children[i].prop)
                    rows.push(col.children[i])
            compare(rows.length, 16)
            waitForItemPolished(col)
            for (const r of rows) {
                const key = r.children[0]
                compare(key.width, rows[0].children[0].width, r.whichtxt)
                verify(key.lineCount <= data.lines, r.whichtxt + " takes " + key.lineCount + " lines")
                // a break only where the label has a space
                if (key.lineCount > 1)
                    verify(r.whichtxt.indexOf(" ") !== -1, r.whichtxt + " broken inside a word")
                verify(key.contentWidth <= key.width + 0.5, r.whichtxt)
                compare(r.children[1].x, key.width + r.spacing)
            }
            compare(findByText(col, "Dimensions:").lineCount, 1)
            if (data.lines === 1)
                compare(findByText(col, "GPS Position:").lineCount, 1)
        }

        // the star row sits centred in its container, and a hidden row keeps the rows in place
        function test_starsAndSpacer() {
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCFileFolderModel.currentFile !== "", 5000)
            const b = makeBar("right")
            const col = b.column
            const row = col.starrow
            tryVerify(() => row.width === 170)
            const typeRow = findByText(col, "Type:").parent
            const yWithStars = typeRow.y
            compare(col.starcontainer.visible, LMCScriptsImages.canHaveStarRating(testImage))
            compare(row.x, (col.width - 170) / 2)
            if (!col.starcontainer.visible)
                skip("the test picture cannot hold a rating here")
            mouseMove(row, 110, 10)
            compare(row.rating, 4)
            mouseClick(row, 110, 10)
            compare(cmdSpy.signalArguments[0][0], "__setRating4")
            col.starcontainer.visible = false
            compare(typeRow.y, yWithStars)
        }

        function test_gpsClicks_data() {
            const pos = "48°51'24\" N, 2°21'3.5\" E"
            return [
                { tag: "plain click copies", mods: Qt.NoModifier, txt: pos, copied: [pos], opened: [] },
                { tag: "ctrl opens the map", mods: Qt.ControlModifier, txt: pos, copied: [],
                  opened: ["https://www.openstreetmap.org/#map=15/48.8567/2.35097"] },
                { tag: "ctrl+shift copies", mods: Qt.ControlModifier | Qt.ShiftModifier, txt: pos, copied: [pos], opened: [] },
                { tag: "a text not of the GPS form opens nothing", mods: Qt.ControlModifier,
                  txt: "1°0'0\" N&t=k, 2°0'0\" E", copied: [], opened: [] },
            ]
        }
        function test_gpsClicks(data) {
            const b = makeBar("right")
            const col = b.column
            col._clipboard = sink
            col._openUrl = (u) => { sink.opened = sink.opened.concat([u]) }
            col.gpsRow.valtxt = data.txt
            col.gpsClicked({ modifiers: data.mods })
            compare(sink.copied, data.copied)
            compare(sink.opened, data.opened)
        }
    }
}
