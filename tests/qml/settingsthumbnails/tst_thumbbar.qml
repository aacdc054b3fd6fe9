import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1600

    Component { id: barComp; LMSettingsThumbnailsBar {} }

    TestCase {
        name: "ThumbnailsBarPage"
        when: windowShown

        readonly property var names: ["thumbnailsSpacing", "thumbnailsHighlightAnimation", "thumbnailsHighlightAnimationLiftUp",
                                      "thumbnailsCenterOnActive", "thumbnailsVisibility", "interfaceEdgeTopAction",
                                      "interfaceEdgeBottomAction", "interfaceEdgeLeftAction", "interfaceEdgeRightAction",
                                      "generalInterfaceVariant"]
        readonly property var effects: ["highlight_liftup_check", "highlight_invertbg", "highlight_invertlabel",
                                        "highlight_line", "highlight_magnify"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
            LMCConstants.settingsManagerSettingChanged = false
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function pending() { return LMCConstants.settingsManagerSettingChanged }
        function edges() {
            return [LMCSettings.interfaceEdgeTopAction, LMCSettings.interfaceEdgeBottomAction,
                    LMCSettings.interfaceEdgeLeftAction, LMCSettings.interfaceEdgeRightAction]
        }
        function setEdges(e) {
            LMCSettings.interfaceEdgeTopAction = e[0]
            LMCSettings.interfaceEdgeBottomAction = e[1]
            LMCSettings.interfaceEdgeLeftAction = e[2]
            LMCSettings.interfaceEdgeRightAction = e[3]
        }

        function test_defaults() {
            LMCSettings.generalInterfaceVariant = "integrated"
            const p = createTemporaryObject(barComp, root)
            compare(c(p, "spacing_slider").value, 2)
            compare(effects.map(n => c(p, n).checked), [true, false, false, false, false])
            compare(c(p, "highlight_liftup_slider").value, 15)
            verify(c(p, "thumb_enable").checked && c(p, "thumb_bot").checked && !c(p, "thumb_top").checked)
            verify(!c(p, "thumb_center").checked)
            verify(c(p, "vis_needed").checked)
            verify(!pending())
        }

        function test_roundTrip() {
            LMCSettings.thumbnailsSpacing = 77
            LMCSettings.thumbnailsHighlightAnimation = ["line", "magnify"]
            LMCSettings.thumbnailsHighlightAnimationLiftUp = 40
            LMCSettings.thumbnailsCenterOnActive = true
            LMCSettings.thumbnailsVisibility = 2
            const p = createTemporaryObject(barComp, root)
            verify(!pending())
            LMCSettings.thumbnailsSpacing = 1
            LMCSettings.thumbnailsHighlightAnimation = []
            LMCSettings.thumbnailsHighlightAnimationLiftUp = 1
            LMCSettings.thumbnailsCenterOnActive = false
            LMCSettings.thumbnailsVisibility = 0
            apply()
            compare(LMCSettings.thumbnailsSpacing, 77)
            compare(Array.from(LMCSettings.thumbnailsHighlightAnimation), ["line", "magnify"])
            compare(LMCSettings.thumbnailsHighlightAnimationLiftUp, 40)
            verify(LMCSettings.thumbnailsCenterOnActive)
            compare(LMCSettings.thumbnailsVisibility, 2)
        }

        // ticked in any order, stored in one order
        function test_highlightOrder_data() {
            return [
                { tag: "all, backwards", tick: ["highlight_magnify", "highlight_line", "highlight_invertlabel", "highlight_invertbg"],
                  untick: [], stored: ["liftup", "invertbg", "invertlabel", "line", "magnify"] },
                { tag: "two", tick: ["highlight_magnify", "highlight_invertbg"], untick: ["highlight_liftup_check"],
                  stored: ["invertbg", "magnify"] },
                { tag: "none", tick: [], untick: ["highlight_liftup_check"], stored: [] },
            ]
        }
        function test_highlightOrder(data) {
            const p = createTemporaryObject(barComp, root)
            for (const n of data.tick)
                c(p, n).checked = true
            for (const n of data.untick)
                c(p, n).checked = false
            c(p, "highlight_liftup_slider").setValue(33)
            apply()
            compare(Array.from(LMCSettings.thumbnailsHighlightAnimation), data.stored)
            compare(LMCSettings.thumbnailsHighlightAnimationLiftUp, 33)
        }

        // [top, bottom, left, right] before and after
        function test_edges_data() {
            return [
                { tag: "modern untouched", variant: "modern", before: ["", "", "thumbnails", "mainmenu"],
                  edit: p => { c(p, "thumb_center").checked = true }, after: ["", "", "thumbnails", "mainmenu"] },
                { tag: "integrated top", variant: "integrated", before: ["", "thumbnails", "metadata", "mainmenu"],
                  edit: p => { c(p, "thumb_top").checked = true }, after: ["thumbnails", "", "metadata", "mainmenu"] },
                { tag: "integrated bottom", variant: "integrated", before: ["thumbnails", "", "metadata", "mainmenu"],
                  edit: p => { c(p, "thumb_bot").checked = true }, after: ["", "thumbnails", "metadata", "mainmenu"] },
                { tag: "integrated off", variant: "integrated", before: ["", "thumbnails", "metadata", "mainmenu"],
                  edit: p => { c(p, "thumb_enable").checked = false }, after: ["", "", "metadata", "mainmenu"] },
                { tag: "left kept by an unrelated edit", variant: "integrated", before: ["", "", "thumbnails", "mainmenu"],
                  edit: p => { c(p, "spacing_slider").setValue(9) }, after: ["", "", "thumbnails", "mainmenu"] },
                { tag: "right kept by an unrelated edit", variant: "integrated", before: ["", "", "metadata", "thumbnails"],
                  edit: p => { c(p, "vis_always").checked = true }, after: ["", "", "metadata", "thumbnails"] },
                { tag: "left moved by enabling", variant: "integrated", before: ["", "", "thumbnails", "mainmenu"],
                  edit: p => { c(p, "thumb_enable").checked = true }, after: ["", "thumbnails", "", "mainmenu"] },
            ]
        }
        function test_edges(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            setEdges(data.before)
            const p = createTemporaryObject(barComp, root)
            data.edit(p)
            verify(pending())
            apply()
            compare(edges(), data.after)
            verify(!pending())
        }

        // the section follows the stored variant, also while the page is open
        function test_sectionFollowsVariant() {
            LMCSettings.generalInterfaceVariant = "modern"
            const p = createTemporaryObject(barComp, root)
            verify(!c(p, "thumb_enable").visible)
            LMCSettings.generalInterfaceVariant = "integrated"
            verify(c(p, "thumb_enable").visible)
        }

        // under auto-save too, an edit elsewhere leaves the bar on the left
        function test_leftKeptUnderAutoSave() {
            LMCSettings.generalInterfaceVariant = "integrated"
            setEdges(["", "", "thumbnails", "mainmenu"])
            const p = createTemporaryObject(barComp, root)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "thumb_center").checked = true
            c(p, "spacing_slider").setValue(20)
            verify(LMCSettings.thumbnailsCenterOnActive)
            compare(LMCSettings.thumbnailsSpacing, 20)
            compare(edges(), ["", "", "thumbnails", "mainmenu"])
        }

        function test_edgeResetIsStaged() {
            LMCSettings.generalInterfaceVariant = "integrated"
            setEdges(["thumbnails", "", "metadata", "mainmenu"])
            const p = createTemporaryObject(barComp, root)
            verify(c(p, "thumb_top").checked)
            const reset = findChild(p, "edgesreset")
            reset.resetToDefaults()
            verify(c(p, "thumb_bot").checked)
            verify(pending())
            apply()
            compare(edges(), ["", "thumbnails", "metadata", "mainmenu"])
        }

        function test_visibilityOutside_data() {
            return [ { tag: "3", v: 3 }, { tag: "-1", v: -1 } ]
        }
        function test_visibilityOutside(data) {
            LMCSettings.thumbnailsVisibility = data.v
            const p = createTemporaryObject(barComp, root)
            verify(!c(p, "vis_needed").checked && !c(p, "vis_always").checked && !c(p, "vis_zoomed").checked)
            verify(!pending())
            c(p, "thumb_center").checked = true
            apply()
            compare(LMCSettings.thumbnailsVisibility, data.v)
            c(p, "vis_always").checked = true
            apply()
            compare(LMCSettings.thumbnailsVisibility, 1)
        }

        function test_spacingBeyondOldRangeKept() {
            const p = createTemporaryObject(barComp, root)
            c(p, "spacing_slider").setValue(90)
            apply()
            compare(LMCSettings.thumbnailsSpacing, 90)
        }
    }
}
