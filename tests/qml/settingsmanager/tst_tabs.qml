import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 300
    height: 800

    Component { id: tabsComp; LMSettingsTabs {} }
    // the place above the page that the manager gives the tabs' question
    Component { id: hostComp; Item { height: 600; z: 1 } }
    SignalSpy { id: commandSpy; target: LMCNotify; signalName: "settingsmanagerSendCommand" }

    TestCase {
        name: "SettingsTabs"
        when: windowShown

        function init() {
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.generalDisableAllAnimations = true
            commandSpy.clear()
        }
        function cleanup() {
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.generalDisableAllAnimations = false
        }

        function make(props) {
            return createTemporaryObject(tabsComp, root, props === undefined ? {} : props)
        }
        function page(tabs) {
            return tabs.currentIndex + "_" + tabs.currentComponents[tabs.currentIndex]
        }

        function test_startsAtTheFirstPage_data() {
            return [ { tag: "modern", variant: "modern", count: 11 }, { tag: "integrated", variant: "integrated", count: 6 } ]
        }
        function test_startsAtTheFirstPage(data) {
            const before = LMCSettings.generalInterfaceVariant
            try {
                LMCSettings.generalInterfaceVariant = data.variant
                const tabs = make()
                compare(page(tabs), "0_ovin")
                compare(tabs.entries[0].length, data.count)
                compare(tabs.currentComponents, ["ovin", "look", "imag", "list", "list", "seha", "maex", "fidi"])
                LMCSettings.generalInterfaceVariant = data.variant === "modern" ? "integrated" : "modern"
                compare(tabs.entries[0].length, data.count, "fixed at creation")
            } finally {
                LMCSettings.generalInterfaceVariant = before
            }
        }

        function test_steppingWraps_data() {
            return [
                { tag: "next from the last", cat: 1, from: "fata", dir: 1, to: "look" },
                { tag: "previous from the first", cat: 1, from: "look", dir: -1, to: "fata" },
                { tag: "next inside", cat: 2, from: "info", dir: 1, to: "bar" },
                { tag: "forward inside", cat: 7, from: "fidi", dir: 1, to: "slsh" },
                { tag: "back from the first", cat: 7, from: "fidi", dir: -1, to: "maps" },
            ]
        }
        function test_steppingWraps(data) {
            const tabs = make()
            LMCNotify.loaderPassOn("showSettings", [data.cat, data.from])
            tabs.gotoSubCategory(data.dir)
            compare(page(tabs), data.cat + "_" + data.to)
            compare(tabs.currentIndices[data.cat], tabs.positionOf(data.cat, data.to))
        }

        function test_mainCategoryWraps() {
            const tabs = make()
            tabs.gotoMainCategory(-1)
            compare(tabs.currentIndex, 7)
            tabs.gotoMainCategory(1)
            compare(tabs.currentIndex, 0)
            tabs.gotoMainCategory(1)
            compare(page(tabs), "1_look")
        }

        function test_remembersPagePerCategory() {
            const tabs = make()
            tabs.openMainCategory(2)
            tabs.changeCategory(2, "bar", 2)
            tabs.openMainCategory(5)
            compare(page(tabs), "5_seha")
            tabs.openMainCategory(2)
            compare(page(tabs), "2_bar")
            tabs.gotoSubCategory(1)
            compare(page(tabs), "2_mana")
        }

        function test_pageRequest() {
            const tabs = make()
            LMCNotify.loaderPassOn("showSettings", ["1", "meta"])
            compare(page(tabs), "1_meta")
            tabs.gotoSubCategory(1)
            compare(page(tabs), "1_fata")
            LMCNotify.loaderPassOn("showSettings", [1, "meta"])
            tabs.gotoSubCategory(-1)
            compare(page(tabs), "1_capr")
            LMCNotify.loaderPassOn("showExtensionSettings", ["Histogram"])
            compare(page(tabs), "6_maex")
            // a page the category does not have leaves the shown one
            LMCNotify.loaderPassOn("showSettings", [2, "meta"])
            compare(page(tabs), "6_maex")
            compare(tabs.currentComponents[2], "imag")
        }

        function test_flickable_data() {
            return [
                { tag: "shortcuts", cat: 4, id: "list", interactive: false },
                { tag: "external shortcuts", cat: 4, id: "exsh", interactive: false },
                { tag: "duplicates", cat: 4, id: "dush", interactive: false },
                { tag: "extension shortcuts", cat: 6, id: "exsh", interactive: true },
                { tag: "file types", cat: 3, id: "list", interactive: true },
            ]
        }
        function test_flickable(data) {
            const tabs = make()
            LMCNotify.loaderPassOn("showSettings", [data.cat, data.id])
            compare(tabs.makeFlickableInteractive, data.interactive)
        }

        // only what the program has is listed; stepping skips the rest
        function test_listedPagesOnly() {
            const tabs = make({ listedPages: ["1_look", "1_meta", "7_slsh"] })
            compare(page(tabs), "1_look")
            compare(tabs.entries[0].length, 0)
            tabs.gotoSubCategory(1)
            compare(page(tabs), "1_meta")
            tabs.gotoMainCategory(1)
            compare(page(tabs), "7_slsh")
            tabs.gotoMainCategory(1)
            compare(page(tabs), "1_meta")
            LMCNotify.loaderPassOn("showSettings", [1, "fata"])
            compare(page(tabs), "1_meta")
            LMCNotify.loaderPassOn("showExtensionSettings", ["Histogram"])
            compare(page(tabs), "1_meta")
        }

        // every switch with edits pending asks; each answer, for page and category switches
        function test_pendingEditsAsk_data() {
            const sub = (t) => t.gotoSubCategory(1)
            const main = (t) => t.gotoMainCategory(1)
            const req = (t) => LMCNotify.loaderPassOn("showSettings", [2, "bar"])
            return [
                { tag: "page, cancel", go: sub, answer: "cancel", to: "1_look", applied: false },
                { tag: "page, discard", go: sub, answer: "discard", to: "1_inte", applied: false },
                { tag: "page, apply", go: sub, answer: "apply", to: "1_inte", applied: true },
                { tag: "category, cancel", go: main, answer: "cancel", to: "1_look", applied: false },
                { tag: "category, discard", go: main, answer: "discard", to: "2_imag", applied: false },
                { tag: "category, apply", go: main, answer: "apply", to: "2_imag", applied: true },
                { tag: "request, discard", go: req, answer: "discard", to: "2_bar", applied: false },
            ]
        }
        function test_pendingEditsAsk(data) {
            const tabs = make()
            tabs.openMainCategory(1)
            LMCConstants.settingsManagerSettingChanged = true
            data.go(tabs)
            compare(page(tabs), "1_look", "nothing switches before the answer")
            compare(tabs.confirmation.opacity, 1)
            if (data.answer === "cancel")
                tabs.confirmation.cancelDialog()
            else if (data.answer === "discard")
                tabs.confirmation.discardDialog()
            else
                tabs.confirmation.acceptDialog()
            compare(page(tabs), data.to)
            compare(tabs.confirmation.opacity, 0)
            compare(commandSpy.signalArguments.some(a => a[0] === "applychanges"), data.applied)
        }

        // In a narrow tab column the question reaches over what lies beside it, drawn
        // above it: the title whole on one line, the three buttons side by side.
        function test_confirmationFitsANarrowColumn_data() {
            return [ { tag: "200 px", width: 200 }, { tag: "250 px", width: 250 }, { tag: "350 px", width: 350 } ]
        }
        function test_confirmationFitsANarrowColumn(data) {
            const host = createTemporaryObject(hostComp, root, { width: data.width })
            const tabs = make({ width: data.width, height: 600, confirmationHost: host })
            LMCConstants.settingsManagerSettingChanged = true
            tabs.gotoSubCategory(1)
            const box = tabs.confirmation
            compare(box.opacity, 1)
            compare(box.parent, host)
            const title = findChild(box, "confirmtitle")
            const buttons = findChild(box, "confirmbuttons")
            waitForItemPolished(buttons)
            compare(title.lineCount, 1)
            verify(title.contentWidth <= title.width + 0.5)
            const inBox = (it) => it.mapToItem(box, 0, 0)
            verify(inBox(title).x >= 0 && inBox(title).x + title.width <= box.width, "title inside")
            verify(inBox(buttons).x >= 0 && inBox(buttons).x + buttons.width <= box.width, "buttons inside")
            compare(buttons.children.length, 3)
            for (let i = 1; i < 3; ++i) {
                compare(buttons.children[i].y, buttons.children[0].y)
                verify(buttons.children[i].x >= buttons.children[i - 1].x + buttons.children[i - 1].width)
            }
            verify(box.width >= data.width)
            box.cancelDialog()
        }

        // the page already shown is not re-created: discarding reloads it instead
        function test_discardOnTheShownPageReloads() {
            const tabs = make()
            LMCConstants.settingsManagerSettingChanged = true
            tabs.changeCategory(0, "ovin", 0)
            compare(tabs.confirmation.opacity, 1)
            tabs.confirmation.discardDialog()
            compare(commandSpy.signalArguments.filter(a => a[0] === "loadcurrent").length, 1)
        }
    }
}
