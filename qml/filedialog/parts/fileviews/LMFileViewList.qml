import QtQuick
import QtQuick.Controls
import Lumento

// The list layout of the file view: one row per entry with its picture, its name
// and its size or image count. The file view owns the state; the list draws it,
// keeps its current index equal to the view's and remembers its scroll position.
ListView {
    id: listview

    readonly property Item fv: LMGlobalItems.filedialogFileview
    readonly property int zoom: LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails ? LMCSettings.thumbnailsSize
                                                                                            : LMCSettings.filedialogZoom
    readonly property int rowHeight: 20 + 5 * zoom
    readonly property int padding: LMCSettings.filedialogElementPadding

    property string cachePath: ""
    property real cacheContentY: 0

    anchors.fill: parent
    model: 0
    currentIndex: -1
    highlightFollowsCurrentItem: false
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: false

    ScrollBar.vertical: LMVerticalScrollBar {}

    LMScrollManager {
        flickable: listview
        cursorShape: Qt.PointingHandCursor
    }

    onCurrentIndexChanged: {
        if (fv === null)
            return
        if (fv.currentIndex !== currentIndex)
            fv.currentIndex = currentIndex
        if (!flicking && currentIndex > -1)
            positionViewAtIndex(currentIndex, ListView.Contain)
    }

    onContentYChanged: {
        if (contentY > 0)
            cacheContentY = contentY
    }

    onModelChanged: {
        const folder = LMCFileFolderModel.folderFileDialog
        if (folder === cachePath) {
            contentY = cacheContentY
        } else {
            contentY = 0
            cachePath = folder
            cacheContentY = 0
        }
    }

    // The moves write the file view's index; the list follows through it.
    function _move(fromNone, step) {
        const c = LMCFileFolderModel.countAllFileDialog
        if (c === 0 || fv === null)
            return
        const i = fv.currentIndex
        fv.currentIndex = Math.max(0, Math.min(c - 1, i === -1 ? fromNone(c) : i + step))
    }
    function goDownARow() { _move(c => 0, 1) }
    function goDownSomeRows() { _move(c => 4, 5) }
    function goUpARow() { _move(c => c - 1, -1) }
    function goUpSomeRows() { _move(c => c - 1 - 4, -5) }

    delegate: Rectangle {
        id: deleg

        required property int modelData

        readonly property string currentPath: modelData < LMCFileFolderModel.entriesFileDialog.length
                                              ? LMCFileFolderModel.entriesFileDialog[modelData] : ""
        // the name as it is on disk: "a%20b.jpg" is a name, not an escape
        readonly property string currentFile: LMCScriptsFilesPaths.getFilename(currentPath)
        property int numberFilesInsideFolder: 0
        readonly property bool isFolder: modelData < LMCFileFolderModel.countFoldersFileDialog
        readonly property bool onNetwork: listview.fv === null ? false
                                          : (isFolder ? LMCScriptsFilesPaths.isOnNetwork(currentPath) : listview.fv.currentFolderOnNetwork)
        readonly property bool isFileCut: listview.fv !== null && listview.fv.currentCuts.indexOf(modelData) > -1
        readonly property bool isSelected: LMCConstants.filedialogCurrentSelection.indexOf(modelData) > -1
        property string dragImageSource: ""
        property string dragUris: ""
        readonly property int iconSize: listview.rowHeight - 2 * listview.padding

        width: listview.width
        height: listview.rowHeight
        color: palette.base
        border.width: 1
        border.color: palette.alternateBase

        Drag.active: listthumbmousearea.drag.active || listmousearea.drag.active
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.imageSource: dragImageSource
        Drag.mimeData: ({ "text/uri-list": deleg.dragUris })

        Component.onCompleted: {
            if (isFolder)
                LMCScriptsFileDialog.getNumberOfFilesInFolder(currentPath)
            else
                sizeTimer.start()
        }

        Timer {
            id: sizeTimer
            interval: 1
            onTriggered: fileinfo.text = LMCScriptsFilesPaths.getFileSizeHumanReadable(deleg.currentPath)
        }

        Connections {
            target: LMCScriptsFileDialog
            function onFiguredOutNumberOfFilesInFolder(path, num) {
                if (path !== deleg.currentPath || num <= 0)
                    return
                deleg.numberFilesInsideFolder = num
                fileinfo.text = num === 1 ? qsTranslate("filedialog", "%1 image").arg(num)
                                          : qsTranslate("filedialog", "%1 images").arg(num)
            }
        }

        // The drag's URLs and picture, asked for when a drag may follow.
        function prepareDrag() {
            const many = listview.fv !== null && listview.fv.currentFileSelected
            const sel = LMCConstants.filedialogCurrentSelection
            dragImageSource = "image://dragthumb/" + LMCScriptsFilesPaths.toPercentEncoding(currentPath)
                              + ":://::" + (many ? sel.length : 1)
            const paths = []
            if (many) {
                const entries = LMCFileFolderModel.entriesFileDialog
                for (let i = 0; i < sel.length; ++i)
                    if (entries[sel[i]] !== undefined)
                        paths.push(entries[sel[i]])
            } else {
                paths.push(currentPath)
            }
            dragUris = LMCScriptsFileDialog.getUriList(paths)
        }

        Rectangle {
            anchors.fill: parent
            opacity: 0.5
            color: deleg.modelData % 2 === 1 ? palette.base : palette.alternateBase
        }

        Item {
            id: dragHandler
            x: listview.padding
            y: listview.padding
            width: deleg.iconSize
            height: deleg.iconSize
        }

        LMFileIcon {
            id: fileicon
            x: listview.padding
            y: listview.padding
            width: deleg.iconSize
            height: deleg.iconSize
            isFileCut: deleg.isFileCut
            onNetwork: deleg.onNetwork
            isFolder: deleg.isFolder
            currentPath: deleg.currentPath
        }

        LMFileThumb {
            id: filethumb
            x: listview.padding
            y: listview.padding
            width: deleg.iconSize
            height: deleg.iconSize
            isFileCut: deleg.isFileCut
            isFolder: deleg.isFolder
            onNetwork: deleg.onNetwork
            currentPath: deleg.currentPath
            myIndex: deleg.modelData
            onHideFileIcon: fileicon.source = ""
            onShowFileIcon: fileicon.source = fileicon.sourceString
        }

        LMFolderThumb {
            id: folderthumb
            x: listview.padding
            y: listview.padding
            width: deleg.iconSize
            height: deleg.iconSize
            isFileCut: deleg.isFileCut
            isFolder: deleg.isFolder
            numberFilesInsideFolder: deleg.numberFilesInsideFolder
            myIndex: deleg.modelData
            onHideFileIcon: fileicon.source = ""
            // switched off after showing a picture: the folder icon comes back
            onVisibleChanged: {
                if (!visible)
                    fileicon.source = fileicon.sourceString
            }
        }

        LMHighlightMarker {
            anchors.leftMargin: deleg.iconSize + 2
            visible: listview.currentIndex === deleg.modelData || deleg.isSelected
        }

        LMText {
            id: filename_label
            objectName: "filename_label"
            x: deleg.iconSize + 10
            width: deleg.width - deleg.iconSize - fileinfo.width - 10
            height: deleg.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            text: deleg.currentFile
            color: palette.text
            opacity: deleg.isFileCut ? 0.3 : 1
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }

        LMText {
            id: fileinfo
            objectName: "fileinfo"
            x: deleg.width - width - 10
            height: deleg.height
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: ""
            color: palette.text
            opacity: deleg.isFileCut ? 0.3 : 1
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }

        // the picture's square: dragging, no tool tip
        MouseArea {
            id: listthumbmousearea
            x: listview.padding
            y: listview.padding
            width: deleg.iconSize
            height: deleg.iconSize
            hoverEnabled: true
            // the row's menu and the history buttons here too, as on the rest of the row
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.BackButton | Qt.ForwardButton
            cursorShape: drag.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            drag.target: LMCSettings.filedialogDragDropFileviewList ? dragHandler : undefined

            onEntered: {
                if (listview.fv === null || listview.fv.ignoreMouseEvents || LMCConstants.isContextmenuOpen("filedialogsettingsmenu"))
                    return
                // moving within the row keeps it current
                if (!LMCConstants.isContextmenuOpen("fileviewentry"))
                    listview.fv.holdCurrentIndex(deleg.modelData)
            }
            onExited: listview.fv.handleEntriesMouseExit(deleg.modelData)
            onPressed: {
                if (!LMCConstants.isContextmenuOpen("fileviewentry"))
                    listview.fv.currentIndex = deleg.modelData
                deleg.prepareDrag()
            }
            onClicked: (mouse) => listview.fv.handleEntriesMouseClick(deleg.modelData, deleg.currentPath, deleg.isFolder,
                                                                       mouse.modifiers, mouse.button)
            drag.onActiveChanged: deleg.dragChanged(drag.active)
        }

        LMFileEntryMouseArea {
            id: listmousearea
            objectName: "listmousearea"
            anchors.fill: parent
            anchors.leftMargin: deleg.iconSize
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.BackButton | Qt.ForwardButton

            onEntered: {
                text = ""
                text = listview.fv.handleEntriesMouseEnter(deleg.modelData, deleg.currentPath, filethumb.status, fileinfo.text,
                                                           deleg.isFolder, deleg.numberFilesInsideFolder, folderthumb.curnum)
            }
            onExited: listview.fv.handleEntriesMouseExit(deleg.modelData)
            onPressed: {
                if (!LMCConstants.isContextmenuOpen("fileviewentry"))
                    listview.fv.currentIndex = deleg.modelData
            }
            onClicked: (mouse) => listview.fv.handleEntriesMouseClick(deleg.modelData, deleg.currentPath, deleg.isFolder,
                                                                       mouse.modifiers, mouse.button)
            Connections {
                target: LMCConstants
                function onWhichContextMenusOpenChanged() {
                    if (LMCConstants.isContextmenuOpen("fileviewentry"))
                        listmousearea.closeTooltip()
                }
            }
        }

        Rectangle {
            id: selectedornot
            objectName: "selectedornot"
            x: listview.padding + (deleg.iconSize - width) / 2
            y: listview.padding + (deleg.iconSize - height) / 2
            width: 30
            height: 30
            radius: 5
            color: "#bbbbbb"
            opacity: selectmouse.containsMouse || deleg.isSelected ? 0.8
                     : (listview.fv !== null && listview.fv.currentIndex === deleg.modelData ? 0.4 : 0)
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }

            Image {
                anchors.fill: parent
                mipmap: true
                sourceSize: Qt.size(30, 30)
                source: "image://svg/:/" + LMCLook.iconShade + (deleg.isSelected ? "/deselectfile.svg" : "/selectfile.svg")
                opacity: selectmouse.containsMouse ? 0.8 : 0.4
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
            }

            MouseArea {
                id: selectmouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onEntered: listview.fv.holdCurrentIndex(deleg.modelData)
                onExited: listview.fv.handleEntriesMouseExit(deleg.modelData)
                onClicked: deleg.toggleSelection()
            }
        }

        function toggleSelection() {
            const sel = Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection)
            if (sel.indexOf(modelData) === -1) {
                listview.fv.shiftClickIndexStart = modelData
                sel.push(modelData)
                LMCConstants.filedialogCurrentSelection = sel
            } else {
                listview.fv.shiftClickIndexStart = -1
                LMCConstants.filedialogCurrentSelection = sel.filter(i => i !== modelData)
            }
        }

        function dragChanged(active) {
            const places = LMGlobalItems.filedialogPlaces
            if (active) {
                if (places !== null) {
                    places.dragItemIndex = modelData
                    places.dragReordering = false
                    places.dragItemId = currentPath
                }
            } else {
                deleg.Drag.drop()
                if (places !== null) {
                    places.dragItemIndex = -1
                    places.dragItemId = ""
                }
            }
        }
    }
}
