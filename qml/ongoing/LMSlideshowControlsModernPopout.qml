import QtQuick
import QtQuick.Window
import Lumento

// The slideshow controls in a window of their own: open while a slideshow runs;
// closing it ends the slideshow.
Window {
    id: popout_top

    readonly property alias controls: controls

    title: qsTranslate("slideshow", "Slideshow", "Window title") + " | Lumento"
    modality: Qt.NonModal
    minimumWidth: 400
    minimumHeight: 600
    color: palette.base
    visible: false

    LMSlideshowControls {
        id: controls
        parentWidth: popout_top.width
        parentHeight: popout_top.height
    }

    property bool _placed: false

    // the last rectangle the window had, maximized or not
    function storeGeometry() {
        if (!_placed)
            return
        const g = LMCWindowGeometry.slideshowcontrolsGeometry
        if (g.x !== x || g.y !== y || g.width !== width || g.height !== height)
            LMCWindowGeometry.slideshowcontrolsGeometry = Qt.rect(x, y, width, height)
    }

    onXChanged: storeGeometry()
    onYChanged: storeGeometry()
    onWidthChanged: storeGeometry()
    onHeightChanged: storeGeometry()
    onVisibilityChanged: (visibility) => {
        const maximized = visibility === Window.Maximized
        if (visibility !== Window.Hidden && maximized !== LMCWindowGeometry.slideshowcontrolsMaximized)
            LMCWindowGeometry.slideshowcontrolsMaximized = maximized
    }

    onClosing: LMCNotify.slideshowHideHandler()

    Connections {
        target: LMCConstants
        function onSlideshowRunningChanged() {
            if (LMCConstants.slideshowRunning)
                popout_top.showNormal()
            else
                popout_top.close()
        }
    }

    Component.onCompleted: {
        LMGlobalItems.allPopouts["SlideshowControls"] = popout_top
        const g = LMCWindowGeometry.slideshowcontrolsGeometry
        x = g.x
        y = g.y
        width = Math.max(minimumWidth, g.width)
        height = Math.max(minimumHeight, g.height)
        _placed = true
        storeGeometry()
        if (LMCConstants.slideshowRunning)
            showNormal()
    }
}
