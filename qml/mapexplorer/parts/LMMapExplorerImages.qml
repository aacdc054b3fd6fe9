import QtQuick
import QtQuick.Controls
import Lumento
import "../LMMapExplorerMath.js" as LMMapMath

// The folder's located images that lie in the map's visible area, as a grid of
// thumbnails; hovering one shows its pin on the map, a click takes the map there,
// a double click shows it in the main view.
Rectangle {
    id: visibleimages_top

    color: palette.base
    clip: true
    // drawn into a texture of its own, again only when the list changes: every frame
    // of a moving map otherwise paints each tile, thumbnail and label once more
    layer.enabled: true

    // [path, latitude, longitude] each, kept in the model: a script array of thousands
    // of entries made every collection of the script heap slow
    property alias allImagesWithLocation: imagemodel.entries
    // what the last filter passed, in the folder's order; the grid's rows follow it
    readonly property alias visibleImagesWithLocation: imagemodel.matchedEntries

    property real mapVisibleLatitudeLeft: -180
    property real mapVisibleLatitudeRight: 180
    property real mapVisibleLongitudeLeft: -180
    property real mapVisibleLongitudeRight: 180

    readonly property alias gridview: gridview

    signal showHighlightMarkerAt(var lat, var lon)
    signal mapHideHighlightMarker()
    signal clickOnImage(var lat, var lon)
    signal hideExplorer()

    onMapVisibleLatitudeLeftChanged: timerLoadImages.restart()
    onMapVisibleLatitudeRightChanged: timerLoadImages.restart()
    onMapVisibleLongitudeLeftChanged: timerLoadImages.restart()
    onMapVisibleLongitudeRightChanged: timerLoadImages.restart()

    Component.onCompleted: loadImages()

    function loadImages() {
        imagemodel.filter(mapVisibleLatitudeLeft, mapVisibleLatitudeRight, mapVisibleLongitudeLeft, mapVisibleLongitudeRight)
        gridview.currentIndex = -1
    }

    // the location cache's images, handed over in one call
    function takeSummary(location) {
        imagemodel.setSummary(location)
    }

    // Only the rows that came or went change: the tiles that stay keep their items and
    // thumbnails while the map moves.
    LMCMapImages { id: imagemodel }
    readonly property alias images: imagemodel

    // A new list of the folder's images is filtered at once: the bounds need not change
    // after it (a file added to a folder whose view stays the same), and the rows were
    // emptied with the old list.
    Connections {
        target: imagemodel
        function onEntriesChanged() { visibleimages_top.loadImages() }
    }

    function loadInMainView(path) {
        LMCFileFolderModel.fileInFolderMainView = path
        if (!LMCSettings.interfacePopoutMapExplorerNonModal)
            visibleimages_top.hideExplorer()
    }

    Timer {
        id: timerLoadImages
        interval: 500
        repeat: false
        onTriggered: visibleimages_top.loadImages()
    }

    Timer {
        id: resetCurrentIndex
        interval: 100
        repeat: false
        property int oldIndex: -1
        // a refilter while the pointer rested on a tile has already cleared the index:
        // the pin must go all the same
        onTriggered: {
            if (gridview.currentIndex === oldIndex || gridview.currentIndex === -1) {
                gridview.currentIndex = -1
                visibleimages_top.mapHideHighlightMarker()
            }
        }
    }

    // the thumbnails' size, pinched like the setting's slider moves it
    PinchHandler {
        target: null
        property real lastScale: 1
        onActiveChanged: lastScale = 1
        onActiveScaleChanged: {
            const d = activeScale / lastScale
            lastScale = activeScale
            const lvl = LMMapMath.pinchedLevel(LMCSettings.mapviewExplorerThumbnailsZoomLevel, d)
            if (lvl !== LMCSettings.mapviewExplorerThumbnailsZoomLevel)
                LMCSettings.mapviewExplorerThumbnailsZoomLevel = lvl
        }
    }

    GridView {
        id: gridview

        anchors.fill: parent
        anchors.topMargin: 1

        readonly property int baseSize: LMMapMath.baseSize(LMCSettings.mapviewExplorerThumbnailsZoomLevel)
        cellWidth: width / LMMapMath.columns(width, baseSize)
        cellHeight: baseSize
        currentIndex: -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: LMVerticalScrollBar {}

        model: imagemodel
        // a refilter while the map moves swaps tens of tiles at once: a tile that goes
        // hands its item to one that comes instead of one being made anew
        reuseItems: true

        delegate: Item {
            id: maindeleg

            GridView.onReused: {
                delegmouse.tooltipSetup = false
                delegmouse.text = ""
            }

            required property int index
            required property string path
            required property real latitude
            required property real longitude
            readonly property string fpath: path
            readonly property string fname: LMCScriptsFilesPaths.getFilename(fpath)
            readonly property bool isCurrent: gridview.currentIndex === index

            width: gridview.cellWidth
            height: gridview.cellHeight

            Rectangle {
                id: deleg_container
                anchors.fill: parent
                // the grey veil over the list's base, mixed ahead: drawn without blending
                color: Qt.tint(visibleimages_top.color, "#44aaaaaa")
                border.width: 1
                border.color: "#282828"

                Image {
                    id: fileicon
                    anchors.fill: parent
                    anchors.margins: LMCSettings.filedialogElementPadding
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: false
                    asynchronous: true
                    source: filethumb.status === Image.Ready ? "" : "image://icon/" + LMCScriptsFilesPaths.getCompleteSuffix(maindeleg.fname)

                    Image {
                        id: filethumb
                        anchors.fill: parent
                        sourceSize: Qt.size(256, 256)
                        cache: false
                        smooth: true
                        asynchronous: true
                        fillMode: LMCSettings.mapviewExplorerThumbnailsScaleCrop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
                        source: maindeleg.fpath === "" ? "" : "image://thumb/" + LMCScriptsFilesPaths.toPercentEncoding(maindeleg.fpath)
                    }
                }

                Rectangle {
                    id: icn
                    width: parent.width
                    height: maindeleg.isCurrent ? parent.height / 2 : parent.height / 3.5
                    y: parent.height - height
                    color: "transparent"
                    Behavior on height {
                        enabled: !LMCSettings.generalDisableAllAnimations
                        NumberAnimation { duration: 100 }
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: palette.base
                        opacity: 0.8
                    }
                    LMTextS {
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.weight: LMCLook.fontWeightBold
                        elide: Text.ElideMiddle
                        textFormat: Text.PlainText
                        text: maindeleg.fname
                    }
                }
            }

            LMMouseArea {
                id: delegmouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                doubleClickThreshold: 200
                property bool tooltipSetup: false
                // the tip stays over the list: as wide as the window it covered the map,
                // and the pin of the very tile it is about
                tooltipReference: visibleimages_top
                Binding {
                    when: delegmouse.tip !== null
                    target: delegmouse.tip
                    property: "width"
                    value: delegmouse.tip === null ? 0 : Math.min(delegmouse.tip.implicitWidth, visibleimages_top.width - 10)
                }

                onEntered: {
                    resetCurrentIndex.stop()
                    gridview.currentIndex = maindeleg.index
                    visibleimages_top.showHighlightMarkerAt(maindeleg.latitude, maindeleg.longitude)
                    if (!tooltipSetup)
                        text = composeTooltip()
                }
                onExited: {
                    resetCurrentIndex.oldIndex = maindeleg.index
                    resetCurrentIndex.restart()
                }
                onClicked: (mouse) => {
                    if (mouse === undefined || mouse.button === Qt.LeftButton)
                        visibleimages_top.clickOnImage(maindeleg.latitude, maindeleg.longitude)
                    else
                        contextmenu.openFor(maindeleg, delegmouse, mouse.x, mouse.y)
                }
                onPressAndHold: (mouse) => contextmenu.openFor(maindeleg, delegmouse, mouse.x, mouse.y)
                onMouseDoubleClicked: visibleimages_top.loadInMainView(maindeleg.fpath)

                function composeTooltip() {
                    const withThumb = fileicon.source.toString() === ""
                    const modified = LMCScriptsFilesPaths.getFileModified(maindeleg.fpath)
                    let t = ""
                    if (withThumb)
                        t += "<img src=\"" + filethumb.source + "\"><br><br>"
                    t += "<b>" + LMCScriptsFilesPaths.createTooltipFilename(maindeleg.fname) + "</b><br><br>"
                    t += qsTranslate("filedialog", "File size:") + " <b>" + LMCScriptsFilesPaths.getFileSizeHumanReadable(maindeleg.fpath) + "</b><br>"
                    t += qsTranslate("filedialog", "File type:") + " <b>" + LMCScriptsFilesPaths.getFileType(maindeleg.fpath) + "</b><br>"
                    t += qsTranslate("filedialog", "Date:") + " <b>" + modified.toLocaleDateString() + "</b><br>"
                    t += qsTranslate("filedialog", "Time:") + " <b>" + modified.toLocaleTimeString() + "</b><br>"
                    t += qsTranslate("filedialog", "Location:") + " <b>" + LMMapMath.tooltipCoordinate(maindeleg.latitude) + " "
                         + LMMapMath.tooltipCoordinate(maindeleg.longitude) + "</b>"
                    if (withThumb)
                        tooltipSetup = true
                    return t
                }
            }
        }
    }

    // acts on the tile it opened on: a refilter may move or drop the current index
    LMMenu {
        id: contextmenu
        property string path: ""
        property real latitude: 0
        property real longitude: 0
        property bool active: false

        function openFor(deleg, area, x, y) {
            path = deleg.fpath
            latitude = deleg.latitude
            longitude = deleg.longitude
            active = true
            popup(area, x, y)
        }

        LMMenuItem {
            text: qsTranslate("mapexplorer", "Zoom to location")
            onTriggered: if (contextmenu.active) visibleimages_top.clickOnImage(contextmenu.latitude, contextmenu.longitude)
        }
        LMMenuItem {
            text: qsTranslate("mapexplorer", "Load image")
            onTriggered: if (contextmenu.active) visibleimages_top.loadInMainView(contextmenu.path)
        }
        LMMenuItem {
            text: qsTranslate("mapexplorer", "Copy location to clipboard")
            onTriggered: if (contextmenu.active) LMCScriptsClipboard.copyTextToClipboard(contextmenu.latitude + " " + contextmenu.longitude)
        }
    }

    LMTextL {
        id: nolocation
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.italic: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTranslate("mapexplorer", "no images with location data in current folder")
        opacity: 0.75
        visible: imagemodel.total === 0
    }

    LMTextL {
        id: nothingvisible
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.italic: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTranslate("mapexplorer", "no images in currently visible area")
        opacity: 0.75
        visible: imagemodel.matched === 0 && !nolocation.visible
    }
}
