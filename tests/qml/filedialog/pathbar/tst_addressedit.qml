import QtQuick
import QtTest
import Lumento

// The address edit: opening and closing, the check and completion of typed text,
// taking the completion over with Right and End, and what Enter and the button open.
Item {
    id: root
    width: 1200
    height: 400

    PathBarFrame { id: frame }

    readonly property Item bar: frame.bar
    readonly property Item row: frame.bar.addressedit
    readonly property Item edit: frame.bar.addressedit.addressedit

    TestCase {
        name: "AddressEdit"
        when: windowShown

        function init() {
            LMCConstants.filedialogPlacesWidth = 290
            LMCConstants.filedialogFileviewWidth = 800
            LMCSettings.filedialogShowHiddenFilesFolders = false
            LMCFileFolderModel.fileInFolderMainView = ""
            frame.start(fixtures.base + "/data")
            LMCNotify.filedialogShowAddressEdit(false)
        }

        function type(text) {
            edit.text = text
            edit.lineedit.cursorPosition = text.length
        }

        function test_opening() {
            verify(!row.shown)
            verify(bar.strip.crumbs.visible)
            LMCNotify.filedialogShowAddressEdit(true)
            verify(row.shown)
            verify(LMCConstants.filedialogAddressEditVisible)
            verify(!bar.strip.crumbs.visible)
            compare(edit.text, fixtures.base + "/data")
            compare(edit.lineedit.selectedText, edit.text)
            verify(edit.lineedit.activeFocus)
            compare(row.completedPath, "")
            verify(!edit.warning)
            compare(row.editbutton.iconSource.toString().endsWith("/checkmark.svg"), true)

            // asked again while open, the edit keeps what was typed
            type(fixtures.base + "/da")
            LMCNotify.filedialogShowAddressEdit(true)
            compare(edit.text, fixtures.base + "/da")

            LMCScriptsFileDialog.disableAddressEdit()
            verify(!row.shown)
            verify(!LMCConstants.filedialogAddressEditVisible)
            verify(bar.strip.crumbs.visible)
            compare(row.editbutton.iconSource.toString().endsWith("/editpath.svg"), true)

            mouseClick(bar.rightitem, bar.rightitem.width - 45, 25)
            verify(row.shown)
            mouseClick(row.editbutton)
            verify(!row.shown)
            mouseClick(row.editbutton)
            verify(row.shown)
        }

        // B is the base folder of the fixtures, S the shown folder below it
        function test_check_data() {
            return [
                { tag: "existing folder", shown: "data", text: "B/data", warning: false, completed: "", rest: "" },
                { tag: "existing file", shown: "data", text: "B/data/Tram.png", warning: false, completed: "", rest: "" },
                { tag: "folder with a slash completes its first entry", shown: "data", text: "B/data/Trips/",
                  warning: false, completed: "B/data/Trips/day1", rest: "day1" },
                { tag: "a folder wins over a file", shown: "data", text: "B/data/Tr",
                  warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "file", shown: "data", text: "B/data/Tra", warning: false, completed: "B/data/Tram.png", rest: "m.png" },
                { tag: "wrong case", shown: "data", text: "B/data/tr", warning: true, completed: "", rest: "" },
                { tag: "hidden folder", shown: "data", text: "B/data/.hid", warning: false, completed: "B/data/.hidden", rest: "den" },
                { tag: "hidden file while hidden", shown: "data", text: "B/data/.hidf", warning: true, completed: "", rest: "" },
                { tag: "no such folder", shown: "data", text: "B/data/nothing/x", warning: true, completed: "", rest: "" },
                { tag: "empty folder with a slash", shown: "data", text: "B/data/empty/", warning: false, completed: "", rest: "" },
                { tag: "link", shown: "data", text: "B/data/li", warning: false, completed: "B/data/link", rest: "nk" },
                { tag: "dot", shown: "data", text: "B/data/./Tr", warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "dot dot", shown: "data", text: "B/data/Trips/../Tr", warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "doubled separator", shown: "data", text: "B//data//Tr", warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "file URL", shown: "data", text: "file://B/data/Tr", warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "backslashes", shown: "data", text: "B\\data\\Tr", native: true, warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "bare name", shown: "data", text: "Tr", warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "bare name of nothing", shown: "data", text: "qq", warning: true, completed: "", rest: "" },
                { tag: "empty text", shown: "data/Trips", text: "", warning: false, completed: "B/data/Trips/day1", rest: "day1" },
                { tag: "relative", shown: "data", text: "Trips/d", warning: false, completed: "B/data/Trips/day1", rest: "ay1" },
                { tag: "relative up", shown: "data/Trips", text: "../Tr", warning: false, completed: "B/data/Trips", rest: "ips" },
                { tag: "relative existing", shown: "data/Trips", text: "../zeta.png", warning: false, completed: "", rest: "" },
                { tag: "relative in the virtual folder", shown: ":virtual:", text: "Tr", warning: true, completed: "", rest: "" },
            ]
        }

        function test_check(data) {
            const B = fixtures.base
            const sub = (s) => s.replace(/^B/, B).replace("file://B", "file://" + B)
            frame.start(data.shown === ":virtual:" ? ":virtual:" : B + "/" + data.shown)
            LMCNotify.filedialogShowAddressEdit(true)
            type(data.native ? B.replace(/\//g, "\\") + data.text.slice(1) : sub(data.text))
            compare(edit.warning, data.warning)
            compare(row.completedPath, data.completed === "" ? "" : sub(data.completed))
            compare(row.completionRest, data.rest)
            compare(edit.placeholderText, data.rest === "" ? "" : edit.text + data.rest)
        }

        function test_takeOver_data() {
            return [
                { tag: "Right takes one character", text: "B/data/Tr", keys: [Qt.Key_Right], result: "B/data/Tri" },
                { tag: "Right twice", text: "B/data/Tr", keys: [Qt.Key_Right, Qt.Key_Right], result: "B/data/Trip" },
                { tag: "End takes the rest", text: "B/data/Tr", keys: [Qt.Key_End], result: "B/data/Trips" },
                { tag: "End behind a dot adds only the name", text: "B/data/./Tr", keys: [Qt.Key_End], result: "B/data/./Trips" },
                { tag: "Right behind a dot", text: "B/data/./Tr", keys: [Qt.Key_Right], result: "B/data/./Tri" },
                { tag: "End behind a file URL", text: "file://B/data/Tr", keys: [Qt.Key_End], result: "file://B/data/Trips" },
                { tag: "End on a link", text: "B/data/li", keys: [Qt.Key_End], result: "B/data/link" },
                { tag: "End relative", text: "Trips/d", keys: [Qt.Key_End], result: "Trips/day1" },
                { tag: "Right in the middle only moves", text: "B/data/Tr", cursor: 3, keys: [Qt.Key_Right], result: "B/data/Tr" },
                { tag: "End in the middle moves, a second takes over", text: "B/data/Tr", cursor: 3,
                  keys: [Qt.Key_End, Qt.Key_End], result: "B/data/Trips" },
                { tag: "nothing to add", text: "B/data/Trips", keys: [Qt.Key_End, Qt.Key_Right], result: "B/data/Trips" },
            ]
        }

        function test_takeOver(data) {
            const B = fixtures.base
            const sub = (s) => s.replace(/^B/, B).replace("file://B", "file://" + B)
            LMCNotify.filedialogShowAddressEdit(true)
            type(sub(data.text))
            if (data.cursor !== undefined)
                edit.lineedit.cursorPosition = data.cursor
            for (const k of data.keys)
                keyClick(k)
            compare(edit.text, sub(data.result))
            if (data.cursor === undefined)
                verify(edit.isCursorAtEnd())
        }

        function test_enter_data() {
            return [
                { tag: "folder", shown: "data", text: "B/data/Trips", loads: ["B/data/Trips"], file: "", closes: 0 },
                { tag: "completion wins", shown: "data", text: "B/data/Trips/", loads: ["B/data/Trips/day1"], file: "", closes: 0 },
                { tag: "file", shown: "data", text: "B/data/Tram.png", loads: ["B/data"], file: "B/data/Tram.png", closes: 1 },
                { tag: "red path does nothing", shown: "data", text: "B/data/nothing", loads: [], file: "", closes: 0 },
                { tag: "bare name", shown: "data", text: "Trips", loads: ["B/data/Trips"], file: "", closes: 0 },
                { tag: "relative file", shown: "data/Trips", text: "../zeta.png", loads: ["B/data"], file: "B/data/zeta.png", closes: 1 },
                { tag: "dot", shown: "data", text: ".", loads: ["B/data"], file: "", closes: 0 },
                { tag: "dot dot", shown: "data", text: "..", loads: ["B"], file: "", closes: 0 },
                { tag: "root as opened", shown: "/", loads: ["/"], file: "", closes: 0 },
                { tag: "empty folder with a slash", shown: "data", text: "B/data/empty/", loads: ["B/data/empty"], file: "", closes: 0 },
            ]
        }

        function test_enter(data) {
            const B = fixtures.base
            const sub = (s) => s.replace(/^B/, B)
            frame.start(data.shown === "/" ? "/" : B + "/" + data.shown)
            LMCNotify.filedialogShowAddressEdit(true)
            if (data.text !== undefined)
                type(sub(data.text))
            keyClick(Qt.Key_Return)
            compare(frame.loads, data.loads.map(sub))
            compare(LMCFileFolderModel.fileInFolderMainView, sub(data.file))
            compare(frame.closes, data.closes)
            compare(row.shown, data.loads.length === 0)
        }

        function test_editButton() {
            LMCNotify.filedialogShowAddressEdit(true)
            type(fixtures.base + "/data/nothing")
            verify(edit.warning)
            mouseClick(row.editbutton)
            verify(!row.shown)
            compare(frame.loads, [])

            LMCNotify.filedialogShowAddressEdit(true)
            type("Trips")
            mouseClick(row.editbutton)
            compare(frame.loads, [fixtures.base + "/data/Trips"])
            verify(!row.shown)
        }

        function test_keysStayInTheEdit() {
            LMCNotify.filedialogShowAddressEdit(true)
            type(fixtures.base + "/data/xy")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Delete)
            compare(edit.text, "")
            compare(frame.loads, [])
            // an empty text names the shown folder's first entry
            verify(!edit.warning)
            verify(row.completedPath !== "")
        }

        function test_contextMenu() {
            LMCNotify.filedialogShowAddressEdit(true)
            const menu = row.editcontextmenu
            mouseClick(edit, 20, 20, Qt.RightButton)
            tryVerify(() => menu.opened)
            const texts = []
            for (let i = 0; i < menu.count; ++i)
                texts.push(menu.itemAt(i).text ?? "")
            compare(texts, ["Undo", "Redo", "", "Cut", "Copy", "Paste", "Delete", "Clear", "", "Select all"])
            // opening selected the whole text
            verify(menu.itemAt(3).enabled)
            verify(menu.itemAt(4).enabled)
            edit.lineedit.deselect()
            verify(!menu.itemAt(3).enabled)
            menu.itemAt(7).triggered()
            compare(edit.text, "")
            menu.close()
        }
    }
}
