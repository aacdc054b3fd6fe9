import QtQuick
import QtTest
import Lumento
import ExtensionSettings

// Which frame the container keeps, for every form an extension can have, and how a
// write of "ExtPopout" switches it.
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
    // the row of the extensions page that hosts a settings file
    Component {
        id: settingRowComp
        Item {
            id: extension_setting
            property string extensionId: ""
            width: 400
            height: 300
            Loader {
                objectName: "settingsLoader"
                anchors.fill: parent
                sourceComponent: LMTemplateExtensionSettings {}
            }
        }
    }

    TestCase {
        name: "Container"
        when: windowShown

        // a fresh stored state for an id, as the file holds it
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
            return map
        }
        function stored(id, key) {
            const map = openMap(id)
            return map[key]
        }
        function frameOf(c) {
            const names = ["ldr_floating", "ldr_floating_popout", "ldr_fullscreen", "ldr_fullscreen_popout"]
            const active = names.filter((n) => findChild(c, n).active)
            return active.length === 0 ? "none" : active.join(",")
        }

        function init() {
            // the frames of the last test go first: they answer broadcasts until then
            wait(1)
        }
        function cleanup() {
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function test_frameForEveryForm_data() {
            // f floating, v variant, i integrated allowed, p pop-out allowed, s stored ExtPopout
            return [
                { tag: "floating, both allowed, in",   f: true,  v: "modern",     i: true,  p: true,  s: false, frame: "ldr_floating",          after: false },
                { tag: "floating, both allowed, out",  f: true,  v: "integrated", i: true,  p: true,  s: true,  frame: "ldr_floating_popout",   after: true },
                { tag: "floating, no pop-out",         f: true,  v: "modern",     i: true,  p: false, s: true,  frame: "ldr_floating",          after: true },
                { tag: "floating, only pop-out, out",  f: true,  v: "modern",     i: false, p: true,  s: true,  frame: "ldr_floating_popout",   after: true },
                { tag: "floating, only pop-out, in",   f: true,  v: "integrated", i: false, p: true,  s: false, frame: "none",                  after: false },
                { tag: "floating, neither",            f: true,  v: "modern",     i: false, p: false, s: false, frame: "none",                  after: false },
                { tag: "integrated, pop-out allowed",  f: false, v: "integrated", i: true,  p: true,  s: false, frame: "ldr_fullscreen_popout", after: true },
                { tag: "integrated, no pop-out",       f: false, v: "integrated", i: true,  p: false, s: false, frame: "ldr_fullscreen",        after: true },
                { tag: "integrated, neither",          f: false, v: "integrated", i: false, p: false, s: false, frame: "none",                  after: true },
                { tag: "modern, both allowed, in",     f: false, v: "modern",     i: true,  p: true,  s: false, frame: "ldr_fullscreen",        after: false },
                { tag: "modern, both allowed, out",    f: false, v: "modern",     i: true,  p: true,  s: true,  frame: "ldr_fullscreen_popout", after: true },
                { tag: "modern, no pop-out",           f: false, v: "modern",     i: true,  p: false, s: true,  frame: "ldr_fullscreen",        after: true },
                { tag: "modern, only pop-out",         f: false, v: "modern",     i: false, p: true,  s: false, frame: "ldr_fullscreen_popout", after: true },
                { tag: "modern, neither",              f: false, v: "modern",     i: false, p: false, s: false, frame: "none",                  after: false },
            ]
        }
        function test_frameForEveryForm(data) {
            // an id of its own per row, unknown to the handler: frames stay empty
            const id = Qt.md5(data.tag)
            store(id, { "ExtPopout": data.s })
            LMCSettings.generalInterfaceVariant = data.v
            const c = createTemporaryObject(containerComp, root, { "extensionId": id, "nameId": "Row",
                                                                  "floating": data.f, "integratedAllow": data.i, "popoutAllow": data.p })
            verify(c !== null)
            compare(frameOf(c), data.frame)
            // the forcing write reached the file
            compare(!!stored(id, "ExtPopout"), data.after)
        }

        // Out to the window and back: each write of "ExtPopout" replaces the frame, one
        // of the same value or of another key leaves it.
        function test_switchByWrites() {
            const id = fixtureIds["Modal"]
            store(id, { "ExtPopout": false, "ExtShow": false })
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
            const c = createTemporaryObject(containerComp, root, { "extensionId": id, "nameId": "Modal" })
            const inWindow = findChild(c, "ldr_fullscreen")
            const element = inWindow.item
            verify(element !== null)
            element.settings["ExtPopout"] = false
            element.settings["ExtShow"] = false
            compare(inWindow.item, element)

            element.settings["ExtPopout"] = true
            compare(frameOf(c), "ldr_fullscreen_popout")
            const window = findChild(c, "ldr_fullscreen_popout").item
            verify(window !== null)
            window.settings["ExtPopout"] = false
            compare(frameOf(c), "ldr_fullscreen")
            verify(inWindow.item !== element)
        }

        function test_settingsRoot() {
            const row = createTemporaryObject(settingRowComp, root, { "extensionId": fixtureIds["Float"] })
            const r = findChild(row, "settingsLoader").item
            compare(Qt.rect(r.x, r.y, r.width, r.height), Qt.rect(10, 15, 380, 275))
            compare(r.nameId, "Float")
            verify(r.baseDir.endsWith("/Float"))
        }

        // Until the settings are there no frame exists; the container keeps looking.
        function test_waitsForSettings() {
            const c = createTemporaryObject(containerComp, root, { "nameId": "Late", "floating": true, "integratedAllow": true, "popoutAllow": true })
            wait(250)
            compare(frameOf(c), "none")
            const id = Qt.md5("late")
            store(id, { "ExtPopout": false })
            c.extensionId = id
            tryCompare(findChild(c, "ldr_floating"), "active", true, 1000)
        }
    }
}
