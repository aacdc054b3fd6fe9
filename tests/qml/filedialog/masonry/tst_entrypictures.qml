import QtQuick
import QtTest
import Lumento

// The three pictures of an entry: the folder's cycling pictures against a recording
// provider, the thumbnail's address, size requests and reload, the icon's names.
Item {
    id: root
    width: 800
    height: 600

    // what the pictures read of the file view, and nothing that makes pictures itself
    Item {
        id: stubView
        property int currentIndex: -1
        property bool currentFolderExcluded: false
        property int currentFolderThumbnailIndex: -1
    }
    Component {
        id: folderThumbComponent
        LMFolderThumb {
            width: 100
            height: 100
            isFolder: true
            myIndex: 0
        }
    }
    Component {
        id: fileThumbComponent
        LMFileThumb {
            width: 100
            height: 100
        }
    }
    Component {
        id: fileIconComponent
        LMFileIcon {
            width: 64
            height: 64
        }
    }

    SignalSpy {
        id: loadedSpy
        target: LMCFileFolderModel
        signalName: "newDataLoadedFileDialog"
    }

    TestCase {
        id: tc
        name: "EntryPictures"
        when: windowShown

        property var frame: stubView

        // the folder "pics" lists "odd 100% #1" first, with three images
        function initTestCase() {
            for (let i = 0; i < 3; ++i)
                fixtures.image("pics/odd 100% #1", "i" + i + ".png", 20, 20)
            fixtures.image("pics", "z.png", 40, 30)
            fixtures.image("pics", "file 100% #2.png", 40, 30)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filedialogThumbnails = true
            LMCSettings.filedialogFolderContentThumbnails = true
            LMCSettings.filedialogFolderContentThumbnailsAutoload = false
            LMCSettings.filedialogFolderContentThumbnailsLoop = true
            LMCSettings.filedialogFolderContentThumbnailsSpeed = 3
            LMCSettings.thumbnailsExcludeFolders = []
            LMCSettings.filedialogLayout = "list"
            LMCSettings.imageviewSortImagesBy = "naturalname"
            LMGlobalItems.filedialogFileview = stubView
            stubView.currentFolderThumbnailIndex = -1
            loadedSpy.clear()
            LMCFileFolderModel.folderFileDialog = fixtures.base() + "/pics"
            LMCFileFolderModel.forceReloadFileDialog()
            tryVerify(() => loadedSpy.count > 0, 5000)
            frame.currentIndex = -1
            fixtures.folderRequests()
        }

        function folderPath() {
            return fixtures.base() + "/pics/odd 100% #1"
        }

        function numbers(reqs) {
            return reqs.map(r => parseInt(r.id.substring(r.id.lastIndexOf(":://::") + 6)))
        }

        function folderThumb(count) {
            const t = createTemporaryObject(folderThumbComponent, root, { "numberFilesInsideFolder": count })
            compare(LMCFileFolderModel.entriesFileDialog[0], folderPath())
            return t
        }

        // one interval per step, counted from the picture before it showing: the time
        // it takes to arrive is not part of it
        function test_intervals_data() {
            return [
                { tag: "speed 1", speed: 1, interval: 2000 },
                { tag: "speed 2", speed: 2, interval: 1000 },
                { tag: "speed 3", speed: 3, interval: 500 },
                { tag: "speed 0", speed: 0, interval: 500 },
                { tag: "speed 4", speed: 4, interval: 500 },
            ]
        }

        function test_intervals(data) {
            LMCSettings.filedialogFolderContentThumbnailsSpeed = data.speed
            const t = folderThumb(3)
            let shown = -1
            t.hideExcept.connect(n => { if (n === 1 && shown < 0) shown = fixtures.now() })
            frame.currentIndex = 0
            let reqs = []
            tryVerify(() => { reqs = reqs.concat(fixtures.folderRequests()); return reqs.length >= 2 }, 3 * data.interval + 2000)
            verify(shown >= 0, "the first picture never showed")
            const gap = reqs[1].ms - shown
            verify(gap >= data.interval - 30 && gap < data.interval + 600, "gap " + gap)
            compare(numbers(reqs).slice(0, 2), [1, 2])
        }

        function test_orderWrapsAndKeepsTwoRecords() {
            const t = folderThumb(3)
            const pictures = findChild(t, "pictures")
            let exceptSeen = []
            t.hideExcept.connect(n => exceptSeen.push(n))
            frame.currentIndex = 0
            let reqs = []
            let most = 0
            tryVerify(() => {
                reqs = reqs.concat(fixtures.folderRequests())
                most = Math.max(most, pictures.count)
                return reqs.length >= 4
            }, 5000)
            compare(numbers(reqs).slice(0, 4), [1, 2, 3, 1])
            verify(most <= 2, "records alive: " + most)
            compare(exceptSeen.slice(0, 3), [1, 2, 3])
            // the number on show reaches the file view for the current entry
            compare(frame.currentFolderThumbnailIndex, t.curnum)
            // the folder is encoded once in the address; the provider gets it back whole
            const id = reqs[0].id
            compare(fixtures.providerPath(id.substring(0, id.lastIndexOf(":://::"))), folderPath())
            verify(id.indexOf("%25") > -1 && id.indexOf("#") === -1, id)
        }

        function test_stopsWhenNotCurrentAndGoesOn() {
            const t = folderThumb(3)
            frame.currentIndex = 0
            tryVerify(() => t.curnum === 2, 3000)
            frame.currentIndex = 4
            wait(1200)
            const kept = t.curnum
            verify(kept <= 3)
            fixtures.folderRequests()
            wait(800)
            compare(fixtures.folderRequests().length, 0, "no steps while another entry is current")
            compare(frame.currentFolderThumbnailIndex, kept, "another entry's picture is not written")
            frame.currentIndex = 0
            tryVerify(() => t.curnum === kept % 3 + 1, 2000)
        }

        // loop off, an excluded folder, a count of 0: at most the first picture
        function test_whatStepsNever_data() {
            return [
                { tag: "loop off", loop: true, exclude: false, count: 3, expected: 1 },
                { tag: "excluded folder", loop: true, exclude: true, count: 3, expected: 0 },
                { tag: "count 0", loop: true, exclude: false, count: 0, expected: 0 },
                { tag: "thumbnails off", loop: true, exclude: false, count: 3, off: true, expected: 0 },
            ]
        }

        function test_whatStepsNever(data) {
            LMCSettings.filedialogFolderContentThumbnailsLoop = data.tag !== "loop off"
            if (data.exclude)
                LMCSettings.thumbnailsExcludeFolders = [folderPath()]
            if (data.off)
                LMCSettings.filedialogThumbnails = false
            const t = folderThumb(data.count)
            frame.currentIndex = 0
            wait(2000)
            compare(fixtures.folderRequests().length, data.expected)
            compare(findChild(t, "pictures").count, data.expected)
        }

        function test_autoloadStartsAtOnce() {
            LMCSettings.filedialogFolderContentThumbnailsAutoload = true
            const t = folderThumb(0)
            t.numberFilesInsideFolder = 3
            // at once, without being current
            let reqs = []
            tryVerify(() => { reqs = reqs.concat(fixtures.folderRequests()); return reqs.length > 0 }, 1000)
        }

        function test_cutIsAtOnce() {
            LMCSettings.generalDisableAllAnimations = false
            const t = folderThumb(3)
            t.isFileCut = true
            compare(t.opacity, 0.3)
        }

        function test_thumbnailAddress() {
            const file = fixtures.base() + "/pics/file 100% #2.png"
            const t = createTemporaryObject(fileThumbComponent, root, { "currentPath": file, "myIndex": 1 })
            const src = t.sourceString
            verify(src.startsWith("image://thumb/"), src)
            verify(src.indexOf("%20") > -1 && src.indexOf("%25") > -1 && src.indexOf("#") === -1, src)
            compare(fixtures.providerPath(src.substring("image://thumb/".length)), file)
            tryCompare(t, "status", Image.Ready, 5000)
        }

        // the size is asked for once the item has kept its size for a second
        function test_sizeAfterTheLastResize() {
            const t = createTemporaryObject(fileThumbComponent, root, { "currentPath": "" })
            compare(t.sourceSize, Qt.size(100, 100))
            const sizes = []
            t.sourceSizeChanged.connect(() => {
                const s = t.sourceSize.width + "x" + t.sourceSize.height
                if (sizes.length === 0 || sizes[sizes.length - 1] !== s)
                    sizes.push(s)
            })
            t.width = 120
            wait(300)
            t.width = 140
            wait(600)
            t.height = 160
            wait(900)
            compare(sizes, [], "nothing before 1900 ms")
            tryVerify(() => sizes.length === 1, 500)
            compare(sizes, ["140x160"])
            wait(1100)
            compare(sizes, ["140x160"], "one request per wait")
        }

        // a square of the longer side is asked for, and the picture keeps its own 4:3
        function test_squareRequestWhenTold() {
            const t = createTemporaryObject(fileThumbComponent, root,
                                            { "currentPath": fixtures.base() + "/pics/z.png", "dontSetSourceSize": true,
                                              "height": 60 })
            compare(t.sourceSize, Qt.size(100, 100))
            tryCompare(t, "status", Image.Ready, 5000)
            fuzzyCompare(t.implicitWidth / t.implicitHeight, 4 / 3, 0.02)
            t.width = 50
            t.height = 150
            tryCompare(t, "sourceSize", Qt.size(150, 150), 2500)
        }

        function test_reloadOnlyTheCurrent() {
            const file = fixtures.base() + "/pics/z.png"
            const seven = createTemporaryObject(fileThumbComponent, root, { "currentPath": file, "myIndex": 7 })
            const three = createTemporaryObject(fileThumbComponent, root, { "currentPath": file, "myIndex": 3 })
            tryCompare(seven, "status", Image.Ready, 5000)
            tryCompare(three, "status", Image.Ready, 5000)
            let hidden7 = 0, hidden3 = 0
            seven.hideFileIcon.connect(() => ++hidden7)
            three.hideFileIcon.connect(() => ++hidden3)
            frame.currentIndex = 7
            LMCNotify.filedialogReloadCurrentThumbnail()
            tryVerify(() => hidden7 === 1, 5000)
            wait(200)
            compare(hidden3, 0)
            // the rule is bound again: it follows its inputs as before
            seven.currentPath = fixtures.base() + "/pics/file 100% #2.png"
            verify(seven.source.toString().indexOf("file 100%25") > -1, seven.source)
        }

        function test_hiddenShowsTheIcon() {
            const t = createTemporaryObject(fileThumbComponent, root, { "currentPath": fixtures.base() + "/pics/z.png" })
            tryCompare(t, "status", Image.Ready, 5000)
            let shown = 0
            t.showFileIcon.connect(() => ++shown)
            LMCSettings.filedialogThumbnails = false
            compare(t.visible, false)
            compare(shown, 1)
        }

        function test_iconNames_data() {
            return [
                { tag: "list folder at 34", folder: true, zoom: 34, name: "folder_listicon_verysmall" },
                { tag: "list folder at 35", folder: true, zoom: 35, name: "folder_listicon_small" },
                { tag: "list folder at 74", folder: true, zoom: 74, name: "folder_listicon_small" },
                { tag: "list folder at 75", folder: true, zoom: 75, name: "folder_listicon" },
                { tag: "grid folder", folder: true, grid: true, zoom: 34, name: "folder" },
                { tag: "grid folder on network", folder: true, grid: true, net: true, zoom: 34, name: "network_folder" },
                { tag: "complete suffix", path: "/x/Holiday.Photo.JPG", name: "photo.jpg" },
                { tag: "no dot", path: "/x/README", name: "" },
                { tag: "no dot on network", path: "/x/README", net: true, name: "network_" },
            ]
        }

        function test_iconNames(data) {
            LMCSettings.filedialogZoom = data.zoom === undefined ? 12 : data.zoom
            const icon = createTemporaryObject(fileIconComponent, root, {
                "isFolder": data.folder === true, "gridlike": data.grid === true, "onNetwork": data.net === true,
                "currentPath": data.path === undefined ? "/x/folder" : data.path })
            compare(icon.sourceString, "image://icon/" + data.name)
            // a layout that cleared the source gives it back
            icon.source = ""
            icon.source = icon.sourceString
            compare(icon.source.toString(), "image://icon/" + data.name)
        }
    }
}
