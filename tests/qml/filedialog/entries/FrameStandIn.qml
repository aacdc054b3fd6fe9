import QtQuick
import Lumento

// What the file view needs of the dialog frame, as small as the tests allow: the
// folder it shows (loadNewPath), the two overlays, the places panel's drag values,
// and the frame's answer to a confirmed deletion, which takes the payload's paths
// as given and skips a path gone meanwhile.
Item {
    id: frame

    width: 800
    height: 600

    readonly property alias view: fileview
    readonly property alias deleteConfirm: deleteconfirm
    readonly property alias pasteExisting: pasteexisting
    readonly property alias places: places
    property var hidings: []
    property var deleted: []

    function loadNewPath(path) {
        LMCFileFolderModel.loadVirtualFolderFileDialog = path === ":virtual:"
        LMCFileFolderModel.folderFileDialog = LMCScriptsFilesPaths.cleanPath(path)
    }

    Connections {
        target: LMCNotify
        function onFiledialogLoadNewPath(path) { frame.loadNewPath(path) }
    }

    Item {
        id: places
        property var entries_favorites: [{ "folder": "Bookmarks" }]
        property int dragItemIndex: -1
        property string dragItemId: ""
        property bool dragReordering: true
        Component.onCompleted: LMGlobalItems.filedialogPlaces = places
    }

    LMFileView {
        id: fileview
        anchors.fill: parent
        pasteExisting: pasteexisting
        deleteConfirm: deleteconfirm
        onDoHandleHiding: (forceHide) => { frame.hidings = frame.hidings.concat([forceHide]) }
    }

    Item {
        id: pasteexisting
        property var calls: []
        function pasteExistingFiles(filelist) {
            calls = calls.concat([filelist])
        }
    }

    LMFileDeleteConfirm {
        id: deleteconfirm
        anchors.fill: parent
        onAccepted: {
            const done = []
            for (let i = 0; i < payload.length; ++i) {
                if (!LMCScriptsFilesPaths.doesItExist(payload[i]))
                    continue
                if (action === "permanent" ? LMCScriptsFileManagement.deletePermanent(payload[i])
                                           : LMCScriptsFileManagement.moveFileToTrash(payload[i]))
                    done.push(payload[i])
            }
            frame.deleted = done
            LMCConstants.filedialogCurrentSelection = []
            fileview.currentCuts = []
        }
    }
}
