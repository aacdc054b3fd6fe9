import QtQuick
import Lumento

// A folder entry's picture of its content: one image of the folder after the other,
// each laid over the earlier ones, which are let go once it has loaded.
Item {
    id: folderthumb

    property bool isFileCut: false
    property bool isFolder: false
    property int numberFilesInsideFolder: 0
    property int myIndex: -1
    property int curnum: 0

    signal hideFileIcon()

    readonly property Item _view: LMGlobalItems.filedialogFileview
    readonly property bool _isCurrent: _view !== null && _view.currentIndex === myIndex
    readonly property bool _menuOpen: LMCConstants.whichContextMenusOpen.indexOf("fileviewentry") > -1

    visible: LMCSettings.filedialogFolderContentThumbnails
    opacity: isFileCut ? 0.3 : 1

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    onCurnumChanged: {
        if (_isCurrent)
            _view.currentFolderThumbnailIndex = curnum
    }

    on_IsCurrentChanged: {
        if (_isCurrent && !LMCSettings.filedialogFolderContentThumbnailsAutoload && LMCSettings.filedialogThumbnails)
            nextItem.restart()
    }

    onNumberFilesInsideFolderChanged: {
        if (LMCSettings.filedialogFolderContentThumbnailsAutoload && curnum === 0)
            step()
    }

    Connections {
        target: LMCSettings
        function onFiledialogFolderContentThumbnailsAutoloadChanged() {
            if (LMCSettings.filedialogFolderContentThumbnailsAutoload && folderthumb.curnum === 0)
                folderthumb.step()
        }
    }

    Timer {
        id: nextItem
        interval: LMCSettings.filedialogFolderContentThumbnailsSpeed === 1 ? 2000
                  : (LMCSettings.filedialogFolderContentThumbnailsSpeed === 2 ? 1000 : 500)
        onTriggered: folderthumb.step()
    }

    function step() {
        if (!LMCSettings.filedialogThumbnails || !LMCSettings.filedialogFolderContentThumbnails || !isFolder
                || numberFilesInsideFolder <= 0)
            return
        const folder = LMCFileFolderModel.entriesFileDialog[myIndex]
        if (folder === undefined || LMCScriptsFilesPaths.isExcludeDirFromCaching(folder))
            return
        if (!_isCurrent && !LMCSettings.filedialogFolderContentThumbnailsAutoload)
            return
        if (!LMCSettings.filedialogFolderContentThumbnailsLoop && curnum !== 0)
            return
        curnum = curnum % numberFilesInsideFolder + 1
        pictures.append({ "url": "image://folderthumb/" + LMCScriptsFilesPaths.toPercentEncoding(folder) + ":://::" + curnum })
    }

    ListModel {
        id: pictures
    }

    Repeater {
        model: pictures

        Image {
            id: pic
            required property string url
            required property int index
            anchors.fill: parent
            source: url
            asynchronous: true
            cache: false
            smooth: true
            sourceSize: Qt.size(width, height)
            fillMode: LMCSettings.filedialogFolderContentThumbnailsScaleCrop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            onStatusChanged: {
                if (status !== Image.Ready)
                    return
                // the earlier pictures lie under this one and go
                if (index > 0)
                    pictures.remove(0, index)
                folderthumb.hideFileIcon()
                if ((folderthumb._isCurrent || LMCSettings.filedialogFolderContentThumbnailsAutoload) && !folderthumb._menuOpen)
                    nextItem.restart()
            }
        }
    }
}
