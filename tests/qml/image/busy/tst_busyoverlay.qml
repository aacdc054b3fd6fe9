import QtQuick
import QtTest
import Lumento

// The view's busy overlay on an image whose decode the test holds back: it darkens
// the whole view after half a second and goes when the image (or its failure) is in.
Item {
    id: root
    width: 600
    height: 500

    Component {
        id: frameComponent
        Item {
            anchors.fill: parent
            property alias view: theView
            LMImage { id: theView }
        }
    }

    TestCase {
        name: "BusyOverlay"
        when: windowShown

        property var view: null

        function init() {
            gate.open()
            LMCSettings.imageviewPreloadInBackground = 0
            LMCSettings.imageviewAnimationDuration = 0
            LMCSettings.imageviewMargin = 5
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.thumbnailsVisibility = 0
            LMCConstants.slideshowRunning = false
            LMCConstants.currentImageSource = ""
            LMCConstants.imageInitiallyLoaded = true
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            view = createTemporaryObject(frameComponent, root).view
            LMCFileFolderModel.fileInFolderMainView = busyFolder + "/a.png"
            tryCompare(LMCFileFolderModel, "countMainView", 5)
            tryCompare(LMCConstants, "currentImageSource", busyFolder + "/a.png")
        }

        function cleanup() {
            gate.open()
            LMCConstants.slideshowRunning = false
        }

        function overlays() {
            const r = []
            for (let i = 0; i < view.children.length; ++i)
                if (view.children[i].objectName === "busyloading")
                    r.push(view.children[i])
            return r
        }
        function shownOverlay() {
            for (const o of overlays())
                if (o.visible)
                    return o
            return null
        }

        function show(name) {
            LMCFileFolderModel.currentIndex = LMCFileFolderModel.entriesMainView.indexOf(busyFolder + "/" + name)
        }

        // The overlay covers the view and reaches the margin beyond each edge, above
        // every image; it goes with the picture, or with the failure picture.
        function test_slowImage_data() {
            return [ { tag: "picture", name: "slow.png" }, { tag: "failure", name: "slowbroken.png" } ]
        }
        function test_slowImage(data) {
            gate.close()
            const started = Date.now()
            show(data.name)
            tryVerify(() => shownOverlay() !== null, 5000)
            verify(Date.now() - started >= 450)
            const o = shownOverlay()
            compare(o.parent, view)
            compare(o.x, -5)
            compare(o.y, -5)
            compare(o.width, view.width + 10)
            compare(o.height, view.height + 10)
            compare(o.z, LMCConstants.currentZValue + 1)
            gate.open()
            tryCompare(LMCConstants, "currentImageSource", busyFolder + "/" + data.name, 5000)
            tryVerify(() => shownOverlay() === null)
        }

        // No overlay for a quick image, during a slideshow, or for an image already in.
        function test_noOverlay_data() {
            return [
                { tag: "quick image", name: "quick.png", slideshow: false },
                { tag: "slideshow", name: "slowslideshow.png", slideshow: true },
                { tag: "asked for while shown", name: "", slideshow: false },
            ]
        }
        function test_noOverlay(data) {
            LMCConstants.slideshowRunning = data.slideshow
            if (data.name.startsWith("slow"))
                gate.close()
            if (data.name !== "") {
                show(data.name)
                tryVerify(() => {
                    for (let i = 0; i < view.poolSize; ++i)
                        if (view.slotAt(i).imageSource === busyFolder + "/" + data.name && view.slotAt(i).item !== null)
                            return true
                    return false
                })
            } else
                LMCNotify.showBusyIndicatorWhileImageIsLoading()
            // Every slot's overlay, the one for the new image included, stays hidden
            // for well past the half second: a "never" can only be watched for a while.
            let shown = 0
            const onVisible = () => shown++
            const all = overlays()
            verify(all.length > 0)
            for (const o of all)
                o.visibleChanged.connect(onVisible)
            wait(900)
            compare(shown, 0)
            for (const o of all)
                o.visibleChanged.disconnect(onVisible)
            gate.open()
            if (data.name !== "")
                tryCompare(LMCConstants, "currentImageSource", busyFolder + "/" + data.name, 5000)
        }
    }
}
