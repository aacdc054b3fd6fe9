import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Lumento

import "../other/LMCommonFunctions.js" as LMF

// Every log line since start, to copy or save, and the debug switch. The text grows
// by what was appended, so that a busy debug log is not laid out anew at every line.
ApplicationWindow {
    id: logging_top

    width: 800
    height: 600
    minimumWidth: 300
    minimumHeight: 200
    modality: Qt.NonModal
    visible: false
    color: "transparent"
    title: qsTranslate("logging", "Log/Debug") + " | Lumento"

    // services, replaced by stand-ins in tests
    property var _config: LMCScriptsConfig
    property var _clipboard: LMCScriptsClipboard
    property var _files: LMCScriptsFilesPaths

    readonly property alias actionsMenu: actionsmenu
    readonly property alias saveFailedBox: savefailed

    // what the text area shows of the log, to append only what is new
    property string _shown: ""

    LMPopoutPlacement {
        id: placement
        window: logging_top
    }

    function showWindow() {
        const win = _config.amIOnWindows()
        if (win)
            opacity = 0
        // over the viewer, where the user looks, not where the window system puts it
        if (!visible)
            placement.place(Qt.rect(x, y, width, height), false)
        showNormal()
        placement.bringToFront()
        if (win)
            showOpacity.restart()
        debugbox.checked = LMCConstants.debugMode
        syncText()
    }

    // The log keeps its newest lines only: after a trim the old text is no prefix of
    // the new one any more, and the area takes the text anew once.
    function syncText() {
        const all = LMCConstants.debugLogMessages
        if (all === _shown)
            return
        const area = logtext.area
        if (_shown !== "" && all.length > _shown.length && all.startsWith(_shown)) {
            // a read-only edit refuses inserts, also those of its owner
            area.readOnly = false
            area.insert(area.length, all.substring(_shown.length))
            area.readOnly = true
        } else
            area.text = all
        _shown = all
    }

    function saveLog() {
        _files.saveLogToFile(LMCConstants.debugLogMessages, failed => {
            if (failed !== "" && failed !== undefined) {
                savefailed.informativeText = LMF.escapeHtml(failed)
                savefailed.show()
            }
        })
    }

    NumberAnimation {
        id: showOpacity
        target: logging_top
        property: "opacity"
        from: 0
        to: 1
        duration: 100
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.8
    }

    LMTextL {
        id: heading
        y: 5
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("logging", "Debug/Log")
    }

    LMTextArea {
        id: logtext
        y: heading.height + 10
        width: parent.width
        height: logging_top.height - heading.height - bottomrow.height - 15
        area.readOnly: true
        area.textFormat: TextEdit.PlainText
    }

    // hidden, it catches up when shown
    Connections {
        target: LMCConstants
        function onDebugLogMessagesChanged() {
            if (logging_top.visible)
                logging_top.syncText()
        }
    }

    Rectangle {
        id: bottomrow
        y: logging_top.height - height
        width: parent.width
        height: closebutton.height
        color: palette.base

        Rectangle {
            width: parent.width
            height: 1
            color: LMCLook.baseBorder
        }

        LMCheckBox {
            id: debugbox
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("logging", "enable")
            onClicked: LMCConstants.debugMode = checked
        }

        LMButtonElement {
            id: closebutton
            x: (parent.width - width) / 2
            y: 1
            text: genericStringClose
            onClicked: logging_top.close()
        }

        LMButtonElement {
            id: actionsbutton
            x: parent.width - width
            y: 1
            width: height
            text: "..."
            onClicked: actionsmenu.popup(actionsbutton, 0, 0)
        }
    }

    LMMenu {
        id: actionsmenu
        LMMenuItem {
            text: qsTranslate("logging", "copy to clipboard")
            onTriggered: logging_top._clipboard.copyTextToClipboard(LMCConstants.debugLogMessages)
        }
        LMMenuItem {
            text: qsTranslate("logging", "save to file")
            onTriggered: logging_top.saveLog()
        }
    }

    LMMessageBox {
        id: savefailed
        title: qsTranslate("logging", "Saving failed")
        text: qsTranslate("logging", "The log could not be saved to this file:")
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (what === "show" && param.length > 0 && param[0] === "Logging")
                logging_top.showWindow()
        }
    }
}
