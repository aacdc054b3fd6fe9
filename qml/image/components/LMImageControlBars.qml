import QtQuick
import Lumento

// The control bars of the content kinds, in one file that the image view loads by
// name once it stands: none of them is needed for a first picture, and naming them
// in the view would load their types (and the controls they are made of) before it.
// Each bar lives in this item, which covers the view above every slot.
Item {
    anchors.fill: parent

    LMAnimatedImageControls {}
    LMPhotoSphereControls {}
    LMArchiveControls {}
    LMDocumentControls {}
    LMVideoControls {}
    LMMotionPhotoControls {}
}
