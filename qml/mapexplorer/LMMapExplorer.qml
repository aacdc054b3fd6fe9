import QtQuick
import QtQuick.Controls
import Lumento

// The map explorer: the geotagged images of the current image's folder as markers
// on a map, beside a grid of those that lie in the area shown. The frame reads the
// folder, feeds map and grid, and passes their signals on to each other.
LMTemplate {
    id: mapexplorer_top

    elementId: "MapExplorer"
    title: qsTranslate("mapexplorer", "Map explorer")
    // the panes cover the whole element: a rounded, hence blended, background under
    // them cost the software rasteriser a window's worth of pixels every frame
    color: "transparent"

    // [folder, its modification time in ms] of the last read
    property var folderLoaded: []
    property real mapZoomLevel: 10
    readonly property int closebuttonWidth: closebutton.width
    property bool shown: false

    // each pane at least as wide as its tweaks bar needs, so nothing of them is cut off
    readonly property int mapPaneMinimum: Math.max(400, maptweaks.neededWidth)
    readonly property int imagePaneMinimum: Math.max(400, explorertweaks.neededWidth)
    // the explorer opens with two halves (the list's beside the handle), each that wide
    minimumContentWidth: 2 * Math.max(mapPaneMinimum, imagePaneMinimum) + 16

    // Inside the main window the explorer is as wide as the window: one too narrow for
    // both bars puts it into a window of its own, as a window below the threshold does.
    onMinimumContentWidthChanged: Qt.callLater(mapexplorer_top.raisePopoutThreshold)
    Component.onCompleted: Qt.callLater(mapexplorer_top.raisePopoutThreshold)
    function raisePopoutThreshold() {
        const t = LMCWindowGeometry.mapexplorerPopoutThreshold
        if (t.width < minimumContentWidth)
            LMCWindowGeometry.mapexplorerPopoutThreshold = Qt.size(minimumContentWidth, t.height)
    }

    readonly property alias map: map
    readonly property alias visibleimages: visibleimages
    readonly property alias maptweaks: maptweaks
    readonly property alias explorertweaks: explorertweaks

    function showing() {
        loadExplorerData()
        LMCConstants.modalMapExplorerOpen = true
        shown = true
        return true
    }

    function hiding() {
        LMCConstants.modalMapExplorerOpen = false
        shown = false
        return true
    }

    // The folder's own image files, not the view's list: a filter or viewer mode
    // must not hide the other images from the map.
    function folderFiles(folder) {
        return folder === "" ? [] : LMCFileFolderModel.getAllFiles(folder, true, true)
    }

    function loadExplorerData() {
        map.resetCurZ()
        const path = LMCScriptsFilesPaths.getDir(LMCFileFolderModel.currentFile)
        const mod = LMCScriptsFilesPaths.getFileModified(path).getTime()
        if (folderLoaded.length === 0 || folderLoaded[0] !== path || folderLoaded[1] !== mod) {
            LMCLocation.scanForLocations(folderFiles(path))
            LMCLocation.processSummary(path)
            loadImages()
        }
        map.resetMap()
        map.computeDetailLevel()
        folderLoaded = [path, mod]
        map.updateVisibleRegionNow()
    }

    function loadImages() {
        map.clearModel()
        visibleimages.allImagesWithLocation = []
        // handed over in one call each, read by the models from the location cache: a
        // signal per cluster took seconds for a large folder, and script copies of
        // tens of thousands of rows slowed every collection of the script heap
        map.addSummary(LMCLocation)
        visibleimages.takeSummary(LMCLocation)
        const minL = LMCLocation.minimumLocation
        const maxL = LMCLocation.maximumLocation
        map.setMapCenter((minL.x + maxL.x) / 2, (minL.y + maxL.y) / 2)
    }

    function resetMap() {
        map.resetMap()
    }

    function clickOnImage(lat, lon) {
        map.hideHightlightMarker()
        map.setMapCenterSmooth(lat, lon)
        map.setMapZoomLevelSmooth(maptweaks.maxZoomLevel / 2)
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            console.debug("args: what =", what)
            console.debug("args: param =", param)
            if (mapexplorer_top.shown && what === "keyEvent" && param.length > 0 && param[0] === Qt.Key_Escape)
                mapexplorer_top.hide()
        }
    }

    // the tool tips in a window of its own
    Loader {
        active: LMGlobalItems.toplevelItem === null
                || mapexplorer_top.Window.window !== LMGlobalItems.toplevelItem.Window.window
        sourceComponent: Component { LMToolTipDisplay {} }
    }

    content: [
        SplitView {
            id: splitview
            width: mapexplorer_top.width
            height: mapexplorer_top.height
            orientation: Qt.Horizontal

            handle: Rectangle {
                implicitWidth: 8
                implicitHeight: 8
                color: SplitHandle.hovered ? palette.alternateBase : palette.button
                Behavior on color {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    ColorAnimation { duration: 200 }
                }
                Image {
                    y: (parent.height - height) / 2
                    width: parent.width
                    height: 8
                    sourceSize: Qt.size(8, 8)
                    source: "image://svg/:/" + LMCLook.iconShade + "/handle.svg"
                }
            }

            Item {
                id: mapcont
                SplitView.minimumWidth: mapexplorer_top.mapPaneMinimum
                SplitView.minimumHeight: 300
                SplitView.preferredWidth: mapexplorer_top.width / 2

                LMMapExplorerMap {
                    id: map
                    width: parent.width
                    height: parent.height - 50
                    mapVisible: mapexplorer_top.visible && mapexplorer_top.shown
                    mapZoomLevel: mapexplorer_top.mapZoomLevel
                    onSetZoomLevel: (lvl) => mapexplorer_top.mapZoomLevel = lvl
                    onSetMinMaxZoomlevel: (minlvl, maxlvl) => {
                        maptweaks.minZoomLevel = minlvl
                        maptweaks.maxZoomLevel = maxlvl
                    }
                    onVisibleLatitudeLeftChanged: visibleimages.mapVisibleLatitudeLeft = visibleLatitudeLeft
                    onVisibleLatitudeRightChanged: visibleimages.mapVisibleLatitudeRight = visibleLatitudeRight
                    onVisibleLongitudeLeftChanged: visibleimages.mapVisibleLongitudeLeft = visibleLongitudeLeft
                    onVisibleLongitudeRightChanged: visibleimages.mapVisibleLongitudeRight = visibleLongitudeRight
                }

                LMMapExplorerMapTweaks {
                    id: maptweaks
                    y: parent.height - height
                    width: map.width
                    height: 50
                    mapZoomLevel: mapexplorer_top.mapZoomLevel
                    closebuttonWidth: mapexplorer_top.closebuttonWidth
                    onSetMapZoomLevel: (lvl) => mapexplorer_top.mapZoomLevel = lvl
                    onResetMap: mapexplorer_top.resetMap()
                }
            }

            Item {
                id: imagestweaks
                SplitView.minimumWidth: mapexplorer_top.imagePaneMinimum
                SplitView.minimumHeight: 300
                SplitView.preferredWidth: mapexplorer_top.width / 2

                LMMapExplorerImages {
                    id: visibleimages
                    width: parent.width
                    height: parent.height - 50
                    onMapHideHighlightMarker: map.hideHightlightMarker()
                    onShowHighlightMarkerAt: (lat, lon) => map.showHighlightMarkerAt(lat, lon)
                    onClickOnImage: (lat, lon) => mapexplorer_top.clickOnImage(lat, lon)
                    onHideExplorer: mapexplorer_top.hide()
                }

                LMMapExplorerImagesTweaks {
                    id: explorertweaks
                    y: parent.height - height
                    width: visibleimages.width
                    height: 50
                    closeButtonWidth: mapexplorer_top.closebuttonWidth
                }
            }
        },

        LMButtonElement {
            id: closebutton
            objectName: "closebutton"
            height: 49
            y: mapexplorer_top.height - 50 + 1
            x: mapcont.width - width / 2
            text: qsTranslate("buttongeneric", "Close")
            onClicked: mapexplorer_top.hide()
        }
    ]
}
