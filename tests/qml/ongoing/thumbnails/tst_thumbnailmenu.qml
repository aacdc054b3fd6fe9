import QtQuick
import QtTest
import Lumento

// The bar's context menu: its entries, the mode groups kept by the settings, and the
// reload index it resets.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: barComponent
        LMThumbnails {}
    }

    // stands in for the element hub
    Component {
        id: hubComponent
        Item {
            property var known: []
            function knows(ele) { return known.indexOf(ele) !== -1 }
        }
    }

    TestCase {
        id: tc
        name: "ThumbnailMenu"
        when: windowShown

        property var bar: null
        property var menu: null

        function init() {
            LMCSettings.interfaceEdgeBottomAction = "thumbnails"
            LMCSettings.interfaceEdgeLeftAction = ""
            LMCSettings.interfaceEdgeRightAction = ""
            LMCSettings.interfaceEdgeTopAction = ""
            LMCSettings.thumbnailsVisibility = 1
            LMCSettings.thumbnailsCropToFit = true
            LMCSettings.thumbnailsSameHeightVaryWidth = false
            LMCSettings.thumbnailsFilename = true
            LMCSettings.thumbnailsTooltip = true
            LMCSettings.thumbnailsSmallThumbnailsKeepSmall = true
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.currentImageScale = 1
            LMCConstants.currentImageUnreservedDefaultScale = 1
            LMCConstants.thumbnailsMenuReloadIndex = -1
            LMCConstants.imageInitiallyLoaded = true
            bar = createTemporaryObject(barComponent, root)
            verify(bar !== null)
            menu = bar.menu
        }

        function cleanup() {
            if (menu !== null && menu.opened)
                menu.dismiss()
            tryCompare(menu, "opened", false)
            LMGlobalItems.loaderHub = null
            bar = null
            menu = null
        }

        // what a left click on a checkable entry does
        function click(entry) {
            entry.checked = !entry.checked
        }

        function marks() {
            const e = menu.entries
            return [e.fit.checked, e.crop.checked, e.vary.checked, e.hide.checked, e.always.checked, e.zoom.checked]
        }

        function test_modeGroups_data() {
            return [
                { tag: "fit from crop", crop: true, vary: false, entry: "fit", after: [false, false] },
                { tag: "crop from fit", crop: false, vary: false, entry: "crop", after: [true, false] },
                { tag: "crop from vary", crop: false, vary: true, entry: "crop", after: [true, false] },
                { tag: "vary from fit", crop: false, vary: false, entry: "vary", after: [false, true] },
                { tag: "vary from crop", crop: true, vary: false, entry: "vary", after: [false, true], delayed: true },
                { tag: "checked crop again", crop: true, vary: false, entry: "crop", after: [true, false] },
                { tag: "checked fit again", crop: false, vary: false, entry: "fit", after: [false, false] },
                { tag: "checked vary again", crop: false, vary: true, entry: "vary", after: [false, true] },
            ]
        }

        function test_modeGroups(data) {
            LMCSettings.thumbnailsCropToFit = data.crop
            LMCSettings.thumbnailsSameHeightVaryWidth = data.vary
            click(menu.entries[data.entry])
            if (data.delayed) {
                // crop goes first; fit shows checked meanwhile
                compare(LMCSettings.thumbnailsCropToFit, false)
                compare(LMCSettings.thumbnailsSameHeightVaryWidth, false)
                verify(menu.entries.fit.checked)
                verify(menu.delayChecking.running)
                tryCompare(LMCSettings, "thumbnailsSameHeightVaryWidth", true, 1000)
            }
            compare([LMCSettings.thumbnailsCropToFit, LMCSettings.thumbnailsSameHeightVaryWidth], data.after)
            const m = marks()
            compare(m.slice(0, 3), [!data.after[0] && !data.after[1], data.after[0], data.after[1]])
        }

        function test_visibilityGroup_data() {
            return [
                { tag: "hide when not needed", from: 1, entry: "hide", after: 0 },
                { tag: "always keep visible", from: 0, entry: "always", after: 1 },
                { tag: "hide when zoomed in", from: 0, entry: "zoom", after: 2 },
                { tag: "checked one again", from: 2, entry: "zoom", after: 2 },
            ]
        }

        function test_visibilityGroup(data) {
            LMCSettings.thumbnailsVisibility = data.from
            click(menu.entries[data.entry])
            compare(LMCSettings.thumbnailsVisibility, data.after)
            compare(marks().slice(3), [data.after === 0, data.after === 1, data.after === 2])
        }

        // Changes made elsewhere go through the same rule, with the menu closed.
        function test_changesElsewhere() {
            LMCSettings.thumbnailsCropToFit = false
            LMCSettings.thumbnailsSameHeightVaryWidth = true
            LMCSettings.thumbnailsCropToFit = true
            compare(LMCSettings.thumbnailsSameHeightVaryWidth, false)
            compare(marks().slice(0, 3), [false, true, false])

            LMCSettings.thumbnailsSameHeightVaryWidth = true
            compare(LMCSettings.thumbnailsCropToFit, false)
            tryVerify(() => !menu.delayChecking.running, 1000)
            compare(LMCSettings.thumbnailsSameHeightVaryWidth, true)
            compare(marks().slice(0, 3), [false, false, true])

            LMCSettings.thumbnailsVisibility = 2
            compare(marks().slice(3), [false, false, true])
        }

        function test_switches_data() {
            return [
                { tag: "file names", entry: "filename", setting: "thumbnailsFilename" },
                { tag: "tool tips", entry: "tooltip", setting: "thumbnailsTooltip" },
                { tag: "keep small", entry: "keepsmall", setting: "thumbnailsSmallThumbnailsKeepSmall" },
            ]
        }

        function test_switches(data) {
            const e = menu.entries[data.entry]
            click(e)
            compare(LMCSettings[data.setting], false)
            compare(e.checked, false)
            LMCSettings[data.setting] = true
            compare(e.checked, true)
        }

        // A right click on a tile names it; on the empty area nothing; hiding resets it.
        function test_rightClickAndReset() {
            LMCConstants.thumbnailsMenuReloadIndex = -1
            mouseClick(root, 10, 700 - 75, Qt.RightButton)
            tryCompare(menu, "opened", true)
            compare(LMCConstants.thumbnailsMenuReloadIndex, -1)
            verify(!menu.entries.reload.visible)
            menu.dismiss()
            tryCompare(menu, "opened", false)

            bar.strip.highlightIndex = 4
            mouseClick(root, 10, 700 - 75, Qt.RightButton)
            tryCompare(menu, "opened", true)
            compare(LMCConstants.thumbnailsMenuReloadIndex, 4)
            verify(menu.entries.reload.visible)
            menu.dismiss()
            tryCompare(LMCConstants, "thumbnailsMenuReloadIndex", -1)
        }

        // The bar's own hide closes its menu.
        function test_hideClosesMenu() {
            LMCSettings.thumbnailsVisibility = 0
            LMCNotify.loaderPassOn("show", ["thumbnails"])
            tryCompare(bar, "opacity", 1)
            LMCConstants.thumbnailsMenuReloadIndex = 2
            menu.popup(Qt.point(100, 10))
            tryCompare(menu, "opened", true)
            LMCNotify.loaderPassOn("forcehide", ["thumbnails"])
            tryCompare(menu, "opened", false)
            compare(LMCConstants.thumbnailsMenuReloadIndex, -1)
        }

        function test_settingsEntry_data() {
            return [
                { tag: "no hub", hub: false, known: [], shown: false },
                { tag: "hub without it", hub: true, known: ["AdvancedSort"], shown: false },
                { tag: "hub with it", hub: true, known: ["SettingsManager"], shown: true },
            ]
        }

        function test_settingsEntry(data) {
            if (data.hub) {
                const hub = createTemporaryObject(hubComponent, root, { known: data.known })
                LMGlobalItems.loaderHub = hub
            }
            compare(menu.settingsManagerKnown, data.shown)
            menu.popup(Qt.point(100, 10))
            tryCompare(menu, "opened", true)
            compare(menu.entries.settings.visible, data.shown)
        }

        SignalSpy {
            id: settingsSpy
            target: LMCNotify
            signalName: "openSettingsManagerAt"
        }

        function test_settingsEntryOpensThePage() {
            LMGlobalItems.loaderHub = createTemporaryObject(hubComponent, root, { known: ["SettingsManager"] })
            settingsSpy.clear()
            menu.entries.settings.triggered()
            compare(settingsSpy.count, 1)
            compare(settingsSpy.signalArguments[0][0], 2)
            compare(settingsSpy.signalArguments[0][1], "imag")
        }
    }
}
