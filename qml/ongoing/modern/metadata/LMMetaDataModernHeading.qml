import QtQuick
import Lumento

// The metadata panel's heading: the current file's name on a band that drags the panel,
// along the edge or freely while it floats, and stores the place it is left at.
Item {
    id: heading

    required property Item panel

    readonly property bool dragActive: dragmouse.drag.active
    // a vertical drag at an edge with dynamic height lasts until the panel next shows or hides
    property bool yHeldByDrag: false

    x: 10
    y: 10
    width: panel.width - 20
    height: head_txt.height + 10

    Rectangle {
        anchors.fill: parent
        color: palette.alternateBase
        opacity: 0.8
        radius: 5
    }

    LMTextL {
        id: head_txt
        x: 5
        y: 5
        width: parent.width - 10
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.weight: LMCLook.fontWeightBold
        opacity: 0.8
        // a file name is data, never markup
        textFormat: Text.PlainText
        text: LMCScriptsFilesPaths.getFilename(LMCFileFolderModel.currentFile)
    }

    MouseArea {
        id: dragmouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        cursorShape: heading.panel.isPopout ? Qt.ArrowCursor : Qt.SizeAllCursor
        onWheel: (wheel) => wheel.accepted = true
        drag.target: heading.panel.isPopout ? undefined : heading.panel
        drag.axis: heading.panel.state === "floating" ? Drag.XAndYAxis : Drag.YAxis
        drag.minimumY: 0
        drag.maximumY: LMCConstants.availableHeight - heading.panel.height
    }

    // stored 200 ms after the last move; then the panel's rules place it again
    Timer {
        id: saveXY
        interval: 200
        onTriggered: {
            const p = heading.panel
            LMCSettings.metadataElementPosition = Qt.point(Math.floor(p.x + 0.5), Math.floor(p.y + 0.5))
            if (dragmouse.drag.active)
                return
            p.x = Qt.binding(() => p.setVisible ? p.visiblePos[0] : p.invisiblePos[0])
            if (LMCSettings.metadataElementHeightDynamic && p.state !== "floating")
                heading.yHeldByDrag = true
            else
                p.bindY()
        }
    }
    Connections {
        target: heading.panel
        function onXChanged() {
            if (dragmouse.drag.active)
                saveXY.restart()
        }
        function onYChanged() {
            if (dragmouse.drag.active)
                saveXY.restart()
        }
    }
}
