import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1400

    Component { id: imageComp; LMSettingsThumbnailsImage {} }
    Component { id: infoComp; LMSettingsThumbnailsInfo {} }

    TestCase {
        name: "ThumbnailsImageAndInfo"
        when: windowShown

        readonly property var names: ["thumbnailsSize", "thumbnailsCropToFit", "thumbnailsSameHeightVaryWidth",
                                      "thumbnailsSmallThumbnailsKeepSmall", "thumbnailsIconsOnly", "thumbnailsFilename",
                                      "thumbnailsFontSize", "thumbnailsInactiveTransparent", "thumbnailsTooltip"]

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

        function test_imageDefaults() {
            const p = createTemporaryObject(imageComp, root)
            compare(c(p, "thumb_size").value, 120)
            verify(!c(p, "thumb_fit").checked && c(p, "thumb_crop").checked && !c(p, "thumb_sameheight").checked)
            verify(c(p, "thumb_small").checked)
            verify(c(p, "thumb_actual").checked && !c(p, "thumb_icon").checked)
            verify(!pending())
        }

        // every stored value shows on its page and an untouched apply writes it back
        function test_roundTrip_data() {
            return [
                { tag: "image", comp: imageComp, values: { thumbnailsSize: 37, thumbnailsCropToFit: false, thumbnailsSameHeightVaryWidth: true,
                                                           thumbnailsSmallThumbnailsKeepSmall: false, thumbnailsIconsOnly: true } },
                { tag: "image fit", comp: imageComp, values: { thumbnailsSize: 0, thumbnailsCropToFit: false, thumbnailsSameHeightVaryWidth: false } },
                { tag: "info", comp: infoComp, values: { thumbnailsFilename: false, thumbnailsFontSize: 13,
                                                         thumbnailsInactiveTransparent: false, thumbnailsTooltip: false } },
            ]
        }
        function test_roundTrip(data) {
            for (const n in data.values)
                LMCSettings[n] = data.values[n]
            const p = createTemporaryObject(data.comp, root)
            verify(!pending())
            for (const n in data.values)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
            apply()
            for (const n in data.values)
                compare(LMCSettings[n], data.values[n], n)
        }

        // pixels on the slider -> steps stored, and what the page shows afterwards
        function test_sizeStored_data() {
            return [
                { tag: "50 px", px: 50, stored: 0, shown: 50 },
                { tag: "800 px", px: 800, stored: 150, shown: 800 },
                { tag: "120 px", px: 120, stored: 14, shown: 120 },
                { tag: "123 px", px: 123, stored: 14, shown: 120 },
                { tag: "200 px", px: 200, stored: 30, shown: 200 },
            ]
        }
        function test_sizeStored(data) {
            LMCSettings.thumbnailsSize = 50
            const p = createTemporaryObject(imageComp, root)
            const size = c(p, "thumb_size")
            size.setValue(data.px)
            verify(pending())
            apply()
            compare(LMCSettings.thumbnailsSize, data.stored)
            compare(size.value, data.shown)
            verify(!pending())
            verify(!size.hasChanged())
        }

        // under auto-save a size is stored at once and shown as stored: the control's
        // value is what its field shows
        function test_sizeAutoSaved_data() {
            return [ { tag: "123 px", px: 123, stored: 14, shown: 120 }, { tag: "200 px", px: 200, stored: 30, shown: 200 } ]
        }
        function test_sizeAutoSaved(data) {
            LMCSettings.generalAutoSaveSettings = true
            const p = createTemporaryObject(imageComp, root)
            const size = c(p, "thumb_size")
            size.setValue(data.px)
            compare(LMCSettings.thumbnailsSize, data.stored)
            compare(size.value, data.shown)
            compare(size.spinboxItem.value, data.shown)
            verify(!pending())
        }

        // typed into the slider's field: the handle follows, the stored size is whole steps
        function test_sizeTyped() {
            const p = createTemporaryObject(imageComp, root)
            const size = c(p, "thumb_size")
            size.editMode = true
            const box = size.spinboxItem
            box.contentItem.forceActiveFocus()
            box.contentItem.selectAll()
            for (const ch of "123")
                keyClick(ch)
            keyClick(Qt.Key_Return)
            compare(size.value, 123)
            verify(!size.editMode)
            verify(pending())
            apply()
            compare(LMCSettings.thumbnailsSize, 14)
            compare(size.value, 120)
        }

        // a stored size shows exactly, at the slider's nearer end when outside, unflagged
        function test_sizeLoaded_data() {
            return [
                { tag: "14", stored: 14, shown: 120, written: 14 },
                { tag: "15", stored: 15, shown: 125, written: 15 },
                { tag: "above", stored: 200, shown: 800, written: 150 },
                { tag: "below", stored: -4, shown: 50, written: 0 },
            ]
        }
        function test_sizeLoaded(data) {
            LMCSettings.thumbnailsSize = data.stored
            const p = createTemporaryObject(imageComp, root)
            compare(c(p, "thumb_size").value, data.shown)
            verify(!pending())
            apply()
            compare(LMCSettings.thumbnailsSize, data.written)
        }

        // both stored: same height wins, as the bar draws it, and that is no edit
        function test_cropAndSameHeightStored() {
            LMCSettings.thumbnailsCropToFit = true
            LMCSettings.thumbnailsSameHeightVaryWidth = true
            const p = createTemporaryObject(imageComp, root)
            verify(c(p, "thumb_sameheight").checked && !c(p, "thumb_crop").checked && !c(p, "thumb_fit").checked)
            c(p, "thumb_small").checked = false
            c(p, "thumb_small").checked = true
            verify(!pending())
            apply()
            verify(!LMCSettings.thumbnailsCropToFit)
            verify(LMCSettings.thumbnailsSameHeightVaryWidth)
        }

        function test_fitStoresBothOff() {
            const p = createTemporaryObject(imageComp, root)
            c(p, "thumb_fit").checked = true
            verify(!c(p, "thumb_crop").checked)
            verify(pending())
            apply()
            verify(!LMCSettings.thumbnailsCropToFit && !LMCSettings.thumbnailsSameHeightVaryWidth)
        }

        function test_imageResets() {
            LMCSettings.thumbnailsSize = 40
            LMCSettings.thumbnailsCropToFit = false
            LMCSettings.thumbnailsIconsOnly = true
            const p = createTemporaryObject(imageComp, root)
            const resets = findResets(p)
            compare(resets.length, 3)
            resets[0].resetToDefaults()
            compare(c(p, "thumb_size").value, 120)
            verify(pending())
            resets[1].resetToDefaults()
            verify(c(p, "thumb_crop").checked)
            resets[2].resetToDefaults()
            verify(c(p, "thumb_actual").checked && !c(p, "thumb_icon").checked)
            apply()
            compare(LMCSettings.thumbnailsSize, 14)
            verify(LMCSettings.thumbnailsCropToFit)
            verify(!LMCSettings.thumbnailsIconsOnly)
        }

        function findResets(item) {
            let found = []
            for (let i = 0; i < item.children.length; ++i) {
                const ch = item.children[i]
                if (ch.resetToDefaults !== undefined)
                    found.push(ch)
                found = found.concat(findResets(ch))
            }
            return found
        }

        function test_labelOffKeepsAndWritesTheRest() {
            const p = createTemporaryObject(infoComp, root)
            c(p, "label_fontsize").setValue(11)
            c(p, "label_enable").checked = false
            verify(!c(p, "label_fontsize").enabled && !c(p, "thumb_opaque").enabled)
            compare(c(p, "label_fontsize").value, 11)
            apply()
            verify(!LMCSettings.thumbnailsFilename)
            compare(LMCSettings.thumbnailsFontSize, 11)
            verify(LMCSettings.thumbnailsInactiveTransparent)
        }

        function test_fontSizeOutside_data() {
            return [ { tag: "above", stored: 30, shown: 20 }, { tag: "below", stored: 2, shown: 5 } ]
        }
        function test_fontSizeOutside(data) {
            LMCSettings.thumbnailsFontSize = data.stored
            const p = createTemporaryObject(infoComp, root)
            compare(c(p, "label_fontsize").value, data.shown)
            verify(!pending())
            apply()
            compare(LMCSettings.thumbnailsFontSize, data.shown)
        }

        function test_fontSizeBackAndAutoSave() {
            const p = createTemporaryObject(infoComp, root)
            const s = c(p, "label_fontsize")
            s.setValue(9)
            verify(pending())
            s.setValue(7)
            verify(!pending())
            LMCSettings.generalAutoSaveSettings = true
            for (const v of [8, 9, 10]) {
                s.setValue(v)
                compare(LMCSettings.thumbnailsFontSize, v)
            }
            verify(!pending())
        }
    }
}
