import QtQuick
import QtQuick.Window
import QtTest
import Lumento
import ExtensionSettings

// The floating extension frames: placement by the manifest, moving and resizing, what
// is remembered, and the window form.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: containerComp
        LMTemplateExtensionContainer {}
    }
    Component {
        id: mapComp
        ExtensionSettings {}
    }

    TestCase {
        name: "Floating"
        when: windowShown

        // the settings map of an id as it reads its file now (set after creation: a
        // property map given initial properties crashes)
        function openMap(id) {
            const map = createTemporaryObject(mapComp, root)
            map.extensionId = id
            return map
        }
        function store(id, values) {
            const map = openMap(id)
            for (const k in values)
                map[k] = values[k]
        }
        function stored(id, key) {
            return openMap(id)[key]
        }
        function make(name, values) {
            const id = fixtureIds[name]
            store(id, Object.assign({ "ExtPopout": false, "ExtShow": false, "ExtPosition": Qt.point(-1, -1), "ExtSize": Qt.size(-1, -1),
                                      "ExtPopoutPosition": Qt.point(-1, -1), "ExtPopoutSize": Qt.size(-1, -1) }, values || {}))
            return createTemporaryObject(containerComp, root, { "extensionId": id, "nameId": name })
        }
        function setupList() { return Array.from(LMCSettings.generalExtensionsFloatingSetup) }
        function element(c) { return findChild(c, "ldr_floating").item }
        function window(c) { return findChild(c, "ldr_floating_popout").item }

        function init() {
            // the frames of the last test go first: they answer broadcasts until then
            wait(1)
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
            LMCConstants.mainWindowBeingResized = false
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.generalExtensionsFloatingSetup = []
        }
        function cleanup() {
            LMCConstants.mainWindowBeingResized = false
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.generalExtensionsFloatingSetup = []
        }

        // 200 x 100, 20 px from the edges, in an area of 800 x 600 and then 1000 x 700
        function test_placement_data() {
            const xs = [20, 300, 580], ys = [20, 250, 480]
            const xs2 = [20, 400, 780], ys2 = [20, 300, 580]
            let rows = []
            for (let c = 0; c < 9; ++c)
                rows.push({ tag: "code " + c, code: c, x: xs[c % 3], y: ys[Math.floor(c / 3)],
                            x2: xs2[c % 3], y2: ys2[Math.floor(c / 3)] })
            return rows
        }
        function test_placement(data) {
            const e = element(make("Pos" + data.code))
            compare(Qt.size(e.width, e.height), Qt.size(200, 100))
            compare(Qt.point(e.x, e.y), Qt.point(data.x, data.y))
            // within 500 ms of the layout the rule follows the area
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            compare(Qt.point(e.x, e.y), Qt.point(data.x2, data.y2))
            // later, a main-window resize is still followed; any other change ends the rule
            tryCompare(e, "_finishedSetup", true, 2000)
            LMCConstants.mainWindowBeingResized = true
            LMCConstants.availableWidth = 900
            compare(e.x, data.code % 3 === 0 ? 20 : data.code % 3 === 1 ? 350 : 680)
            LMCConstants.mainWindowBeingResized = false
            e.x = 123
            LMCConstants.availableWidth = 950
            compare(e.x, 123)
        }

        function test_keepInside_data() {
            return [
                { tag: "351", w: 351, x: 51 },
                { tag: "350", w: 350, x: 100 },
            ]
        }
        function test_keepInside(data) {
            const e = element(make("Float"))
            e.width = 300
            // a plain place: one given after the set-up
            tryCompare(e, "_finishedSetup", true, 2000)
            e.x = 100
            LMCConstants.availableWidth = data.w
            compare(e.x, data.x)
        }

        function test_showAndTheSetupList() {
            const c = make("Float")
            const e = element(c)
            const id = fixtureIds["Float"]
            // centred at its size
            compare(Qt.rect(e.x, e.y, e.width, e.height), Qt.rect(200, 150, 400, 300))
            LMCSettings.generalExtensionsFloatingSetup = ["other", id, id]
            e.show()
            e.show()
            compare(setupList(), ["other", id, id])
            LMCNotify.loaderPassOn("show", [id])
            compare(e.opacity, 0)
            compare(setupList(), ["other"])
            compare(!!stored(id, "ExtShow"), false)
            LMCNotify.loaderPassOn("show", [id])
            LMCNotify.loaderPassOn("show", [id + "x"])
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            compare(e.opacity, 1)
            compare(setupList(), ["other", id])
            compare(!!stored(id, "ExtShow"), true)
            // a refusal changes nothing
            findChild(e, "floating_loader").item.answer = false
            LMCNotify.loaderPassOn("show", [id])
            compare(e.opacity, 1)
            compare(setupList(), ["other", id])
        }

        // Dragged, it stays where it was dropped, and the next element comes up there shown.
        function test_dragClickAndRestore() {
            const id = fixtureIds["Float"]
            let c = make("Float", { "ExtShow": true })
            let e = element(c)
            compare(e.opacity, 1)
            tryCompare(e, "_finishedSetup", true, 2000)
            const area = findChild(e, "mousearea")
            mouseClick(area, 50, 50, Qt.RightButton)
            mouseClick(area, 50, 50, Qt.LeftButton)
            const r = findChild(e, "floating_loader").item
            compare(r.rightClicks, 1)
            compare(r.leftClicks, 1)
            mouseDrag(area, 50, 50, -120, -80)
            const dropped = Qt.point(e.x, e.y)
            verify(dropped.x < 200 && dropped.y < 150)
            tryVerify(() => stored(id, "ExtPosition").x === dropped.x, 2000)
            LMCConstants.availableWidth = 900
            compare(Qt.point(e.x, e.y), dropped)
            c.destroy()
            c = make("Float", { "ExtShow": true, "ExtPosition": dropped })
            e = element(c)
            compare(Qt.point(e.x, e.y), dropped)
            compare(e.opacity, 1)
        }

        // The corner stops at 100 x 100, keeps the top-left corner, and its size is kept.
        function test_cornerResize() {
            const id = fixtureIds["Float"]
            const e = element(make("Float", { "ExtShow": true }))
            tryCompare(e, "_finishedSetup", true, 2000)
            const corner = findChild(e, "resizearea")
            mousePress(corner, 5, 5)
            mouseMove(corner, -600, -600)
            mouseRelease(corner, -600, -600)
            compare(Qt.rect(e.x, e.y, e.width, e.height), Qt.rect(200, 150, 100, 100))
            tryVerify(() => stored(id, "ExtSize").width === 100, 2000)
        }

        function test_windowGeometry_data() {
            return [
                { tag: "nothing stored", name: "Float", pos: Qt.point(-1, -1), size: Qt.size(-1, -1), rect: Qt.rect(150, 150, 420, 260) },
                { tag: "no pop-out size", name: "NoPopSize", pos: Qt.point(-1, -1), size: Qt.size(-1, -1), rect: Qt.rect(150, 150, 500, 300) },
                { tag: "x -1 is none", name: "Float", pos: Qt.point(-1, 40), size: Qt.size(333, 222), rect: Qt.rect(150, 150, 333, 222) },
                { tag: "remembered", name: "Float", pos: Qt.point(60, 70), size: Qt.size(333, 222), rect: Qt.rect(60, 70, 333, 222) },
                { tag: "not remembered, no position", name: "NoRemember", pos: Qt.point(-1, -1), size: Qt.size(333, 222), rect: Qt.rect(150, 150, 333, 222) },
                { tag: "not remembered", name: "NoRemember", pos: Qt.point(60, 70), size: Qt.size(333, 222), size2: Qt.size(300, 200) },
            ]
        }
        function test_windowGeometry(data) {
            const id = fixtureIds[data.name]
            const w = window(make(data.name, { "ExtPopout": true, "ExtPopoutPosition": data.pos, "ExtPopoutSize": data.size }))
            verify(w !== null)
            tryCompare(w, "visible", true)
            if (data.rect !== undefined) {
                compare(Qt.rect(w.x, w.y, w.width, w.height), data.rect)
            } else {
                compare(Qt.size(w.width, w.height), data.size2)
                wait(400)
                compare(stored(id, "ExtPopoutSize"), data.size)
            }
        }

        function test_windowMaximisedStoresNothing() {
            const id = fixtureIds["Float"]
            const w = window(make("Float", { "ExtPopout": true }))
            tryCompare(w, "visible", true)
            tryVerify(() => stored(id, "ExtPopoutPosition").x === 150, 2000)
            w.width = 350
            tryVerify(() => stored(id, "ExtPopoutSize").width === 350, 2000)
            w.showMaximized()
            tryCompare(w, "visibility", Window.Maximized)
            wait(400)
            compare(stored(id, "ExtPopoutSize").width, 350)
        }

        function test_windowFixedToContent() {
            const w = window(make("FixPop", { "ExtPopout": true }))
            tryCompare(w, "visible", true)
            compare([w.minimumWidth, w.maximumWidth, w.minimumHeight, w.maximumHeight], [240, 240, 180, 180])
        }

        // Shown at creation; "show" only after 300 ms; a veto reverts the change once.
        function test_windowShowAndVeto() {
            const id = fixtureIds["Float"]
            const c = make("Float", { "ExtPopout": true })
            const w = window(c)
            tryCompare(w, "visible", true)
            // the window system shows it a moment after the property says so
            tryVerify(() => setupList().length === 1 && setupList()[0] === id, 2000)
            LMCNotify.loaderPassOn("show", [id])
            compare(w.visible, true)
            tryCompare(w, "setupHasBeenCompleted", true)
            const r = findChild(w, "popout_loader").item
            r.answer = false
            const asked = r.asked
            LMCNotify.loaderPassOn("show", [id])
            tryCompare(w, "visible", true)
            wait(50)
            compare(r.asked, asked + 1)
            compare(!!stored(id, "ExtShow"), true)
            r.answer = true
            LMCNotify.loaderPassOn("show", [id])
            compare(w.visible, false)
            tryVerify(() => setupList().length === 0, 2000)
            compare(!!stored(id, "ExtShow"), false)
            LMCNotify.loaderPassOn("show", [id])
            compare(w.visible, true)
            tryVerify(() => !!stored(id, "ExtShow"), 2000)
            // merged back, shown
            findChild(w, "popinicon").clicked()
            const e = element(c)
            verify(e !== null)
            compare(e.opacity, 1)
        }
    }
}
