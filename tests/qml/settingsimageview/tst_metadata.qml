import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1600

    Component { id: comp; LMSettingsImageViewMetadata {} }

    PageCase {
        name: "MetadataPage"
        host: root
        readonly property var keys: ["FileType", "FileSize", "ImageNumber", "Dimensions", "Copyright", "ExposureTime", "Flash", "FLength", "FNumber",
                                     "Gps", "Iso", "Keywords", "LightSource", "Location", "Make", "Model", "SceneType", "Software", "Time"]
        names: keys.map(k => "metadata" + k).concat(["metadataSideBar", "metadataSideBarLocation", "metadataAutoRotation", "metadataGpsMap",
                                                     "metadataElementFloating", "generalInterfaceVariant"])

        function tiles(p) {
            const ret = []
            for (let i = 0; i < p.labelTiles.count; ++i)
                ret.push(p.labelTiles.itemAt(i))
            return ret
        }
        function tile(p, key) { return tiles(p).find(t => t.key === key) }
        function shownLabels(p) { return tiles(p).filter(t => t.visible).map(t => t.label) }
        function ticks(p) { return tiles(p).map(t => t.box.checked) }

        function test_roundTrip_data() {
            const check = (n) => p => c(p, n).checked
            return [
                { tag: "label", name: "metadataFileType", stored: false, show: p => tile(p, "FileType").box.checked, shown: false,
                  edit: p => { tile(p, "FileType").box.checked = true }, written: true, reset: "reset_labels" },
                { tag: "label off", name: "metadataKeywords", stored: true, show: p => tile(p, "Keywords").box.checked, shown: true,
                  edit: p => { tile(p, "Keywords").box.checked = false }, written: false, reset: "reset_labels" },
                { tag: "sidebar", integrated: true, name: "metadataSideBar", stored: false, show: check("sidebarcheck"), shown: false,
                  edit: p => { c(p, "sidebarcheck").checked = true }, written: true, reset: "reset_sidebar" },
                { tag: "sidebar edge", integrated: true, name: "metadataSideBarLocation", stored: "left", show: check("sidebarleft"), shown: true,
                  edit: p => { c(p, "sidebarright").checked = true }, written: "right", reset: "reset_sidebar" },
                { tag: "rotation", name: "metadataAutoRotation", stored: false, show: check("autorot"), shown: false,
                  edit: p => { c(p, "autorot").checked = true }, written: true, reset: "reset_autorot" },
                { tag: "map", name: "metadataGpsMap", stored: "bing.com", show: check("bing"), shown: true,
                  edit: p => { c(p, "google").checked = true }, written: "google.com", reset: "reset_map" },
                { tag: "floating", name: "metadataElementFloating", stored: true, show: check("floating_float"), shown: true,
                  edit: p => { c(p, "floating_edge").checked = true }, written: false, reset: "reset_floating" },
            ]
        }
        function test_roundTrip(data) {
            LMCSettings.generalInterfaceVariant = data.integrated ? "integrated" : "modern"
            roundTrip(comp, data)
        }

        function test_defaults() {
            const p = createTemporaryObject(comp, root)
            compare(tiles(p).filter(t => !t.box.checked).map(t => t.key), ["Copyright", "Keywords", "LightSource", "Location"])
            compare(tile(p, "Iso").label, "ISO")
            verify(c(p, "osm").checked && c(p, "autorot").checked && c(p, "floating_edge").checked)
        }

        function test_filter_data() {
            return [
                { tag: "focal", text: "focal", shown: ["focal length"] },
                { tag: "case", text: "GPS", shown: ["GPS position"] },
                { tag: "a key", text: "FLength", shown: [] },
                { tag: "cleared", text: "", shown: 19 },
            ]
        }
        function test_filter(data) {
            LMCSettings.generalDisableAllAnimations = true
            const p = createTemporaryObject(comp, root)
            c(p, "labels_filter").text = "x"
            c(p, "labels_filter").text = data.text
            if (typeof data.shown === "number") {
                compare(shownLabels(p).length, data.shown)
                compare(shownLabels(p)[0], "file type")
            } else {
                compare(shownLabels(p), data.shown)
            }
        }

        // the buttons reach the tiles the filter hides, and count as edits at once
        function test_selectionButtons() {
            const p = createTemporaryObject(comp, root)
            c(p, "labels_filter").text = "focal"
            c(p, "labels_all").clicked()
            compare(ticks(p), keys.map(() => true))
            verify(changed())
            c(p, "labels_invert").clicked()
            compare(ticks(p), keys.map(() => false))
            c(p, "labels_none").clicked()
            c(p, "labels_invert").clicked()
            compare(ticks(p), keys.map(() => true))
            c(p, "labels_none").clicked()
            apply()
            compare(keys.filter(k => LMCSettings["metadata" + k]), [])
            verify(!changed())
        }

        function test_tickRightAfterLoadCounts() {
            const p = createTemporaryObject(comp, root)
            tile(p, "Copyright").box.checked = true
            verify(changed())
            tile(p, "Copyright").box.checked = false
            verify(!changed())
            revert()
            tile(p, "Make").box.checked = false
            verify(changed())
        }

        function test_sectionsPerVariant_data() {
            return [
                { tag: "modern", variant: "modern", sidebar: false, floating: true },
                { tag: "integrated", variant: "integrated", sidebar: true, floating: false },
            ]
        }
        // a hidden section is written as loaded
        function test_sectionsPerVariant(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            LMCSettings.metadataSideBarLocation = "left"
            LMCSettings.metadataElementFloating = true
            const p = createTemporaryObject(comp, root)
            compare(c(p, "sidebarcheck").visible, data.sidebar)
            compare(c(p, "reset_sidebar").visible, data.sidebar)
            compare(c(p, "floating_edge").visible, data.floating)
            compare(c(p, "reset_floating").visible, data.floating)
            apply()
            compare(LMCSettings.metadataSideBarLocation, "left")
            verify(LMCSettings.metadataElementFloating)
        }

        function test_unknownStoredValues_data() {
            return [
                { tag: "map", name: "metadataGpsMap", stored: "maps.example.org", control: "osm", written: "openstreetmap.org" },
                { tag: "sidebar edge", name: "metadataSideBarLocation", stored: "top", control: "", written: "right" },
            ]
        }
        function test_unknownStoredValues(data) {
            LMCSettings.generalInterfaceVariant = "integrated"
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(comp, root)
            if (data.control !== "")
                verify(c(p, data.control).checked)
            else
                verify(!c(p, "sidebarleft").checked && !c(p, "sidebarright").checked)
            verify(!changed())
            compare(LMCSettings[data.name], data.stored)
            apply()
            compare(LMCSettings[data.name], data.written)
        }
    }
}
