import QtQuick
import QtQuick.Window
import Lumento

// The handles of the frameless window: a move strip along the top, resize strips at
// the edges and squares at the corners, and a thin edge that shows where the window
// ends. A press asks the main window at once to move or resize the window while the
// button is held.
Item {
    id: handles_top

    x: 0
    y: 0
    width: LMCConstants.availableWidth
    height: LMCConstants.availableHeight

    property int thickness: 10

    // a double click on the move strip toggles maximised and windowed
    function toggleMaximized() {
        if (LMCConstants.windowState === Window.Maximized)
            LMCNotify.setWindowState(Window.Windowed)
        else if (LMCConstants.windowState === Window.Windowed)
            LMCNotify.setWindowState(Window.Maximized)
    }

    // Without a frame the window's edge is lost against what lies behind it: an outer
    // line in the accent and an inner one in the border shade show it on light and
    // dark alike. A maximised window's edges are the screen's.
    Rectangle {
        objectName: "edge"
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: palette.base
        visible: LMCConstants.windowState !== Window.Maximized
        Rectangle {
            anchors.fill: parent
            anchors.margins: 1
            color: "transparent"
            border.width: 1
            border.color: LMCLook.baseBorder
        }
    }

    // The whole top up to the buttons: the status info lies above it and takes the
    // pointer where it is, so the strip also moves the window just above and beside it.
    MouseArea {
        id: movestrip
        objectName: "move"
        x: 0
        y: 0
        width: Math.max(0, handles_top.width - LMCConstants.windowButtonsCurrentRect.width - 30)
        height: 3 * handles_top.thickness
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        cursorShape: Qt.SizeAllCursor
        enabled: !LMCConstants.modalWindowOpen
        visible: enabled
        // the window moves only once the pointer is dragged, so both presses arrive
        onPressed: LMCNotify.windowStartSystemMove()
        onDoubleClicked: handles_top.toggleMaximized()
        onWheel: (wheel) => wheel.accepted = true
    }

    component Edge: MouseArea {
        property int edges: 0
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        onPressed: LMCNotify.windowStartSystemResize(edges)
    }

    Edge {
        objectName: "left"
        x: 0; y: 0; width: handles_top.thickness; height: handles_top.height
        cursorShape: Qt.SizeHorCursor
        edges: Qt.LeftEdge
    }
    Edge {
        objectName: "right"
        x: handles_top.width - handles_top.thickness; y: 0; width: handles_top.thickness; height: handles_top.height
        cursorShape: Qt.SizeHorCursor
        edges: Qt.RightEdge
    }
    Edge {
        objectName: "top"
        x: 0; y: 0; width: handles_top.width; height: handles_top.thickness
        cursorShape: Qt.SizeVerCursor
        edges: Qt.TopEdge
    }
    Edge {
        objectName: "bottom"
        x: 0; y: handles_top.height - handles_top.thickness; width: handles_top.width; height: handles_top.thickness
        cursorShape: Qt.SizeVerCursor
        edges: Qt.BottomEdge
    }
    Edge {
        objectName: "topleft"
        x: 0; y: 0; width: 2 * handles_top.thickness; height: 2 * handles_top.thickness
        cursorShape: Qt.SizeFDiagCursor
        edges: Qt.LeftEdge | Qt.TopEdge
    }
    Edge {
        objectName: "topright"
        x: handles_top.width - 2 * handles_top.thickness; y: 0; width: 2 * handles_top.thickness; height: 2 * handles_top.thickness
        cursorShape: Qt.SizeBDiagCursor
        edges: Qt.RightEdge | Qt.TopEdge
    }
    Edge {
        objectName: "bottomleft"
        x: 0; y: handles_top.height - 2 * handles_top.thickness; width: 2 * handles_top.thickness; height: 2 * handles_top.thickness
        cursorShape: Qt.SizeBDiagCursor
        edges: Qt.LeftEdge | Qt.BottomEdge
    }
    Edge {
        objectName: "bottomright"
        x: handles_top.width - 2 * handles_top.thickness; y: handles_top.height - 2 * handles_top.thickness
        width: 2 * handles_top.thickness; height: 2 * handles_top.thickness
        cursorShape: Qt.SizeFDiagCursor
        edges: Qt.RightEdge | Qt.BottomEdge
    }
}
