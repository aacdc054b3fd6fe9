import QtQuick
import QtPositioning
import Lumento
import "../LMMapExplorerMath.js" as LMMapMath

// The map of the explorer: tiles from the user's tile server, the folder's clusters
// as markers, the pin of the image hovered in the list, the centre's position box
// and menus that copy positions. The frame drives it through the signals below.
Item {
    id: map_top

    property real visibleLatitudeLeft: -180
    property real visibleLatitudeRight: 180
    property real visibleLongitudeLeft: -180
    property real visibleLongitudeRight: 180
    property int detaillevel: 0
    property bool mapVisible: false
    property real mapZoomLevel: 0

    readonly property alias map: map
    // the folder's clusters over all levels
    readonly property int markerCount: clusters.total
    readonly property alias highlightMarker: highlightMarker

    signal computeDetailLevel()
    signal clearModel()
    signal resetCurZ()
    signal resetMap()
    signal addItem(var lat, var lon, var fn, var lvl, var lbl, var full_lat, var full_lon)
    // the clusters of the location cache's summary at once: a signal per cluster took
    // seconds for a large folder
    signal addSummary(var location)
    signal setMapCenter(var lat, var lon)
    signal setMapCenterSmooth(var lat, var lon)
    signal setMapZoomLevelSmooth(var lvl)
    signal updateVisibleRegionNow()
    signal showHighlightMarkerAt(var lat, var lon)
    signal hideHightlightMarker()
    signal setZoomLevel(var lvl)
    signal setMinMaxZoomlevel(var minlvl, var maxlvl)

    // the marker picture: a pin whose tip sits on its coordinate
    readonly property url markerSource: "qrc:/" + LMCLook.iconShade + "/maplocation.png"
    readonly property size markerSize: Qt.size(64, 50)
    readonly property point markerTip: Qt.point(64 * 61 / 256, 50 * 198 / 201)

    // the cluster markers dim while the pin shows
    property real markerOpacity: highlightMarker.visible ? 0.5 : 1
    Behavior on markerOpacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 100 }
    }

    clip: true

    // New marker thumbnails are drawn one a frame: the first draw of each makes its
    // mipmaps, some milliseconds with a software rasteriser, and a level change or a
    // pan brings tens of them at once
    property var thumbnailsWaiting: []
    function drawThumbnail(image) {
        if (thumbnailPace.running) {
            thumbnailsWaiting.push(image)
        } else {
            image.drawn = true
            thumbnailPace.start()
        }
    }
    function forgetThumbnail(image) {
        const i = thumbnailsWaiting.indexOf(image)
        if (i !== -1)
            thumbnailsWaiting.splice(i, 1)
    }
    Timer {
        id: thumbnailPace
        interval: 16
        repeat: true
        onTriggered: {
            if (map_top.thumbnailsWaiting.length === 0)
                stop()
            else
                map_top.thumbnailsWaiting.shift().drawn = true
        }
    }

    // A marker body and a mipmapped picture drawn under the map for its first frames:
    // with a software rasteriser the first markers of a session otherwise wait for
    // their shaders to be compiled, a stall of a tenth of a second amid a zoom.
    Loader {
        id: warmUp
        property bool done: false
        active: map_top.mapVisible && !done
        sourceComponent: LMMapExplorerMarkerBody {
            count: 1234567890
            // a mipmapped picture, as the thumbnails are
            Image {
                width: 64
                height: 50
                source: map_top.markerSource
                sourceSize: Qt.size(256, 201)
                mipmap: true
            }
        }
        Timer {
            interval: 500
            running: warmUp.status === Loader.Ready
            onTriggered: warmUp.done = true
        }
    }

    LMCMapView {
        id: map

        anchors.fill: parent
        zoomLevel: map_top.mapZoomLevel
        tileServer: LMCSettings.mapviewTileServer
        backgroundColor: palette.alternateBase

        property int curZ: 0
        property var startCentroid: QtPositioning.coordinate()
        readonly property var steps: LMMapMath.steps

        onZoomLevelChanged: {
            refilter.start()
            map_top.computeDetailLevel()
            if (zoomLevel !== map_top.mapZoomLevel)
                map_top.setZoomLevel(zoomLevel)
        }

        Component.onCompleted: map_top.setMinMaxZoomlevel(minimumZoomLevel, maximumZoomLevel)

        // press-and-hold of the left button opens the copy menu; the drag takes the rest
        TapHandler {
            id: maptap
            acceptedButtons: Qt.LeftButton
            onLongPressed: mapmenu.openAt(point.position)
        }

        // the change since the last update: Qt 6.4's handler has no delta of its own
        PinchHandler {
            id: pinch
            target: null
            property real lastScale: 1
            onActiveChanged: {
                if (active) {
                    map.startCentroid = map.toCoordinate(centroid.position, false)
                    lastScale = 1
                }
            }
            onActiveScaleChanged: {
                const delta = activeScale / lastScale
                lastScale = activeScale
                if (delta > 0) {
                    map.zoomBy(Math.log2(delta))
                    map.alignCoordinateToPoint(map.startCentroid, centroid.position)
                }
            }
        }

        WheelHandler {
            id: wheel
            target: null
            acceptedDevices: (Qt.platform.pluginName === "cocoa" || Qt.platform.pluginName === "wayland")
                             ? PointerDevice.Mouse | PointerDevice.TouchPad : PointerDevice.Mouse
            // 1/40 of a level per degree: a notch of 15 degrees zooms by 0.375
            onWheel: (event) => map.zoomBy(event.angleDelta.y / 8 / 40)
        }

        DragHandler {
            id: drag
            target: null
            // the translation is a vector: a point property would not take it
            property vector2d last: Qt.vector2d(0, 0)
            onActiveChanged: last = Qt.vector2d(0, 0)
            onTranslationChanged: {
                map.pan(-(translation.x - last.x), -(translation.y - last.y))
                last = translation
            }
        }

        Timer {
            id: updateVisibleRegion
            interval: 500
            repeat: true
            running: map_top.mapVisible
            onTriggered: execute()
            function execute() {
                const r = map.visibleRegion()
                map_top.visibleLatitudeLeft = r.topLeft.latitude
                map_top.visibleLongitudeLeft = r.topLeft.longitude
                map_top.visibleLatitudeRight = r.bottomRight.latitude
                map_top.visibleLongitudeRight = r.bottomRight.longitude
            }
        }

        // A left press is left to the drag (the area takes it only to tell a double
        // click); a left click alone does nothing.
        LMMouseArea {
            id: mapmouse
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            hoverEnabled: true
            doubleClickThreshold: Qt.styleHints.mouseDoubleClickInterval
            onClicked: (mouse) => {
                if (mouse !== undefined && mouse.button === Qt.RightButton)
                    mapmenu.openAt(Qt.point(mouse.x, mouse.y))
            }
            onMouseDoubleClicked: {
                smoothZoom.stop()
                smoothZoom.from = map.zoomLevel
                smoothZoom.to = map.zoomLevel + 1
                smoothZoom.restart()
            }
        }

        LMMenu {
            id: mapmenu
            property var loc: [0, 0]
            readonly property string exact: LMMapMath.copyText(loc[0], loc[1], 2)
            readonly property string fine: LMMapMath.copyText(loc[0], loc[1], 5)

            function openAt(p) {
                const c = map.toCoordinate(p, false)
                loc = [c.latitude, c.longitude]
                contextmarker.coordinate = c
                popup(map, p.x, p.y)
            }

            LMMenuItem {
                text: qsTranslate("mapexplorer", "Copy location to clipboard:")
                enabled: false
            }
            LMMenuItem {
                id: menuitem_exact
                text: mapmenu.exact
                onTriggered: LMCScriptsClipboard.copyTextToClipboard(text)
            }
            LMMenuItem {
                text: mapmenu.fine
                visible: text !== menuitem_exact.text
                height: visible ? 40 : 0
                onTriggered: LMCScriptsClipboard.copyTextToClipboard(text)
            }
            LMMenuItem {
                text: mapmenu.visible ? LMCScriptsMetaData.convertGPSDecimalToDegree(mapmenu.loc[0], mapmenu.loc[1]) : ""
                onTriggered: LMCScriptsClipboard.copyTextToClipboard(text)
            }
        }

        LMCMapMarker {
            id: contextmarker
            width: map_top.markerSize.width
            height: map_top.markerSize.height
            anchorPoint: map_top.markerTip
            opacity: mapmenu.visible ? 1 : 0
            visible: opacity > 0
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 100 }
            }
            Image {
                anchors.fill: parent
                source: map_top.markerSource
                sourceSize: Qt.size(256, 201)
                mipmap: true
                smooth: false
            }
        }

        // Every cluster of the folder is kept by the model; markers are made only for the
        // clusters of the current level that lie in or near the view.
        LMCMapClusters { id: clusters }

        Repeater {
            id: markerview
            model: clusters
            delegate: LMMapExplorerMarker {
                mapTop: map_top
            }
        }

        Timer {
            id: refilter
            interval: 100
            repeat: false
            onTriggered: map_top.syncShownMarkers()
        }
        onCenterChanged: refilter.start()
        onWidthChanged: refilter.start()
        onHeightChanged: refilter.start()
        onMinimumZoomLevelChanged: map_top.followOverview()

        LMCMapMarker {
            id: highlightMarker
            objectName: "highlightMarker"
            property real latitude: 0
            property real longitude: 0
            width: map_top.markerSize.width
            height: map_top.markerSize.height
            anchorPoint: map_top.markerTip
            coordinate: QtPositioning.coordinate(latitude, longitude)
            opacity: 0
            visible: opacity > 0
            z: map.curZ + 1
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 100 }
            }
            Behavior on latitude {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 100 }
            }
            Behavior on longitude {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 100 }
            }
            function showAt(lat, lon) {
                latitude = lat
                longitude = lon
                opacity = 1
            }
            function hide() {
                opacity = 0
            }
            Image {
                anchors.fill: parent
                source: map_top.markerSource
                sourceSize: Qt.size(256, 201)
                mipmap: true
                smooth: false
            }
        }

        // the tile server's attribution, and why no tiles come
        Rectangle {
            x: 0
            y: parent.height - height
            z: 5
            width: attribution.width + 6
            height: attribution.height + 4
            color: "#bbffffff"
            visible: attribution.text !== ""
            Text {
                id: attribution
                x: 3
                y: 2
                text: LMCSettings.mapviewTileAttribution
                textFormat: Text.PlainText
                font.pointSize: LMCLook.fontSizeS
                color: "black"
            }
        }

        Rectangle {
            objectName: "tileerror"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            z: 5
            width: Math.min(parent.width - 20, errortext.implicitWidth + 20)
            height: errortext.height + 10
            radius: 5
            color: "#dd000000"
            visible: map.errorText !== ""
            LMText {
                id: errortext
                x: 10
                y: 5
                width: parent.width - 20
                text: map.errorText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
            }
        }

        Rectangle {
            id: gposbox
            x: map.width - width
            y: map.height - height
            z: 5
            width: gpspos.width + 6
            height: gpspos.height + 6
            color: "#bb000000"

            LMTextS {
                id: gpspos
                x: 3
                y: 3
                property var loc: [LMMapMath.roundTo(map.center.latitude, 2), LMMapMath.roundTo(map.center.longitude, 2)]
                font.weight: LMCLook.fontWeightBold
                text: loc[0] + ", " + loc[1]
                color: "white"
            }

            LMMouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                text: qsTranslate("mapexplorer", "Click to show a menu for copying location to clipboard.")
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: gpsmenu.popup()
            }

            LMMenu {
                id: gpsmenu
                property var curLatLon: [0, 0]
                LMMenuItem {
                    text: qsTranslate("mapexplorer", "Copy location to clipboard:")
                    enabled: false
                }
                LMMenuItem {
                    id: menuitem1
                    text: gpspos.text
                    onTriggered: LMCScriptsClipboard.copyTextToClipboard(text)
                }
                LMMenuItem {
                    text: LMMapMath.copyText(gpsmenu.curLatLon[0], gpsmenu.curLatLon[1], 5)
                    visible: text !== menuitem1.text
                    height: visible ? 40 : 0
                    onTriggered: LMCScriptsClipboard.copyTextToClipboard(text)
                }
                LMMenuItem {
                    text: LMCScriptsMetaData.convertGPSDecimalToDegree(gpsmenu.curLatLon[0], gpsmenu.curLatLon[1])
                    onTriggered: LMCScriptsClipboard.copyTextToClipboard(text)
                }
            }

            // the finer texts follow the centre once it rests
            Timer {
                id: gpslocTimer
                interval: 250
                repeat: false
                onTriggered: gpsmenu.curLatLon = [map.center.latitude, map.center.longitude]
            }
            Connections {
                target: map
                function onCenterChanged() { gpslocTimer.restart() }
            }
        }

        // they run also with animations switched off: these are the map's own moves;
        // each is restarted, as start() leaves a running one (also one paused while the
        // window was hidden) on its old way
        NumberAnimation { id: smoothZoom; target: map; property: "zoomLevel"; duration: 200; easing.type: Easing.Linear }
        NumberAnimation { id: smoothCenterLat; target: map; property: "center.latitude"; duration: 200; easing.type: Easing.Linear }
        NumberAnimation { id: smoothCenterLon; target: map; property: "center.longitude"; duration: 200; easing.type: Easing.Linear }
        NumberAnimation { id: smoothRotation; target: map; property: "bearing"; duration: 200; easing.type: Easing.Linear }
        NumberAnimation { id: smoothTilt; target: map; property: "tilt"; duration: 200; easing.type: Easing.Linear }
    }

    // a marker click: one level in, toward the cluster
    function zoomTowards(lat, lon) {
        smoothCenterLat.from = map.center.latitude
        smoothCenterLat.to = lat
        smoothCenterLon.from = map.center.longitude
        smoothCenterLon.to = lon
        smoothZoom.from = map.zoomLevel
        smoothZoom.to = Math.min(map.zoomLevel + 1, map.maximumZoomLevel)
        smoothZoom.restart()
        smoothCenterLat.restart()
        smoothCenterLon.restart()
    }

    // a new level swaps the markers at once: the old ones are hidden by now
    onDetaillevelChanged: syncShownMarkers()

    // at most this many markers are made or handed on in one pass, the rest in the next ones
    readonly property int markersPerPass: 10
    // markers closer than this (the body and the count bubble's overhang) are shown as one
    readonly property int markerSpacing: 80

    function syncShownMarkers() {
        refilter.stop()
        const r = map.visibleRegion()
        if (clusters.sync(detaillevel, r.topLeft.latitude, r.bottomRight.latitude, r.topLeft.longitude, r.bottomRight.longitude,
                          markersPerPass, map.zoomLevel, markerSpacing))
            topUp.start()
    }

    // the next pass of markers, after a frame
    Timer {
        id: topUp
        interval: 16
        repeat: false
        onTriggered: map_top.syncShownMarkers()
    }

    // The overview's zoom depends on the map's size, and a window shown for the first
    // time lays the map out at its size only after the reset: a zoom still at (or on
    // its way to) the overview follows the size.
    property real overviewZoom: NaN
    // the zoom that shows the folder's images, or the whole world without any
    function overviewZoomLevel() {
        return markerCount > 0 ? (map.maximumZoomLevel - map.minimumZoomLevel) * 0.25 : map.minimumZoomLevel
    }
    function followOverview() {
        if (isNaN(overviewZoom))
            return
        const untouched = smoothZoom.running ? smoothZoom.to === overviewZoom : Math.abs(map.zoomLevel - overviewZoom) < 1e-9
        if (!untouched)
            return
        overviewZoom = overviewZoomLevel()
        smoothZoom.stop()
        smoothZoom.from = map.zoomLevel
        smoothZoom.to = overviewZoom
        smoothZoom.restart()
    }
    function resetView() {
        const minL = LMCLocation.minimumLocation
        const maxL = LMCLocation.maximumLocation
        smoothCenterLat.from = map.center.latitude
        smoothCenterLat.to = (minL.x + maxL.x) / 2
        smoothCenterLon.from = map.center.longitude
        smoothCenterLon.to = (minL.y + maxL.y) / 2
        smoothZoom.from = map.zoomLevel
        smoothZoom.to = overviewZoomLevel()
        overviewZoom = smoothZoom.to
        smoothRotation.from = map.bearing
        smoothRotation.to = 0
        smoothTilt.from = map.tilt
        smoothTilt.to = 0
        smoothZoom.restart()
        smoothCenterLat.restart()
        smoothCenterLon.restart()
        smoothRotation.restart()
        smoothTilt.restart()
    }

    function raiseMarker(marker) {
        map.curZ += 1
        marker.z = map.curZ
    }

    Connections {
        target: map_top

        function onResetCurZ() {
            map.curZ = 0
        }
        function onResetMap() {
            map_top.resetView()
        }
        function onSetMapCenter(lat, lon) {
            map.center = QtPositioning.coordinate(lat, map.center.longitude)
            map.center = QtPositioning.coordinate(map.center.latitude, lon)
        }
        function onSetMapCenterSmooth(lat, lon) {
            smoothCenterLat.from = map.center.latitude
            smoothCenterLat.to = lat
            smoothCenterLon.from = map.center.longitude
            smoothCenterLon.to = lon
            smoothCenterLat.restart()
            smoothCenterLon.restart()
        }
        function onSetMapZoomLevelSmooth(lvl) {
            smoothZoom.from = map.zoomLevel
            smoothZoom.to = Math.floor(lvl)
            smoothZoom.restart()
        }
        function onUpdateVisibleRegionNow() {
            updateVisibleRegion.execute()
        }
        function onShowHighlightMarkerAt(lat, lon) {
            highlightMarker.showAt(lat, lon)
        }
        function onHideHightlightMarker() {
            highlightMarker.hide()
        }
        function onComputeDetailLevel() {
            map_top.detaillevel = LMMapMath.detailLevel(map.zoomLevel)
        }
        function onClearModel() {
            clusters.clear()
        }
        function onAddItem(lat, lon, fn, lvl, lbl, full_lat, full_lon) {
            clusters.append([[lat, lon, fn, lvl, lbl, full_lat, full_lon]])
            refilter.start()
        }
        function onAddSummary(location) {
            clusters.appendSummary(location)
            refilter.start()
        }
    }
}
