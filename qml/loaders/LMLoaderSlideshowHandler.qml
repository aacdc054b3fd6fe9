import QtQuick
import Lumento

// Built in one go on the first request, so that the "show" passed on right after
// finds the handler listening; it stays until the program ends.
Loader {
    active: false
    asynchronous: false
    sourceComponent: Component { LMSlideshowHandler {} }
}
