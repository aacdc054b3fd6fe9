import QtQuick
import QtTest
import Lumento

TestCase {
    id: test
    name: "PhotoSphere"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: sphereComponent
        LMPhotoSphere {
            width: 800
            height: 600
            isMainImage: true
        }
    }

    function makeSphere(props) {
        const item = createTemporaryObject(sphereComponent, test, props)
        item.imageSource = fixtures.sphere
        return item
    }

    function init() {
        LMCSettings.generalDisableAllAnimations = true
        LMCSettings.filetypesPhotoSpherePanOnLoad = false
        LMCSettings.slideshowImageTransition = 4
        LMCConstants.slideshowRunning = false
        LMCConstants.slideshowRunningAndPlaying = false
    }

    function settle(item) {
        tryVerify(() => !item.animatedAzimuth.running && !item.animatedElevation.running
                        && !item.animatedFieldOfView.running)
    }

    // each step is taken from where the last one ended, within 3 to 150 degrees
    function test_zoom_data() {
        return [
            { tag: "in to the bound", steps: ["in", "in", "in", "in", "in", "in"], fov: 3 },
            { tag: "in from 10", start: 10, steps: ["in"], fov: 3 },
            { tag: "out to the bound", steps: ["out", "out", "out", "out"], fov: 150 },
            { tag: "out from 140", start: 140, steps: ["out"], fov: 150 },
            { tag: "in and out", steps: ["in", "in", "out"], fov: 70 },
        ]
    }
    function test_zoom(data) {
        const item = makeSphere()
        if (data.start !== undefined)
            item.fieldOfView = data.start
        for (const step of data.steps) {
            item.zoom(step)
            settle(item)
        }
        compare(item.fieldOfView, data.fov)
    }

    // up and down by a fifth of the field of view within ±90, sideways by a third unbounded
    function test_view_data() {
        return [
            { tag: "up at 80", elevation: 80, dir: "up", property: "elevation", value: 90 },
            { tag: "down at -85", elevation: -85, dir: "down", property: "elevation", value: -90 },
            { tag: "up at 0, narrow", elevation: 0, fov: 30, dir: "up", property: "elevation", value: 6 },
            { tag: "left", dir: "left", property: "azimuth", value: 210 },
            { tag: "right", dir: "right", property: "azimuth", value: 150 },
            { tag: "edge move", dir: "leftedge", property: "azimuth", value: 180 },
        ]
    }
    function test_view(data) {
        const item = makeSphere()
        if (data.elevation !== undefined)
            item.elevation = data.elevation
        if (data.fov !== undefined)
            item.fieldOfView = data.fov
        LMCNotify.currentViewMove(data.dir)
        settle(item)
        compare(item[data.property], data.value)
    }

    // ten steps left, then the reset turns back through every circle in between;
    // it takes its half second also with animations off
    function test_reset() {
        const item = makeSphere()
        for (let i = 0; i < 10; ++i) {
            LMCNotify.currentViewMove("left")
            settle(item)
        }
        compare(item.azimuth, 480)
        item.zoom("in")
        settle(item)
        LMCScriptsShortcuts.sendShortcutZoomReset()
        verify(item.animatedAzimuth.running)
        compare(item.animatedAzimuth.duration, 500)
        compare(item.animatedAzimuth.easing.type, Easing.OutBack)
        settle(item)
        compare(item.azimuth, 180)
        compare(item.elevation, 0)
        compare(item.fieldOfView, 90)
        compare(item.animatedAzimuth.duration, 0)
        compare(item.animatedAzimuth.easing.type, Easing.Linear)
    }

    function test_drag() {
        const item = makeSphere()
        mousePress(item, 100, 10)
        mouseMove(item, 150, 310)
        compare(item.azimuth, 185)
        compare(item.elevation, 30)
        mouseMove(item, 150, 910)
        compare(item.elevation, 90)
        mouseRelease(item, 150, 910)
    }

    function test_notMainImage() {
        const item = makeSphere({ isMainImage: false })
        LMCNotify.currentViewMove("left")
        LMCScriptsShortcuts.sendShortcutZoomIn(Qt.point(-1, -1), Qt.point(0, 0))
        LMCNotify.animatePhotoSphere(0)
        settle(item)
        compare(item.azimuth, 180)
        compare(item.fieldOfView, 90)
        verify(!item.sweepLeft.running)
    }

    // the mirror commands leave the sphere alone
    function test_mirrorIgnored() {
        const item = makeSphere()
        LMCScriptsShortcuts.sendShortcutMirrorHorizontal()
        compare(item.transform.length, 0)
        verify(!("imageMirrorH" in item))
    }

    // the sweep chosen runs on undisturbed, the other one stops, a paused slideshow pauses it
    function test_sweeps() {
        const item = makeSphere()
        compare(item.aniSpeed, 330)
        LMCNotify.animatePhotoSphere(0)
        verify(item.sweepLeft.running)
        wait(50)
        const az = item.azimuth
        verify(az < 180)
        LMCNotify.animatePhotoSphere(0)
        verify(item.azimuth <= az)
        LMCNotify.animatePhotoSphere(1)
        verify(!item.sweepLeft.running)
        verify(item.sweepRight.running)
        LMCConstants.slideshowRunningAndPlaying = true
        LMCConstants.slideshowRunningAndPlaying = false
        verify(item.sweepRight.paused)
        LMCNotify.animatePhotoSphere(-1)
        verify(item.sweepRight.paused)
        item.sweepRight.stop()
    }

    // a file URL that leads back to the file: spaces, "%" and "#" survive
    function test_texture() {
        const item = makeSphere()
        const url = String(item.textureSource)
        verify(url.startsWith("file:///"), url)
        compare(decodeURIComponent(url.substring("file://".length)), fixtures.sphere)
    }

    function test_panHint() {
        LMCSettings.generalDisableAllAnimations = false
        LMCSettings.filetypesPhotoSpherePanOnLoad = true
        const item = makeSphere()
        tryVerify(() => item.panHint.running, 2000)
        tryVerify(() => item.azimuth > 181)
        tryVerify(() => !item.panHint.running, 3000)
        compare(item.azimuth, 180)
    }
}
