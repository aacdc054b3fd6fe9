import QtQuick
import Lumento
import "LMSettingsExtensionsInfo.js" as Info

// One extension on the extension shortcuts page: its name, its staged combination as a
// button that records a new one, and why a combination was refused.
Rectangle {
    id: row

    required property int index
    required property string modelData
    // the page: its lists, its staged combinations and its recording state
    required property Item page

    readonly property string extensionId: modelData
    readonly property var handler: page._handler
    readonly property string extName: handler.getExtensionName(extensionId)
    readonly property string extShortcut: page.ext2Sh[extensionId] !== undefined ? page.ext2Sh[extensionId] : ""
    readonly property bool extEnabled: page.extensionsEnabled.indexOf(extensionId) !== -1
    readonly property string tooltipText: (extEnabled ? "" : "<b><i>currently disabled</i></b>") + Info.tooltipText(handler, extensionId)

    readonly property int messageWidth: Math.max(0, width - namecell.width - combobut.width - 50)

    property alias button: combobut
    property alias errExt: err_ext
    property alias errExtDef: err_extdef
    property alias errInt: err_int
    property alias errIntDef: err_intdef

    width: page.contentWidth
    height: 40
    color: palette.alternateBase
    clip: true
    opacity: extEnabled ? 1 : 0.6
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // true when sh is in conflict; the message that says so is shown
    function checkDuplicate(sh) {
        const holder = handler.getExtensionForShortcut(sh)
        const own = sh === extShortcut
        if (page._shortcuts.getNumberExternalCommandsForShortcut(sh) > 0 || page._shortcuts.getNumberInternalCommandsForShortcut(sh) > 0) {
            const m = own ? err_intdef : err_int
            m.errSh = sh
            m.visible = true
            return true
        }
        if (holder !== "" && holder !== extensionId) {
            const m = own ? err_extdef : err_ext
            m.errSh = sh
            m.visible = true
            return true
        }
        for (const m of [err_ext, err_extdef, err_int, err_intdef])
            m.visible = false
        return false
    }

    // the handler kept its combination for another extension
    function showRefused() {
        err_ext.errSh = extShortcut
        err_ext.visible = true
    }

    function record() {
        page.extensionIdIndexForDetectingNewShortcut = index
        LMCNotify.settingsmanagerSendCommand("changeShortcut", [extShortcut, index, index])
    }

    Component.onCompleted: {
        console.warn(">>>", extName, "::", extensionId, "/", extShortcut)
        checkDuplicate(extShortcut)
    }

    Connections {
        target: LMCNotify
        function onSettingsmanagerSendCommand(what, args) {
            if (what !== "newShortcut" || row.page.extensionIdIndexForDetectingNewShortcut !== row.index)
                return
            console.debug("args: what =", what)
            console.debug("args: args =", JSON.stringify(args))
            const c = args[2]
            if (!row.checkDuplicate(c)) {
                console.warn(">>> UPDATING:", row.extensionId, "->", c)
                row.page.stage(row.extensionId, c)
            }
            row.page.extensionIdIndexForDetectingNewShortcut = -1
        }
    }

    component Message: LMText {
        property string errSh: ""
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.weight: LMCLook.fontWeightBold
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Row {
        x: 10
        height: row.height
        spacing: 20

        LMText {
            id: namecell
            objectName: "name"
            anchors.verticalCenter: parent.verticalCenter
            width: row.page.maxWidth
            text: row.extName
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            font.strikeout: !row.extEnabled
            onImplicitWidthChanged: row.page.maxWidth = Math.max(row.page.maxWidth, Math.ceil(implicitWidth))
            Component.onCompleted: row.page.maxWidth = Math.max(row.page.maxWidth, Math.ceil(implicitWidth))

            LMMouseArea {
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.WhatsThisCursor
                text: row.tooltipText
            }
        }

        LMButton {
            id: combobut
            objectName: "combo"
            anchors.verticalCenter: parent.verticalCenter
            text: row.extShortcut
            onTextChanged: row.checkDuplicate(text)
            onClicked: row.record()
        }

        Message {
            id: err_ext
            width: row.messageWidth
            objectName: "errExt"
            text: qsTranslate("settingsmanager", "The chosen shortcut (%1) is already in use by another extension.").arg(errSh)
        }
        Message {
            id: err_extdef
            width: row.messageWidth
            objectName: "errExtDef"
            text: qsTranslate("settingsmanager", "This shortcut is already in use by another extension and will not do anything.")
        }
        Message {
            id: err_int
            width: row.messageWidth
            objectName: "errInt"
            text: qsTranslate("settingsmanager", "The chosen shortcut (%1) is already in use internally and cannot be used.").arg(errSh)
        }
        Message {
            id: err_intdef
            width: row.messageWidth
            objectName: "errIntDef"
            text: qsTranslate("settingsmanager", "This shortcut is already in use internally and will not do anything.")
        }
    }
}
