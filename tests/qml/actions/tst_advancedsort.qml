import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 700

    Component { id: hubComp; LMLoader {} }

    // a plain item's colours: the program's palette
    Item { id: reference }

    SignalSpy { id: completeSpy; target: LMCFileFolderModel; signalName: "advancedSortingComplete" }
    SignalSpy { id: startSpy; target: LMCFileFolderModel; signalName: "advancedSortDoneChanged" }

    TestCase {
        name: "AdvancedSort"
        when: windowShown

        property var hub: null
        readonly property var defaultDates: ["exiforiginal", "exifdigital", "filecreation", "filemodification"]

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutAdvancedSort = false
            LMCWindowGeometry.advancedsortForcePopout = false
            LMCConstants.availableWidth = 900
            LMCConstants.availableHeight = 700
            LMCSettings.imageviewAdvancedSortCriteria = "resolution"
            LMCSettings.imageviewAdvancedSortAscending = true
            LMCSettings.imageviewAdvancedSortQuality = "medium"
            LMCSettings.imageviewAdvancedSortDateCriteria = defaultDates
            hub = createTemporaryObject(hubComp, root)
            completeSpy.clear()
            startSpy.clear()
        }

        function cleanup() {
            LMCConstants.modalAdvancedSortOpen = false
            LMCConstants.advancedSortQuickStart = false
        }

        function popup() { return hub.elementLoaders["AdvancedSort"].popup }
        function child(name) { return findChild(popup(), name) }
        function isOpen() { return LMCConstants.modalAdvancedSortOpen }
        function key(k, mods) { LMCNotify.loaderPassOn("keyEvent", [k, mods === undefined ? 0 : mods]) }
        function labels() { return popup().ordering.map(e => e.key) }

        function open() {
            LMCNotify.loaderShow("AdvancedSort")
            verify(isOpen())
            return popup()
        }

        function test_firstShow() {
            const p = open()
            compare(p.title, "Advanced image sort")
            compare(p.button1.text, "Sort images")
            compare(p.button2.text, "Cancel")
            compare(p.bar.currentIndex, 0)
            for (let i = 0; i < 5; ++i) {
                verify(child("asc" + i).checked, "page " + i)
                verify(!child("desc" + i).checked, "page " + i)
            }
            for (let i = 1; i < 4; ++i)
                compare(child("quality" + i).currentIndex, 1)
            compare(labels(), defaultDates)
            compare(p.ordering[0].label, "Exif tag: Original date/time")
            verify(!p.busy)
        }

        // the direction labels in the palette's text colour, the chosen criterion marked
        function test_readable() {
            const p = open()
            mouseMove(root, 890, 10)
            for (const name of ["asc0", "desc0", "asc3", "desc4"])
                verify(Qt.colorEqual(child(name).contentItem.color, reference.palette.text), name + ": " + child(name).contentItem.color)
            p.bar.currentIndex = 2
            // the window as drawn; a row's middle, right of its text
            const img = grabImage(root)
            const at = (row) => { const q = p.bar.mapToItem(root, 190, row * 40 + 20); return img.pixel(q.x, q.y) }
            const marked = at(2)
            for (const row of [0, 1, 3, 4])
                verify(!Qt.colorEqual(at(row), marked), "row " + row + " looks like the chosen one: " + marked)
            verify(Qt.colorEqual(at(0), reference.palette.base), "row 0: " + at(0))
        }

        // stored values and what the pop-up shows for them
        function test_loading_data() {
            return [
                { tag: "luminosity", criteria: "luminosity", asc: true, quality: "low", tab: 3, combo: 0 },
                { tag: "date, descending", criteria: "exifdate", asc: false, quality: "high", tab: 4, combo: 2 },
                { tag: "unknown criterion", criteria: "rating", asc: true, quality: "medium", tab: 0, combo: 1 },
                { tag: "unknown quality", criteria: "dominantcolor", asc: true, quality: "best", tab: 1, combo: 1 },
                { tag: "empty quality", criteria: "averagecolor", asc: false, quality: "", tab: 2, combo: 1 },
            ]
        }
        function test_loading(data) {
            LMCSettings.imageviewAdvancedSortCriteria = data.criteria
            LMCSettings.imageviewAdvancedSortAscending = data.asc
            LMCSettings.imageviewAdvancedSortQuality = data.quality
            const p = open()
            compare(p.bar.currentIndex, data.tab)
            for (let i = 0; i < 5; ++i)
                compare(child("asc" + i).checked, data.asc)
            for (let i = 1; i < 4; ++i)
                compare(child("quality" + i).currentIndex, data.combo)
        }

        // A key that names no source takes the first entry of the list as it stood.
        function test_loadingUnknownDateKey() {
            LMCSettings.imageviewAdvancedSortDateCriteria = ["exifdigital", "nosuchsource", "filecreation", "filemodification"]
            open()
            compare(labels(), ["exifdigital", "exiforiginal", "filecreation", "filemodification"])
        }

        // Only the current page stores, and only what it shows.
        function test_savingFromCurrentPage() {
            const p = open()
            child("desc0").checked = true
            p.bar.currentIndex = 3
            child("quality3").currentIndex = 2
            p.doSorting()
            compare(LMCSettings.imageviewAdvancedSortCriteria, "luminosity")
            verify(LMCSettings.imageviewAdvancedSortAscending)
            compare(LMCSettings.imageviewAdvancedSortQuality, "high")
            compare(LMCSettings.imageviewAdvancedSortDateCriteria, defaultDates)
            // the next show brings the stored luminosity page back
            completeSpy.wait(5000)
            open()
            compare(p.bar.currentIndex, 3)
            compare(child("quality1").currentIndex, 2)
        }

        function test_savingFromResolutionKeepsQuality() {
            LMCSettings.imageviewAdvancedSortQuality = "low"
            const p = open()
            child("desc0").checked = true
            child("quality2").currentIndex = 2
            p.doSorting()
            compare(LMCSettings.imageviewAdvancedSortCriteria, "resolution")
            verify(!LMCSettings.imageviewAdvancedSortAscending)
            compare(LMCSettings.imageviewAdvancedSortQuality, "low")
        }

        function test_priorityList() {
            const p = open()
            p.bar.currentIndex = 4
            // the outer arrows do nothing
            mouseClick(child("up0"))
            mouseClick(child("down3"))
            compare(labels(), defaultDates)
            mouseClick(child("down0"))
            mouseClick(child("up3"))
            compare(labels(), ["exifdigital", "exiforiginal", "filemodification", "filecreation"])

            // closed with "Cancel": nothing stored, the next show has the stored order
            p.button2.clicked()
            verify(!isOpen())
            compare(LMCSettings.imageviewAdvancedSortDateCriteria, defaultDates)
            open()
            compare(labels(), defaultDates)

            // sorting from the date page stores the order
            p.bar.currentIndex = 4
            mouseClick(child("up1"))
            p.doSorting()
            compare(LMCSettings.imageviewAdvancedSortCriteria, "exifdate")
            compare(LMCSettings.imageviewAdvancedSortDateCriteria, ["exifdigital", "exiforiginal", "filecreation", "filemodification"])
        }

        function test_keys() {
            const p = open()
            key(Qt.Key_Up)
            compare(p.bar.currentIndex, 4)
            key(Qt.Key_Right)
            compare(p.bar.currentIndex, 0)
            key(Qt.Key_Left)
            key(Qt.Key_Down)
            compare(p.bar.currentIndex, 0)
            key(Qt.Key_Escape)
            verify(!isOpen())
            // nothing reaches a closed pop-up
            key(Qt.Key_Down)
            compare(p.bar.currentIndex, 0)
        }

        // Enter (with Shift too) sorts; Enter on the busy overlay cancels and starts nothing.
        function test_enter() {
            const p = open()
            key(Qt.Key_Enter, Qt.ShiftModifier)
            compare(startSpy.count, 1)
            verify(p.busy)
            // nothing to sort: the completion closes the pop-up and its overlay
            completeSpy.wait(5000)
            verify(!isOpen())
            tryVerify(() => !p.busy)

            open()
            verify(!p.busy)
            p.working.showBusy()
            startSpy.clear()
            key(Qt.Key_Return)
            tryVerify(() => !p.busy)
            compare(startSpy.count, 0)
            verify(isOpen())
        }

        function test_forceCloseWhileBusy() {
            const p = open()
            p.working.showBusy()
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            tryVerify(() => !p.busy)
            verify(!isOpen())
        }

        function test_overlayCancel() {
            const p = open()
            p.working.showBusy()
            compare(child("progress").text, LMCFileFolderModel.advancedSortDone + "/" + LMCFileFolderModel.countMainView)
            mouseClick(child("workingcancel"))
            tryVerify(() => !p.busy)
            verify(isOpen())
        }

        function isInside(item, outer) {
            for (let it = item; it !== null; it = it.parent)
                if (it === outer)
                    return true
            return false
        }

        function test_overlayCoversThePopup_data() {
            return [ { tag: "in the window", popout: false }, { tag: "in its own window", popout: true } ]
        }

        // While a sort runs the overlay lies over the whole pop-up, its title and button
        // rows included: a click on "Sort images" starts nothing, one on "Cancel" closes
        // nothing, and a right click opens neither button's menu (whose entry would).
        function test_overlayCoversThePopup(data) {
            LMCSettings.interfacePopoutAdvancedSort = data.popout
            const p = open()
            const w = p.working
            p.working.showBusy()
            // a window of its own is laid out once it is shown
            tryVerify(() => w.width > 0 && p.button2.mapToItem(null, 0, 0).y > 0)
            startSpy.clear()
            mouseClick(p.button1)
            mouseClick(p.button2)
            for (const b of [p.button1, p.button2]) {
                mouseClick(b, b.width / 2, b.height / 2, Qt.RightButton)
                mouseClick(b, b.width / 2, b.height / 2, Qt.MiddleButton)
                compare(b._menu, null, b.text + ": its menu opened under the overlay")
            }
            wait(50)
            compare(startSpy.count, 0, "a click on \"Sort images\" started a sort")
            verify(isOpen(), "a click on \"Cancel\" closed the pop-up")
            verify(p.busy)

            // it fills the item it lies in, which holds the rows
            compare(w.width, w.parent.width)
            compare(w.height, w.parent.height)
            verify(isInside(p.button1, w.parent))
            const r = w.mapToItem(null, 0, 0)
            const b = p.button1.mapToItem(null, 0, 0)
            verify(b.x >= r.x && b.y >= r.y && b.x + p.button1.width <= r.x + w.width && b.y + p.button1.height <= r.y + w.height)

            // nothing of the page shows through above the arcs: its title and its text
            if (!data.popout) {
                const img = grabImage(root)
                const first = img.pixel(0, 0)
                const arcsTop = w.mapToItem(root, 0, w.height / 2).y - 110
                for (let y = 0; y < arcsTop; y += 3)
                    for (let x = 0; x < root.width; x += 3)
                        verify(Qt.colorEqual(img.pixel(x, y), first), "the page shows at " + x + "," + y)
            }

            mouseClick(child("workingcancel"))
            tryVerify(() => !p.busy)
            verify(isOpen())
        }

        // Quick start: the stored choices, sorted 500 ms after the show even when the
        // pop-up was closed meanwhile.
        function test_quickStart() {
            LMCSettings.imageviewAdvancedSortCriteria = "averagecolor"
            LMCConstants.advancedSortQuickStart = true
            open()
            verify(!LMCConstants.advancedSortQuickStart)
            compare(startSpy.count, 0)
            key(Qt.Key_Escape)
            verify(!isOpen())
            completeSpy.wait(5000)
            compare(startSpy.count, 1)
            compare(LMCSettings.imageviewAdvancedSortCriteria, "averagecolor")
        }
    }
}
