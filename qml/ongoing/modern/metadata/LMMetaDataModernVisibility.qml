import QtQuick
import Lumento

// When the metadata panel shows and hides: the pointer at its edge or away from it, the
// verbs sent to it, leaving the window, and a change of the window's size.
Item {
    id: visibility_top

    required property Item panel

    // shown or hidden now, and pointer moves left alone for a moment
    function force(show) {
        panel.ignoreMouseMoveShortly = true
        panel.setVisible = show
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
        if (LMCSettings.metadataElementFloating)
            return
        if (p.menuItem !== null && p.menuItem.opened) {
            p.setVisible = true
            return
        }
        const hot = p.hotArea
        if (p.setVisible) {
            if (posx < p.x - 50 || posx > p.x + p.width + 50 || posy < p.y - 50 || posy > p.y + p.height + 50)
                p.setVisible = false
        } else if (hot.x <= posx && posx < hot.x + hot.width && hot.y < posy && posy < hot.y + hot.height) {
            p.setVisible = true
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

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (param.length === 0 || param[0] !== "MetaData")
                return
            if (what === "toggle")
                visibility_top.panel.toggle()
            else if (what === "forceshow")
                visibility_top.force(true)
            else if (what === "forcehide")
                visibility_top.force(false)
        }
        function onMouseMove(posx, posy) {
            visibility_top.handleMouseMove(posx, posy)
        }
        function onMouseWindowExit() {
            hideElementWithDelay.restart()
        }
        function onMouseWindowEnter() {
            hideElementWithDelay.stop()
        }
        function onCloseAllContextMenus() {
            if (visibility_top.panel.menuItem !== null)
                visibility_top.panel.menuItem.dismiss()
        }
    }

    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() {
            const p = visibility_top.panel
            if (p.cacheAvailableWidth !== LMCConstants.availableWidth)
                p.setVisible = false
            p.cacheAvailableWidth = LMCConstants.availableWidth
        }
        function onAvailableHeightChanged() {
            const p = visibility_top.panel
            if (p.cacheAvailableHeight !== LMCConstants.availableHeight)
                p.setVisible = false
            p.cacheAvailableHeight = LMCConstants.availableHeight
        }
    }
}
