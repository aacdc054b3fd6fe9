import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1200

    Component { id: comp; LMSettingsImageViewFaceTags {} }

    PageCase {
        name: "FaceTagsPage"
        host: root
        names: ["metadataFaceTagsEnabled", "metadataFaceTagsVisibility", "metadataFaceTagsFontSize", "metadataFaceTagsBorder",
                "metadataFaceTagsBorderWidth", "metadataFaceTagsBorderColor"]

        function test_roundTrip_data() {
            const check = (n) => p => c(p, n).checked
            const value = (n) => p => c(p, n).value
            return [
                { tag: "shown", name: "metadataFaceTagsEnabled", stored: false, show: check("facetags_show"), shown: false,
                  edit: p => { c(p, "facetags_show").checked = true }, written: true, reset: "reset_tags" },
                { tag: "one on hover", name: "metadataFaceTagsVisibility", stored: 3, show: check("tags_all"), shown: true,
                  edit: p => { c(p, "tags_one").checked = true }, written: 2, reset: "reset_tags" },
                { tag: "font size", name: "metadataFaceTagsFontSize", stored: 20, show: value("fontsize"), shown: 20,
                  edit: p => c(p, "fontsize").setValue(50), written: 50, reset: "reset_look" },
                { tag: "border", name: "metadataFaceTagsBorder", stored: true, show: check("border_show"), shown: true,
                  edit: p => { c(p, "border_show").checked = false }, written: false, reset: "reset_look" },
                { tag: "border width", name: "metadataFaceTagsBorderWidth", stored: 7, show: value("border_slider"), shown: 7,
                  edit: p => c(p, "border_slider").setValue(1), written: 1, reset: "reset_look" },
                { tag: "colour", name: "metadataFaceTagsBorderColor", stored: "#ff00ff00", show: p => p.rgba, shown: [0, 255, 0, 255],
                  edit: p => p.takeColor(Qt.rgba(0, 0, 1, 128 / 255)), written: "#800000ff", reset: "reset_look" },
            ]
        }
        function test_roundTrip(data) { roundTrip(comp, data) }

        function test_visibility_data() {
            return [
                { tag: "0", stored: 0, checked: [false, false, false], written: 3 },
                { tag: "1", stored: 1, checked: [true, false, false], written: 1 },
                { tag: "2", stored: 2, checked: [false, true, false], written: 2 },
                { tag: "4", stored: 4, checked: [false, false, false], written: 3 },
            ]
        }
        function test_visibility(data) {
            LMCSettings.metadataFaceTagsVisibility = data.stored
            const p = createTemporaryObject(comp, root)
            compare(["tags_always", "tags_one", "tags_all"].map(n => c(p, n).checked), data.checked)
            verify(!changed())
            apply()
            compare(LMCSettings.metadataFaceTagsVisibility, data.written)
        }

        // the dialog's colour both ways: what it accepts is stored, and reloads unflagged
        function test_colourBothWays() {
            const p = createTemporaryObject(comp, root)
            compare(p.rgba, [255, 0, 0, 68])
            p.takeColor(Qt.rgba(0, 0, 1, 128 / 255))
            compare(p.rgba, [0, 0, 255, 128])
            verify(changed())
            p.takeColor(Qt.rgba(1, 0, 0, 68 / 255))
            verify(!changed())
            p.takeColor(Qt.rgba(0, 0, 1, 128 / 255))
            apply()
            compare(LMCSettings.metadataFaceTagsBorderColor, "#800000ff")
            const q = createTemporaryObject(comp, root)
            compare(q.rgba, [0, 0, 255, 128])
            compare(c(q, "border_color").color, Qt.rgba(0, 0, 1, 128 / 255))
            verify(!changed())
        }

        // a stored text that is no colour shows the default colour and is replaced on apply
        function test_unreadableColour() {
            LMCSettings.metadataFaceTagsBorderColor = "not a colour"
            const p = createTemporaryObject(comp, root)
            compare(p.rgba, [255, 0, 0, 68])
            verify(!changed())
            compare(LMCSettings.metadataFaceTagsBorderColor, "not a colour")
            apply()
            compare(LMCSettings.metadataFaceTagsBorderColor, "#44ff0000")
        }

        function test_outOfRange_data() {
            return [
                { tag: "font size below", name: "metadataFaceTagsFontSize", stored: 2, written: 5 },
                { tag: "border above", name: "metadataFaceTagsBorderWidth", stored: 40, written: 20 },
            ]
        }
        function test_outOfRange(data) {
            LMCSettings[data.name] = data.stored
            createTemporaryObject(comp, root)
            verify(!changed())
            apply()
            compare(LMCSettings[data.name], data.written)
        }
    }
}
