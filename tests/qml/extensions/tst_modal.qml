import QtQuick
import QtQuick.Window
import QtTest
import Lumento
import ExtensionSettings

// The modal extension frames: asking the extension, the room test that hands over to the
// window and back, the broadcasts, and a file that does not load.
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
        name: "Modal"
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
        // a container of a fixture with nothing shown and nothing remembered
        function make(name, values) {
            const id = fixtureIds[name]
            store(id, Object.assign({ "ExtPopout": false, "ExtForcePopout": false, "ExtShow": false,
                                      "ExtPopoutPosition": Qt.point(-1, -1), "ExtPopoutSize": Qt.size(-1, -1) }, values || {}))
            return createTemporaryObject(containerComp, root, { "extensionId": id, "nameId": name })
        }
        function element(c) { return findChild(c, "ldr_fullscreen").item }
        function window(c) { return findChild(c, "ldr_fullscreen_popout").item }
        function rootOf(frame) { return findChild(frame, "fullscreen_loader").item }

        function init() {
            // the frames of the last test go first: they answer broadcasts until then
            wait(1)
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
            LMCConstants.modalElementOpen = false
            LMCSettings.generalDisableAllAnimations = true
        }
        function cleanup() {
            LMCConstants.modalElementOpen = false
            LMCSettings.generalDisableAllAnimations = false
        }

        function test_veto_data() {
            return [
                { tag: "false", answer: false, shown: false },
                { tag: "0", answer: 0, shown: false },
                { tag: "empty text", answer: "", shown: false },
                { tag: "null", answer: null, shown: false },
                { tag: "undefined", answer: undefined, shown: true },
                { tag: "true", answer: true, shown: true },
            ]
        }
        function test_veto(data) {
            const e = element(make("ModalAny"))
            const r = rootOf(e)
            const id = fixtureIds["ModalAny"]
            r.answer = data.answer
            LMCNotify.loaderPassOn("show", [id])
            compare(e.opacity > 0, data.shown)
            compare(LMCConstants.modalElementOpen, data.shown)
            compare(!!e.settings["ExtShow"], data.shown)
            // hiding follows the same rule
            r.answer = true
            if (!data.shown)
                LMCNotify.loaderPassOn("show", [id])
            r.answer = data.answer
            LMCNotify.loaderPassOn("show", [id])
            compare(e.opacity > 0, !data.shown)
            // a forced close asks but does not listen
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            compare(e.opacity, 0)
            compare(LMCConstants.modalElementOpen, false)
        }

        function test_titleRow_data() {
            return [
                { tag: "501", h: 501, row: 75 },
                { tag: "500", h: 500, row: 75 },
                { tag: "490", h: 490, row: 65 },
                { tag: "475", h: 475, row: 50 },
            ]
        }
        function test_titleRow(data) {
            LMCConstants.availableHeight = data.h
            const e = element(make("ModalAny"))
            compare(findChild(e, "toprow").height, data.row)
        }

        // the manifest asks for 400 x 300; the main window's free area is tried against it
        function test_roomForTheElement_data() {
            return [
                { tag: "equal", name: "Modal", w: 400, h: 300, inside: true },
                { tag: "one less wide", name: "Modal", w: 399, h: 300, inside: false },
                { tag: "one less high", name: "Modal", w: 400, h: 299, inside: false },
                { tag: "no minimum", name: "ModalAny", w: 1, h: 1, inside: true },
            ]
        }
        function test_roomForTheElement(data) {
            LMCConstants.availableWidth = data.w
            LMCConstants.availableHeight = data.h
            const c = make(data.name)
            const id = fixtureIds[data.name]
            LMCNotify.loaderPassOn("show", [id])
            if (data.inside) {
                compare(element(c).opacity, 1)
                return
            }
            // the window took over and is shown, application-modal
            const w = window(c)
            verify(w !== null)
            verify(element(c) === null)
            compare(w.settings["ExtForcePopout"], true)
            compare(w.settings["ExtPopout"], true)
            tryCompare(w, "visible", true)
            compare(w.modality, Qt.ApplicationModal)
            compare(LMCConstants.modalElementOpen, true)
            // at (150, 150) with the manifest's pop-out size
            compare(Qt.point(w.x, w.y), Qt.point(150, 150))
            compare(Qt.size(w.width, w.height), Qt.size(420, 260))
            // no pop-in for a forced pop-out
            compare(findChild(w, "popinicon").visible, false)
        }

        // A forced window hands the extension back once the main window has room, and
        // the element comes up shown.
        function test_handBack() {
            LMCConstants.availableWidth = 300
            const c = make("Modal")
            const id = fixtureIds["Modal"]
            LMCNotify.loaderPassOn("show", [id])
            const w = window(c)
            verify(w !== null)
            // within its 300 ms a "show" does nothing
            LMCNotify.loaderPassOn("show", [id])
            compare(w.visible, true)
            tryCompare(w, "setupHasBeenCompleted", true)
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_A, 0])
            compare(w.visible, true)
            LMCNotify.loaderPassOn("show", [id])
            compare(w.visible, false)
            compare(LMCConstants.modalElementOpen, false)
            compare(w.settings["ExtShow"], false)

            LMCConstants.availableWidth = 800
            LMCNotify.loaderPassOn("show", [id])
            const e = element(c)
            verify(e !== null)
            verify(window(c) === null)
            compare(e.opacity, 1)
            compare(LMCConstants.modalElementOpen, true)
            compare(e.settings["ExtForcePopout"], false)
            compare(e.settings["ExtPopout"], false)
        }

        // "Merge into main interface" brings the extension back shown; the element's icon
        // sends it out again, shown.
        function test_popInAndOut() {
            const c = make("ModalAny", { "ExtPopout": true })
            const w = window(c)
            tryCompare(w, "visible", true)
            const icon = findChild(w, "popinicon")
            compare(icon.visible, true)
            icon.clicked()
            const e = element(c)
            verify(e !== null)
            compare(e.opacity, 1)
            compare(LMCConstants.modalElementOpen, true)
            findChild(e, "popouticon").clicked()
            tryCompare(window(c), "visible", true)
            compare(LMCConstants.modalElementOpen, true)
        }

        function test_keysAndForceClose() {
            const c = make("ModalAny")
            const e = element(c)
            const id = fixtureIds["ModalAny"]
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(e.opacity, 0)
            LMCNotify.loaderPassOn("show", ["another"])
            compare(e.opacity, 0)
            LMCNotify.loaderPassOn("show", [id])
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Left, 0])
            compare(e.opacity, 1)
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(e.opacity, 0)
            compare(LMCConstants.modalElementOpen, false)
            // a forced close on a hidden element asks nothing
            const asked = rootOf(e).asked
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            compare(rootOf(e).asked, asked)
        }

        // Nothing set by the extension: one "Close", which hides through hiding().
        function test_buttons() {
            const c = make("ModalAny")
            const e = element(c)
            LMCNotify.loaderPassOn("show", [fixtureIds["ModalAny"]])
            const first = findChild(e, "firstbutton")
            compare(first.text, "Close")
            compare(findChild(e, "secondbutton").visible, false)
            compare(findChild(e, "thirdbutton").visible, false)
            const asked = rootOf(e).asked
            first.clicked()
            compare(rootOf(e).asked, asked + 1)
            compare(e.opacity, 0)
        }

        // A file that does not load: no root, the frame stays hidden, and its "Close"
        // and the broadcasts work without one.
        function test_brokenFile() {
            const c = make("Broken", { "ExtShow": true })
            const e = element(c)
            verify(e !== null)
            compare(e.opacity, 0)
            LMCNotify.loaderPassOn("show", [fixtureIds["Broken"]])
            compare(e.opacity, 0)
            compare(LMCConstants.modalElementOpen, false)
            compare(findChild(e, "firstbutton").text, "Close")
            findChild(e, "firstbutton").clicked()
            compare(e.settings["ExtShow"], false)
        }

        function test_windowMinimumWidth() {
            const w = window(make("ModalAny", { "ExtPopout": true }))
            w.handleChangesBottomRowWidth(250)
            compare(w.minimumWidth, 300)
            w.handleChangesBottomRowWidth(420)
            compare(w.minimumWidth, 420)
        }

        // The system's close is refused while the extension vetoes it, so the stored state
        // and the modal flag still say "shown".
        function test_windowVetoedClose() {
            const w = window(make("ModalAny", { "ExtPopout": true }))
            tryCompare(w, "visible", true)
            findChild(w, "popout_loader").item.answer = false
            w.close()
            compare(w.visible, true)
            compare(w.settings["ExtShow"], true)
            compare(LMCConstants.modalElementOpen, true)
            findChild(w, "popout_loader").item.answer = true
            w.close()
            compare(w.visible, false)
            compare(w.settings["ExtShow"], false)
            compare(LMCConstants.modalElementOpen, false)
        }
    }
}
