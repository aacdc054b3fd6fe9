import QtQuick
import Lumento
import "LMSettingsExtensionsInfo.js" as Info

// One available extension on the extension management page: a strip with its check
// box, marks, description and trust button, and below it, while the row is open, the
// extension's own settings view (which reads this row as `extension_setting`).
Rectangle {
    id: extension_setting

    required property int index
    required property Item page

    readonly property var handler: page._handler
    readonly property string extensionId: page.allExtensions[index] !== undefined ? page.allExtensions[index] : ""
    readonly property string nameId: handler.getExtensionNameId(extensionId)
    readonly property string extVersion: String(handler.getExtensionVersion(extensionId))
    readonly property string extName: handler.getExtensionName(extensionId)
    readonly property string extDesc: handler.getExtensionDescription(extensionId)
    readonly property string extAuthor: handler.getExtensionAuthor(extensionId)
    readonly property string extContact: handler.getExtensionContact(extensionId)
    readonly property string extWebsite: handler.getExtensionWebsite(extensionId)
    readonly property string extBaseDir: handler.getExtensionLocation(extensionId)
    readonly property bool isSystemExtension: handler.isSystemExtension(extensionId)
    readonly property bool isDebugBuild: page._config.isDebugBuild()
    readonly property bool isVerified: isSystemExtension || isDebugBuild || handler.verifyExtension(extBaseDir, "")
    readonly property bool hasSettings: handler.getHasSettings(extensionId)
    // greyed when neither verified nor trusted: it takes no clicks and is never enabled
    readonly property bool usable: isVerified || LMCSettings.generalExtensionsAllowUntrusted.indexOf(extensionId) !== -1
    readonly property bool expanded: page.currentExpandedSetting === index
    readonly property bool revoked: page.extensionTrustRevoked.indexOf(extensionId) !== -1
    readonly property string tooltipText: Info.tooltipText(handler, extensionId)
                                          + (isSystemExtension ? "<br><br><i>" + qsTranslate("settingsmanager", "This is a system extension.") + "</i>" : "")

    property alias checkbox: check
    property alias settingsView: settingsview

    width: page.contentWidth
    height: expanded ? 300 : 40
    color: palette.alternateBase
    clip: true
    opacity: check.checked ? 1 : (striphover.containsMouse ? 0.8 : 0.6)
    Behavior on height {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // a click on the strip opens the settings of a ticked extension that has them
    function stripClicked() {
        if (!hasSettings || !check.checked)
            check.checked = !check.checked
        else
            page.currentExpandedSetting = expanded ? -1 : index
    }

    Component.onCompleted: page.rowCreated(extension_setting)

    Connections {
        target: extension_setting.page
        function onLoadCheckedStatus() {
            check.loadAndSetDefault(extension_setting.page.extensionsEnabled.indexOf(extension_setting.extensionId) !== -1)
        }
        function onEnableAllExtensions() {
            if (extension_setting.usable)
                check.checked = true
        }
        function onDisableAllExtensions() {
            check.checked = false
        }
    }

    Item {
        id: strip
        width: parent.width
        height: 40
        enabled: extension_setting.usable

        LMMouseArea {
            id: striphover
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: extension_setting.hasSettings ? Qt.PointingHandCursor : Qt.ArrowCursor
            text: extension_setting.hasSettings
                  ? "<i>" + qsTranslate("settingsmanager", "Click here to show extension specific settings.") + "</i>" + extension_setting.tooltipText
                  : extension_setting.tooltipText
            onClicked: extension_setting.stripClicked()
        }

        LMCheckBox {
            id: check
            objectName: "check"
            x: 5
            anchors.verticalCenter: parent.verticalCenter
            text: extension_setting.extName
            tooltip: extension_setting.tooltipText
            onCheckedChanged: extension_setting.page.checkChanged(extension_setting.extensionId, extension_setting.index, checked)
        }

        LMMouseArea {
            x: check.x - 5
            width: check.width + 10
            height: parent.height
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            text: "<i>" + qsTranslate("settingsmanager", "Click here to enable/disable extension.") + "</i>" + extension_setting.tooltipText
            onClicked: check.checked = !check.checked
        }

        Row {
            id: marks
            x: check.x + check.width + 5
            height: parent.height
            spacing: 5
            Image {
                anchors.verticalCenter: parent.verticalCenter
                visible: extension_setting.isSystemExtension
                width: check.height * 0.75
                height: width
                sourceSize: Qt.size(width, height)
                source: visible ? "image://svg/:/" + LMCLook.iconShade + "/computer.svg" : ""
            }
            Image {
                objectName: "verified"
                anchors.verticalCenter: parent.verticalCenter
                visible: !extension_setting.isSystemExtension && !extension_setting.isDebugBuild
                width: check.height * 0.75
                height: width
                sourceSize: Qt.size(width, height)
                source: visible ? "image://svg/:/other/verified_" + (extension_setting.isVerified ? "yes" : "no") + ".svg" : ""
            }
        }

        LMText {
            x: marks.x + marks.width + 10
            width: Math.max(0, extension_setting.width - x - (revokebut.visible ? revokebut.width : 0) - 40 - 20)
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.8
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: extension_setting.extDesc
        }

        LMButton {
            id: revokebut
            objectName: "revoke"
            x: extension_setting.width - 10 - 40 - 10 - width
            anchors.verticalCenter: parent.verticalCenter
            height: 40
            smallerVersion: true
            fontWeight: LMCLook.fontWeightNormal
            visible: extension_setting.revoked || LMCSettings.generalExtensionsAllowUntrusted.indexOf(extension_setting.extensionId) !== -1
            enabled: !extension_setting.revoked
            //: Trust here refers to trusting an unverified extension to run.
            text: qsTranslate("settingsmanager", "Revoke trust")
            onClicked: extension_setting.page.revoke(extension_setting)
        }

        Image {
            x: extension_setting.width - 10 - 40
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            sourceSize: Qt.size(40, 40)
            opacity: extension_setting.hasSettings ? 1 : 0.1
            source: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
        }
    }

    Rectangle {
        y: 40
        width: parent.width
        height: 1
        color: LMCLook.baseBorder
        visible: extension_setting.height > 41
    }

    Loader {
        id: settingsview
        y: 41
        width: parent.width
        height: parent.height - 41
        active: extension_setting.height > 41 && extension_setting.usable && extension_setting.hasSettings
        source: active ? LMCScriptsFilesPaths.localFileUrl(extension_setting.extBaseDir + "/qml/" + extension_setting.nameId + "Settings.qml") : ""
    }
}
