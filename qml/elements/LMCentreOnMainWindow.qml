import QtQuick
import QtQuick.Window
import Lumento

// Opens a small window of its own in the middle of the main window. Without a place
// of its own the window manager puts it where it likes, the screen's top-left corner
// over a maximized main window. While the window is hidden its place follows the main
// window; once it shows, it stays where the user moves it.
QtObject {
    id: centre_top

    required property Window window
    readonly property Window mainWindow: LMGlobalItems.rootWindow
    readonly property point _middle: (window !== null && mainWindow !== null)
                                     ? Qt.point(mainWindow.x + Math.round((mainWindow.width - window.width) / 2),
                                                mainWindow.y + Math.round((mainWindow.height - window.height) / 2))
                                     : Qt.point(0, 0)

    function _place() {
        if (window === null || mainWindow === null || window.visible)
            return
        window.x = _middle.x
        window.y = _middle.y
    }

    on_MiddleChanged: _place()
    Component.onCompleted: _place()

    readonly property Connections _hidden: Connections {
        target: centre_top.window
        function onVisibleChanged() { centre_top._place() }
    }
}
