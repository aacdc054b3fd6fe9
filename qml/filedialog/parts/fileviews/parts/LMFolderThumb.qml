import QtQuick
import Lumento

// A folder entry's picture of its content: one image of the folder after the other,
// each laid over the earlier ones, which are let go once it has loaded. Only the
// picture on show and the one loading are kept, so an hour of cycling costs no more
// than a minute. The folder is percent-encoded once in the URL, as thumbnails are.
Item {
    id: folderthumb

    property bool isFileCut: false
    property bool isFolder: false
    property int numberFilesInsideFolder: 0
    property int myIndex: -1
    property int curnum: 0

    signal hideExcept(int n)
    signal hideFileIcon()

    readonly property Item _view: LMGlobalItems.filedialogFileview
    readonly property bool _isCurrent: _view !== null && _view.currentIndex === myIndex

    visible: LMCSettings.filedialogFolderContentThumbnails
    // at once, unlike the file pictures
    opacity: isFileCut ? 0.3 : 1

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
        pictures.append({ "url": "image://folderthumb/" + LMCScriptsFilesPaths.toPercentEncoding(folder) + ":://::" + curnum,
                          "num": curnum, "curindex": myIndex })
    }

    ListModel {
        id: pictures
    }

    Repeater {
        objectName: "pictures"
        model: pictures

        Image {
            id: pic
            required property string url
            required property int num
            required property int curindex
            required property int index
            anchors.fill: parent
            source: url
            asynchronous: true
            // a folder that gained or lost images keeps its address: ask every time
            cache: false
            smooth: true
            mipmap: false
            fillMode: LMCSettings.filedialogFolderContentThumbnailsScaleCrop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            onStatusChanged: {
                if (status !== Image.Ready)
                    return
                const view = LMGlobalItems.filedialogFileview
                if (((view !== null && curindex === view.currentIndex) || LMCSettings.filedialogFolderContentThumbnailsAutoload)
                        && !LMCConstants.isContextmenuOpen("fileviewentry"))
                    nextItem.restart()
                folderthumb.hideExcept(num)
                // the earlier pictures lie under this one and go
                if (index > 0)
                    pictures.remove(0, index)
                folderthumb.hideFileIcon()
            }
        }
    }
}
