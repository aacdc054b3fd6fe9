import QtQuick
import Lumento
import "LMSideBarIntegrated.js" as LMSB

// A resize handle on one edge of the side bar. It rides on the edge it moves, so the
// width follows the pointer's travel since the press.
LMMouseArea {
    id: handle

    required property Item bar
    // on the bar's left edge (the bar stands at the right): moving left widens it
    property bool leftEdge: false

    property int origWidth: bar.width
    property int pressStart: -1

    x: leftEdge ? -5 : bar.width - 5
    width: 10
    height: bar.height
    hoverEnabled: true
    cursorShape: Qt.SizeHorCursor

    onPressed: (mouse) => { pressStart = mouse.x }
    onReleased: pressStart = -1
    onCanceled: pressStart = -1
    onMouseXChanged: {
        if (pressStart === -1)
            return
        const diff = leftEdge ? pressStart - mouseX : mouseX - pressStart
        bar.width = LMSB.dragWidth(origWidth, diff, LMCConstants.availableWidth)
    }
}
