import QtQuick
import QtTest
import Lumento

// The face tags over an image of 400 x 300 at (100, 50): when they show in each mode,
// their size and look at other zooms, when they load, and when nothing is built.
Item {
    id: root
    width: 800
    height: 600

    QtObject {
        id: metadata
        property var tags: ({})
        property int reads: 0
        property string lastPath: ""
        function getFaceTags(path) {
            ++reads
            lastPath = path
            return tags[path] !== undefined ? tags[path] : []
        }
    }

    Item {
        id: wrap
        x: 100
        y: 50
        width: 400
        height: 300
        Item {
            id: geo
            anchors.fill: parent
        }
    }

    Component {
        id: trackerComponent
        LMFaceTracker {
            isMainImage: true
            imageSource: "/pictures/faces.jpg"
            imageWrapperGeometry: geo
            toplevelItem: root
            _metadata: metadata
        }
    }

    TestCase {
        name: "FaceTracker"
        when: windowShown

        property var tracker: null

        // one tag at (100, 75), 100 x 75 units, and a second in the lower right
        readonly property var twoTags: ["1", "0.25", "0.25", "0.25", "0.25", "Ann",
                                        "2", "0.75", "0.75", "0.2", "0.2", "Bob"]

        function tagItems() {
            const top = tracker.item
            const list = []
            for (let i = 0; i < top.children.length; ++i)
                if (top.children[i].objectName === "facetag")
                    list.push(top.children[i])
            return list.sort((a, b) => a.index - b.index)
        }
        function build(tags) {
            metadata.tags = { "/pictures/faces.jpg": tags }
            tracker = createTemporaryObject(trackerComponent, wrap)
            tryVerify(() => tracker.item !== null && tracker.item.count === Math.floor(tags.length / 6), 3000)
            return tagItems()
        }
        function pointAt(x, y) {
            const p = wrap.mapToItem(root, x, y)
            LMCNotify.mouseMove(p.x, p.y)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.metadataFaceTagsEnabled = true
            LMCSettings.metadataFaceTagsVisibility = 1
            LMCSettings.metadataFaceTagsBorder = true
            LMCSettings.metadataFaceTagsBorderWidth = 3
            LMCConstants.faceTaggingMode = false
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageRotation = 0
            metadata.reads = 0
        }
        function cleanup() {
            LMCConstants.faceTaggingMode = false
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageRotation = 0
        }

        // positions in the image's frame; the first tag spans 100..200 x 75..150
        function test_modes_data() {
            return [
                { tag: "0 at creation", mode: 0, at: null, shown: false },
                { tag: "0 after a move", mode: 0, at: [150, 100], shown: false },
                { tag: "1 at creation", mode: 1, at: null, shown: true },
                { tag: "1 pointer elsewhere", mode: 1, at: [10, 10], shown: true },
                { tag: "2 at creation", mode: 2, at: null, shown: false },
                { tag: "2 top-left corner", mode: 2, at: [100, 75], shown: true },
                { tag: "2 bottom-right corner", mode: 2, at: [200, 150], shown: true },
                { tag: "2 left of the edge", mode: 2, at: [99, 100], shown: false },
                { tag: "2 below the edge", mode: 2, at: [150, 151], shown: false },
                { tag: "3 at creation", mode: 3, at: null, shown: true },
                { tag: "3 pointer on the image", mode: 3, at: [5, 5], shown: true },
                { tag: "3 pointer on the image's edge", mode: 3, at: [400, 300], shown: true },
                { tag: "3 pointer beside the image", mode: 3, at: [-1, 100], shown: false },
                { tag: "3 pointer below the image", mode: 3, at: [100, 301], shown: false },
            ]
        }
        function test_modes(data) {
            LMCSettings.metadataFaceTagsVisibility = data.mode
            const tags = build(twoTags)
            if (data.at !== null)
                pointAt(data.at[0], data.at[1])
            compare(tags[0].visible, data.shown)
        }

        function test_modeThreeFades() {
            LMCSettings.metadataFaceTagsVisibility = 3
            const tags = build(twoTags)
            verify(tags[0].visible)
            tryVerify(() => !tags[0].visible, 3000)
            pointAt(5, 5)
            verify(tags[0].visible)
        }

        // a tag of 10 units or less on either axis never shows
        function test_smallTags_data() {
            return [
                { tag: "10 wide", w: 10, h: 50, shown: false },
                { tag: "11 wide", w: 11, h: 50, shown: true },
                { tag: "10 high", w: 50, h: 10, shown: false },
                { tag: "11 high", w: 50, h: 11, shown: true },
            ]
        }
        function test_smallTags(data) {
            const tags = build(["1", "0.1", "0.1", String(data.w / 400), String(data.h / 300), "Cy"])
            compare(tags[0].visible, data.shown)
        }

        // the border and the name keep their size on screen; the name stays upright
        function test_zoomAndRotation_data() {
            return [
                { tag: "zoom 0.5", scale: 0.5, rotation: 0, border: 6 },
                { tag: "zoom 2", scale: 2, rotation: 0, border: 1.5 },
                { tag: "zoom 1 turned half", scale: 1, rotation: 180, border: 3 },
            ]
        }
        function test_zoomAndRotation(data) {
            LMCConstants.currentImageScale = data.scale
            LMCConstants.currentImageRotation = data.rotation
            LMCSettings.metadataFaceTagsBorderColor = "#44ff0000"
            const t = build(twoTags)[0]
            compare(t.borderItem.visible, true)
            compare(t.borderItem.border.width, data.border)
            compare(t.borderItem.border.color, Qt.color("#44ff0000"))
            compare(t.label.font.pointSize, LMCLook.fontSize / data.scale)
            compare(t.label.parent.rotation, -data.rotation)
            compare(t.label.text, " Ann ")
        }

        // the tags of the slot's own file, read after 500 ms and on the two signals
        function test_loading() {
            LMCFileFolderModel.fileInFolderMainView = ""
            build(twoTags)
            compare(metadata.lastPath, "/pictures/faces.jpg")
            const reads = metadata.reads
            LMCNotify.currentFaceTagsReload()
            compare(metadata.reads, reads + 1)
            metadata.tags = { "/pictures/faces.jpg": twoTags.slice(0, 6) }
            LMCNotify.stopFaceTagging()
            compare(metadata.reads, reads + 2)
            compare(tracker.item.count, 1)
            // switched off: the next load shows nothing
            LMCSettings.metadataFaceTagsEnabled = false
            LMCNotify.currentFaceTagsReload()
            compare(tracker.item.count, 0)
        }

        function test_hiddenWhileTagging() {
            const tags = build(twoTags)
            verify(tags[0].visible)
            LMCConstants.faceTaggingMode = true
            pointAt(150, 100)
            verify(!tags[0].visible)
        }

        function test_plainNames() {
            const t = build(["1", "0.1", "0.1", "0.5", "0.5", "<img src=http://127.0.0.1:9/x.png>"])[0]
            compare(t.label.textFormat, Text.PlainText)
            compare(t.label.text, " <img src=http://127.0.0.1:9/x.png> ")
        }

        // nothing is built for what is not a still main image
        function test_notBuilt_data() {
            return [
                { tag: "document", flag: "currentImageIsDocument" },
                { tag: "archive", flag: "currentImageIsArchive" },
                { tag: "animated", flag: "currentImageIsAnimated" },
                { tag: "photo sphere", flag: "currentImageIsPhotoSphere" },
                { tag: "sphere view", flag: "showingPhotoSphere" },
                { tag: "slideshow", flag: "slideshowRunning" },
                { tag: "hidden slot", flag: "" },
            ]
        }
        function test_notBuilt(data) {
            if (data.flag !== "")
                LMCConstants[data.flag] = true
            metadata.tags = { "/pictures/faces.jpg": twoTags }
            tracker = createTemporaryObject(trackerComponent, wrap, { isMainImage: data.flag !== "" })
            wait(700)
            compare(tracker.active, false)
            compare(tracker.item, null)
            compare(metadata.reads, 0)
            if (data.flag !== "")
                LMCConstants[data.flag] = false
        }
    }
}
