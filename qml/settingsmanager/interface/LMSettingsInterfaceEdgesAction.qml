import QtQuick
import Lumento

// An entry of the edge page's action menu: checked while its action is the staged
// one of the edge the menu is open for, shown only where that edge allows it.
LMMenuItem {
    id: act_top

    required property string edgeAction
    required property var edgePage
    readonly property bool isCurrent: edgePage !== null && edgePage.current[edgePage.menuedge] === edgeAction

    objectName: "action_" + edgeAction
    visible: edgePage !== null && edgePage.actions[edgePage.menuedge].includes(edgeAction)
    checkable: true
    checkableLikeRadioButton: true
    text: edgePage !== null ? edgePage.labels[edgeAction] : ""
    checked: isCurrent
    onCheckedChanged: {
        if (edgePage === null)
            return
        if (checked && !isCurrent) {
            edgePage.choose(edgePage.menuedge, edgeAction)
            edgePage.closeMenu()
        }
        // a click broke the binding: follow the staged action again
        checked = Qt.binding(() => act_top.isCurrent)
    }
}
