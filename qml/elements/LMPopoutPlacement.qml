import QtQuick
import QtQuick.Window
import Lumento

// How a window of its own for one of our elements opens: never larger than the work
// area of the main window's screen and inside it, in the middle of the main window
// unless it has a place of its own, and in front with the keyboard each time it shows.
// Without a window manager a window shown again keeps its old place in the stacking
// order, below a main window that has raised itself since; a window manager may also
// open it below the active one.
QtObject {
    id: placement_top

    required property Window window
    readonly property Window mainWindow: LMGlobalItems.rootWindow
    // the work area the window has to fit; empty while there is no screen to ask
    readonly property rect area: {
        const w = mainWindow !== null ? mainWindow : window
        // read, so that a move to another screen gives that screen's area
        const s = w !== null ? w.screen : null
        return s !== null ? LMCWindowGeometry.workArea(w) : Qt.rect(0, 0, 0, 0)
    }

    // the largest size a window may open in; 0 in a dimension without a work area
    function fitWidth(w) { return area.width > 0 ? Math.min(w, area.width) : w }
    function fitHeight(h) { return area.height > 0 ? Math.min(h, area.height) : h }

    // The place and size for `r` (a stored geometry): cut to the work area, centred
    // over the main window unless `own` says the place is one the user gave it, and
    // moved into the work area.
    function geometryFor(r, own) {
        const w = fitWidth(Math.max(r.width, window.minimumWidth))
        const h = fitHeight(Math.max(r.height, window.minimumHeight))
        let x = r.x
        let y = r.y
        if (!own && mainWindow !== null && mainWindow !== window) {
            x = mainWindow.x + Math.round((mainWindow.width - w) / 2)
            y = mainWindow.y + Math.round((mainWindow.height - h) / 2)
        }
        if (area.width > 0 && area.height > 0) {
            x = Math.max(area.x, Math.min(x, area.x + area.width - w))
            y = Math.max(area.y, Math.min(y, area.y + area.height - h))
        }
        return Qt.rect(x, y, w, h)
    }

    // gives the window that geometry; call it before the window shows
    function place(r, own) {
        const g = geometryFor(r, own)
        window.x = g.x
        window.y = g.y
        window.width = g.width
        window.height = g.height
    }

    // A content that comes later may make the window wider or higher than it was
    // placed for: it stays inside the work area.
    function keepInside() {
        if (!window.visible || window.visibility !== Window.Windowed || area.width <= 0 || area.height <= 0)
            return
        window.x = Math.max(area.x, Math.min(window.x, area.x + area.width - window.width))
        window.y = Math.max(area.y, Math.min(window.y, area.y + area.height - window.height))
    }

    function bringToFront() {
        if (!window.visible)
            return
        window.raise()
        window.requestActivate()
    }

    readonly property Connections _shown: Connections {
        target: placement_top.window
        function onVisibleChanged() {
            if (placement_top.window.visible)
                placement_top.bringToFront()
        }
        function onMinimumWidthChanged() { Qt.callLater(placement_top.keepInside) }
        function onMinimumHeightChanged() { Qt.callLater(placement_top.keepInside) }
    }
}
