import QtQuick
import QtQuick.Window
import Lumento
import "../LMWindowButtonsEntries.js" as Entries

// One cell of the row: reads its entry and loads the button it names, or none where the entry does not apply.
Item {
    id: deleg

    required property int index
    required property string modelData
    required property Item buttons

    readonly property var parsed: Entries.parse(modelData)
    readonly property string entry: modelData
    readonly property string comp: parsed.name
    readonly property bool fullscreenonly: parsed.fullscreenonly
    readonly property bool windowedonly: parsed.windowedonly
    readonly property bool alwaysontop: parsed.alwaysontop

    width: ldr.active && ldr.item ? ldr.item.width : 0
    height: ldr.active && ldr.item ? ldr.item.height : 0
    // a cell of size 0 takes no spacing either
    visible: width > 0

    // moved inside the row under a resting pointer
    onXChanged: Qt.callLater(recheckHover)

    function recheckHover() {
        if (ldr.item !== null && ldr.item.recheckHover !== undefined)
            ldr.item.recheckHover()
    }

    Loader {
        id: ldr
        active: Entries.active(deleg.parsed, LMCConstants.windowFullScreen, deleg.buttons.visibleAlways)
        sourceComponent: {
            switch (deleg.comp) {
            case "left": return comp_left
            case "right": return comp_right
            case "menu": return comp_menu
            case "ontop": return comp_ontop
            case "fullscreen": return comp_fullscreen
            case "minimize": return comp_min
            case "maximize": return comp_max
            case "close": return comp_close
            default: return comp_unknown
            }
        }
    }

    Component {
        id: comp_left
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "left"
            iconFile: "leftarrow.svg"
            tip: qsTranslate("navigate", "Navigate to previous image in folder")
            buttonEnabled: LMCFileFolderModel.countMainView > 0
            followEnabledForMouse: true
            opacity: (LMCConstants.modalWindowOpen || LMCConstants.slideshowRunning) ? 0 : (buttonEnabled ? (hovered ? 1 : 0.8) : 0.5)
            visible: opacity > 0 && !LMCConstants.slideshowRunning
            action: () => LMCScriptsShortcuts.executeInternalCommand("__prev")
        }
    }
    Component {
        id: comp_right
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "right"
            iconFile: "rightarrow.svg"
            tip: qsTranslate("navigate", "Navigate to next image in folder")
            buttonEnabled: LMCFileFolderModel.countMainView > 0
            followEnabledForMouse: true
            opacity: (LMCConstants.modalWindowOpen || LMCConstants.slideshowRunning) ? 0 : (buttonEnabled ? (hovered ? 1 : 0.8) : 0.5)
            visible: opacity > 0
            action: () => LMCScriptsShortcuts.executeInternalCommand("__next")
        }
    }
    Component {
        id: comp_menu
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "menu"
            iconFile: "menu.svg"
            // the open menu lies under the tip
            tip: LMCConstants.mainmenuOpacity > 0 ? "" : qsTranslate("quickinfo", "Click here to show main menu")
            opacity: (LMCConstants.modalWindowOpen || LMCConstants.slideshowRunning) ? 0 : (hovered ? 1 : 0.8)
            visible: opacity > 0
            action: () => LMCScriptsShortcuts.executeInternalCommand("__toggleMainMenu")
        }
    }
    Component {
        id: comp_ontop
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "ontop"
            iconFile: "keepforeground.svg"
            tip: LMCSettings.interfaceKeepWindowOnTop ? qsTranslate("quickinfo", "Click here to not keep window in foreground")
                                                      : qsTranslate("quickinfo", "Click here to keep window in foreground")
            opacity: (hovered ? 1 : 0.5) * (LMCSettings.interfaceKeepWindowOnTop ? 1 : 0.8)
            action: () => LMCSettings.interfaceKeepWindowOnTop = !LMCSettings.interfaceKeepWindowOnTop
        }
    }
    Component {
        id: comp_fullscreen
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "fullscreen"
            iconFile: LMCSettings.interfaceWindowMode ? "fullscreen_on.svg" : "fullscreen_off.svg"
            tip: LMCSettings.interfaceWindowMode ? qsTranslate("quickinfo", "Click here to enter fullscreen mode")
                                                 : qsTranslate("quickinfo", "Click here to exit fullscreen mode")
            action: () => LMCSettings.interfaceWindowMode = !LMCSettings.interfaceWindowMode
        }
    }
    Component {
        id: comp_min
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "minimize"
            iconFile: LMCScriptsConfig.amIOnWindows() ? "windows-minimize.svg" : "minimize.svg"
            tip: qsTranslate("quickinfo", "Click here to minimize window")
            action: () => LMCNotify.setWindowState(Window.Minimized)
        }
    }
    Component {
        id: comp_max
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "maximize"
            readonly property bool windowed: LMCConstants.windowState === Window.Windowed
            iconFile: LMCScriptsConfig.amIOnWindows() ? (windowed ? "windows-maximize.svg" : "windows-restore.svg")
                                                      : (windowed ? "maximize.svg" : "restore.svg")
            tip: LMCConstants.windowState === Window.Maximized ? qsTranslate("quickinfo", "Click here to restore window")
                                                               : qsTranslate("quickinfo", "Click here to maximize window")
            // leaving full screen goes through the window mode, as the full-screen
            // button does: a bare state request left a frameless window without handles
            action: () => {
                if (windowed)
                    LMCNotify.setWindowState(Window.Maximized)
                else if (LMCConstants.windowState === Window.FullScreen)
                    LMCSettings.interfaceWindowMode = true
                else
                    LMCNotify.setWindowState(Window.Windowed)
            }
        }
    }
    Component {
        id: comp_close
        LMWindowButtonsModernButton {
            buttons: deleg.buttons
            objectName: "close"
            iconFile: "close.svg"
            tip: qsTranslate("quickinfo", "Click here to close Lumento")
            action: () => LMCNotify.windowClose()
        }
    }
    Component {
        id: comp_unknown
        Rectangle {
            objectName: "unknown"
            width: deleg.buttons.buttonSize
            height: deleg.buttons.buttonSize
            color: "red"
            LMText {
                anchors.centerIn: parent
                color: "white"
                text: "?"
            }
        }
    }
}
