import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component { id: hubComp; LMLoader {} }

    // the folder model as far as the filter reads and writes it
    Component {
        id: modelComp
        QtObject {
            property int currentIndex: 0
            property int countMainView: 4
            property bool filterCurrentlyActive: false
            property var nameFilters: []
            property var filenameFilters: []
            property int ratingsFilter: 0
            property size imageResolutionFilter: Qt.size(0, 0)
            property double fileSizeFilter: 0
            property int removals: 0
            signal newDataLoadedMainView()
            function removeAllUserFilter() {
                removals += 1
                nameFilters = []
                filenameFilters = []
                ratingsFilter = 0
                imageResolutionFilter = Qt.size(0, 0)
                fileSizeFilter = 0
            }
        }
    }

    SignalSpy { id: notes; target: LMCNotify; signalName: "showNotificationMessage" }

    TestCase {
        name: "Filter"
        when: windowShown

        property var hub: null
        property var model: null
        property var p: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutFilter = false
            LMCWindowGeometry.filterForcePopout = false
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            hub = createTemporaryObject(hubComp, root)
            model = createTemporaryObject(modelComp, root)
            hub.activate("Filter")
            p = hub.elementLoaders["Filter"].popup
            p._model = model
            notes.clear()
        }

        function cleanup() {
            LMCConstants.modalFilterOpen = false
        }

        function isOpen() { return LMCConstants.modalFilterOpen }
        function open() { LMCNotify.loaderPassOn("show", ["Filter"]) }
        function key(k) { LMCNotify.loaderPassOn("keyEvent", [k, 0]) }

        function test_encodings_data() {
            return [
                { tag: "names and suffixes", name: "foo .jpg bar .png", suffixes: ["jpg", "png"], names: ["foo", "bar"] },
                // the model compares lower-case suffixes
                { tag: "upper-case suffix", name: ".JPG", suffixes: ["jpg"], names: [] },
                { tag: "empty text", name: "", suffixes: [], names: [""] },
                { tag: "two spaces", name: "a  b", suffixes: [], names: ["a", "", "b"] },
                { tag: "lone dot", name: ".", suffixes: [""], names: [] },
                { tag: "at least 3 stars", rating: [true, 3, false], expRating: 3 },
                { tag: "at most 3 stars", rating: [false, 3, false], expRating: -3 },
                { tag: "not rated", rating: [false, 4, true], expRating: 100 },
                { tag: "below 800 x 600", res: [false, 800, 600], expRes: [-800, -600] },
                { tag: "below 2 MB", size: [false, 2, true], expSize: -2097152 },
                { tag: "above 500 KB", size: [true, 500, false], expSize: 512000 },
            ]
        }
        function test_encodings(data) {
            open()
            verify(isOpen())
            if (data.name !== undefined) {
                p.filenamecheck.checked = true
                p.filenameedit.text = data.name
            }
            if (data.rating !== undefined) {
                p.ratingscheck.checked = true
                p.ratingsgreaterless.greater = data.rating[0]
                p.starrow.cacheRating = data.rating[1]
                p.noratingscheck.checked = data.rating[2]
            }
            if (data.res !== undefined) {
                p.rescheck.checked = true
                p.resgreaterless.greater = data.res[0]
                p.reswidth.loadAndSetDefault(data.res[1])
                p.resheight.loadAndSetDefault(data.res[2])
            }
            if (data.size !== undefined) {
                p.filesizecheck.checked = true
                p.filesizegreaterless.greater = data.size[0]
                p.filesize.loadAndSetDefault(data.size[1])
                if (data.size[2])
                    p.filesizemb.checked = true
                else
                    p.filesizekb.checked = true
            }
            p.button1.clicked()
            compare(model.nameFilters, data.suffixes === undefined ? [] : data.suffixes)
            compare(model.filenameFilters, data.names === undefined ? [] : data.names)
            compare(model.ratingsFilter, data.expRating === undefined ? 0 : data.expRating)
            const res = data.expRes === undefined ? [0, 0] : data.expRes
            compare(model.imageResolutionFilter.width, res[0])
            compare(model.imageResolutionFilter.height, res[1])
            compare(model.fileSizeFilter, data.expSize === undefined ? 0 : data.expSize)
            verify(p.working.visible, "waits for the reload")
        }

        // what the model holds, as the inputs show it
        function test_readBack_data() {
            return [
                { tag: "1.5 MB in KB", size: 1572864, greater: true, value: 1536, mb: false },
                { tag: "3 MB", size: 3145728, greater: true, value: 3, mb: true },
                { tag: "below 2 MB", size: -2097152, greater: false, value: 2, mb: true },
                { tag: "height only", res: [0, 500], greater: true, w: 0, h: 500 },
                { tag: "below 800 x 600", res: [-800, -600], greater: false, w: 800, h: 600 },
                { tag: "terms", suffixes: ["jpg", "png"], names: ["ab", "cd"], text: ".jpg .png ab cd" },
                { tag: "suffix only", suffixes: ["jpg"], names: [], text: ".jpg " },
            ]
        }
        function test_readBack(data) {
            model.filterCurrentlyActive = true
            if (data.size !== undefined)
                model.fileSizeFilter = data.size
            if (data.res !== undefined)
                model.imageResolutionFilter = Qt.size(data.res[0], data.res[1])
            if (data.text !== undefined) {
                model.nameFilters = data.suffixes
                model.filenameFilters = data.names
            }
            open()
            verify(isOpen())
            if (data.size !== undefined) {
                verify(p.filesizecheck.checked)
                compare(p.filesizegreaterless.greater, data.greater)
                compare(p.filesize.value, data.value)
                compare(p.filesizemb.checked, data.mb)
                compare(p.filesizekb.checked, !data.mb)
            }
            if (data.res !== undefined) {
                verify(p.rescheck.checked)
                compare(p.resgreaterless.greater, data.greater)
                compare(p.reswidth.value, data.w)
                compare(p.resheight.value, data.h)
            }
            if (data.text !== undefined) {
                verify(p.filenamecheck.checked)
                compare(p.filenameedit.text, data.text)
            }
        }

        // nothing to filter: no image, or an empty view with no filter set
        function test_refusesEmptyView() {
            model.countMainView = 0
            open()
            verify(!isOpen())
            model.filterCurrentlyActive = true
            open()
            verify(isOpen())
        }

        function test_success() {
            open()
            p.filenamecheck.checked = true
            p.filenameedit.text = ".jpg"
            key(Qt.Key_Return)
            verify(p.attemptToSetFilter)
            verify(!p.button1.enabled)
            model.countMainView = 3
            model.newDataLoadedMainView()
            verify(!isOpen())
            compare(notes.count, 0)
            compare(model.removals, 0)
        }

        // the filter is taken back and the inputs stay for a correction
        function test_noMatch() {
            open()
            p.filenamecheck.checked = true
            p.filenameedit.text = ".xyz"
            p.button1.clicked()
            model.countMainView = 0
            model.newDataLoadedMainView()
            verify(isOpen())
            compare(notes.count, 1)
            compare(notes.signalArguments[0][0], "No matches found")
            compare(notes.signalArguments[0][1], "No files match the requested filter.")
            compare(model.removals, 1)
            verify(!p.attemptToSetFilter)
            verify(p.button1.enabled)
            compare(p.filenameedit.text, ".xyz")
            // the reload of that removal is the pop-up's own
            model.countMainView = 4
            model.newDataLoadedMainView()
            verify(isOpen())
            compare(notes.count, 1)
            verify(!p.ignoreFilterRemoval)
        }

        // the requested filter is in force already, whatever the status line shows
        function test_unchangedRequest_data() {
            return [
                { tag: "name", setup: () => { model.nameFilters = ["jpg"]; model.filenameFilters = ["foo"] } },
                { tag: "rating alone", setup: () => { model.ratingsFilter = 3 }, rating: true },
            ]
        }
        function test_unchangedRequest(data) {
            model.filterCurrentlyActive = true
            data.setup()
            LMCConstants.currentFilterString = ""
            open()
            if (data.rating) {
                p.ratingscheck.checked = true
                p.ratingsgreaterless.greater = true
                p.starrow.cacheRating = 3
            }
            p.button1.clicked()
            verify(!isOpen())
            verify(!p.working.visible)
            compare(model.removals, 0)
        }

        // Escape while waiting takes the filter back and returns to editing
        function test_escapeWhileAttempting() {
            open()
            p.filenamecheck.checked = true
            p.filenameedit.text = "foo"
            p.button1.clicked()
            verify(p.working.visible)
            key(Qt.Key_Escape)
            verify(isOpen())
            verify(!p.attemptToSetFilter)
            verify(!p.working.visible)
            compare(model.removals, 1)
            model.newDataLoadedMainView()
            verify(isOpen())
            compare(notes.count, 0)
            // now editing again: Enter filters, Escape cancels
            key(Qt.Key_Escape)
            verify(!isOpen())
            compare(model.removals, 2)
        }

        function test_escapeEndsEditModeFirst() {
            open()
            p.rescheck.checked = true
            p.reswidth.editMode = true
            p.filesize.editMode = true
            verify(!p.reswidth.editMode, "one number box edits at a time")
            key(Qt.Key_Escape)
            verify(!p.filesize.editMode)
            verify(isOpen())
        }

        function test_allUncheckedRemovesFilter() {
            model.filterCurrentlyActive = true
            model.nameFilters = ["jpg"]
            open()
            p.filenamecheck.checked = false
            p.button1.clicked()
            verify(!isOpen())
            compare(model.removals, 1)
            compare(notes.count, 0)
        }

        // a preview on hover, the clicked rating again 500 ms after leaving
        function test_starPicker() {
            open()
            p.ratingscheck.checked = true
            const fourth = findChild(p, "star3")
            mouseMove(fourth, 10, 10)
            compare(p.starrow.rating, 4)
            mouseMove(root, 5, 5)
            verify(p.resetRating.running)
            compare(p.resetRating.interval, 500)
            compare(p.starrow.rating, 4)
            tryCompare(p.starrow, "rating", 1, 2000)
            mouseMove(fourth, 10, 10)
            mouseClick(fourth, 10, 10)
            compare(p.starrow.cacheRating, 4)
            mouseMove(root, 5, 5)
            wait(700)
            compare(p.starrow.rating, 4)
        }
    }
}
