import QtQuick
import QtQuick.Controls
import Lumento
import "LMBreadCrumbsPaths.js" as Paths

// The subfolders of a crumb's folder. They are read when the menu opens for another
// folder than the last time, and kept otherwise. A folder can hold thousands of them:
// the entries are a list made as it scrolls, not a menu entry each.
LMMenu {
    id: folderlist

    property string subdir: ""
    property var subfolders: []
    property bool registered: false

    // the entries are drawn in the font of the menu's own entries
    readonly property font italicFont: Qt.font({ family: font.family, pointSize: font.pointSize, italic: true })

    readonly property alias inst: inst
    readonly property alias emptyNotice: emptynotice

    onAboutToShow: {
        if (inst.currentParentFolder !== subdir) {
            subfolders = LMCScriptsFilesPaths.getFoldersIn(subdir)
            inst.currentParentFolder = subdir
            inst.model = subfolders
        }
        inst.currentIndex = -1
        inst.positionViewAtBeginning()
        LMCConstants.addToWhichContextMenusOpen("FileDialogBreadCrumbsFolderList")
        registered = true
    }
    onAboutToHide: unregister()
    // picking a folder can replace the crumb, and the menu with it, before it hides:
    // a name left behind would keep the file view from its keys
    Component.onDestruction: unregister()

    function unregister() {
        if (!registered)
            return
        registered = false
        LMCConstants.removeFromWhichContextMenusOpen("FileDialogBreadCrumbsFolderList")
    }

    function pick(name) {
        LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.cleanPath(Paths.joinName(subdir, name)))
        folderlist.close()
    }

    contentItem: ListView {
        id: inst

        property string currentParentFolder: ""

        implicitWidth: 250
        // the menu keeps itself inside the window and the list scrolls
        implicitHeight: count === 0 ? 40 : contentHeight
        clip: true
        focus: true
        keyNavigationEnabled: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: []

        ScrollBar.vertical: LMVerticalScrollBar {}

        delegate: LMBreadCrumbsFolderListEntry {
            width: inst.width
            font: folderlist.font
            onPicked: (name) => folderlist.pick(name)
        }

        Keys.onReturnPressed: pickCurrent()
        Keys.onEnterPressed: pickCurrent()

        function pickCurrent() {
            if (currentIndex >= 0 && currentIndex < folderlist.subfolders.length)
                folderlist.pick(folderlist.subfolders[currentIndex])
        }

        LMText {
            id: emptynotice
            x: 30
            height: 40
            width: inst.width - 35
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            visible: inst.count === 0
            enabled: false
            opacity: 0.6
            font: folderlist.italicFont
            text: qsTranslate("filedialog", "no subfolders found")
        }
    }
}
