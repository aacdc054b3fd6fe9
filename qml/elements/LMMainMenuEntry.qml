import QtQuick
import Lumento

// One clickable row of the main menu: it shows an extension, tells its
// container, runs an internal command or starts an external one.
Item {
    id: entry_top

    property string txt: ""
    property string img: ""
    property string img_end: ""
    property string cmd: ""
    property string extensionId: ""
    property bool customEntry: false
    property string custom_args: ""
    property string custom_close: ""
    property bool closeMenu: false
    property bool active: true
    property string tooltip: txt
    property int smallestWidth: 0
    property int menuColWidth: 0
    property bool alignCenter: false
    property alias font: label.font
    property bool hovered: false
    property Item mainmenuTop: null
    property var mainmenuMenuItem: null
    // a touch held this long opens the entry's menu
    property int longPressDelay: 1000

    // the services a row runs its command through (tests give their own)
    property var _shortcuts: LMCScriptsShortcuts
    property var _folderModel: LMCFileFolderModel

    signal clicked()
    signal hideMainMenu()

    width: Math.max(smallestWidth === 0 ? menuColWidth : smallestWidth, row.width + 10)
    height: row.height + 10

    // of the icons and the label
    property real contentOpacity: !active ? 0.4 : (hovered ? 1 : 0.8)

    Rectangle {
        anchors.fill: parent
        color: LMCLook.baseBorder
        radius: 5
        opacity: entry_top.hovered ? 0.4 : 0
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    Row {
        id: row
        x: entry_top.alignCenter ? (entry_top.width - width) / 2 : 5
        y: 5
        spacing: 10

        Image {
            id: icon
            visible: entry_top.img !== ""
            width: label.height
            height: label.height
            sourceSize: Qt.size(label.height, label.height)
            source: entry_top.extensionId !== "" || entry_top.img.startsWith("data:image/png;base64")
                    ? entry_top.img
                    : (entry_top.img !== "" ? "image://svg/:/" + LMCLook.iconShade + "/" + entry_top.img : "")
            opacity: entry_top.contentOpacity
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }

        LMText {
            id: label
            // names of files, extensions and user entries are data, not markup
            textFormat: Text.PlainText
            text: entry_top.txt
            opacity: entry_top.contentOpacity
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }

        Image {
            id: iconEnd
            visible: entry_top.img_end !== ""
            width: label.height
            height: label.height
            sourceSize: Qt.size(label.height, label.height)
            source: entry_top.img_end !== "" ? "image://svg/:/" + LMCLook.iconShade + "/" + entry_top.img_end : ""
            opacity: entry_top.contentOpacity
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
        }
    }

    LMMouseArea {
        id: mouse
        anchors.fill: parent
        enabled: entry_top.active
        hoverEnabled: true
        cursorShape: entry_top.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        text: entry_top.tooltip
        onEntered: entry_top.hovered = true
        onExited: entry_top.hovered = false
        onClicked: executeClick()

        function executeClick() {
            if (entry_top.extensionId !== "") {
                LMCNotify.loaderShowExtension(entry_top.extensionId)
            } else if (entry_top.cmd === "") {
                entry_top.clicked()
            } else if (!entry_top.customEntry || entry_top.cmd.startsWith("__")) {
                entry_top._shortcuts.executeInternalCommand(entry_top.cmd)
            } else {
                const started = entry_top._shortcuts.executeExternal(entry_top.cmd, entry_top.custom_args,
                                                                     entry_top._folderModel.currentFile)
                // nothing ran: nothing is closed, and the user is told
                if (started === false) {
                    LMCNotify.showNotificationMessage(qsTranslate("MainMenu", "Command failed"),
                                                      qsTranslate("MainMenu", "The program could not be started:") + " " + entry_top.cmd)
                    return
                }
                if (entry_top.custom_close === "1")
                    LMCNotify.windowClose()
            }
            if (entry_top.closeMenu && !LMCSettings.interfacePopoutMainMenu)
                entry_top.hideMainMenu()
        }
    }

    // taps work on an inactive entry too; a resting finger opens the context menu
    MultiPointTouchArea {
        anchors.fill: parent
        maximumTouchPoints: 1
        mouseEnabled: false

        property point pressPos: Qt.point(-1, -1)

        onPressed: (touchPoints) => {
            pressPos = Qt.point(touchPoints[0].x, touchPoints[0].y)
            longPress.restart()
        }
        onUpdated: (touchPoints) => {
            const dx = touchPoints[0].x - pressPos.x
            const dy = touchPoints[0].y - pressPos.y
            if (Math.sqrt(dx * dx + dy * dy) > 50)
                longPress.stop()
        }
        onReleased: {
            longPress.stop()
            if (!entry_top.mainmenuMenuItem || !entry_top.mainmenuMenuItem.opened)
                mouse.executeClick()
        }

        Timer {
            id: longPress
            interval: entry_top.longPressDelay
            repeat: false
            onTriggered: {
                if (!entry_top.mainmenuMenuItem)
                    return
                const pos = entry_top.mapToItem(entry_top.mainmenuTop, parent.pressPos.x, parent.pressPos.y)
                entry_top.mainmenuMenuItem.popup(pos)
            }
        }
    }
}
