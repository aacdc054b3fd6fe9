import QtQuick
import Lumento

// Five stars: hovering previews a rating, a click keeps it. Leaving the row shows the
// kept rating again after half a second; moving on to the next star stops that timer,
// so the preview does not jump back in between.
Row {
    id: stars_top

    // stars drawn filled, and the stars last clicked (the value the filter uses)
    property int rating: 1
    property int cacheRating: 1
    property alias resetRating: resetRating

    spacing: 5

    Timer {
        id: resetRating
        property int startedBy: 0
        interval: 500
        onTriggered: {
            if (stars_top.rating === startedBy)
                stars_top.rating = stars_top.cacheRating
        }
    }

    Repeater {
        model: 5
        Image {
            id: stardeleg
            required property int modelData
            objectName: "star" + modelData
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            opacity: enabled ? 1 : 0.5
            source: "image://svg/:/" + LMCLook.iconShade + (modelData < stars_top.rating ? "/star.svg" : "/star_empty.svg")

            // half the spacing on each side: the row has no gaps
            LMMouseArea {
                x: -stars_top.spacing / 2
                width: parent.width + stars_top.spacing
                height: parent.height
                hoverEnabled: true
                enabled: stars_top.enabled
                onEntered: {
                    resetRating.stop()
                    stars_top.rating = stardeleg.modelData + 1
                }
                onExited: {
                    resetRating.startedBy = stardeleg.modelData + 1
                    resetRating.restart()
                }
                onClicked: stars_top.cacheRating = stars_top.rating
            }
        }
    }
}
