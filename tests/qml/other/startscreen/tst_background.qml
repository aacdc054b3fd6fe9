import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 200
    height: 150

    // stands in for the main window: its colour is what the background writes
    Window {
        id: win
        width: 320
        height: 240
        visible: true
        color: "transparent"
    }

    Component { id: bgComp; LMMainWindowBackgroundModern {} }

    TestCase {
        name: "Background"
        when: windowShown

        readonly property var flags: ["interfaceBackgroundSolid", "interfaceBackgroundImageUse", "interfaceBackgroundImageScale",
            "interfaceBackgroundImageScaleCrop", "interfaceBackgroundImageStretch", "interfaceBackgroundImageCenter",
            "interfaceBackgroundImageScreenshot", "interfaceBackgroundFullyTransparent", "interfaceBackgroundCustomOverlay"]
        // an unlikely window colour, to see that a branch leaves it alone
        readonly property color untouched: "#123456"

        function init() {
            for (const f of flags)
                LMCSettings[f] = false
            LMCSettings.interfaceBackgroundImagePath = ""
            LMCSettings.interfaceBackgroundCustomOverlayColor = ""
            LMCConstants.startupHaveScreenshots = false
            LMGlobalItems.rootWindow = win
            win.color = untouched
        }

        function make() {
            const bg = createTemporaryObject(bgComp, win.contentItem)
            verify(bg !== null)
            return bg
        }
        function picture(bg) { return findChild(bg, "bgimage") }
        function veil(bg) { return findChild(bg, "overlay") }
        function resetBGRunning(bg) { return findChild(bg, "resetBG").running }
        function url(path) { return "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(path) }

        function test_branches_data() {
            const grab = LMCScriptsFilesPaths.getApplicationCacheDir() + "/screenshots/0.jpg"
            return [
                { tag: "default: real transparency", set: {}, src: "", veil: "#222222", opacity: 0.8, window: "transparent" },
                { tag: "solid", set: { interfaceBackgroundSolid: true }, src: "", veil: "#222222", opacity: 1, window: "untouched" },
                { tag: "solid beats image", set: { interfaceBackgroundSolid: true, interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green },
                  src: "", veil: "#222222", opacity: 1, window: "untouched" },
                { tag: "solid with a custom overlay", set: { interfaceBackgroundSolid: true, interfaceBackgroundCustomOverlay: true, interfaceBackgroundCustomOverlayColor: "#ff0000" },
                  src: "", veil: "#ff0000", opacity: 1, window: "untouched" },
                { tag: "image, scaled", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green, interfaceBackgroundImageScale: true },
                  src: url(fixtures.green), fill: Image.PreserveAspectFit, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "image, crop before stretch", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green,
                                                            interfaceBackgroundImageScaleCrop: true, interfaceBackgroundImageStretch: true },
                  src: url(fixtures.green), fill: Image.PreserveAspectCrop, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "image, stretched", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green, interfaceBackgroundImageStretch: true },
                  src: url(fixtures.green), fill: Image.Stretch, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "image, centred", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green, interfaceBackgroundImageCenter: true },
                  src: url(fixtures.green), fill: Image.Pad, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "image, no fill flag: tiled", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green },
                  src: url(fixtures.green), fill: Image.Tile, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "image beats grab", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.green,
                                                  interfaceBackgroundImageScreenshot: true }, grabs: true,
                  src: url(fixtures.green), fill: Image.Tile, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "image named with %25, encoded once", set: { interfaceBackgroundImageUse: true, interfaceBackgroundImagePath: fixtures.percent },
                  src: url(fixtures.percent), fill: Image.Tile, veil: "#222222", opacity: 0.8, window: "#222222" },
                { tag: "grab", set: { interfaceBackgroundImageScreenshot: true }, grabs: true,
                  src: url(grab), fill: Image.PreserveAspectCrop, veil: "#222222", opacity: 0.8, window: "untouched" },
                { tag: "grab beats full transparency", set: { interfaceBackgroundImageScreenshot: true, interfaceBackgroundFullyTransparent: true }, grabs: true,
                  src: url(grab), fill: Image.PreserveAspectCrop, veil: "#222222", opacity: 0.8, window: "untouched" },
                { tag: "fully transparent", set: { interfaceBackgroundFullyTransparent: true }, warn: "Window background set to full transparency!",
                  src: "", opacity: 0, window: "transparent" },
                { tag: "grab without grabs: real transparency", set: { interfaceBackgroundImageScreenshot: true },
                  warn: "Error: The screenshots could not be taken. Falling back to real transparency for the background.",
                  src: "", veil: "#222222", opacity: 0.8, window: "transparent" },
            ]
        }

        function test_branches(data) {
            for (const k in data.set)
                LMCSettings[k] = data.set[k]
            LMCConstants.startupHaveScreenshots = data.grabs === true
            if (data.warn !== undefined)
                ignoreWarning(data.warn)
            const bg = make()
            compare(picture(bg).source.toString(), data.src)
            if (data.fill !== undefined)
                compare(picture(bg).fillMode, data.fill)
            if (data.veil !== undefined)
                verify(Qt.colorEqual(veil(bg).color, data.veil), veil(bg).color)
            compare(veil(bg).opacity, data.opacity)
            const want = data.window === "untouched" ? untouched : data.window
            tryVerify(() => Qt.colorEqual(win.color, want), 2000, "window colour " + win.color)
        }

        // the picture decodes as the file it names; a missing file gives no picture and
        // the window the plain overlay colour, an undecodable one the failure picture
        function test_pictures_data() {
            return [
                { tag: "green", path: fixtures.green, shows: true },
                { tag: "with %25 in its name", path: fixtures.percent, shows: true },
                { tag: "missing", path: fixtures.missing, shows: false },
                { tag: "undecodable", path: fixtures.broken, shows: true },
            ]
        }
        function test_pictures(data) {
            if (!data.shows)
                ignoreWarning("ERROR: File failed to load, it does not exist!")
            LMCSettings.interfaceBackgroundImageUse = true
            LMCSettings.interfaceBackgroundImagePath = data.path
            const bg = make()
            const img = picture(bg)
            tryVerify(() => img.status !== Image.Loading, 5000)
            compare(img.implicitWidth > 0, data.shows)
            if (data.path === fixtures.green || data.path === fixtures.percent)
                compare([img.implicitWidth, img.implicitHeight], [40, 30])
            tryVerify(() => Qt.colorEqual(win.color, "#222222"), 2000)
        }

        function test_emptyPathKeepsPicture() {
            LMCSettings.interfaceBackgroundImageUse = true
            LMCSettings.interfaceBackgroundImagePath = fixtures.green
            LMCSettings.interfaceBackgroundImageStretch = true
            const bg = make()
            LMCSettings.interfaceBackgroundImagePath = ""
            LMCSettings.interfaceBackgroundImageStretch = false
            LMCSettings.interfaceBackgroundImageCenter = true
            tryCompare(picture(bg), "fillMode", Image.Pad, 2000)
            compare(picture(bg).source.toString(), url(fixtures.green))
        }

        // a burst of changes is one run, half a second after the last one
        function test_burstIsOneRun() {
            const bg = make()
            compare(veil(bg).opacity, 0.8)
            ignoreWarning("Window background set to full transparency!")
            failOnWarning("Window background set to full transparency!")
            LMCSettings.interfaceBackgroundFullyTransparent = true
            for (let i = 1; i <= 4; ++i) {
                wait(100)
                LMCSettings.interfaceBackgroundCustomOverlayColor = "#00000" + i
            }
            const last = Date.now()
            // the tile flag is not watched: no run of its own
            LMCSettings.interfaceBackgroundImageTile = !LMCSettings.interfaceBackgroundImageTile
            wait(400)
            compare(veil(bg).opacity, 0.8)
            tryCompare(veil(bg), "opacity", 0, 2000)
            verify(Date.now() - last >= 490, Date.now() - last)
            wait(700)
            LMCSettings.interfaceBackgroundImageTile = !LMCSettings.interfaceBackgroundImageTile
        }

        // grabs are taken at start only: switched on later, real transparency and the warning
        function test_grabSwitchedOnLater() {
            const bg = make()
            tryVerify(() => Qt.colorEqual(win.color, "transparent"), 2000)
            win.color = untouched
            ignoreWarning("Error: The screenshots could not be taken. Falling back to real transparency for the background.")
            LMCSettings.interfaceBackgroundImageScreenshot = true
            tryVerify(() => Qt.colorEqual(win.color, "transparent"), 2000)
            verify(!resetBGRunning(bg))
            compare(picture(bg).source.toString(), "")
            compare(veil(bg).opacity, 0.8)
        }

        // until the window exists the background waits for it
        function test_waitsForWindow() {
            LMGlobalItems.rootWindow = null
            LMCSettings.interfaceBackgroundSolid = true
            const bg = make()
            compare(veil(bg).opacity, 1, "a Rectangle's own look until the first run")
            verify(Qt.colorEqual(veil(bg).color, "white"))
            wait(50)
            LMGlobalItems.rootWindow = win
            tryVerify(() => Qt.colorEqual(veil(bg).color, "#222222"), 1000)
        }
    }
}
