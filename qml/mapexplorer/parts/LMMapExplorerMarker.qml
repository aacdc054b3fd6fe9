import QtQuick
import QtPositioning
import Lumento
import "../LMMapExplorerMath.js" as LMMapMath

// One cluster of the folder's images on the map: a framed thumbnail of its first
// image, a bubble with the count. The map places it; its content exists only while
// it is shown.
LMCMapMarker {
    id: deleg

    required property int index
    required property string latitude
    required property string longitude
    required property string filename
    required property string levels
    required property var labels
    required property string display_latitude
    required property string display_longitude

    property Item mapTop: null

    readonly property int level: mapTop !== null ? mapTop.detaillevel : 0
    readonly property var lvls: levels.split("_")
    readonly property int countHere: LMMapMath.countAt(labels, level)
    readonly property bool showTruePos: countHere === 1

    coordinate: showTruePos ? QtPositioning.coordinate(Number(display_latitude), Number(display_longitude))
                            : QtPositioning.coordinate(Number(latitude), Number(longitude))
    // the body's size also while it is not made: whether the marker overlaps the map
    // cannot depend on whether it is shown
    width: 68
    height: 68
    anchorPoint: Qt.point(34, 34)

    readonly property bool shown: inView && lvls.indexOf("" + level) !== -1
    visible: shown
    opacity: shown ? (mapTop !== null ? mapTop.markerOpacity : 1) : 0

    // made over the next frames: a zoom step brings hundreds of markers into view at once
    Loader {
        id: content
        active: deleg.shown
        asynchronous: true
        sourceComponent: LMMapExplorerMarkerBody {
            id: container
            filename: deleg.filename
            count: deleg.countHere
            pacer: deleg.mapTop

            LMMouseArea {
                id: markermouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                text: ""
                // composed at each entry: a kept marker may have taken another cluster or level
                onEntered: {
                    let t = container.source !== "" ? "<img src='" + container.source + "'>" : ""
                    t += "<br><br> <b>" + LMCScriptsFilesPaths.createTooltipFilename(
                             LMCScriptsFilesPaths.getFilename(deleg.filename)) + "</b>"
                    if (deleg.countHere > 1)
                        t += " + " + (deleg.countHere - 1)
                    text = t
                    if (deleg.mapTop !== null)
                        deleg.mapTop.raiseMarker(deleg)
                }
                onClicked: (mouse) => {
                    if (mouse.button === Qt.LeftButton && deleg.mapTop !== null)
                        deleg.mapTop.zoomTowards(Number(deleg.latitude), Number(deleg.longitude))
                }
            }
        }
    }
}
