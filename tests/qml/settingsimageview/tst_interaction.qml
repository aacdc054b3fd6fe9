import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1600

    Component { id: comp; LMSettingsImageViewInteraction {} }

    PageCase {
        id: tc
        name: "InteractionPage"
        host: root
        names: ["imageviewZoomSpeed", "imageviewZoomSpeedRelative", "imageviewZoomMinEnabled", "imageviewZoomMin", "imageviewZoomMaxEnabled",
                "imageviewZoomMax", "imageviewZoomToCenter", "imageviewMirrorAnimate", "imageviewAnimationDuration", "imageviewAnimationType",
                "imageviewShowMinimap", "imageviewMinimapSizeLevel"]

        function test_roundTrip_data() {
            const check = (n) => p => c(p, n).checked
            const value = (n) => p => c(p, n).value
            const index = (n) => p => c(p, n).currentIndex
            return [
                { tag: "zoom speed", name: "imageviewZoomSpeed", stored: 40, show: value("zoomspeed"), shown: 40,
                  edit: p => c(p, "zoomspeed").setValue(90), written: 90, reset: "reset_zoom" },
                { tag: "absolute", name: "imageviewZoomSpeedRelative", stored: false, show: check("zoom_abs"), shown: true,
                  edit: p => { c(p, "zoom_rel").checked = true }, written: true, reset: "reset_zoom" },
                { tag: "min zoom off", name: "imageviewZoomMinEnabled", stored: false, show: check("minzoom_check"), shown: false,
                  edit: p => { c(p, "minzoom_check").checked = true }, written: true, reset: "reset_zoom" },
                { tag: "min zoom", name: "imageviewZoomMin", stored: 50, show: value("minzoom_slider"), shown: 50,
                  edit: p => c(p, "minzoom_slider").setValue(1), written: 1, reset: "reset_zoom" },
                { tag: "max zoom off", name: "imageviewZoomMaxEnabled", stored: false, show: check("maxzoom_check"), shown: false,
                  edit: p => { c(p, "maxzoom_check").checked = true }, written: true, reset: "reset_zoom" },
                { tag: "max zoom beyond the old limit", name: "imageviewZoomMax", stored: 2000, show: value("maxzoom_slider"), shown: 2000,
                  edit: p => c(p, "maxzoom_slider").setValue(10000), written: 10000, reset: "reset_zoom" },
                { tag: "to centre", name: "imageviewZoomToCenter", stored: true, show: check("zoom_imcent"), shown: true,
                  edit: p => { c(p, "zoom_mousepos").checked = true }, written: false, reset: "reset_zoom" },
                { tag: "mirror", anim: true, name: "imageviewMirrorAnimate", stored: false, show: check("mirroranim"), shown: false,
                  edit: p => { c(p, "mirroranim").checked = true }, written: true, reset: "reset_mirror" },
                { tag: "duration", anim: true, name: "imageviewAnimationDuration", stored: 7, show: value("anispeed"), shown: 7,
                  edit: p => c(p, "anispeed").setValue(2), written: 2, reset: "reset_switch" },
                { tag: "along x", anim: true, name: "imageviewAnimationType", stored: "rotation", show: index("anicombo"), shown: 3,
                  edit: p => { c(p, "anicombo").currentIndex = 1 }, written: "x", reset: "reset_switch" },
                { tag: "minimap", name: "imageviewShowMinimap", stored: false, show: check("minimap"), shown: false,
                  edit: p => { c(p, "minimap").checked = true }, written: true, reset: "reset_minimap" },
                { tag: "minimap level", name: "imageviewMinimapSizeLevel", stored: 2, show: index("minimapsizelevel"), shown: 2,
                  edit: p => { c(p, "minimapsizelevel").currentIndex = 3 }, written: 3, reset: "reset_minimap" },
            ]
        }
        function test_roundTrip(data) { roundTrip(comp, data) }

        // the same cases with all animations off: the animation settings keep what is stored
        function test_roundTripNoAnimations_data() { return test_roundTrip_data() }
        function test_roundTripNoAnimations(data) {
            LMCSettings.generalDisableAllAnimations = true
            if (!data.anim) {
                roundTrip(comp, data)
                return
            }
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(comp, root)
            verify(!c(p, "anispeed_check").checked && !c(p, "mirroranim").checked)
            verify(!changed())
            apply()
            reset(p, "reset_mirror")
            reset(p, "reset_switch")
            verify(!changed())
            apply()
            compare(LMCSettings[data.name], data.stored)
        }

        function test_durationZero() {
            LMCSettings.imageviewAnimationDuration = 0
            LMCSettings.imageviewAnimationType = "y"
            const p = createTemporaryObject(comp, root)
            verify(!c(p, "anispeed_check").checked)
            compare(c(p, "anispeed").value, 1)
            verify(!changed())
            c(p, "anispeed_check").checked = true
            apply()
            compare(LMCSettings.imageviewAnimationDuration, 1)
            compare(LMCSettings.imageviewAnimationType, "y")
            c(p, "anicombo").currentIndex = 6
            c(p, "anispeed_check").checked = false
            apply()
            compare(LMCSettings.imageviewAnimationDuration, 0)
            compare(LMCSettings.imageviewAnimationType, "y")
        }

        function test_unknownAnimationName() {
            LMCSettings.imageviewAnimationType = "wobble"
            const p = createTemporaryObject(comp, root)
            compare(c(p, "anicombo").currentText, "opacity")
            verify(!changed())
            compare(LMCSettings.imageviewAnimationType, "wobble")
            apply()
            compare(LMCSettings.imageviewAnimationType, "opacity")
        }

        function test_minimapLevelFour() {
            LMCSettings.imageviewMinimapSizeLevel = 4
            const p = createTemporaryObject(comp, root)
            compare(c(p, "minimapsizelevel").currentIndex, 4)
            verify(!changed())
            apply()
            compare(LMCSettings.imageviewMinimapSizeLevel, 4)
        }

        // the animation settings are neither shown as stored nor written, their resets
        // stage nothing; the zoom and the minimap stay as usual
        function test_animationsDisabled() {
            LMCSettings.imageviewAnimationDuration = 6
            LMCSettings.imageviewAnimationType = "implosion"
            LMCSettings.imageviewMirrorAnimate = true
            LMCSettings.generalDisableAllAnimations = true
            const p = createTemporaryObject(comp, root)
            verify(!c(p, "anispeed_check").checked && !c(p, "anispeed_check").enabled)
            verify(!c(p, "mirroranim").checked && !c(p, "mirroranim").enabled)
            verify(!c(p, "zoomspeed").enabled && c(p, "minzoom_slider").enabled && c(p, "minimap").enabled)
            verify(c(p, "zoomnote").visible)
            verify(!changed())
            reset(p, "reset_mirror")
            reset(p, "reset_switch")
            verify(!c(p, "mirroranim").checked && !c(p, "anispeed_check").checked)
            verify(!changed())
            c(p, "maxzoom_slider").setValue(800)
            c(p, "minimap").checked = false
            apply()
            compare(LMCSettings.imageviewZoomMax, 800)
            verify(!LMCSettings.imageviewShowMinimap)
            compare(LMCSettings.imageviewAnimationDuration, 6)
            compare(LMCSettings.imageviewAnimationType, "implosion")
            verify(LMCSettings.imageviewMirrorAnimate)
            LMCSettings.generalAutoSaveSettings = true
            reset(p, "reset_zoom")
            compare(LMCSettings.imageviewZoomMax, 500)
            compare(LMCSettings.imageviewAnimationDuration, 6)
        }
    }
}
