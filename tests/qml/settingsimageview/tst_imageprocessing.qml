import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1400

    Component { id: comp; LMSettingsImageViewImageProcessing {} }

    PageCase {
        name: "ImageProcessingPage"
        host: root
        names: ["imageviewTransparencyMarker", "imageviewColorSpaceEnable", "imageviewColorSpaceLoadEmbedded", "imageviewColorSpaceDefault",
                "imageviewColorSpaceContextMenu"]
        readonly property var factory: ["::0", "::1", "::2", "::3", "::4"]

        function cleanup() {
            iccProfiles.clear()
            init()
        }

        function rows(p) {
            const ret = []
            for (let i = 0; i < p.colorprofiledescs.length; ++i)
                ret.push(p._rowAt(i))
            return ret
        }
        function ticks(p) { return rows(p).map(r => r.box.checked) }
        function tick(p, i, v) { p._rowAt(i).box.checked = v }

        function test_roundTrip_data() {
            const check = (n) => p => c(p, n).checked
            return [
                { tag: "checkerboard", name: "imageviewTransparencyMarker", stored: true, show: check("checkerboard"), shown: true,
                  edit: p => { c(p, "checkerboard").checked = false }, written: false, reset: "reset_checkerboard" },
                { tag: "enable", name: "imageviewColorSpaceEnable", stored: false, show: check("color_enable"), shown: false,
                  edit: p => { c(p, "color_enable").checked = true }, written: true, reset: "reset_profiles" },
                { tag: "embedded", name: "imageviewColorSpaceLoadEmbedded", stored: false, show: check("color_embed"), shown: false,
                  edit: p => { c(p, "color_embed").checked = true }, written: true, reset: "reset_profiles" },
                { tag: "default", name: "imageviewColorSpaceDefault", stored: "::2", show: p => c(p, "color_defaultcombo").currentIndex, shown: 3,
                  edit: p => { c(p, "color_defaultcombo").currentIndex = 5 }, written: "::4", reset: "reset_profiles" },
                { tag: "context menu", name: "imageviewColorSpaceContextMenu", stored: ["::3", "::0"], show: p => ticks(p),
                  shown: [true, false, false, true, false], edit: p => tick(p, 1, true), written: ["::3", "::0", "::1"], reset: "reset_profiles" },
            ]
        }
        function test_roundTrip(data) { roundTrip(comp, data) }

        function test_defaults() {
            const p = createTemporaryObject(comp, root)
            verify(!c(p, "checkerboard").checked && c(p, "color_enable").checked && c(p, "color_embed").checked)
            verify(!c(p, "color_default").checked && !c(p, "color_defaultcombo").enabled)
            compare(c(p, "color_default").text, "Change default color profile ")
            compare(c(p, "color_defaultcombo").currentText, "(no default color profile)")
            compare(ticks(p), [true, true, true, true, true])
        }

        // the fourth entry of the list is the third built-in space
        function test_chooseDefault() {
            const p = createTemporaryObject(comp, root)
            c(p, "color_default").checked = true
            c(p, "color_defaultcombo").currentIndex = 3
            apply()
            compare(LMCSettings.imageviewColorSpaceDefault, "::2")
            c(p, "color_default").checked = false
            apply()
            compare(LMCSettings.imageviewColorSpaceDefault, "")
        }

        function test_disabledIsStillWritten() {
            const p = createTemporaryObject(comp, root)
            c(p, "color_enable").checked = false
            verify(!c(p, "color_options").enabled)
            c(p, "color_embed").checked = false
            tick(p, 4, false)
            apply()
            verify(!LMCSettings.imageviewColorSpaceEnable && !LMCSettings.imageviewColorSpaceLoadEmbedded)
            compare(LMCSettings.imageviewColorSpaceContextMenu, ["::0", "::1", "::2", "::3"])
        }

        // recorded at once after loading; membership counts, not order
        function test_rowChangesRightAfterLoad() {
            const p = createTemporaryObject(comp, root)
            tick(p, 2, false)
            verify(changed())
            tick(p, 2, true)
            verify(!changed())
            tick(p, 0, false)
            tick(p, 1, false)
            tick(p, 0, true)
            verify(changed())
            apply()
            compare(LMCSettings.imageviewColorSpaceContextMenu.slice().sort(), ["::0", "::2", "::3", "::4"])
        }

        function test_filterKeepsCells() {
            LMCSettings.generalDisableAllAnimations = true
            iccProfiles.add("cam", "Camera Profile")
            const p = createTemporaryObject(comp, root)
            compare(p.colorprofiledescs.length, 6)
            const x3 = p._rowAt(3).x
            c(p, "color_filter").text = "RGB"
            const shown = rows(p).filter(r => r.visible).map(r => r.desc)
            verify(shown.length > 0)
            compare(shown, p.colorprofiledescs.filter(d => d.toLowerCase().indexOf("rgb") !== -1))
            verify(!p._rowAt(0).visible)
            // Adobe RGB keeps its column beside the hidden row
            verify(p._rowAt(3).visible)
            compare(p._rowAt(3).x, x3)
            verify(x3 > 0)
        }

        // two rows a line, each line below the one before: none drawn over another,
        // also after the filter let some go and back again
        function test_rowsDoNotOverlap() {
            LMCSettings.generalDisableAllAnimations = true
            iccProfiles.add("cam", "Camera Profile")
            const p = createTemporaryObject(comp, root)
            const overlapping = () => {
                const shown = rows(p).filter(r => r.visible).map(r => r.mapToItem(p, 0, 0))
                const clashes = []
                for (let i = 0; i < shown.length; ++i)
                    for (let j = i + 1; j < shown.length; ++j)
                        if (Math.abs(shown[i].x - shown[j].x) < 1 && Math.abs(shown[i].y - shown[j].y) < 30)
                            clashes.push(i + "/" + j)
                return clashes
            }
            tryVerify(() => rows(p).every(r => r !== null && r.visible))
            waitForItemPolished(p)
            compare(overlapping(), [])
            compare(p._rowAt(2).mapToItem(p, 0, 0).y - p._rowAt(0).mapToItem(p, 0, 0).y, 30 + 5)
            c(p, "color_filter").text = "RGB"
            c(p, "color_filter").text = ""
            tryVerify(() => rows(p).every(r => r.visible))
            waitForItemPolished(p)
            compare(overlapping(), [])
        }

        // a screen reader names each box by its profile, an imported one as written
        function test_boxesNamedByTheirProfile() {
            iccProfiles.add("cam", "Camera & <Profile>")
            const p = createTemporaryObject(comp, root)
            const names = rows(p).map(r => r.box.Accessible.name)
            compare(names.length, 6)
            verify(names.every(n => n !== ""), names)
            compare(names[0], "Camera & <Profile> (imported)")
            compare(names.slice(1), p.colorprofiledescs.slice(1))
        }

        function test_selectionButtonsWithHiddenRows() {
            iccProfiles.add("cam", "Camera Profile")
            const p = createTemporaryObject(comp, root)
            c(p, "color_filter").text = "rgb"
            c(p, "profiles_none").clicked()
            compare(ticks(p), [false, false, false, false, false, false])
            c(p, "profiles_invert").clicked()
            compare(ticks(p), [true, true, true, true, true, true])
            c(p, "profiles_none").clicked()
            c(p, "profiles_all").clicked()
            apply()
            compare(LMCSettings.imageviewColorSpaceContextMenu.length, 6)
        }

        function test_reset_data() {
            return [
                { tag: "factory, one cleared", imported: false, stored: null, edit: p => tick(p, 1, false), flagged: false },
                { tag: "factory, imported ticked", imported: true, stored: null, edit: p => tick(p, 0, true), flagged: false },
                { tag: "imported stored", imported: true, stored: "imported", edit: p => {}, flagged: true },
            ]
        }
        function test_reset(data) {
            let path = ""
            if (data.imported)
                path = iccProfiles.add("cam", "Camera Profile")
            if (data.stored === "imported")
                LMCSettings.imageviewColorSpaceContextMenu = [path, "::0"]
            const p = createTemporaryObject(comp, root)
            data.edit(p)
            reset(p, "reset_profiles")
            compare(p.colorprofiles_contextmenu, factory)
            compare(ticks(p), (data.imported ? [false] : []).concat([true, true, true, true, true]))
            compare(changed(), data.flagged)
            apply()
            compare(LMCSettings.imageviewColorSpaceContextMenu, factory)
        }

        // under auto-save the reset is one write, of the whole selection
        function test_resetUnderAutoSave() {
            LMCSettings.imageviewColorSpaceContextMenu = ["::1"]
            const p = createTemporaryObject(comp, root)
            LMCSettings.generalAutoSaveSettings = true
            menuSpy.clear()
            reset(p, "reset_profiles")
            compare(menuSpy.count, 1)
            compare(LMCSettings.imageviewColorSpaceContextMenu, factory)
        }

        function test_removeTickedImported() {
            const path = iccProfiles.add("cam", "Camera Profile")
            LMCSettings.imageviewColorSpaceContextMenu = [path, "::0", "::1", "::2", "::3", "::4"]
            LMCSettings.imageviewColorSpaceDefault = "::1"
            const p = createTemporaryObject(comp, root)
            compare(c(p, "color_defaultcombo").currentIndex, 3)
            verify(p._rowAt(0).imported && !p._rowAt(1).imported)
            verify(p.colorprofiledescs[0].indexOf("Camera Profile <i>(imported)</i>") === 0)
            p.removeProfile(0)
            compare(p.colorprofiledescs.length, 5)
            compare(c(p, "color_defaultcombo").count, 6)
            compare(p.colorprofiles_contextmenu, factory)
            // the drop-down list still shows the stored profile, unflagged by the move
            compare(c(p, "color_defaultcombo").currentIndex, 2)
            verify(!c(p, "color_defaultcombo").hasChanged())
            verify(changed())
            compare(ticks(p), [true, true, true, true, true])
            apply()
            compare(LMCSettings.imageviewColorSpaceContextMenu, factory)
            compare(LMCSettings.imageviewColorSpaceDefault, "::1")
        }

        // a staged tick survives the rows being made again
        function test_rowsRemadeKeepStagedTicks() {
            const path = iccProfiles.add("cam", "Camera Profile")
            const p = createTemporaryObject(comp, root)
            tick(p, 2, false)
            iccProfiles.add("cam2", "Second Profile")
            p._reReadAfterChange()
            compare(p.colorprofiledescs.length, 7)
            compare(ticks(p), [false, false, true, false, true, true, true])
            verify(changed())
        }

        function test_storedDefaultGone() {
            LMCSettings.imageviewColorSpaceDefault = "/nowhere/gone.icc"
            const p = createTemporaryObject(comp, root)
            compare(c(p, "color_defaultcombo").currentIndex, 0)
            verify(c(p, "color_default").checked)
            verify(!changed())
            apply()
            compare(LMCSettings.imageviewColorSpaceDefault, "")
        }

        // identifiers without a row stay as they were
        function test_unknownIdentifiersKept() {
            LMCSettings.imageviewColorSpaceContextMenu = ["/nowhere/gone.icc", "::0"]
            const p = createTemporaryObject(comp, root)
            tick(p, 4, true)
            apply()
            compare(LMCSettings.imageviewColorSpaceContextMenu, ["/nowhere/gone.icc", "::0", "::4"])
        }
    }

    SignalSpy {
        id: menuSpy
        target: LMCSettings
        signalName: "imageviewColorSpaceContextMenuChanged"
    }
}
