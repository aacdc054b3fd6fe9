import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1200

    Component { id: comp; LMSettingsImageViewFileList {} }
    Component { id: compNoNatural; LMSettingsImageViewFileList { naturalSorting: false } }

    PageCase {
        name: "FileListPage"
        host: root
        names: ["imageviewSortImagesBy", "imageviewSortImagesAscending", "imageviewLoopThroughFolder"]

        function test_roundTrip_data() {
            return [
                { tag: "criterion", name: "imageviewSortImagesBy", stored: "size", show: p => c(p, "sortcriteria").currentIndex, shown: 3,
                  edit: p => { c(p, "sortcriteria").currentIndex = 2 }, written: "time", reset: "reset_sort" },
                { tag: "descending", name: "imageviewSortImagesAscending", stored: false, show: p => c(p, "sortdesc").checked, shown: true,
                  edit: p => { c(p, "sortasc").checked = true }, written: true, reset: "reset_sort" },
                { tag: "loop", name: "imageviewLoopThroughFolder", stored: false, show: p => c(p, "loop").checked, shown: false,
                  edit: p => { c(p, "loop").checked = true }, written: true, reset: "reset_loop" },
            ]
        }
        function test_roundTrip(data) { roundTrip(comp, data) }

        function test_defaults() {
            const p = createTemporaryObject(comp, root)
            compare(c(p, "sortcriteria").currentText, "natural name")
            verify(c(p, "sortasc").checked && !c(p, "sortdesc").checked)
            verify(c(p, "loop").checked)
        }

        // both lists, and a criterion neither knows: the first entry, unflagged, stored on apply
        function test_lists_data() {
            return [
                { tag: "natural, time", comp: comp, stored: "time", index: 2, written: "time" },
                { tag: "natural, unknown", comp: comp, stored: "colour", index: 0, written: "naturalname" },
                { tag: "plain, type", comp: compNoNatural, stored: "type", index: 3, written: "type" },
                { tag: "plain, unknown", comp: compNoNatural, stored: "colour", index: 0, written: "name" },
                { tag: "plain, natural", comp: compNoNatural, stored: "naturalname", index: 0, written: "name" },
            ]
        }
        function test_lists(data) {
            LMCSettings.imageviewSortImagesBy = data.stored
            const p = createTemporaryObject(data.comp, root)
            compare(c(p, "sortcriteria").currentIndex, data.index)
            verify(!changed())
            apply()
            compare(LMCSettings.imageviewSortImagesBy, data.written)
        }

        function test_descendingFlagsBothUntilReverted() {
            const p = createTemporaryObject(comp, root)
            c(p, "sortdesc").checked = true
            verify(!c(p, "sortasc").checked)
            verify(c(p, "sortasc").hasChanged() && c(p, "sortdesc").hasChanged())
            verify(changed())
            c(p, "sortasc").checked = true
            verify(!changed())
        }
    }
}
