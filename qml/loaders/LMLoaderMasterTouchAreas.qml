import QtQuick
import Lumento

// The edge touch strips of the modern variant, above the image view.
Loader {
    asynchronous: true
    sourceComponent: Component { LMGestureTouchAreasModern {} }
}
