import QtQuick
import Lumento

// The five rating stars of the metadata views: the pointer previews a rating, a click
// sets it through the rating commands, and the file's rating shows once the preview
// runs out. Each hit area starts a third into its own item and reaches a third into
// the next, so the zones meet without gap or overlap.
Row {
    id: starrow

    spacing: 5

    // what the stars show: the file's rating, or the preview under the pointer
    property int rating: LMCConstants.currentStarRating > -1 ? LMCConstants.currentStarRating : 0
    readonly property alias resetRating: resetRating

    Component.onCompleted: rating = rating

    component HitArea: LMMouseArea {
        property int value: 0
        x: parent.width / 3
        y: 0
        width: parent.width + starrow.spacing
        height: parent.height
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: {
            resetRating.stop()
            starrow.rating = value
        }
        onExited: {
            resetRating.startedBy = value
            resetRating.restart()
        }
        onClicked: LMCScriptsShortcuts.executeInternalCommand("__setRating" + value)
    }

    Item {
        id: zerostardeleg
        width: 20
        height: 20
        HitArea { value: 0 }
    }
    Repeater {
        model: 5
        Image {
            id: stardeleg
            required property int modelData
            width: 20
            height: 20
            sourceSize: Qt.size(20, 20)
            source: "image://svg/:/" + LMCLook.iconShade + (modelData < starrow.rating ? "/star.svg" : "/star_empty.svg")
            opacity: modelData < starrow.rating ? 1 : 0.5
            HitArea { value: stardeleg.modelData + 1 }
        }
    }
    Item {
        id: fivestardeleg
        width: 20
        height: 20
        HitArea { value: 5 }
    }

    // leaving a zone falls back to the file's rating only if no other zone took over
    Timer {
        id: resetRating
        interval: 500
        property int startedBy: -1
        onTriggered: {
            if (starrow.rating === startedBy)
                starrow.rating = LMCConstants.currentStarRating
        }
    }

    // -1 means the new file's rating is still being read: keep what shows
    Connections {
        target: LMCConstants
        function onCurrentStarRatingChanged() {
            if (LMCConstants.currentStarRating > -1)
                starrow.rating = LMCConstants.currentStarRating
        }
    }
}
