import QtQuick
import QtQuick.Controls
import Lumento

// The floating strip of the archive, document and video bars: faint until the
// pointer is on it, dragged by its background inside the view, and placed where
// the last of them was dragged (one place for all three, while the program runs).
// The bar's own items go into its row, before the arrow-key lock.
Item {
    id: controlitem

    // the bar's loader: the bar lives in the loader's parent, the image view
    property Item loaderTop: null
    // the loader that holds the image view: its size bounds the drag
    readonly property Item boundsItem: parent !== null ? parent.parent : null
    // whose resizes pull a dragged bar back inside
    property Item resizeSource: boundsItem

    property bool manuallyDragged: false
    property bool resetPosAfterHide: false
    // the hover of the bar's own items, which keeps it opaque as the background does
    property bool contentHovered: false
    // faded out completely unless hovered (the video bar while the pointer rests)
    property bool idle: false
    readonly property bool hovered: bgmouse.containsMouse || lock.hovered || contentHovered

    property Menu menu: null

    property bool lockVisible: true
    property bool lockChecked: false
    property string lockTooltip: ""
    property real lockMargin: 3
    property real lockIconSize: height / 2.5
    property real lockIconOpacity: 1
    readonly property real lockTextHeight: lock.textHeight
    signal lockClicked()

    default property alias content: userRow.data
    // items beside the row, in the bar's coordinates
    property alias overlay: overlayItem.data
    readonly property alias rowHeight: cont_row.height

    readonly property real defaultX: parent !== null ? (parent.width - width) / 2 : 0
    readonly property real defaultY: parent !== null ? parent.height - height - 20 : 0
    readonly property real maxX: boundsItem !== null ? boundsItem.width - width - 5 : 5
    readonly property real maxY: boundsItem !== null ? boundsItem.height - height - 5 : 5

    parent: loaderTop !== null ? loaderTop.parent : null
    x: defaultX
    y: defaultY
    z: LMCConstants.currentZValue + 1
    width: cont_row.width + 20
    height: 50

    opacity: hovered ? 1 : (idle ? 0 : 0.4)
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function openMenu() {
        if (menu !== null)
            menu.popup()
    }

    // the reset runs once the menu has gone, so the bar does not jump under it
    function requestReset() {
        resetPosAfterHide = true
        if (menu === null || !menu.visible)
            resetPosition()
    }

    function resetPosition() {
        resetPosAfterHide = false
        manuallyDragged = false
        x = Qt.binding(() => defaultX)
        y = Qt.binding(() => defaultY)
        LMCConstants.extraControlsLocation = Qt.point(-1, -1)
    }

    // Both coordinates at once: a place counts only with both set, so a drag along
    // one axis still remembers a whole place.
    function remember() {
        if (manuallyDragged)
            LMCConstants.extraControlsLocation = Qt.point(Math.round(x), Math.round(y))
    }

    function startManualDrag() {
        x = x
        y = y
        manuallyDragged = true
        remember()
    }

    // the limits read afresh: a resize handler may run before the bindings follow
    function limitX() {
        return boundsItem !== null ? boundsItem.width - width - 5 : 5
    }
    function limitY() {
        return boundsItem !== null ? boundsItem.height - height - 5 : 5
    }

    // keeps 5 px from the right and bottom edges of the view
    function pullInRight() {
        if (manuallyDragged && x > limitX())
            x = limitX()
    }
    function pullInBottom() {
        if (manuallyDragged && y > limitY())
            y = limitY()
    }

    onXChanged: remember()
    onYChanged: remember()
    // a bar that grows (its content arriving, another form) stays inside too
    onWidthChanged: pullInRight()
    onHeightChanged: pullInBottom()

    Connections {
        target: controlitem.resizeSource
        enabled: controlitem.manuallyDragged
        function onWidthChanged() { controlitem.pullInRight() }
        function onHeightChanged() { controlitem.pullInBottom() }
    }

    Connections {
        target: controlitem.menu
        function onVisibleChanged() {
            if (!controlitem.menu.visible && controlitem.resetPosAfterHide)
                controlitem.resetPosition()
        }
    }

    // A place remembered in a larger view is brought inside this one: outside it the
    // bar could be neither seen nor dragged back.
    Component.onCompleted: {
        const loc = LMCConstants.extraControlsLocation
        if (loc.x < 0 || loc.y < 0)
            return
        x = Math.max(5, Math.min(loc.x, limitX()))
        y = Math.max(5, Math.min(loc.y, limitY()))
        manuallyDragged = true
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.9
        border.width: 1
        border.color: LMCLook.baseBorder
        radius: 5
    }

    MouseArea {
        id: bgmouse
        objectName: "bgmouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.SizeAllCursor
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        propagateComposedEvents: true
        drag.target: controlitem
        // the point taken stays under the pointer
        drag.smoothed: false
        drag.minimumX: 5
        drag.minimumY: 5
        drag.maximumX: controlitem.maxX
        drag.maximumY: controlitem.maxY
        drag.onActiveChanged: {
            if (drag.active)
                controlitem.startManualDrag()
        }
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                controlitem.openMenu()
        }
        // the image below neither zooms nor moves
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Row {
        id: cont_row
        objectName: "cont_row"
        x: 10
        y: (controlitem.height - height) / 2
        spacing: 5

        Row {
            id: userRow
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
        }

        LMControlBarLock {
            id: lock
            objectName: "leftrightlock"
            anchors.verticalCenter: parent.verticalCenter
            visible: controlitem.lockVisible
            checked: controlitem.lockChecked
            tooltip: controlitem.lockTooltip
            margin: controlitem.lockMargin
            iconSize: controlitem.lockIconSize
            iconOpacity: controlitem.lockIconOpacity
            onToggled: controlitem.lockClicked()
            onMenuRequested: controlitem.openMenu()
        }
    }

    Item {
        id: overlayItem
        anchors.fill: parent
    }
}
