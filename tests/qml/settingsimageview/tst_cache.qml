import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1200

    Component { id: comp; LMSettingsImageViewCache {} }

    PageCase {
        name: "CachePage"
        host: root
        names: ["imageviewCache", "imageviewPreloadInBackground"]

        function test_roundTrip_data() {
            return [
                { tag: "cache", name: "imageviewCache", stored: 1024, show: p => c(p, "cache_slider").value, shown: 1024,
                  edit: p => c(p, "cache_slider").setValue(5000), written: 5000, reset: "reset_cache" },
                { tag: "preload", name: "imageviewPreloadInBackground", stored: 4, show: p => c(p, "preload").value, shown: 4,
                  edit: p => c(p, "preload").setValue(0), written: 0, reset: "reset_preload" },
            ]
        }
        function test_roundTrip(data) { roundTrip(comp, data) }

        function test_preloadText_data() {
            return [
                { tag: "0", v: 0, text: "only current image will be loaded" },
                { tag: "1", v: 1, text: "preload 1 image in both directions" },
                { tag: "3", v: 3, text: "preload 3 images in both directions" },
                { tag: "5", v: 5, text: "preload 5 images in both directions" },
            ]
        }
        // the text follows the slider before anything is applied
        function test_preloadText(data) {
            const p = createTemporaryObject(comp, root)
            c(p, "preload").setValue(data.v)
            compare(c(p, "preloadtext").text, data.text)
            compare(LMCSettings.imageviewPreloadInBackground, 1)
        }

        function test_outOfRange_data() {
            return [
                { tag: "below", stored: 15, shown: 256 },
                { tag: "above", stored: 9000, shown: 5120 },
            ]
        }
        function test_outOfRange(data) {
            LMCSettings.imageviewCache = data.stored
            const p = createTemporaryObject(comp, root)
            compare(c(p, "cache_slider").value, data.shown)
            verify(!changed())
            compare(LMCSettings.imageviewCache, data.stored)
            apply()
            compare(LMCSettings.imageviewCache, data.shown)
        }

        function test_backToLoadedClears() {
            const p = createTemporaryObject(comp, root)
            c(p, "cache_slider").setValue(700)
            verify(changed())
            c(p, "cache_slider").setValue(512)
            verify(!changed())
        }

        function test_autoSaveWritesEachMove() {
            const p = createTemporaryObject(comp, root)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "preload").setValue(2)
            compare(LMCSettings.imageviewPreloadInBackground, 2)
            c(p, "cache_slider").setValue(2048)
            compare(LMCSettings.imageviewCache, 2048)
            verify(!changed())
        }
    }
}
