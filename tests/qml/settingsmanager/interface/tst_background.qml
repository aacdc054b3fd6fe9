import QtQuick
import QtCore
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1400

    Component { id: pageComp; LMSettingsInterfaceBackground {} }
    Rectangle { id: fixture; width: 40; height: 30; color: "#30c050" }

    TestCase {
        name: "BackgroundPage"
        when: windowShown

        readonly property var names: ["interfaceBackgroundImageScreenshot", "interfaceBackgroundSolid", "interfaceBackgroundFullyTransparent",
            "interfaceBackgroundImageUse", "interfaceBackgroundImagePath", "interfaceBackgroundImageScale", "interfaceBackgroundImageScaleCrop",
            "interfaceBackgroundImageStretch", "interfaceBackgroundImageCenter", "interfaceBackgroundImageTile", "interfaceBackgroundCustomOverlay",
            "interfaceBackgroundCustomOverlayColor", "interfaceCloseOnEmptyBackground", "interfaceNavigateOnEmptyBackground",
            "interfaceWindowDecorationOnEmptyBackground"]
        readonly property var kinds: ["real_trans", "fake_trans", "solid_bg", "fully_trans", "image_bg"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function checkedKind(page) { return kinds.filter(k => c(page, k).checked) }

        // several stored flags show the last; applying stores only that one
        function test_storedKinds_data() {
            return [
                { tag: "none", flags: [], shown: ["real_trans"], flagged: false },
                { tag: "solid", flags: ["interfaceBackgroundSolid"], shown: ["solid_bg"], flagged: false },
                { tag: "solid and image", flags: ["interfaceBackgroundSolid", "interfaceBackgroundImageUse"], shown: ["image_bg"], flagged: true },
                { tag: "screenshot and fully transparent", flags: ["interfaceBackgroundImageScreenshot", "interfaceBackgroundFullyTransparent"], shown: ["fully_trans"], flagged: true },
            ]
        }
        function test_storedKinds(data) {
            for (const f of data.flags)
                LMCSettings[f] = true
            const p = createTemporaryObject(pageComp, root)
            compare(checkedKind(p), data.shown)
            p.checkForChanges()
            compare(LMCConstants.settingsManagerSettingChanged, data.flagged)
            apply()
            compare([LMCSettings.interfaceBackgroundImageScreenshot, LMCSettings.interfaceBackgroundSolid,
                     LMCSettings.interfaceBackgroundFullyTransparent, LMCSettings.interfaceBackgroundImageUse],
                    [data.shown[0] === "fake_trans", data.shown[0] === "solid_bg", data.shown[0] === "fully_trans", data.shown[0] === "image_bg"])
        }

        function test_noScreenshotsOnWayland_data() {
            return [ { tag: "X11", wayland: false }, { tag: "Wayland", wayland: true } ]
        }
        function test_noScreenshotsOnWayland(data) {
            LMCSettings.interfaceBackgroundImageScreenshot = true
            const p = createTemporaryObject(pageComp, root, { wayland: data.wayland })
            compare(c(p, "fake_trans").visible, !data.wayland)
            compare(checkedKind(p), [data.wayland ? "real_trans" : "fake_trans"])
            apply()
            compare(LMCSettings.interfaceBackgroundImageScreenshot, !data.wayland)
        }

        // a stored path is shown by its file address and stored back exactly
        function test_pathRoundTrip_data() {
            return [
                { tag: "hash", path: "/pics/#1 b.png", url: "file:///pics/%231%20b.png" },
                { tag: "question mark", path: "/pics/why?.png", url: "file:///pics/why%3F.png" },
                { tag: "percent", path: "/pics/50%25 off.png", url: "file:///pics/50%2525%20off.png" },
                { tag: "non-ASCII", path: "/bilder/grün ü.png", url: "file:///bilder/gr%C3%BCn%20%C3%BC.png" },
            ]
        }
        function test_pathRoundTrip(data) {
            LMCSettings.interfaceBackgroundImagePath = data.path
            const p = createTemporaryObject(pageComp, root)
            compare(p.previewSource, data.url)
            verify(!LMCConstants.settingsManagerSettingChanged)
            p.chooseImageFile = done => done(data.path)
            p.selectImage()
            verify(!LMCConstants.settingsManagerSettingChanged, "the stored image chosen again")
            LMCSettings.interfaceBackgroundImagePath = ""
            apply()
            compare(LMCSettings.interfaceBackgroundImagePath, data.path)
        }

        function test_chosenImageShows() {
            const folder = StandardPaths.writableLocation(StandardPaths.TempLocation).toString().replace(/^file:\/\//, "")
            const path = folder + "/lumento tile #1 ü?.png"
            let saved = false
            fixture.grabToImage(r => saved = r.saveToFile(path))
            tryVerify(() => saved, 5000)
            const p = createTemporaryObject(pageComp, root)
            p.chooseImageFile = done => done(path)
            c(p, "image_bg").checked = true
            const box = c(p, "imagebox")
            tryVerify(() => box.parent.height === box.height && box.height > 0, 2000, "the image row has grown")
            mouseClick(box)
            tryCompare(c(p, "previewimage"), "status", Image.Ready, 5000)
            compare(c(p, "previewimage").sourceSize, Qt.size(40, 30))
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "img_tile").checked = true
            c(p, "click_navigate").checked = true
            apply()
            compare(LMCSettings.interfaceBackgroundImagePath, path)
            verify(LMCSettings.interfaceBackgroundImageUse && LMCSettings.interfaceBackgroundImageTile && !LMCSettings.interfaceBackgroundImageScale)
            verify(LMCSettings.interfaceNavigateOnEmptyBackground)
            // a cancelled dialog stages nothing
            p.chooseImageFile = done => done("")
            p.selectImage()
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_overlayColour() {
            const p = createTemporaryObject(pageComp, root)
            c(p, "custombg").checked = true
            apply()
            verify(LMCSettings.interfaceBackgroundCustomOverlay)
            compare(LMCSettings.interfaceBackgroundCustomOverlayColor, "")
            p.colorAccepted(Qt.rgba(0.5, 0, 1, 1))
            compare(p.setColor, "#8000ff")
            verify(LMCConstants.settingsManagerSettingChanged)
            c(p, "accentbg").checked = true
            apply()
            compare(LMCSettings.interfaceBackgroundCustomOverlayColor, "", "the accent in use keeps the stored colour")
        }

        // the integrated variant shows the click section only and writes the rest as loaded
        function test_integratedVariant() {
            const before = LMCSettings.generalInterfaceVariant
            try {
                LMCSettings.generalInterfaceVariant = "integrated"
                LMCSettings.interfaceBackgroundSolid = true
                LMCSettings.interfaceBackgroundImagePath = "/pics//a/../b.png"
                const p = createTemporaryObject(pageComp, root)
                verify(!c(p, "solid_bg").visible && !c(p, "reset_background").visible && !c(p, "custombg").visible)
                verify(c(p, "click_close").visible && c(p, "reset_click").visible)
                c(p, "click_close").checked = true
                apply()
                verify(LMCSettings.interfaceCloseOnEmptyBackground && LMCSettings.interfaceBackgroundSolid)
                compare(LMCSettings.interfaceBackgroundImagePath, "/pics/b.png")
            } finally {
                LMCSettings.generalInterfaceVariant = before
            }
        }

        function test_resets_data() {
            return [
                { tag: "background", reset: "reset_background", name: "interfaceBackgroundImageCenter", stored: true, check: "img_scale" },
                { tag: "accent", reset: "reset_accent", name: "interfaceBackgroundCustomOverlay", stored: true, check: "accentbg" },
                { tag: "click", reset: "reset_click", name: "interfaceWindowDecorationOnEmptyBackground", stored: true, check: "click_none" },
            ]
        }
        function test_resets(data) {
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(pageComp, root)
            c(p, data.reset).resetToDefaults()
            verify(c(p, data.check).checked)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings[data.name], data.stored)
            LMCSettings.generalAutoSaveSettings = true
            c(p, data.reset).resetToDefaults()
            compare(LMCSettings[data.name], !data.stored)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }
    }
}
