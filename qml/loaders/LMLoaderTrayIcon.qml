import QtQuick
import Lumento

// One tray icon from the first stage on, shown or not by its setting.
Loader {
    asynchronous: true
    sourceComponent: Component { LMTrayIcon {} }
}
