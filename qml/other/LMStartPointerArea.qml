import QtQuick
import Lumento

// The pointer while no image is on screen: relays it to the shortcut handling, opens
// the file dialog on a left release and the global context menu on a hold. The image
// view's start-up area and the start screen both are one of these.
LMMouseArea {
    id: startarea

    // the frame of the positions sent out
    property Item toplevelItem: LMGlobalItems.toplevelItem
    // Presses made from a touch go on to the touch area beneath (the start screen's)
    // instead of being taken as a mouse click.
    property bool passTouchOn: false
    // a left release opens the file dialog through the "__open" command, and the
    // wheel goes out at its own position, not mapped into the window's frame
    property bool openThroughCommand: false
    property bool mapWheel: true

    // a hold has happened since the last press; its release is swallowed
    property bool holdTrigger: false
    property point touchPos: Qt.point(-1, -1)

    anchors.fill: parent
    // an undecorated window is moved by its top strip
    anchors.topMargin: LMCSettings.interfaceWindowMode && !LMCSettings.interfaceWindowDecoration ? 30 : 0
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
    acceptedButtons: Qt.AllButtons
    doubleClickThreshold: LMCSettings.interfaceDoubleClickThreshold

    function topLevel(x, y) {
        return toplevelItem !== null ? mapToItem(toplevelItem, x, y) : mapToItem(null, x, y)
    }

    onPositionChanged: (mouse) => {
        const p = topLevel(mouse.x, mouse.y)
        if (Math.abs(p.x - touchPos.x) > 20 || Math.abs(p.y - touchPos.y) > 20)
            holdTrigger = false
        LMCNotify.mouseMove(p.x, p.y)
    }
    onWheel: (wheel) => {
        wheel.accepted = true
        LMCNotify.mouseWheel(mapWheel ? topLevel(wheel.x, wheel.y) : Qt.point(wheel.x, wheel.y), wheel.angleDelta, wheel.modifiers)
    }

    // the second press of a double click stays unaccepted: no release, no hold
    property bool secondPress: false

    onPressed: (mouse) => {
        if (passTouchOn && mouse.source === Qt.MouseEventSynthesizedByQt) {
            mouse.accepted = false
            secondPress = false
            return
        }
        holdTrigger = false
        touchPos = topLevel(mouse.x, mouse.y)
        LMCNotify.mousePressed(mouse.modifiers, mouse.button, touchPos)
        mouse.accepted = !secondPress
        secondPress = false
    }
    onMouseDoubleClicked: (mouse) => {
        if (passTouchOn && mouse.source === Qt.MouseEventSynthesizedByQt)
            return
        secondPress = true
        LMCNotify.mouseDoubleClicked(mouse.modifiers, mouse.button, topLevel(mouse.x, mouse.y))
    }
    onReleased: (mouse) => {
        if (holdTrigger) {
            holdTrigger = false
            return
        }
        if (LMCConstants.whichContextMenusOpen.length > 0) {
            LMCNotify.closeAllContextMenus()
            return
        }
        if (mouse.button === Qt.LeftButton && openThroughCommand)
            LMCScriptsShortcuts.executeInternalCommand("__open")
        else if (mouse.button === Qt.LeftButton)
            LMCNotify.loaderShow("FileDialog")
        else
            LMCNotify.mouseReleased(mouse.modifiers, mouse.button, topLevel(mouse.x, mouse.y))
    }
    // a hold at p (in the frame of the positions sent out) swallows its release, and
    // opens the context menu when it is still near the press
    function holdAt(p) {
        holdTrigger = true
        if (Math.abs(p.x - touchPos.x) < 20 && Math.abs(p.y - touchPos.y) < 20)
            LMCScriptsShortcuts.executeInternalCommandWithMousePos("__contextMenuTouch", Qt.point(Math.round(p.x), Math.round(p.y)))
    }
    onPressAndHold: (mouse) => holdAt(topLevel(mouse.x, mouse.y))
}
