import QtQuick
import Lumento

// The rating item: five stars that follow the current rating after a quiet half second.
Item {
    id: starrect

    required property Item statusinfo

    property int currentRating: 0
    readonly property bool pending: setNewStarRating.running

    width: starrow.width
    height: starrow.height

    // a rating still being read (-1) leaves the stars as they are
    Timer {
        id: setNewStarRating
        interval: 500
        running: true
        onTriggered: {
            if (LMCConstants.currentStarRating > -1)
                starrect.currentRating = LMCConstants.currentStarRating
        }
    }

    Connections {
        target: LMCFileFolderModel
        function onCurrentFileNoDelayChanged() {
            setNewStarRating.restart()
        }
    }
    Connections {
        target: LMCConstants
        function onCurrentStarRatingChanged() {
            setNewStarRating.restart()
        }
    }

    Row {
        id: starrow
        Repeater {
            model: 5
            Image {
                required property int index
                width: 20
                height: 20
                sourceSize: Qt.size(20, 20)
                source: "image://svg/:/" + LMCLook.iconShade + "/"
                        + (index < starrect.currentRating ? "star.svg" : "star_empty.svg")
            }
        }
    }

    LMStatusInfoMouseAreaModern { drag.target: starrect.statusinfo }
}
