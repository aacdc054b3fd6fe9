import QtQuick
import Lumento

// Laid over each status item: drags the whole status info (the holder sets
// drag.target), marks it as moved by hand and keeps wheel turns from the image.
LMMouseArea {
    anchors.fill: parent
    enabled: !LMCSettings.interfaceStatusInfoManageWindow
    hoverEnabled: true
    acceptedButtons: Qt.LeftButton
    text: qsTranslate("statusinfo", "Click and drag to move status info around")

    drag.onActiveChanged: {
        // the target follows the pointer at once, without its placement animation
        if (drag.target && drag.target.dragActive !== undefined)
            drag.target.dragActive = drag.active
        if (drag.active)
            LMCConstants.statusInfoMovedManually = true
    }
    onWheel: (wheel) => { wheel.accepted = true }
}
