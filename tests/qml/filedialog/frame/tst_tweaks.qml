import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1200
    height: 200

    Component {
        id: tweaksComp
        Item {
            width: 1200
            height: 100
            property alias bar: bar
            LMTweaks { id: bar; y: 50 }
        }
    }
    Component {
        id: sliderComp
        LMFileDialogSlider { minVal: 1; maxVal: 100 }
    }

    SignalSpy { id: hideSpy; signalName: "doHandleHiding" }

    TestCase {
        name: "Tweaks"
        when: windowShown

        property var holder: null
        property var bar: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = true
            LMCSettings.thumbnailsSize = 14
            LMCSettings.filedialogZoom = 12
            LMCSettings.imageviewSortImagesBy = "naturalname"
            LMCSettings.imageviewSortImagesAscending = true
        }

        function make() {
            holder = createTemporaryObject(tweaksComp, root)
            bar = holder.bar
            hideSpy.target = bar
            hideSpy.clear()
            return bar
        }

        // every level comes back as itself: the saved size is the one chosen
        function test_sliderRoundTrip_data() {
            const rows = []
            for (let v = 1; v <= 100; ++v)
                rows.push({ tag: "level " + v, v: v })
            return rows
        }
        function test_sliderRoundTrip(data) {
            const s = createTemporaryObject(sliderComp, root)
            s.setValue(data.v)
            compare(s.realValue, data.v)
        }

        function test_sliderBounds_data() {
            return [
                { tag: "below the range", v: 0, real: 1, value: 0 },
                { tag: "above the range", v: 150, real: 100, value: 1000 },
            ]
        }
        function test_sliderBounds(data) {
            const s = createTemporaryObject(sliderComp, root)
            s.setValue(data.v)
            compare(s.value, data.value)
            compare(s.realValue, data.real)
        }

        function test_publishesHeights() {
            make()
            compare(LMCConstants.filedialogTweaksHeight, 50)
            compare(bar.zoomMoveUpHeight, 0)
        }

        // nothing moved within the first 500 ms is saved; afterwards one save 200 ms after the last change
        function test_saveGuards() {
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = false
            LMCSettings.filedialogZoom = 10
            make()
            compare(findChild(bar, "zoomvalue").text, "10%")
            bar.zoomslider.setValue(30)
            wait(300)
            compare(LMCSettings.filedialogZoom, 10)
            tryVerify(() => bar.zoomslider.isSetup, 1000)
            bar.zoomslider.setValue(40)
            wait(100)
            bar.zoomslider.setValue(41)
            wait(100)
            compare(LMCSettings.filedialogZoom, 10)
            tryCompare(LMCSettings, "filedialogZoom", 41, 500)
            // a change elsewhere moves the slider and is not written back otherwise
            LMCSettings.filedialogZoom = 11
            compare(bar.zoomslider.realValue, 11)
            wait(400)
            compare(LMCSettings.filedialogZoom, 11)
        }

        function test_followsAboveRange() {
            LMCSettings.thumbnailsSize = 150
            make()
            compare(bar.zoomslider.realValue, 100)
            compare(findChild(bar, "zoomvalue").text, "100%")
            wait(800)
            compare(LMCSettings.thumbnailsSize, 150)
        }

        function test_aboveRangeAfterSetup_data() {
            return [ { tag: "own size", F: false }, { tag: "thumbnail size", F: true } ]
        }
        function test_aboveRangeAfterSetup(data) {
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = data.F
            make()
            tryVerify(() => bar.zoomslider.isSetup, 1000)
            bar.zoomslider.setValue(50)
            const name = data.F ? "thumbnailsSize" : "filedialogZoom"
            tryCompare(LMCSettings, name, 50, 500)
            LMCSettings[name] = 150
            compare(bar.zoomslider.realValue, 100)
            tryCompare(LMCSettings, name, 100, 500)
        }

        function test_switchingFollow() {
            LMCSettings.thumbnailsSize = 130
            make()
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = false
            compare(LMCSettings.filedialogZoom, 130)
            compare(bar.zoomslider.realValue, 100)
            LMCSettings.thumbnailsSize = 20
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = true
            compare(bar.zoomslider.realValue, 20)
        }

        // exactly as wide as the row needs keeps the zoom column down, narrower raises it
        function test_zoomColumnRises() {
            make()
            const need = bar.sortbox.parent.width + bar.zoomarea.width - 15 + bar.cancelbutton.width + 50
            holder.width = need
            compare(bar.zoomarea.state, "movedown")
            compare(LMCConstants.filedialogTweaksZoomMoveUpHeight, 0)
            holder.width = need - 1
            compare(bar.zoomarea.state, "moveup")
            compare(bar.zoomarea.y, -49)
            compare(LMCConstants.filedialogTweaksZoomMoveUpHeight, 50)
            holder.width = 1200
            compare(LMCConstants.filedialogTweaksZoomMoveUpHeight, 0)
        }

        function test_cancel() {
            make()
            mouseClick(bar.cancelbutton)
            compare(hideSpy.count, 1)
            compare(hideSpy.signalArguments[0][0], true)
        }

        function test_sort_data() {
            return [
                { tag: "Name", index: 0, by: "name", asc: true },
                { tag: "Natural Name", index: 1, by: "naturalname", asc: true },
                { tag: "Time modified", index: 2, by: "time", asc: true },
                { tag: "File size", index: 3, by: "size", asc: true },
                { tag: "File type", index: 4, by: "type", asc: true },
                { tag: "reverse order", index: 5, by: "naturalname", asc: false },
            ]
        }
        function test_sort(data) {
            make()
            const box = bar.sortbox
            compare(box.model.length, 6)
            compare(box.model[5], "[reverse order]")
            compare(box.currentIndex, 1)
            // the first 200 ms are the box settling
            box.currentIndex = 3
            compare(LMCSettings.imageviewSortImagesBy, "naturalname")
            box.currentIndex = 1
            tryVerify(() => box.delayAfterSetup, 1000)
            box.currentIndex = data.index
            compare(LMCSettings.imageviewSortImagesBy, data.by)
            compare(LMCSettings.imageviewSortImagesAscending, data.asc)
            compare(box.currentIndex, data.index === 5 ? 1 : data.index)
            if (data.index === 5) {
                box.currentIndex = 5
                verify(LMCSettings.imageviewSortImagesAscending)
            }
        }

        function test_sortUnknownStored() {
            LMCSettings.imageviewSortImagesBy = "rating"
            make()
            compare(bar.sortbox.currentIndex, 0)
        }

        function setChecked(box, label, on) {
            const mdl = box.model
            for (let i = 0; i < mdl.count; ++i)
                if (mdl.get(i).txt === label) {
                    mdl.setProperty(i, "checked", on ? 1 : 0)
                    box.entryUpdated(i)
                }
        }

        function sorted(l) { return Array.from(l).sort() }

        // the checked plug-ins' formats, or all of them while every row is checked
        function test_filetypes_data() {
            return [
                { tag: "all", keep: null, caption: "All supported images" },
                { tag: "Qt and LibRaw", keep: ["Qt", "LibRaw"], caption: "Qt, LibRaw" },
                { tag: "none", keep: [], caption: "" },
            ]
        }
        function test_filetypes(data) {
            make()
            const box = bar.filetypebox
            compare(box.model.count, 7)
            compare(box.mainEntryText, "All supported images")
            if (data.keep !== null) {
                for (let i = 0; i < box.model.count; ++i) {
                    const label = box.model.get(i).txt
                    setChecked(box, label, data.keep.indexOf(label) !== -1)
                }
            }
            tryCompare(box, "mainEntryText", data.caption, 500)
            const ids = { "Qt": "qt", "LibRaw": "libraw" }
            const suffixes = data.keep === null ? LMCImageHandler.getEnabledSuffixes()
                                                : LMCImageHandler.getEnabledSuffixes(data.keep.map(l => ids[l]))
            compare(sorted(LMCFileFolderModel.restrictToSuffixes), sorted(suffixes))
            if (data.keep !== null && data.keep.length === 0)
                compare(Array.from(LMCFileFolderModel.restrictToMimeTypes).length, 0)
            // one row back on everywhere: all formats again
            for (let i = 0; i < box.model.count; ++i)
                setChecked(box, box.model.get(i).txt, true)
            tryCompare(box, "mainEntryText", "All supported images", 500)
            compare(sorted(LMCFileFolderModel.restrictToSuffixes), sorted(LMCImageHandler.getEnabledSuffixes()))
        }
    }
}
