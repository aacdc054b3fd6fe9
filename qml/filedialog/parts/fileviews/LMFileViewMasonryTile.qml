import QtQuick
import Lumento

// One tile of the masonry: the file-type icon, the thumbnail or the folder's pictures
// with their badges, the name, the highlight and the select button. Its height is
// the slot the layout gave it, its width that of its column as laid out; a thumbnail
// of other proportions tells the layout, which moves the column. Mouse events go
// straight to the file view.
Rectangle {
    id: deleg

    required property string currentPath
    required property int modelData
    required property real offsetY
    required property real itemHeight

    property Item view: null
    readonly property Item fv: LMGlobalItems.filedialogFileview

    // the name as it is on disk: "100%.jpg" and "a%41.jpg" are names, not escapes
    readonly property string currentFile: LMCScriptsFilesPaths.getFilename(currentPath)
    readonly property bool isFolder: modelData < LMCFileFolderModel.countFoldersFileDialog
    readonly property bool onNetwork: fv === null ? false
                                      : (isFolder ? LMCScriptsFilesPaths.isOnNetwork(currentPath) : fv.currentFolderOnNetwork)
    readonly property bool isHovered: view !== null && view.currentIndex === modelData
    readonly property bool isSelected: LMCConstants.filedialogCurrentSelection.indexOf(modelData) > -1
    readonly property bool isFileCut: fv !== null && fv.currentCuts.indexOf(modelData) > -1
    property int numberFilesInsideFolder: 0
    property string fileinfoString: ""
    readonly property bool filethumbVisible: thumbloader.item !== null && thumbloader.item.visible
    readonly property int filethumbStatus: thumbloader.item !== null ? thumbloader.item.status : Image.Null
    // the picture as delivered: the request is a square, the answer keeps the proportions
    readonly property size filethumbSourceSize: thumbloader.item !== null ? Qt.size(thumbloader.item.implicitWidth, thumbloader.item.implicitHeight)
                                                                         : Qt.size(0, 0)
    readonly property int folderthumbCurNum: folderloader.item !== null ? folderloader.item.curnum : 0
    property string dragImageSource: ""
    property string dragUris: ""
    // a loaded thumbnail stays loaded, wherever the view scrolls
    property bool _thumbKept: false

    readonly property real p: LMCSettings.filedialogElementPadding
    readonly property real w: width
    readonly property real h: height
    // the icon whole inside the tile, however flat the picture's slot
    readonly property real iconEdge: Math.max(0, Math.min(w, h) - 2 * p)

    x: 0
    y: offsetY
    height: itemHeight
    color: palette.base
    clip: true
    border.width: p
    border.color: LMCLook.baseBorder

    Drag.active: tilemouse.drag.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.imageSource: dragImageSource
    Drag.mimeData: ({ "text/uri-list": deleg.dragUris })

    // a file counts 0: only folders are asked
    Component.onCompleted: {
        if (isFolder)
            LMCScriptsFileDialog.getNumberOfFilesInFolder(currentPath)
        else
            sizeText.start()
    }

    Timer {
        id: sizeText
        interval: 1
        onTriggered: deleg.fileinfoString = LMCScriptsFilesPaths.getFileSizeHumanReadable(deleg.currentPath)
    }

    Connections {
        target: LMCScriptsFileDialog
        function onFiguredOutNumberOfFilesInFolder(path, num) {
            if (path !== deleg.currentPath || num <= 0)
                return
            deleg.numberFilesInsideFolder = num
            deleg.fileinfoString = num === 1 ? qsTranslate("filedialog", "%1 image").arg(num)
                                             : qsTranslate("filedialog", "%1 images").arg(num)
        }
    }

    // a delivered picture of other proportions than laid out
    function _reportSize() {
        if (filethumbStatus === Image.Ready)
            _thumbKept = true
        if (filethumbStatus === Image.Ready && filethumbVisible && view !== null)
            view.deliveredSize(modelData, filethumbSourceSize.width, filethumbSourceSize.height)
    }
    onFilethumbStatusChanged: _reportSize()
    onFilethumbSourceSizeChanged: _reportSize()

    Item {
        id: dragHandle
        x: deleg.p
        y: deleg.p
        width: deleg.w - 2 * deleg.p
        height: deleg.w - 2 * deleg.p
    }

    LMFileIcon {
        id: fileicon
        objectName: "fileicon"
        x: (deleg.w - width) / 2
        y: (deleg.h - height) / 2
        width: deleg.iconEdge
        height: deleg.iconEdge
        gridlike: true
        isFileCut: deleg.isFileCut
        onNetwork: deleg.onNetwork
        isFolder: deleg.isFolder
        currentPath: deleg.currentPath
    }

    // near the visible area, and kept once loaded
    Loader {
        id: thumbloader
        objectName: "thumbloader"
        x: deleg.p
        y: deleg.p
        width: deleg.w - 2 * deleg.p
        height: deleg.h - 2 * deleg.p
        asynchronous: true
        active: !deleg.isFolder && deleg.view !== null
                && (deleg.view.contentY + deleg.h > deleg.offsetY - deleg.view.height || deleg._thumbKept)
        sourceComponent: Component {
            LMFileThumb {
                clip: true
                dontSetSourceSize: true
                isFileCut: deleg.isFileCut
                isFolder: deleg.isFolder
                onNetwork: deleg.onNetwork
                currentPath: deleg.currentPath
                myIndex: deleg.modelData
                onHideFileIcon: fileicon.source = ""
                onShowFileIcon: fileicon.source = fileicon.sourceString
            }
        }
    }

    Loader {
        id: folderloader
        objectName: "folderloader"
        x: deleg.p
        y: deleg.p
        width: deleg.w - 2 * deleg.p
        height: deleg.w - 2 * deleg.p
        active: deleg.isFolder
        sourceComponent: Component {
            Item {
                readonly property alias curnum: folderthumb.curnum

                LMFolderThumb {
                    id: folderthumb
                    objectName: "folderthumb"
                    anchors.fill: parent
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

                Rectangle {
                    objectName: "countbadge"
                    x: parent.width - width - 5
                    y: 5
                    height: 30
                    width: countlabel.width + 20
                    radius: 5
                    color: palette.text
                    opacity: 0.8
                    visible: countlabel.text !== "" && countlabel.text !== "0"

                    LMText {
                        id: countlabel
                        x: 10
                        y: (30 - height) / 2 - 2
                        font.weight: LMCLook.fontWeightBold
                        color: palette.base
                        elide: Text.ElideMiddle
                        textFormat: Text.PlainText
                        text: deleg.numberFilesInsideFolder
                    }
                }

                Rectangle {
                    objectName: "numberbadge"
                    x: (parent.width - width) / 2
                    y: 10
                    height: 20
                    width: numberlabel.width + 10
                    radius: 3
                    color: palette.text
                    opacity: 0.6
                    visible: folderthumb.curnum > 0 && folderthumb.visible

                    LMTextS {
                        id: numberlabel
                        x: 5
                        y: (20 - height) / 2 - 2
                        font.weight: LMCLook.fontWeightBold
                        color: palette.base
                        elide: Text.ElideMiddle
                        textFormat: Text.PlainText
                        text: "#" + folderthumb.curnum
                    }
                }
            }
        }
    }

    Loader {
        id: namelabel
        objectName: "namelabel"
        active: LMCSettings.filedialogLabelsShowMasonry || deleg.isFolder
        width: deleg.w
        height: deleg.h > 100 ? Math.min(50, deleg.h / 4) + (deleg.isSelected || deleg.isHovered ? 10 : 0)
                              : (deleg.isSelected || deleg.isHovered ? Math.min(50, deleg.h) : 0)
        y: deleg.h - height
        Behavior on height {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        sourceComponent: Component {
            Rectangle {
                opacity: 0.8
                clip: true
                color: deleg.isSelected ? palette.text : (deleg.isHovered ? palette.alternateBase : palette.base)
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
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    textFormat: Text.PlainText
                    color: deleg.isSelected ? palette.base : palette.text
                    text: deleg.currentFile
                }

                Image {
                    x: parent.width - 16 - 5
                    y: parent.height - 16 - 5
                    width: 16
                    height: 16
                    opacity: 0.3
                    mipmap: true
                    sourceSize: Qt.size(16, 16)
                    visible: deleg.isFolder && deleg.folderthumbCurNum !== 0
                    source: visible ? "image://svg/:/light/folder.svg" : ""
                }
            }
        }
    }

    // made while it shows: most tiles never do, and each costs its making
    Loader {
        objectName: "highlight"
        anchors.fill: parent
        active: deleg.isHovered || deleg.isSelected
        sourceComponent: Component {
            LMHighlightMarker {
                anchors.margins: 0
                opacity: deleg.isSelected ? 1 : 0.5
            }
        }
    }

    LMFileEntryMouseArea {
        id: tilemouse
        objectName: "tilemouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.BackButton | Qt.ForwardButton
        drag.target: LMCSettings.filedialogDragDropFileviewMasonry ? dragHandle : undefined

        onEntered: {
            text = ""
            text = deleg.fv.handleEntriesMouseEnter(deleg.modelData, deleg.currentPath, deleg.filethumbStatus, deleg.fileinfoString,
                                                    deleg.isFolder, deleg.numberFilesInsideFolder, deleg.folderthumbCurNum)
        }
        onExited: {
            if (!selectmouse.containsMouse)
                deleg.fv.handleEntriesMouseExit(deleg.modelData)
        }
        onPressed: {
            if (!LMCConstants.isContextmenuOpen("fileviewentry"))
                deleg.fv.currentIndex = deleg.modelData
            deleg.prepareDrag()
        }
        onClicked: (mouse) => deleg.fv.handleEntriesMouseClick(deleg.modelData, deleg.currentPath, deleg.isFolder,
                                                               mouse.modifiers, mouse.button)
        drag.onActiveChanged: deleg.dragChanged(drag.active)

        Connections {
            target: LMCConstants
            function onWhichContextMenusOpenChanged() {
                if (LMCConstants.isContextmenuOpen("fileviewentry"))
                    tilemouse.closeTooltip()
            }
        }
    }

    // the button's picture is made while the button shows: for the current and the
    // selected entries, under the pointer, and while it fades out
    Rectangle {
        id: selectedornot
        objectName: "selectedornot"
        x: 5
        y: deleg.h <= 40 ? 0 : 5
        width: 30
        height: 30
        radius: 5
        color: "#bbbbbb"
        opacity: selectmouse.containsMouse || deleg.isSelected ? 0.8
                 : (deleg.fv !== null && deleg.fv.currentIndex === deleg.modelData ? 0.8 : 0)
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        Loader {
            anchors.fill: parent
            active: selectedornot.opacity > 0
            sourceComponent: Component {
                Image {
                    mipmap: true
                    sourceSize: Qt.size(30, 30)
                    source: "image://svg/:/" + LMCLook.iconShade + (deleg.isSelected ? "/deselectfile.svg" : "/selectfile.svg")
                    opacity: selectmouse.containsMouse ? 0.8 : 0.4
                    Behavior on opacity {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        NumberAnimation { duration: 200 }
                    }
                }
            }
        }

        MouseArea {
            id: selectmouse
            objectName: "selectmouse"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            acceptedButtons: Qt.LeftButton
            // leaving the tile onto its button keeps the entry current
            onEntered: deleg.fv.holdCurrentIndex(deleg.modelData)
            onClicked: deleg.toggleSelection()
        }
    }

    function prepareDrag() {
        const many = fv !== null && fv.currentFileSelected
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

    function toggleSelection() {
        const sel = Array.prototype.slice.call(LMCConstants.filedialogCurrentSelection)
        if (sel.indexOf(modelData) === -1) {
            fv.shiftClickIndexStart = modelData
            sel.push(modelData)
            LMCConstants.filedialogCurrentSelection = sel
        } else {
            fv.shiftClickIndexStart = -1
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
