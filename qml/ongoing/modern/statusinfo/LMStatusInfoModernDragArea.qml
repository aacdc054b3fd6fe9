import QtQuick
import Lumento

// Drags the whole status info by hand from one of its boxes and marks it as moved by hand.
LMMouseArea {
    id: dragarea

    required property Item statusinfo
    // the casting indicator drags even while the status info manages the window
    property bool dragsWhileManagingWindow: false
    // wheel turns over the box stay away from the image
    property bool keepsWheel: true

    readonly property bool drags: dragsWhileManagingWindow || !LMCSettings.interfaceStatusInfoManageWindow

    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.LeftButton
    drag.target: drags ? statusinfo : undefined
    text: drags ? qsTranslate("statusinfo", "Click and drag to move status info around") : ""

    // while it drags, the status info follows the pointer without its placement animation
    drag.onActiveChanged: {
        statusinfo.dragActive = drag.active
        if (drag.active)
            LMCConstants.statusInfoMovedManually = true
    }
    onWheel: (wheel) => { wheel.accepted = dragarea.keepsWheel }
}
