import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "VectorImage"
    when: windowShown
    // the items follow the visibility of their slot
    visible: true
    width: 800
    height: 600

    Component {
        id: hostComponent
        ImageSlotHost {
            itemType: "LMSVG"
        }
    }

    function makeHost(path) {
        const host = createTemporaryObject(hostComponent, test, { imageSource: path })
        tryVerify(() => host.item !== null)
        tryCompare(host.item, "status", Image.Ready)
        return host
    }

    function init() {
        LMCConstants.availableWidth = 800
        LMCConstants.availableHeight = 600
    }

    function test_ready_data() {
        return [
            { tag: "plain", path: fixtures.vector },
            { tag: "literal %25 in the name", path: fixtures.vectorPercent },
        ]
    }
    function test_ready(data) {
        const host = makeHost(data.path)
        compare(host.item.sourceSize, Qt.size(100, 50))
        compare(host.imageResolution, Qt.size(100, 50))
        compare(host.item.width, 100)
        compare(host.item.height, 50)
        compare(host.wrapperStatus, Image.Ready)
    }

    function test_rerenderAtZoom_data() {
        return [
            { tag: "300 %", zoom: 3, size: Qt.size(300, 150) },
            { tag: "50 %", zoom: 0.5, size: Qt.size(50, 25) },
            // bounded by the view area: 800 x 600 device pixels, aspect ratio kept
            { tag: "capped at 10000 %", zoom: 100, size: Qt.size(800, 400) },
        ]
    }
    function test_rerenderAtZoom(data) {
        const host = makeHost(fixtures.vector)
        const item = host.item
        const base = findChild(item, "baseimage")
        const copy = findChild(item, "scaledimage")
        item.settleDelay = 100
        const zoomed = Date.now()
        host.imageScale = data.zoom
        compare(item.currentScale, 1)
        verify(base.visible)
        tryCompare(item, "currentScale", data.zoom, 3000)
        // not before the zoom has settled
        verify(Date.now() - zoomed >= 90)
        tryVerify(() => copy.visible && copy.implicitWidth === data.size.width && copy.implicitHeight === data.size.height)
        verify(!base.visible)
        // the item keeps its natural size; the slot scales it
        compare(item.width, 100)
        compare(item.sourceSize, Qt.size(100, 50))
    }

    function test_zoomNearOneDropsTheCopy() {
        const host = makeHost(fixtures.vector)
        const item = host.item
        const copy = findChild(item, "scaledimage")
        item.settleDelay = 100
        host.imageScale = 2
        tryVerify(() => copy.visible, 3000)
        host.imageScale = 1.005
        tryCompare(item, "currentScale", 1.005, 3000)
        compare(copy.source.toString(), "")
        verify(!copy.visible)
        verify(findChild(item, "baseimage").visible)
    }

    // blocks the event loop, so that no timer can fire in between
    function hold(ms) {
        const end = Date.now() + ms
        while (Date.now() < end) {}
    }

    SignalSpy {
        id: scaleSpy
        signalName: "currentScaleChanged"
    }

    // steps closer together than the settle delay: each one starts the wait again
    function test_zoomStepsGiveOneRender() {
        const host = makeHost(fixtures.vector)
        const item = host.item
        item.settleDelay = 100
        scaleSpy.target = item
        scaleSpy.clear()
        host.imageScale = 1.5
        hold(60)
        host.imageScale = 2
        hold(60)
        host.imageScale = 2.5
        const last = Date.now()
        tryCompare(item, "currentScale", 2.5, 3000)
        verify(Date.now() - last >= 90, "settled " + (Date.now() - last) + " ms after the last step")
        compare(scaleSpy.count, 1)
    }

    // A few bytes may claim any size: the first drawing fills the view's box, the
    // copy the zoom at which it is shown, while the item keeps the claimed size.
    function test_hugeClaimIsDrawnAtTheShownSize() {
        const host = createTemporaryObject(hostComponent, test, { imageSource: fixtures.vectorHuge, imageScale: 0.04 })
        tryVerify(() => host.item !== null)
        const item = host.item
        item.settleDelay = 100
        tryCompare(item, "status", Image.Ready)
        compare(item.sourceSize, Qt.size(20000, 10000))
        compare(host.imageResolution, Qt.size(20000, 10000))
        compare(Qt.size(item.width, item.height), Qt.size(20000, 10000))
        const base = findChild(item, "baseimage")
        compare(Qt.size(base.implicitWidth, base.implicitHeight), Qt.size(800, 400))
        const copy = findChild(item, "scaledimage")
        tryVerify(() => copy.visible && copy.implicitWidth === 800 && copy.implicitHeight === 400, 3000)
    }

    // a picture waiting beside the one on screen is not drawn again
    function test_noCopyOffScreen() {
        const host = createTemporaryObject(hostComponent, test, { imageSource: fixtures.vectorHuge, imageScale: 0.04, isMainImage: false })
        tryVerify(() => host.item !== null)
        const item = host.item
        item.settleDelay = 100
        tryCompare(item, "status", Image.Ready)
        tryVerify(() => item.zoomSettled, 3000)
        const copy = findChild(item, "scaledimage")
        compare(copy.source.toString(), "")
        host.isMainImage = true
        tryVerify(() => copy.visible && copy.implicitWidth === 800, 3000)
    }

    function test_emptyDrawingIsAFailure() {
        ignoreWarning("The SVG draws nothing")
        const host = createTemporaryObject(hostComponent, test, { imageSource: fixtures.vectorEmpty })
        tryVerify(() => host.item !== null)
        const item = host.item
        tryCompare(item, "status", Image.Error)
        tryVerify(() => findChild(item, "errorreason") !== null)
        compare(findChild(item, "errorreason").text, "The SVG draws nothing")
    }

    function test_brokenFileShowsTheErrorPicture() {
        ignoreWarning("Error: invalid svg file")
        const host = createTemporaryObject(hostComponent, test, { imageSource: fixtures.vectorBroken })
        tryVerify(() => host.item !== null)
        const item = host.item
        tryCompare(item, "status", Image.Error)
        compare(host.wrapperStatus, Image.Error)
        tryVerify(() => findChild(item, "errorpanel") !== null)
        tryCompare(findChild(item, "errorpicture"), "status", Image.Ready)
        verify(!findChild(item, "baseimage").visible)
        // zooming a failed image draws nothing new
        host.imageScale = 2
        tryCompare(item, "currentScale", 2, 1000)
        verify(!findChild(item, "scaledimage").visible)
    }
}
