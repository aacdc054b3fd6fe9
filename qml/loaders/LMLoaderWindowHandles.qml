import QtQuick
import Lumento

// The move and resize handles of the undecorated window.
Loader {
    asynchronous: true
    sourceComponent: Component { LMWindowHandlesModern {} }
}
