import QtQuick
import Lumento

// Catches the pointer until the first image is shown: relays it to the shortcut
// handling, opens the file dialog on a left click and the context menu on a hold.
LMMouseArea {
    id: startarea

    property Item toplevelItem

    anchors.fill: parent
    anchors.topMargin: LMCSettings.interfaceWindowMode && !LMCSettings.interfaceWindowDecoration ? 30 : 0
    hoverEnabled: true
    enabled: !LMCConstants.imageInitiallyLoaded
    acceptedButtons: Qt.AllButtons
    doubleClickThreshold: LMCSettings.interfaceDoubleClickThreshold

    property bool holdTrigger: false
    property point touchPos: Qt.point(-1, -1)

    function topLevel(x, y) {
        return toplevelItem !== null ? mapToItem(toplevelItem, x, y) : mapToItem(null, x, y)
    }

    onPositionChanged: (mouse) => {
        const p = topLevel(mouse.x, mouse.y)
        LMCNotify.mouseMove(p.x, p.y)
    }
    onWheel: (wheel) => {
        wheel.accepted = true
        LMCNotify.mouseWheel(topLevel(wheel.x, wheel.y), wheel.angleDelta, wheel.modifiers)
    }
    // the second press of a double click stays unaccepted: no release, no hold
    property bool secondPress: false

    onPressed: (mouse) => {
        holdTrigger = false
        touchPos = topLevel(mouse.x, mouse.y)
        LMCNotify.mousePressed(mouse.modifiers, mouse.button, touchPos)
        mouse.accepted = !secondPress
        secondPress = false
    }
    onMouseDoubleClicked: (mouse) => {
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
        if (mouse.button === Qt.LeftButton)
            LMCNotify.loaderShow("FileDialog")
        else
            LMCNotify.mouseReleased(mouse.modifiers, mouse.button, topLevel(mouse.x, mouse.y))
    }
    onPressAndHold: (mouse) => {
        holdTrigger = true
        const p = topLevel(mouse.x, mouse.y)
        if (Math.abs(p.x - touchPos.x) < 20 && Math.abs(p.y - touchPos.y) < 20)
            LMCScriptsShortcuts.executeInternalCommandWithMousePos("__contextMenuTouch", p)
    }
}
