import QtQuick
import Lumento

// When the main menu shows and hides: the pointer at its edge or away from it, the
// verbs sent to it, leaving the window, and a change of the window's size.
Item {
    id: visibility_top

    required property Item panel

    readonly property alias hideTimer: hideElementWithDelay

    // shown or hidden now, and pointer moves left alone for a moment
    function force(val) {
        panel.ignoreMouseMoveShortly = true
        panel.setVisible = val
        resetIgnoreMouseMoveShortly.restart()
    }

    function handleMouseMove(posx, posy) {
        const p = panel
        if (p.ignoreMouseMoveShortly || LMCConstants.modalWindowOpen)
            return
        if (LMCConstants.slideshowRunning || LMCConstants.faceTaggingMode) {
            p.setVisible = false
            return
        }
        if (p.menuItem !== null && p.menuItem.visible) {
            p.setVisible = true
            return
        }
        if (!p.windowSizeOkay && !p.isPopout) {
            p.setVisible = false
            return
        }
        if (p.setVisible) {
            if (posx < p.x - 50 || posx > p.x + p.width + 50 || posy < p.y - 50 || posy > p.y + p.height + 50)
                p.setVisible = false
        } else {
            const hot = p.hotArea
            if (hot.x <= posx && posx < hot.x + hot.width && hot.y < posy && posy < hot.y + hot.height - p.ignoreBottomMotion)
                p.setVisible = true
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (param.length === 0 || param[0] !== visibility_top.panel.elementId)
                return
            if (what === "show")
                visibility_top.panel.showMainMenu()
            else if (what === "toggle")
                visibility_top.panel.toggle()
            else if (what === "forceshow")
                visibility_top.force(true)
            else if (what === "forcehide")
                visibility_top.force(false)
        }
        function onMouseMove(x, y) {
            visibility_top.handleMouseMove(x, y)
        }
        function onMouseWindowExit() {
            hideElementWithDelay.restart()
        }
        function onMouseWindowEnter() {
            hideElementWithDelay.stop()
        }
        function onCloseAllContextMenus() {
            if (visibility_top.panel.menuItem)
                visibility_top.panel.menuItem.dismiss()
        }
    }

    // a change signal that repeats the size leaves the panel alone
    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() {
            const p = visibility_top.panel
            if (LMCConstants.availableWidth !== p.cacheAvailableWidth)
                p.setVisible = false
            p.cacheAvailableWidth = LMCConstants.availableWidth
        }
        function onAvailableHeightChanged() {
            const p = visibility_top.panel
            if (LMCConstants.availableHeight !== p.cacheAvailableHeight)
                p.setVisible = false
            p.cacheAvailableHeight = LMCConstants.availableHeight
        }
    }

    Timer {
        id: hideElementWithDelay
        interval: 1000
        onTriggered: visibility_top.panel.setVisible = false
    }
    Timer {
        id: resetIgnoreMouseMoveShortly
        interval: 250
        onTriggered: visibility_top.panel.ignoreMouseMoveShortly = false
    }
}
