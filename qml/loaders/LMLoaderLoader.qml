import QtQuick
import Lumento

// The pop-up hub. Not needed for the first image, it is built at once right after the
// first frame, or earlier by the first request that needs it (LMGlobalItems).
Loader {
    id: ldr_top

    signal showExtension(var ele)

    anchors.fill: parent
    z: 3
    active: LMGlobalItems.loaderHubWanted
    asynchronous: false
    sourceComponent: Component { LMLoader {} }

    Connections {
        target: ldr_top.item
        function onShowExtension(ele) {
            ldr_top.showExtension(ele)
        }
    }
}
