import QtQuick
import QtTest
import Lumento

// The view's busy overlay on an image whose decode the test holds back: it darkens
// the whole view after half a second and goes when the image (or its failure) is in.
// Meanwhile the status info names the new file but tells nothing of the picture
// still on screen.
Item {
    id: root
    width: 600
    height: 500

    Component {
        id: frameComponent
        Item {
            anchors.fill: parent
            property alias view: theView
            property alias status: theStatus
            LMImage { id: theView }
            LMStatusInfoModern { id: theStatus }
        }
    }

    TestCase {
        name: "BusyOverlay"
        when: windowShown

        property var view: null
        property var status: null

        function init() {
            gate.open()
            LMCSettings.imageviewPreloadInBackground = 0
            LMCSettings.interfaceStatusInfoShow = true
            LMCSettings.interfaceStatusInfoList = ["counter", "filename", "resolution", "zoom", "rotation"]
            LMCSettings.imageviewAnimationDuration = 0
            LMCSettings.imageviewMargin = 5
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.thumbnailsVisibility = 0
            LMCConstants.slideshowRunning = false
            LMCConstants.currentImageSource = ""
            LMCConstants.imageInitiallyLoaded = true
            LMCFileFolderModel.resetModel()
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            const frame = createTemporaryObject(frameComponent, root)
            view = frame.view
            status = frame.status
            LMCFileFolderModel.fileInFolderMainView = busyFolder + "/a.png"
            tryCompare(LMCFileFolderModel, "countMainView", 11)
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
            tryVerify(() => shownOverlay() === null)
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

        // the texts of the status info's items, in the order of its list
        function statusTexts() {
            const out = []
            for (let i = 0; i < LMCSettings.interfaceStatusInfoList.length; ++i) {
                const it = findChild(status, "statusitem" + i).item
                if (it.text !== undefined) {
                    out.push(it.text)
                } else {
                    let t = ""
                    for (let k = 0; k < it.children.length; ++k)
                        t += it.children[k].visible && it.children[k].text !== undefined ? it.children[k].text : ""
                    out.push(t)
                }
            }
            return out
        }

        // A neighbour that is still decoding in its hidden slot when the user steps onto
        // it: the overlay comes as for any slow image, and the status info names the new
        // file without the resolution, zoom and rotation of the picture still on screen.
        function test_steppingOntoANeighbourStillLoading_data() {
            return [ { tag: "picture", before: "p.png", name: "pslow.png" },
                     { tag: "failure", before: "r.png", name: "rslowbroken.png" } ]
        }
        function test_steppingOntoANeighbourStillLoading(data) {
            LMCSettings.imageviewPreloadInBackground = 1
            gate.close()
            show(data.before)
            tryCompare(LMCConstants, "currentImageSource", busyFolder + "/" + data.before, 5000)
            const shownTexts = statusTexts()
            compare(shownTexts[2], "400x300")
            verify(shownTexts[3].endsWith("%"), shownTexts[3])
            // the neighbour's slot is given its file and decodes it
            const held = busyFolder + "/" + data.name
            tryVerify(() => gate.holds(held), 5000)
            tryVerify(() => shownOverlay() === null)

            const started = Date.now()
            show(data.name)
            tryVerify(() => shownOverlay() !== null, 3000)
            verify(Date.now() - started >= 450)
            // the picture before it is still what the view shows
            compare(LMCConstants.currentImageSource, busyFolder + "/" + data.before)
            const texts = statusTexts()
            compare(texts[0], (LMCFileFolderModel.entriesMainView.indexOf(held) + 1) + "/11")
            compare(texts[1], data.name)
            for (let k = 2; k < 5; ++k)
                verify(texts[k] !== shownTexts[k] && !/[0-9]/.test(texts[k]), "item " + k + " reads " + texts[k])

            gate.open()
            tryCompare(LMCConstants, "currentImageSource", held, 5000)
            tryVerify(() => shownOverlay() === null)
            tryVerify(() => /[0-9]/.test(statusTexts()[3]))
        }

        // Back on the picture on screen before the slow file is in: no busy sign over it.
        function test_steppingBackOffAFileStillLoading() {
            show("t.png")
            tryCompare(LMCConstants, "currentImageSource", busyFolder + "/t.png", 5000)
            gate.close()
            show("tslow.png")
            tryVerify(() => shownOverlay() !== null, 3000)
            show("t.png")
            tryVerify(() => shownOverlay() === null, 1000)
            compare(LMCConstants.currentImageSource, busyFolder + "/t.png")
            verify(/[0-9]/.test(statusTexts()[3]))
            gate.open()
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
            tryVerify(() => shownOverlay() === null)
            LMCConstants.slideshowRunning = data.slideshow
            if (data.name.startsWith("slow"))
                gate.close()
            // Every slot's overlay, the one for the new image included, is watched for
            // well past the half second: a "never" can only be watched for a while.
            let shown = 0
            const onVisible = () => shown++
            const watched = []
            const watch = () => {
                for (const o of overlays()) {
                    if (watched.indexOf(o) === -1) {
                        o.visibleChanged.connect(onVisible)
                        watched.push(o)
                    }
                }
            }
            watch()
            const started = Date.now()
            let readyAfter = -1
            if (data.name !== "") {
                show(data.name)
                tryVerify(() => {
                    watch()
                    if (readyAfter < 0 && LMCConstants.currentImageSource === busyFolder + "/" + data.name)
                        readyAfter = Date.now() - started
                    return Date.now() - started > 900
                }, 3000)
            } else {
                LMCNotify.showBusyIndicatorWhileImageIsLoading()
                wait(900)
            }
            for (const o of watched)
                o.visibleChanged.disconnect(onVisible)
            if (data.tag === "quick image") {
                // a machine so busy that even this image took half a second may show it
                verify(readyAfter >= 0)
                verify(shown === 0 || readyAfter >= 450, "shown for an image ready after " + readyAfter + " ms")
            } else {
                compare(shown, 0)
            }
            gate.open()
            if (data.name !== "")
                tryCompare(LMCConstants, "currentImageSource", busyFolder + "/" + data.name, 5000)
        }
    }
}
