import QtQuick
import Lumento

// Stands in for the loader that holds the image view (whose size bounds the drag)
// and the view itself, which declares the bars. What the bars let through reaches
// the area beneath them.
Item {
    id: host

    width: 1000
    height: 700

    property alias view: view
    property alias animated: animated
    property alias sphere: sphere
    property alias archive: archive
    property alias document: document
    property alias video: video
    property alias motion: motion
    property int pressesBelow: 0
    property int wheelsBelow: 0

    Item {
        id: view
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: host.pressesBelow += 1
            onWheel: host.wheelsBelow += 1
        }

        LMAnimatedImageControls { id: animated }
        LMPhotoSphereControls { id: sphere }
        LMArchiveControls { id: archive }
        LMDocumentControls { id: document }
        LMVideoControls { id: video }
        LMMotionPhotoControls { id: motion }
    }
}
