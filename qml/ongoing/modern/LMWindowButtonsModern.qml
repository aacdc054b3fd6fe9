import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Lumento
import "LMWindowButtonsEntries.js" as Entries

// The row of window buttons in the top right corner. The main copy publishes its
// rectangle; the copy above modal pop-ups (visibleAlways) holds only the entries
// marked for it.
Item {
    id: wb_top

    property int distanceFromEdge: 5
    property bool hideAtStartup: true
    property bool nearTopEdge: false
    property bool visibleAlways: false
    property string iconSourcePrefix: LMCSettings.interfaceWindowButtonsFollowAccentColor
                                      ? ("image://svgcolor/" + palette.base.toString() + ":://::") : "image://svg/"
    property var menuItem: null
    readonly property int buttonSize: 3 * LMCSettings.interfaceWindowButtonsSize
    readonly property bool menuOpen: menuItem !== null && menuItem.opened
    readonly property alias row: row

    width: row.width
    height: row.height
    x: LMCConstants.availableWidth - width - distanceFromEdge
    y: state === "visible" ? distanceFromEdge : -height

    visible: !(LMCConstants.slideshowRunning && LMCSettings.slideshowHideWindowButtons)
             && LMCSettings.interfaceWindowButtonsShow && opacity > 0 && !LMCConstants.faceTaggingMode
    opacity: hideAtStartup ? 0 : 1

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on y {
        enabled: !LMCSettings.generalDisableAllAnimations
                 && (LMCSettings.interfaceWindowButtonsAutoHide || LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
        NumberAnimation { duration: 200 }
    }

    // follows the settings until a pointer move, the countdown or a message box assigns it
    state: (!LMCSettings.interfaceWindowButtonsAutoHide && LMCSettings.interfaceWindowButtonsShow) ? "visible" : "hidden"
    states: [
        State { name: "visible" },
        State { name: "hidden" }
    ]
    onStateChanged: {
        if (state === "hidden" && menuItem !== null)
            menuItem.dismiss()
    }

    onXChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.x = x
    onYChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.y = y
    onWidthChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.width = width
    onHeightChanged: if (!visibleAlways) LMCConstants.windowButtonsCurrentRect.height = height

    function handleMouseMove(posy) {
        if ((!LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge) || LMCConstants.modalWindowOpen) {
            resetAutoHide.stop()
            state = "visible"
            nearTopEdge = true
            return
        }
        const trigger = LMCSettings.interfaceHotEdgeSize * 5 * (LMCSettings.interfaceEdgeTopAction !== "" ? 2 : 1)
        if (!LMCSettings.interfaceWindowButtonsAutoHideTopEdge || posy < trigger)
            state = "visible"
        nearTopEdge = posy < trigger
        if (!nearTopEdge && (!resetAutoHide.running || LMCSettings.interfaceWindowButtonsAutoHide))
            resetAutoHide.restart()
    }

    Timer {
        id: fadeIn
        interval: 200
        onTriggered: wb_top.hideAtStartup = false
    }

    Timer {
        id: resetAutoHide
        interval: 500 + LMCSettings.interfaceWindowButtonsAutoHideTimeout
        onTriggered: {
            if ((!wb_top.nearTopEdge || !LMCSettings.interfaceWindowButtonsAutoHideTopEdge) && !wb_top.menuOpen)
                wb_top.state = "hidden"
        }
    }

    Connections {
        target: LMCNotify
        function onMouseMove(posx, posy) {
            wb_top.handleMouseMove(posy)
        }
        function onCloseAllContextMenus() {
            if (wb_top.menuItem !== null)
                wb_top.menuItem.dismiss()
        }
    }

    Connections {
        target: LMCConstants
        function onModalWindowOpenChanged() {
            if (LMCConstants.modalWindowOpen)
                wb_top.state = "visible"
        }
    }

    Component.onCompleted: {
        if (!visibleAlways) {
            LMCConstants.windowButtonsCurrentRect = Qt.rect(x, y, width, height)
        }
        fadeIn.start()
    }

    // beneath the buttons: a right click between them opens the menu, nothing passes
    LMMouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton && wb_top.menuItem !== null)
                wb_top.menuItem.popup()
        }
    }

    Row {
        id: row
        spacing: 2
        property var entries: LMCSettings.interfaceWindowButtonsItems

        Repeater {
            model: row.entries
            Item {
                id: deleg
                required property int index
                required property string modelData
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
                Loader {
                    id: ldr
                    active: Entries.active(deleg.parsed, LMCConstants.windowFullScreen, wb_top.visibleAlways)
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
            }
        }
    }

    // The button family: an icon, a click and a long touch that opens the menu.
    component WindowButton: Image {
        id: btn
        property string iconFile: ""
        property string tip: ""
        property bool buttonEnabled: true
        property bool followEnabledForMouse: false
        property real restOpacity: 0.8
        readonly property bool hovered: mouse.containsMouse
        property var action: () => {}

        width: wb_top.buttonSize
        height: wb_top.buttonSize
        sourceSize: Qt.size(width, height)
        mipmap: true
        smooth: true
        source: wb_top.iconSourcePrefix + ":/" + LMCLook.iconShade + "/" + iconFile
        opacity: hovered ? 1 : restOpacity
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        function executeClick(button) {
            if (button === Qt.LeftButton)
                action()
            else if (button === Qt.RightButton && wb_top.menuItem !== null)
                wb_top.menuItem.popup()
        }

        LMMouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            enabled: btn.followEnabledForMouse ? (btn.buttonEnabled && btn.opacity > 0) : true
            cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            text: btn.tip
            onClicked: (m) => btn.executeClick(m.button)
        }

        MultiPointTouchArea {
            id: toucharea
            anchors.fill: parent
            mouseEnabled: false
            maximumTouchPoints: 1
            enabled: btn.followEnabledForMouse ? btn.buttonEnabled : true
            property point touchPos: Qt.point(0, 0)
            onPressed: (points) => {
                touchPos = Qt.point(points[0].x, points[0].y)
                touchShowMenu.restart()
            }
            onUpdated: (points) => {
                const p = points[0]
                if (Math.sqrt(Math.pow(p.x - touchPos.x, 2) + Math.pow(p.y - touchPos.y, 2)) > 50)
                    touchShowMenu.stop()
            }
            onReleased: {
                touchShowMenu.stop()
                if (!wb_top.menuOpen)
                    btn.executeClick(Qt.LeftButton)
            }
            Timer {
                id: touchShowMenu
                interval: 1000
                onTriggered: {
                    if (wb_top.menuItem !== null)
                        wb_top.menuItem.popup(toucharea.mapToItem(wb_top, toucharea.touchPos))
                }
            }
        }
    }

    Component {
        id: comp_left
        WindowButton {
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
        WindowButton {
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
        WindowButton {
            objectName: "menu"
            iconFile: "menu.svg"
            tip: qsTranslate("quickinfo", "Click here to show main menu")
            opacity: (LMCConstants.modalWindowOpen || LMCConstants.slideshowRunning) ? 0 : (hovered ? 1 : 0.8)
            visible: opacity > 0
            action: () => LMCScriptsShortcuts.executeInternalCommand("__toggleMainMenu")
        }
    }
    Component {
        id: comp_ontop
        WindowButton {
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
        WindowButton {
            objectName: "fullscreen"
            iconFile: LMCSettings.interfaceWindowMode ? "fullscreen_on.svg" : "fullscreen_off.svg"
            tip: LMCSettings.interfaceWindowMode ? qsTranslate("quickinfo", "Click here to enter fullscreen mode")
                                                 : qsTranslate("quickinfo", "Click here to exit fullscreen mode")
            action: () => LMCSettings.interfaceWindowMode = !LMCSettings.interfaceWindowMode
        }
    }
    Component {
        id: comp_min
        WindowButton {
            objectName: "minimize"
            iconFile: LMCScriptsConfig.amIOnWindows() ? "windows-minimize.svg" : "minimize.svg"
            tip: qsTranslate("quickinfo", "Click here to minimize window")
            action: () => LMCNotify.setWindowState(Window.Minimized)
        }
    }
    Component {
        id: comp_max
        WindowButton {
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
        WindowButton {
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
            width: wb_top.buttonSize
            height: wb_top.buttonSize
            color: "red"
            LMText {
                anchors.centerIn: parent
                color: "white"
                text: "?"
            }
        }
    }

    Loader {
        id: menuloader
        asynchronous: true
        sourceComponent: LMMenu {
            id: menucomponent

            LMMenuItem {
                text: qsTranslate("metadata", "Window buttons")
                enabled: false
                font.italic: true
                moveToRightABit: true
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("settingsmanager", "show")
                checkable: true
                checked: LMCSettings.interfaceWindowButtonsShow
                onCheckedChanged: {
                    if (checked !== LMCSettings.interfaceWindowButtonsShow)
                        LMCSettings.interfaceWindowButtonsShow = checked
                    checked = Qt.binding(() => LMCSettings.interfaceWindowButtonsShow)
                    if (!checked)
                        menucomponent.dismiss()
                }
            }
            LMMenu {
                title: qsTranslate("settingsmanager", "visibility")
                ButtonGroup { id: grp }
                LMMenuItem {
                    text: qsTranslate("settingsmanager", "always")
                    checkable: true
                    checkableLikeRadioButton: true
                    ButtonGroup.group: grp
                    checked: !LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge
                    onCheckedChanged: {
                        if (checked && (LMCSettings.interfaceWindowButtonsAutoHide || LMCSettings.interfaceWindowButtonsAutoHideTopEdge)) {
                            LMCSettings.interfaceWindowButtonsAutoHide = false
                            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = false
                        }
                        checked = Qt.binding(() => !LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
                    }
                }
                LMMenuItem {
                    text: qsTranslate("settingsmanager", "cursor move")
                    checkable: true
                    checkableLikeRadioButton: true
                    ButtonGroup.group: grp
                    checked: LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge
                    onCheckedChanged: {
                        if (checked && !(LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge)) {
                            LMCSettings.interfaceWindowButtonsAutoHide = true
                            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = false
                        }
                        checked = Qt.binding(() => LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
                    }
                }
                LMMenuItem {
                    text: qsTranslate("settingsmanager", "cursor near top edge")
                    checkable: true
                    checkableLikeRadioButton: true
                    ButtonGroup.group: grp
                    checked: LMCSettings.interfaceWindowButtonsAutoHideTopEdge
                    onCheckedChanged: {
                        if (checked && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge) {
                            LMCSettings.interfaceWindowButtonsAutoHide = false
                            LMCSettings.interfaceWindowButtonsAutoHideTopEdge = true
                        }
                        checked = Qt.binding(() => LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
                    }
                }
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("settingsmanager", "Manage in settings manager")
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
                onTriggered: LMCNotify.openSettingsManagerAt(0, "wibu")
            }

            onAboutToShow: LMCConstants.addToWhichContextMenusOpen("windowbuttons")
            onAboutToHide: recordAsClosed.restart()
            Timer {
                id: recordAsClosed
                interval: 200
                onTriggered: {
                    if (!menucomponent.visible)
                        LMCConstants.removeFromWhichContextMenusOpen("windowbuttons")
                }
            }
            Component.onCompleted: wb_top.menuItem = menucomponent
        }
    }
}
