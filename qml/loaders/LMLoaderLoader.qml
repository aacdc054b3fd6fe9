import QtQuick
import Lumento

// The pop-up hub, built with the window so that it answers from the first frame on.
Loader {
    id: ldr_top

    signal showExtension(var ele)

    anchors.fill: parent
    z: 3
    asynchronous: false
    sourceComponent: Component { LMLoader {} }

    Connections {
        target: ldr_top.item
        function onShowExtension(ele) {
            ldr_top.showExtension(ele)
        }
    }
}
