import QtQuick
import QtTest
import Lumento

// The archive bar on the member state an archive item publishes: the member list of
// other archives, its cut at 50, the page buttons of comic books, and the keys the
// dispatcher holds back while the list is open.
Item {
    id: root
    width: 1000
    height: 700

    Component {
        id: hostComponent
        ControlsHost {}
    }

    SignalSpy { id: jumpTo; target: LMCNotify; signalName: "currentArchiveJumpTo" }
    SignalSpy { id: jumps; target: LMCNotify; signalName: "currentArchiveJump" }

    TestCase {
        name: "ArchiveControls"
        when: windowShown

        property var host: null

        function names(n) {
            const list = []
            for (let i = 0; i < n; ++i)
                list.push("m" + i + ".png")
            return list
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesArchiveControls = true
            LMCSettings.filetypesArchiveLeftRight = false
            LMCConstants.extraControlsLocation = Qt.point(-1, -1)
            LMCConstants.currentImageIsArchive = false
            LMCConstants.currentArchiveComboOpen = false
            if (LMCFileFolderModel.activeViewerMode)
                LMCFileFolderModel.disableViewerMode()
            host = createTemporaryObject(hostComponent, root)
            jumpTo.clear()
            jumps.clear()
        }
        function cleanup() {
            LMCConstants.currentImageIsArchive = false
        }

        function show(list, current) {
            LMCConstants.currentFileInsideList = list
            LMCConstants.currentFileInsideNum = current
            LMCConstants.currentFileInsideTotal = list.length
            LMCConstants.currentImageIsArchive = true
            tryVerify(() => host.archive.item !== null)
            return host.archive.item
        }

        function openFile(path) {
            LMCFileFolderModel.fileInFolderMainView = path
            tryCompare(LMCFileFolderModel, "currentFile", path)
        }

        function test_memberList_data() {
            return [
                { tag: "49 members", total: 49, entries: 49, more: false },
                { tag: "50 members", total: 50, entries: 51, more: true },
                { tag: "120 members", total: 120, entries: 51, more: true },
            ]
        }
        function test_memberList(data) {
            const bar = show(names(data.total), 7)
            const list = findChild(bar, "memberlist")
            compare(list.count, data.entries)
            compare(list.textAt(48), "m48.png")
            compare(list.textAt(data.entries - 1), data.more ? "<i>&gt;&gt;&gt; more</i>" : "m48.png")
            compare(list.currentIndex, 7)
            // a new bar sends nothing, whatever the member on show
            wait(50)
            compare(jumpTo.count, 0)
            compare(jumps.count, 0)
        }

        function test_choosingAMemberSendsOnce() {
            const bar = show(names(5), 0)
            const list = findChild(bar, "memberlist")
            list.activated(3)
            compare(jumpTo.count, 1)
            compare(jumpTo.signalArguments[0][0], 3)
            // the item publishes the member: the list follows and sends nothing more
            LMCConstants.currentFileInsideNum = 3
            compare(list.currentIndex, 3)
            // an index of -1 counts as the first
            LMCConstants.currentFileInsideNum = -1
            compare(list.currentIndex, 0)
            compare(jumpTo.count, 1)
        }

        function test_moreOpensViewerModeAtTheLastListed() {
            openFile(fixtures.archive120)
            const bar = show(names(120), 60)
            const list = findChild(bar, "memberlist")
            // the member on show is named, though it is not listed
            compare(list.contentItem.text, "m60.png")
            list.activated(50)
            compare(jumpTo.count, 0)
            compare(LMCFileFolderModel.activeViewerMode, true)
            tryCompare(LMCFileFolderModel, "currentIndex", 49)
            tryVerify(() => host.archive.item === null)
            LMCFileFolderModel.disableViewerMode()
        }

        // a member named with markup reads as typed, closed and open
        function test_memberNamesArePlainText() {
            const hostile = "<img src=\"http://127.0.0.1:9/x.png\"><b>bold</b>"
            const list = show([hostile, "b.png"].concat(names(60)), 0)
            const combo = findChild(list, "memberlist")
            compare(combo.contentItem.text, hostile)
            compare(combo.contentItem.textFormat, Text.PlainText)
            combo.popup.open()
            tryCompare(combo.popup, "opened", true)
            const view = combo.popup.contentItem
            tryVerify(() => view.itemAtIndex(0) !== null)
            compare(view.itemAtIndex(0).contentItem.textFormat, Text.PlainText)
            compare(view.itemAtIndex(0).contentItem.text, hostile)
            view.positionViewAtEnd()
            tryVerify(() => view.itemAtIndex(50) !== null)
            compare(view.itemAtIndex(50).contentItem.textFormat, Text.StyledText)
            combo.popup.close()
        }

        function test_openListHoldsTheKeys() {
            const bar = show(names(5), 0)
            const list = findChild(bar, "memberlist")
            mouseClick(list)
            tryCompare(LMCConstants, "currentArchiveComboOpen", true)
            // opaque while the list is open, wherever the pointer is
            mouseMove(host.view, 2, 2)
            tryCompare(bar, "opacity", 1)
            LMCNotify.currentArchiveCloseCombo()
            tryCompare(LMCConstants, "currentArchiveComboOpen", false)
            tryCompare(bar, "opacity", 0.4)
            // a bar that goes while its list is open lets the keys go
            mouseClick(list)
            tryCompare(LMCConstants, "currentArchiveComboOpen", true)
            LMCConstants.currentImageIsArchive = false
            tryVerify(() => host.archive.item === null)
            compare(LMCConstants.currentArchiveComboOpen, false)
        }

        function test_form_data() {
            return [
                { tag: "x.CBZ", file: "comic", comic: true },
                { tag: "x.zip", file: "zip", comic: false },
                { tag: "a.cbz.zip", file: "double", comic: false },
            ]
        }
        function test_form(data) {
            openFile(fixtures[data.file])
            const bar = show(names(3), 0)
            compare(LMCScriptsImages.isComicBook(fixtures[data.file]), data.comic)
            compare(findChild(bar, "memberlist").visible, !data.comic)
            compare(findChild(bar, "pagetext").visible, data.comic)
            compare(findChild(bar, "leftrightlock").visible, data.comic)
            if (!data.comic)
                tryCompare(bar, "width", 420)
        }

        function test_comicBookPages() {
            openFile(fixtures.comic)
            const bar = show(names(120), 49)
            compare(findChild(bar, "pagetext").text, "Page 50/120")
            mouseClick(findChild(bar, "next"))
            compare(jumps.signalArguments[0][0], 1)
            // the hidden list follows to 50: that is the member on show, no viewer mode
            LMCConstants.currentFileInsideNum = 50
            compare(findChild(bar, "memberlist").currentIndex, 50)
            compare(LMCFileFolderModel.activeViewerMode, false)
            mouseClick(findChild(bar, "first"))
            mouseClick(findChild(bar, "last"))
            compare(jumps.signalArguments.map(a => a[0]), [1, -50, 69])
            compare(jumpTo.count, 0)
            mouseClick(findChild(bar, "leftrightlock"))
            compare(LMCSettings.filetypesArchiveLeftRight, true)
        }

        function test_pulledInByTheViewsOwnResize() {
            const bar = show(names(3), 0)
            tryCompare(bar, "width", 420)
            mouseDrag(host.view, bar.x + 5, bar.y + 25, 500 - bar.x, 600 - bar.y)
            compare(bar.x, 500)
            host.width = 600
            compare(bar.x, 175)
        }
    }
}
