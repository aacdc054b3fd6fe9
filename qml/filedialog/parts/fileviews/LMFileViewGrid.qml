import QtQuick
import QtQuick.Controls
import Lumento

// The grid layout of the file view: equal cells with a picture, a name, the image
// count and content number of folders, and a select button. The file view owns the
// state; the grid draws it, keeps its current index equal to the view's and
// remembers its scroll position.
GridView {
    id: gridview

    readonly property Item fv: LMGlobalItems.filedialogFileview
    readonly property int zoom: LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails ? LMCSettings.thumbnailsSize
                                                                                            : LMCSettings.filedialogZoom
    readonly property int baseSize: 50 + 5 * zoom
    // at least one column: a view narrower than one cell has one cell as wide as itself
    readonly property int columns: Math.max(1, Math.floor(width / baseSize))
    readonly property int padding: LMCSettings.filedialogElementPadding

    property bool ignoreMouseEvents: false
    property string cachePath: ""
    property real cacheContentY: 0

    anchors.fill: parent
    model: 0
    currentIndex: -1
    cellHeight: baseSize
    cellWidth: width > 0 ? width / columns : baseSize
    interactive: !ignoreMouseEvents
    highlightFollowsCurrentItem: false
    boundsBehavior: Flickable.StopAtBounds
    reuseItems: false

    ScrollBar.vertical: LMVerticalScrollBar {}

    LMScrollManager {
        flickable: gridview
        cursorShape: Qt.PointingHandCursor
    }

    onCurrentIndexChanged: {
        if (fv === null)
            return
        if (fv.currentIndex !== currentIndex)
            fv.currentIndex = currentIndex
        if (!flicking && currentIndex > -1)
            positionViewAtIndex(currentIndex, GridView.Contain)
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

    // The moves write the file view's index; the grid follows through it.
    function _move(fromNone, step) {
        const c = LMCFileFolderModel.countAllFileDialog
        if (c === 0 || fv === null)
            return
        const i = fv.currentIndex
        fv.currentIndex = Math.max(0, Math.min(c - 1, i === -1 ? fromNone(c) : i + step))
    }
    function goDownARow() { _move(c => 0, columns) }
    function goDownSomeRows() { _move(c => 4 * columns, 5 * columns) }
    function goUpARow() { _move(c => c - 1, -columns) }
    function goUpSomeRows() { _move(c => c - 1 - 4 * columns, -5 * columns) }

    delegate: Rectangle {
        id: deleg

        required property int modelData

        readonly property string currentPath: modelData < LMCFileFolderModel.entriesFileDialog.length
                                              ? LMCFileFolderModel.entriesFileDialog[modelData] : ""
        // the name as it is on disk: "a%20b.jpg" is a name, not an escape
        readonly property string currentFile: LMCScriptsFilesPaths.getFilename(currentPath)
        readonly property bool isFolder: modelData < LMCFileFolderModel.countFoldersFileDialog
        readonly property bool onNetwork: gridview.fv === null ? false
                                          : (isFolder ? LMCScriptsFilesPaths.isOnNetwork(currentPath) : gridview.fv.currentFolderOnNetwork)
        readonly property bool isHovered: gridview.currentIndex === modelData
        readonly property bool isSelected: LMCConstants.filedialogCurrentSelection.indexOf(modelData) > -1
        readonly property bool isFileCut: gridview.fv !== null && gridview.fv.currentCuts.indexOf(modelData) > -1
        property int numberFilesInsideFolder: 0
        property string dragImageSource: ""
        property string dragUris: ""
        readonly property real innerW: width - 2 * gridview.padding
        readonly property real innerH: height - 2 * gridview.padding

        width: gridview.cellWidth
        height: gridview.cellHeight
        visible: currentPath !== ""
        color: palette.base
        border.width: 1
        border.color: LMCLook.baseBorder

        Drag.active: gridmousearea.drag.active
        Drag.dragType: Drag.Automatic
        Drag.supportedActions: Qt.CopyAction
        Drag.imageSource: dragImageSource
        Drag.mimeData: ({ "text/uri-list": deleg.dragUris })

        // a file always counts 0: only folders are asked
        Component.onCompleted: {
            if (isFolder)
                LMCScriptsFileDialog.getNumberOfFilesInFolder(currentPath)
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

        function prepareDrag() {
            const many = gridview.fv !== null && gridview.fv.currentFileSelected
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

        Item {
            id: fileinfo
            objectName: "fileinfo"
            property string text: ""
        }

        Item {
            id: dragHandler
            x: gridview.padding
            y: gridview.padding
            width: deleg.innerW
            height: deleg.innerH
        }

        LMFileIcon {
            id: fileicon
            x: gridview.padding
            y: gridview.padding
            width: deleg.innerW
            height: deleg.innerH
            gridlike: true
            isFileCut: deleg.isFileCut
            onNetwork: deleg.onNetwork
            isFolder: deleg.isFolder
            currentPath: deleg.currentPath
        }

        LMFileThumb {
            id: filethumb
            x: gridview.padding
            y: gridview.padding
            width: deleg.innerW
            height: deleg.innerH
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
            x: gridview.padding
            y: gridview.padding
            width: deleg.innerW
            height: deleg.innerH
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

        Loader {
            id: filename_label
            objectName: "filename_label"
            active: LMCSettings.filedialogLabelsShowGrid || deleg.isFolder
            width: deleg.width
            height: deleg.height / 4 + (deleg.isSelected || deleg.isHovered ? 10 : 0)
            y: deleg.height - height
            Behavior on height {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
            sourceComponent: Component {
                Rectangle {
                    color: palette.base
                    border.width: 1
                    border.color: palette.button
                    Behavior on color {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        ColorAnimation { duration: 200 }
                    }

                    LMText {
                        objectName: "name"
                        anchors.fill: parent
                        anchors.margins: 5
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideMiddle
                        maximumLineCount: 2
                        textFormat: Text.PlainText
                        text: deleg.currentFile
                    }

                    Image {
                        width: 16
                        height: 16
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 5
                        opacity: 0.3
                        mipmap: true
                        sourceSize: Qt.size(16, 16)
                        visible: deleg.isFolder && folderthumb.curnum !== 0
                        source: visible ? "image://svg/:/light/folder.svg" : ""
                    }
                }
            }
        }

        LMHighlightMarker {
            anchors.margins: 0
            visible: deleg.isHovered || deleg.isSelected
            opacity: deleg.isSelected ? 1 : 0.5
        }

        Rectangle {
            id: numberOfFilesInsideFolder_cont
            objectName: "countbadge"
            x: deleg.width - width - 5
            y: 5
            height: 30
            width: numberlabel.width + 20
            radius: 5
            color: palette.text
            opacity: 0.8
            visible: numberlabel.text !== "" && numberlabel.text !== "0"

            LMText {
                id: numberlabel
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2
                font.weight: LMCLook.fontWeightBold
                color: palette.base
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: deleg.numberFilesInsideFolder
            }
        }

        Rectangle {
            id: numberThumbInsideFolderCont
            objectName: "numberbadge"
            x: (deleg.width - width) / 2
            y: 10
            height: 20
            width: numberThumbLabel.width + 10
            radius: 3
            color: palette.text
            opacity: 0.6
            visible: folderthumb.curnum > 0 && folderthumb.visible

            LMTextS {
                id: numberThumbLabel
                x: 5
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2
                font.weight: LMCLook.fontWeightBold
                color: palette.base
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: "#" + folderthumb.curnum
            }
        }

        LMFileEntryMouseArea {
            id: gridmousearea
            objectName: "gridmousearea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.BackButton | Qt.ForwardButton
            drag.target: LMCSettings.filedialogDragDropFileviewGrid ? dragHandler : undefined

            onEntered: {
                text = ""
                text = gridview.fv.handleEntriesMouseEnter(deleg.modelData, deleg.currentPath, filethumb.status, fileinfo.text,
                                                           deleg.isFolder, deleg.numberFilesInsideFolder, folderthumb.curnum)
            }
            onExited: gridview.fv.handleEntriesMouseExit(deleg.modelData)
            onPressed: {
                if (!LMCConstants.isContextmenuOpen("fileviewentry"))
                    gridview.fv.currentIndex = deleg.modelData
                deleg.prepareDrag()
            }
            onClicked: (mouse) => gridview.fv.handleEntriesMouseClick(deleg.modelData, deleg.currentPath, deleg.isFolder,
                                                                       mouse.modifiers, mouse.button)
            drag.onActiveChanged: deleg.dragChanged(drag.active)

            Connections {
                target: LMCConstants
                function onWhichContextMenusOpenChanged() {
                    if (LMCConstants.isContextmenuOpen("fileviewentry"))
                        gridmousearea.closeTooltip()
                }
            }
        }

        Rectangle {
            id: selectedornot
            objectName: "selectedornot"
            x: 5
            y: 5
            width: 30
            height: 30
            radius: 5
            color: "#bbbbbb"
            opacity: selectmouse.containsMouse || deleg.isSelected || deleg.isHovered ? 0.8 : 0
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

                MouseArea {
                    id: selectmouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    acceptedButtons: Qt.LeftButton
                    // leaving the cell onto its button keeps the entry current
                    onEntered: gridview.fv.holdCurrentIndex(deleg.modelData)
                    onClicked: deleg.toggleSelection()
                }
            }
        }

        function toggleSelection() {
            const sel = Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection)
            if (sel.indexOf(modelData) === -1) {
                gridview.fv.shiftClickIndexStart = modelData
                sel.push(modelData)
                LMCConstants.filedialogCurrentSelection = sel
            } else {
                gridview.fv.shiftClickIndexStart = -1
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
