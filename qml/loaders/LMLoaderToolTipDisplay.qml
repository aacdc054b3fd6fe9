import QtQuick
import Lumento

Loader {
    asynchronous: false
    sourceComponent: Component { LMToolTipDisplay {} }
}
