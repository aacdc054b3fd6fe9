import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 700

    Component { id: toggleComp; Item { property alias toggle: t; LMSettingFiletypesToggle { id: t } } }
    Component { id: sepComp; Item { width: 300; property alias sep: s; LMSettingsSeparator { id: s } } }
    Component { id: subComp; Item { width: 500; property alias sub: s; LMSettingSubtitle { id: s } } }

    SignalSpy { id: commandSpy; target: LMCNotify; signalName: "settingsmanagerSendCommand" }

    TestCase {
        name: "SectionElements"
        when: windowShown

        // the constants made inside a binding's first evaluation report a false loop
        function initTestCase() {
            verify(LMCConstants.displayTextMaxLength > 0)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.generalCompactSettings = false
            commandSpy.clear()
        }
        function cleanup() {
            LMCSettings.generalCompactSettings = false
            LMCSettings.generalDisableAllAnimations = false
        }

        // the items below one item that match
        function all(item, pred, out) {
            out = out === undefined ? [] : out
            if (!item || !item.children)
                return out
            for (let i = 0; i < item.children.length; ++i) {
                const ch = item.children[i]
                if (pred(ch))
                    out.push(ch)
                all(ch, pred, out)
            }
            return out
        }
        function buttons(t, green) {
            return all(t, ch => ch.tintButton === (green ? "green" : "red") && ch.text !== undefined)
        }

        function makeToggle(w, h, model) {
            const host = createTemporaryObject(toggleComp, root, { width: w, height: h })
            host.toggle.model = model
            host.toggle.what = "categories"
            host.toggle.title = "Toggle a category"
            host.toggle.show()
            return host.toggle
        }

        function test_toggleSends_data() {
            return [
                { tag: "images on", green: true, entry: 0, args: ["categories", 0, true] },
                { tag: "videos off", green: false, entry: 3, args: ["categories", 3, false] },
            ]
        }
        function test_toggleSends(data) {
            const t = makeToggle(800, 700, ["images", "archives", "documents", "videos"])
            waitForRendering(t)
            const b = buttons(t, data.green)[data.entry]
            mouseClick(b)
            compare(commandSpy.count, 1)
            compare(commandSpy.signalArguments[0][0], "filetypesToggle")
            compare(commandSpy.signalArguments[0][1], data.args)
            verify(!t.visible)
        }

        function test_toggleClicksBesideTheButtons() {
            const t = makeToggle(800, 700, ["images", "archives"])
            waitForRendering(t)
            // on the panel between heading and buttons: nothing
            mouseClick(t, 400, 80)
            verify(t.visible)
            // on the backdrop: closes, sends nothing
            mouseClick(t, 20, 20)
            verify(!t.visible)
            compare(commandSpy.count, 0)
        }

        function test_togglePanelSize_data() {
            return [
                { tag: "capped", w: 800, h: 700, pw: 600, ph: 600, model: ["a", "b", "c"] },
                { tag: "small manager", w: 400, h: 300, pw: 400, ph: 300, model: ["a", "b", "c"] },
                { tag: "one entry", w: 800, h: 700, pw: 600, ph: 600, model: ["only"] },
                { tag: "none", w: 800, h: 700, pw: 600, ph: 600, model: [] },
            ]
        }
        function test_togglePanelSize(data) {
            const t = makeToggle(data.w, data.h, data.model)
            waitForRendering(t)
            const green = buttons(t, true)
            compare(green.length, data.model.length)
            compare(buttons(t, false).length, data.model.length)
            for (const b of green)
                compare(b.width, data.pw / 2)
            // the buttons of a column fill the panel to its bottom edge
            if (green.length > 0) {
                const last = green[green.length - 1]
                fuzzyCompare(last.mapToItem(t, 0, last.height).y, (data.h + data.ph) / 2, 1)
            }
        }

        function test_separatorHeight_data() {
            return [ { tag: "none", n: 0 }, { tag: "one", n: 1 }, { tag: "three", n: 3 } ]
        }
        function test_separatorHeight(data) {
            const host = createTemporaryObject(sepComp, root)
            host.sep.howManyLines = data.n
            tryCompare(host.sep, "height", 30 + 11 * data.n)
            compare(host.sep.width, 300)
        }

        function test_subtitle_data() {
            return [
                { tag: "full", compact: false, title: "T", help: "a\nb\nc", icon: false, paragraph: true },
                { tag: "compact", compact: true, title: "T", help: "a\nb\nc", icon: true, paragraph: false },
                { tag: "compact, no title", compact: true, title: "", help: "x", icon: false, paragraph: false },
                { tag: "no help", compact: false, title: "T", help: "", icon: false, paragraph: false },
            ]
        }
        function test_subtitle(data) {
            LMCSettings.generalCompactSettings = data.compact
            const host = createTemporaryObject(subComp, root)
            const s = host.sub
            s.title = data.title
            s.helptext = data.help
            compare(s.x, -20)
            compare(s.width, 520)
            const icons = all(s, ch => ch.iconSource !== undefined)
            compare(icons.length, 1)
            compare(icons[0].parent.width > 0, data.icon)
            compare(icons[0].tooltip, data.help.replace(/\n/g, "<br>"))
            const para = all(s, ch => ch.text === data.help && ch.wrapMode === Text.WrapAtWordBoundaryOrAnywhere)[0]
            compare(para.parent.height > 0, data.paragraph)
            verify(para.width <= Math.min(s.width - 20, LMCConstants.displayTextMaxLength))
            // the line above and its spacing: 46 px
            waitForRendering(s)
            const h = s.height
            s.showLineAbove = false
            tryCompare(s, "height", h - 46)
            s.noIndent = true
            compare(s.x, 0)
            compare(s.width, 500)
        }
    }
}
