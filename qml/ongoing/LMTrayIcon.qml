import QtQuick
import QtQuick.Window
import Qt.labs.platform as Platform
import Lumento

// The logo in the desktop's tray: shows or hides the main window, and quits.
Platform.SystemTrayIcon {
    id: tray_top

    // Given its icon first, and shown only then: an icon set while the tray icon is
    // being made is loaded no earlier than it is shown, and shown without one the
    // platform's tray icon warns.
    visible: false
    Component.onCompleted: {
        icon.source = Qt.binding(() => LMCSettings.interfaceTrayIconMonochrome ? "image://svg/:/other/logo_white.svg"
                                                                               : "image://svg/:/other/logo.svg")
        visible = Qt.binding(() => LMCSettings.interfaceTrayIcon > 0)
    }

    // The window keeps its closing rule: from now on closing hides it to the tray.
    // A minimized window is only brought forward; the main window applies a state
    // 100 ms after the last request.
    function triggerVisibility() {
        LMCSettings.interfaceTrayIcon = 1
        const state = LMCConstants.windowState
        if (state === Window.Hidden)
            LMCNotify.setWindowState(LMCConstants.windowMaxAndNotWindowed ? Window.Maximized : Window.Windowed)
        else if (state === Window.Minimized)
            LMCNotify.windowRaiseAndFocus()
        else
            LMCNotify.setWindowState(Window.Hidden)
    }

    onActivated: (reason) => triggerVisibility()

    menu: Platform.Menu {
        id: traymenu
        Component.onCompleted: traymenu.visible = false

        Platform.MenuItem {
            text: LMCConstants.windowState === Window.Hidden ? qsTranslate("trayicon", "Show Lumento")
                                                             : qsTranslate("trayicon", "Hide Lumento")
            onTriggered: tray_top.triggerVisibility()
        }

        Platform.MenuItem {
            text: qsTranslate("trayicon", "Quit Lumento")
            onTriggered: LMCNotify.lumentoQuit()
        }
    }
}
