import QtQuick
import QtTest
import Lumento

TestCase {
    id: testcase
    name: "EnterZoom"
    when: windowShown

    // one window for all tests, as the program keeps one; made without a file, so
    // that it does not show at once
    property var win: null
    function initTestCase() {
        win = zoomComp.createObject(testcase, { _model: modelComp.createObject(testcase, { currentFile: "" }) })
        compare(win.visible, false)
    }
    function init() {
        win.close()
        tryCompare(LMCConstants, "modalEnterZoomLevel", false)
    }

    Component { id: zoomComp; LMEnterZoomLevel {} }
    Component { id: modelComp; ModelStandIn { currentFile: "/pics/a.jpg"; currentIndex: 0 } }

    SignalSpy { id: applySpy; target: LMCNotify; signalName: "applyZoomLevel" }

    function cleanup() {
        LMCConstants.showingPhotoSphere = false
        LMCConstants.devicePixelRatio = 1
        LMCConstants.currentImageScale = 1
        LMCConstants.currentImageDefaultScale = 1
        LMCSettings.imageviewZoomMinEnabled = true
        LMCSettings.imageviewZoomMaxEnabled = true
        LMCSettings.imageviewZoomMin = 20
        LMCSettings.imageviewZoomMax = 500
    }

    function open() {
        win._model = createTemporaryObject(modelComp, testcase)
        LMCNotify.loaderPassOn("show", ["EnterZoom"])
        tryCompare(win, "visible", true)
        tryCompare(LMCConstants, "modalEnterZoomLevel", true)
        return win
    }

    function test_percentage_data() {
        return [
            { tag: "dpr 2", sphere: false, dpr: 2, scale: 0.5, shown: 100, mods: Qt.NoModifier, typed: "200", applied: 1 },
            { tag: "sphere counts with 1", sphere: true, dpr: 2, scale: 0.5, shown: 50, mods: Qt.ControlModifier, typed: "200", applied: 2 },
            { tag: "dpr 1, halves go up", sphere: false, dpr: 1, scale: 0.6665, shown: 67, mods: Qt.ShiftModifier, typed: "100", applied: 1 }
        ]
    }

    function test_percentage(data) {
        LMCConstants.showingPhotoSphere = data.sphere
        LMCConstants.devicePixelRatio = data.dpr
        LMCConstants.currentImageScale = data.scale
        LMCConstants.currentImageDefaultScale = 0.25
        open()
        tryCompare(win.spinBox, "value", data.shown)
        compare(win.spinBox.contentItem.text, String(data.shown))
        applySpy.clear()
        // typed, and confirmed before the box took the text
        win.spinBox.contentItem.text = data.typed
        LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Return, data.mods])
        compare(applySpy.count, 1)
        fuzzyCompare(applySpy.signalArguments[0][0], data.applied, 1e-9)
        compare(win.visible, false)
        tryCompare(LMCConstants, "modalEnterZoomLevel", false)
        // what was typed and not taken does not come back at the next show
        win.spinBox.contentItem.text = "33"
        LMCNotify.loaderPassOn("show", ["EnterZoom"])
        tryCompare(win.spinBox.contentItem, "text", String(data.shown))
    }

    // the box shows the view's own limits, rounded inwards
    function test_bounds_data() {
        return [
            { tag: "on, dpr 1", sphere: false, dpr: 1, def: 0.5, minOn: true, maxOn: true, min: 20, max: 500, from: 10, to: 500 },
            { tag: "on, dpr 2", sphere: false, dpr: 2, def: 0.5, minOn: true, maxOn: true, min: 20, max: 500, from: 20, to: 500 },
            { tag: "off, dpr 1", sphere: false, dpr: 1, def: 0.5, minOn: false, maxOn: false, min: 20, max: 500, from: 1, to: 2500 },
            { tag: "off, dpr 2", sphere: false, dpr: 2, def: 0.5, minOn: false, maxOn: false, min: 20, max: 500, from: 1, to: 2500 },
            { tag: "minimum rounded up", sphere: false, dpr: 1, def: 0.333, minOn: true, maxOn: true, min: 20, max: 500, from: 7, to: 500 },
            { tag: "maximum rounded down", sphere: true, dpr: 1.5, def: 0.5, minOn: true, maxOn: true, min: 20, max: 333, from: 10, to: 222 }
        ]
    }

    function test_bounds(data) {
        LMCConstants.showingPhotoSphere = data.sphere
        LMCConstants.devicePixelRatio = data.dpr
        LMCConstants.currentImageDefaultScale = data.def
        LMCSettings.imageviewZoomMinEnabled = data.minOn
        LMCSettings.imageviewZoomMaxEnabled = data.maxOn
        LMCSettings.imageviewZoomMin = data.min
        LMCSettings.imageviewZoomMax = data.max
        open()
        compare(win.spinBox.from, data.from)
        compare(win.spinBox.to, data.to)
        // a typed value beyond the limits applies the limit
        applySpy.clear()
        win.spinBox.contentItem.text = "100000"
        win.applyZoom()
        fuzzyCompare(applySpy.signalArguments[0][0] * win.ratio * 100, data.to, 1e-9)
    }

    function test_closeApplies_data() {
        return [
            { tag: "Escape", close: () => LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, Qt.NoModifier]) },
            { tag: "hide", close: () => LMCNotify.loaderPassOn("hide", ["EnterZoom"]) },
            { tag: "forceCloseEverything", close: () => LMCNotify.loaderPassOn("forceCloseEverything", []) },
            { tag: "window closed", close: () => testcase.win.close() }
        ]
    }

    function test_closeApplies(data) {
        open()
        applySpy.clear()
        data.close()
        compare(win.visible, false)
        tryCompare(LMCConstants, "modalEnterZoomLevel", false)
        compare(applySpy.count, 0)
    }
}
