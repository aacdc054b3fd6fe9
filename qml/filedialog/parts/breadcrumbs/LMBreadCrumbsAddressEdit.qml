import QtQuick
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// The address edit in place of the crumbs: a path typed with native separators is
// checked at every change, the first matching entry shows faintly behind it, Right
// and End take it over, and Enter or the button opens the folder or the file.
Row {
    id: editrow

    property bool windows: false
    // the crumbs are hidden while this is true
    readonly property bool shown: addressedit.visible
    // the completion: a full path with "/" separators, cleaned; empty for none
    property string completedPath: ""
    // what the completion adds to the typed text
    property string completionRest: ""
    readonly property bool warning: addressedit.warning
    readonly property int buttonWidth: editbutton.width

    readonly property alias addressedit: addressedit
    readonly property alias editbutton: editbutton
    readonly property alias editcontextmenu: editcontextmenu

    spacing: 5

    function show() {
        LMCConstants.filedialogAddressEditVisible = true
        if (addressedit.visible)
            return
        completedPath = ""
        completionRest = ""
        addressedit.text = LMCScriptsFilesPaths.pathWithNativeSeparators(LMCFileFolderModel.folderFileDialog)
        checkValidEditPath()
        // the shown folder itself is what opening offers, also a root that ends in "/"
        completedPath = ""
        completionRest = ""
        addressedit.visible = true
        addressedit.setFocus()
    }

    function hide() {
        LMCConstants.filedialogAddressEditVisible = false
        if (!addressedit.visible)
            return
        addressedit.visible = false
    }

    // The typed text as a path with "/" separators. Text that is not absolute names a
    // place below the shown folder; the virtual folder has no place below it, so such
    // text names nothing there (an empty result).
    function resolvedText(text) {
        const typed = LMCScriptsFilesPaths.pathFromNativeSeparators(text)
        if (!Paths.isRelative(typed, windows))
            return LMCScriptsFilesPaths.cleanPath(typed)
        const folder = LMCFileFolderModel.folderFileDialog
        if (folder === "" || folder === ":virtual:")
            return ""
        // an empty text stands for the folder's first entry
        if (typed === "")
            return Paths.joinName(folder, "")
        return LMCScriptsFilesPaths.cleanPath(Paths.joinName(folder, typed))
    }

    function checkValidEditPath() {
        const text = addressedit.text
        let path = resolvedText(text)
        if (path === "") {
            completedPath = ""
            completionRest = ""
            addressedit.warning = true
            return
        }
        // only a typed "/" asks for a folder's entries; a trailing backslash does not
        if (text.endsWith("/") && !path.endsWith("/"))
            path += "/"

        const exists = LMCScriptsFilesPaths.doesItExist(path)
        if (exists) {
            completedPath = ""
            completionRest = ""
            addressedit.warning = false
            if (!path.endsWith("/"))
                return
        }

        const slash = path.lastIndexOf("/")
        const folder = path.slice(0, slash + 1)
        const prefix = path.slice(slash + 1)
        // a folder that is not there has nothing to offer (and is not worth a warning per key)
        const match = (folder !== "" && LMCScriptsFilesPaths.isFolder(folder))
                ? LMCFileFolderModel.getFirstMatchFileDialog(path) : ""

        if (match !== "") {
            addressedit.warning = false
            completedPath = LMCScriptsFilesPaths.cleanPath(match)
            completionRest = Paths.completionRest(text, prefix, match)
            return
        }

        // an existing folder with a "/" and nothing inside is still a place to open
        completedPath = ""
        completionRest = ""
        addressedit.warning = !exists
    }

    // Right and End add only what the matched name has beyond the typed part.
    function takeOverCompletion(all) {
        if (completionRest === "" || !addressedit.isCursorAtEnd())
            return
        const add = all ? completionRest : completionRest.charAt(0)
        addressedit.lineedit.insert(addressedit.text.length, add)
    }

    function loadEditPath() {
        let path = completedPath !== "" ? completedPath : resolvedText(addressedit.text)
        if (path === "")
            return
        // a root folder keeps its separator
        if (path.length > 1 && path.endsWith("/") && !/^[A-Za-z]:\/$/.test(path))
            path = path.slice(0, -1)

        if (LMCScriptsFilesPaths.isFolder(path)) {
            LMCNotify.filedialogLoadNewPath(path)
            return
        }
        LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.getDir(path))
        LMCFileFolderModel.fileInFolderMainView = path
        LMCNotify.filedialogClose()
    }

    LMLineEdit {
        id: addressedit
        y: 5
        width: editrow.width - 5 - editbutton.width - 5
        height: editrow.height - 10
        radius: 5
        visible: false
        highlightBG: true
        fontBold: true
        keepPlaceholderTextVisible: true
        // the typed text itself and the rest of the match: it lies exactly under the text
        placeholderText: editrow.completionRest === "" ? "" : addressedit.text + editrow.completionRest

        onTextChanged: {
            if (visible)
                editrow.checkValidEditPath()
        }
        onRightPressed: editrow.takeOverCompletion(false)
        onEndPressed: editrow.takeOverCompletion(true)
        // a path that names nothing and matches nothing opens nothing
        onAccepted: {
            if (!warning)
                editrow.loadEditPath()
        }
        onRightClicked: editcontextmenu.popup()
    }

    // keeps the button in its place while the edit is hidden
    Item {
        width: addressedit.width
        height: addressedit.height
        visible: !addressedit.visible
    }

    LMButtonIcon {
        id: editbutton
        y: 10
        width: editrow.height - 20
        height: width
        tooltip: qsTranslate("filedialog", "Click to edit location")
        iconSource: "image://svg/:/" + LMCLook.iconShade + (addressedit.visible ? "/checkmark.svg" : "/editpath.svg")
        onClicked: {
            if (!addressedit.visible) {
                editrow.show()
                return
            }
            if (!addressedit.warning)
                editrow.loadEditPath()
            editrow.hide()
        }
    }

    LMBreadCrumbsEditContextMenu {
        id: editcontextmenu
        edit: addressedit
    }

    Connections {
        target: LMCNotify
        function onFiledialogShowAddressEdit(edit) {
            if (edit)
                editrow.show()
            else
                editrow.hide()
        }
    }

    Connections {
        target: LMCScriptsFileDialog
        function onDisableAddressEdit() {
            editrow.hide()
        }
    }
}
