import QtQuick
import QtTest
import Lumento

// The option pages of the file types: load, apply and reset on the real settings.
Item {
    id: root
    width: 900
    height: 1400

    Component { id: animComp; LMSettingsFiletypesAnimated {} }
    Component { id: rawComp; LMSettingsFiletypesRAW {} }
    Component { id: archComp; LMSettingsFiletypesArchives {} }
    Component { id: docuComp; LMSettingsFiletypesDocuments {} }
    Component { id: videComp; LMSettingsFiletypesVideos {} }
    Component { id: motiComp; LMSettingsFiletypesMotion {} }
    Component { id: spheComp; LMSettingsFiletypesSpheres {} }

    TestCase {
        name: "FiletypesPages"
        when: windowShown

        readonly property var names: ["filetypesAnimatedControls", "filetypesRAWUseEmbeddedIfAvailable", "filetypesExternalUnrar",
            "filetypesArchiveControls", "filetypesArchiveIgnoreLargerThan", "filetypesArchiveIgnoreLargerThanSize",
            "filetypesArchiveDontLoadMoreFilesThan", "filetypesArchiveDontLoadMoreFilesThanCount", "filetypesPDFQuality",
            "filetypesDocumentAlwaysEnterAutomatically", "filetypesDocumentControls", "filetypesVideoAutoplay", "filetypesVideoBackend",
            "filetypesVideoThumbnailer", "filetypesLoadMotionPhotos", "filetypesPhotoSphereAutoLoad", "filetypesPhotoSphereBigButton",
            "filetypesPhotoSphereControls", "filetypesPhotoSpherePanOnLoad", "generalDisableAllAnimations"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function resetOf(page, name) { c(page, name).resetToDefaults() }

        // each page: a box staged and applied, the flag raised and cleared
        function test_boxRoundTrip_data() {
            return [
                { tag: "anim", comp: animComp, box: "animatedcontrol", name: "filetypesAnimatedControls" },
                { tag: "raw", comp: rawComp, box: "rawembed", name: "filetypesRAWUseEmbeddedIfAvailable" },
                { tag: "arch", comp: archComp, box: "archivecontrols", name: "filetypesArchiveControls" },
                { tag: "docu", comp: docuComp, box: "documentcontrols", name: "filetypesDocumentControls" },
                { tag: "vide", comp: videComp, box: "vid_autoplay", name: "filetypesVideoAutoplay" },
                { tag: "moti", comp: motiComp, box: "motionmicro", name: "filetypesLoadMotionPhotos" },
                { tag: "sphe", comp: spheComp, box: "ps_controls", name: "filetypesPhotoSphereControls" },
            ]
        }
        function test_boxRoundTrip(data) {
            const p = createTemporaryObject(data.comp, root)
            const box = c(p, data.box)
            const stored = LMCSettings[data.name]
            compare(box.checked, stored)
            verify(!LMCConstants.settingsManagerSettingChanged)
            box.checked = !stored
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings[data.name], stored)
            apply()
            compare(LMCSettings[data.name], !stored)
            verify(!LMCConstants.settingsManagerSettingChanged)
            // auto-save writes at once and leaves the flag clear
            LMCSettings.generalAutoSaveSettings = true
            box.checked = stored
            compare(LMCSettings[data.name], stored)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // values the controls cannot show: at the nearer end, unflagged, and kept unless edited
        function test_unshowableValuesStay_data() {
            return [
                { tag: "quality above the slider", comp: docuComp, name: "filetypesPDFQuality", stored: 400, slider: "pdf_quality", shown: 300,
                  moved: 299, edit: "pdf_autoenter" },
                { tag: "archive size below", comp: archComp, name: "filetypesArchiveIgnoreLargerThanSize", stored: 64, slider: "archive_ignoresize",
                  shown: 128, moved: 129, edit: "archivecontrols" },
            ]
        }
        function test_unshowableValuesStay(data) {
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(data.comp, root)
            compare(c(p, data.slider).value, data.shown)
            verify(!LMCConstants.settingsManagerSettingChanged)
            c(p, data.edit).checked = !c(p, data.edit).checked
            apply()
            compare(LMCSettings[data.name], data.stored)
            // moved by the user: written
            c(p, data.slider).setValue(data.moved)
            apply()
            compare(LMCSettings[data.name], data.moved)
        }

        function test_archiveSlidersStoredWhileDisabled() {
            LMCSettings.filetypesArchiveIgnoreLargerThan = true
            const p = createTemporaryObject(archComp, root)
            verify(c(p, "archive_ignoresize").enabled)
            c(p, "archive_ignoresizecheck").checked = false
            verify(!c(p, "archive_ignoresize").enabled)
            c(p, "archive_ignoresize").setValue(4096)
            c(p, "archive_ignorecount").setValue(500)
            apply()
            verify(!LMCSettings.filetypesArchiveIgnoreLargerThan)
            compare(LMCSettings.filetypesArchiveIgnoreLargerThanSize, 4096)
            compare(LMCSettings.filetypesArchiveDontLoadMoreFilesThanCount, 500)
        }

        function test_archiveResets() {
            LMCSettings.filetypesExternalUnrar = true
            LMCSettings.filetypesArchiveControls = false
            LMCSettings.filetypesArchiveIgnoreLargerThanSize = 5000
            const p = createTemporaryObject(archComp, root)
            verify(c(p, "unrarnotice").visible)
            // what the build cannot do is shown, and a click does not tick it
            const unrar = c(p, "arc_extunrar")
            verify(unrar.checked)
            verify(!unrar.enabled)
            mouseClick(unrar)
            verify(unrar.checked)
            verify(!LMCConstants.settingsManagerSettingChanged)
            resetOf(p, "reset_navigation")
            verify(!c(p, "arc_extunrar").checked)
            verify(c(p, "archivecontrols").checked)
            compare(c(p, "archive_ignoresize").value, 5000)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.filetypesExternalUnrar, true)
            resetOf(p, "reset_loading")
            compare(c(p, "archive_ignoresize").value, 2048)
            apply()
            verify(!LMCSettings.filetypesExternalUnrar)
            compare(LMCSettings.filetypesArchiveIgnoreLargerThanSize, 2048)
        }

        function test_documentsEscapeLeavesTyping() {
            const p = createTemporaryObject(docuComp, root)
            const s = c(p, "pdf_quality")
            s.editMode = true
            p.handleEscape()
            verify(!s.editMode)
        }

        function test_videoBackend_data() {
            return [
                { tag: "qt first", stored: ["qt", "mpv"], qt: true, mpv: false },
                { tag: "mpv first", stored: ["mpv", "qt"], qt: false, mpv: true },
                { tag: "neither first", stored: ["vlc", "qt"], qt: false, mpv: false },
            ]
        }
        function test_videoBackend(data) {
            LMCSettings.filetypesVideoBackend = data.stored
            const p = createTemporaryObject(videComp, root)
            // this build has no libmpv: the row is hidden, still loaded and applied
            verify(!c(p, "backendrow").visible)
            compare([c(p, "vid_qtmult").checked, c(p, "vid_libmpv").checked], [data.qt, data.mpv])
            c(p, "vid_loop").checked = !c(p, "vid_loop").checked
            apply()
            compare(Array.from(LMCSettings.filetypesVideoBackend), data.stored)
            c(p, "vid_libmpv").checked = true
            apply()
            compare(Array.from(LMCSettings.filetypesVideoBackend), ["mpv", "qt"])
            c(p, "vid_qtmult").checked = true
            apply()
            compare(Array.from(LMCSettings.filetypesVideoBackend), ["qt", "mpv"])
        }

        function test_videoThumbnailer() {
            LMCSettings.filetypesVideoThumbnailer = "somethingelse"
            const p = createTemporaryObject(videComp, root)
            const combo = c(p, "videothumb")
            compare(combo.currentIndex, 1)
            c(p, "vid_loop").checked = !c(p, "vid_loop").checked
            apply()
            compare(LMCSettings.filetypesVideoThumbnailer, "somethingelse")
            combo.currentIndex = 0
            apply()
            compare(LMCSettings.filetypesVideoThumbnailer, "")
            combo.currentIndex = 1
            apply()
            compare(LMCSettings.filetypesVideoThumbnailer, "ffmpegthumbnailer")
        }

        function test_sphereEntering_data() {
            return [
                { tag: "automatically", index: 0, auto: true, big: false },
                { tag: "big button", index: 1, auto: false, big: true },
                { tag: "never", index: 2, auto: false, big: false },
            ]
        }
        function test_sphereEntering(data) {
            // start from another entry, so the chosen one is an edit
            LMCSettings.filetypesPhotoSphereAutoLoad = data.index !== 0
            LMCSettings.filetypesPhotoSphereBigButton = false
            const p = createTemporaryObject(spheComp, root)
            c(p, "ps_entering").currentIndex = data.index
            apply()
            compare([LMCSettings.filetypesPhotoSphereAutoLoad, LMCSettings.filetypesPhotoSphereBigButton], [data.auto, data.big])
            const q = createTemporaryObject(spheComp, root)
            compare(c(q, "ps_entering").currentIndex, data.index)
        }

        function test_sphereBothFlagsLoadAsAutomatic() {
            LMCSettings.filetypesPhotoSphereAutoLoad = true
            LMCSettings.filetypesPhotoSphereBigButton = true
            const p = createTemporaryObject(spheComp, root)
            compare(c(p, "ps_entering").currentIndex, 0)
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        function test_spherePanWhileAnimationsOff() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.filetypesPhotoSpherePanOnLoad = true
            const p = createTemporaryObject(spheComp, root)
            const pan = c(p, "ps_pan")
            verify(!pan.checked)
            verify(!pan.enabled)
            verify(c(p, "animationsoff").visible)
            c(p, "ps_arrows").checked = true
            apply()
            verify(LMCSettings.filetypesPhotoSpherePanOnLoad)
            // the reset leaves the box as it is
            p.content[p.content.length - 1].resetToDefaults()
            verify(!pan.checked)
            LMCSettings.generalDisableAllAnimations = false
            const q = createTemporaryObject(spheComp, root)
            verify(c(q, "ps_pan").checked && c(q, "ps_pan").enabled)
            verify(!c(q, "animationsoff").visible)
        }

        // the notice stands only where the build lacks the feature, and this build has
        // both: the pages offer them as working
        function test_notices() {
            verify(!c(createTemporaryObject(motiComp, root), "notice").visible)
            verify(!c(createTemporaryObject(spheComp, root), "notice").visible)
        }
    }
}
