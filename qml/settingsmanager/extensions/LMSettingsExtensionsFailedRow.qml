import QtQuick
import Lumento
import "LMSettingsExtensionsInfo.js" as Info

// One extension that failed its check at start-up: its name and description, and the
// button that trusts it from the next start on.
Rectangle {
    id: extensionfailed_setting

    required property int index
    required property Item page

    readonly property var handler: page._handler
    readonly property string extensionId: page.extensionsFailed[index] !== undefined ? page.extensionsFailed[index] : ""
    readonly property string extName: handler.getExtensionName(extensionId)
    readonly property string extDesc: handler.getExtensionDescription(extensionId)
    readonly property string tooltipText: Info.tooltipText(handler, extensionId)

    property alias trustButton: trustbut

    width: page.contentWidth
    height: 40
    color: palette.alternateBase

    LMText {
        id: name
        x: 5
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: extensionfailed_setting.extName

        LMMouseArea {
            x: -5
            width: parent.width + 10
            height: parent.height
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            text: extensionfailed_setting.tooltipText
        }
    }

    Image {
        id: mark
        x: name.x + name.width + 5
        anchors.verticalCenter: parent.verticalCenter
        visible: !extensionfailed_setting.page._config.isDebugBuild()
        width: visible ? name.height * 0.75 : 0
        height: width
        sourceSize: Qt.size(width, height)
        source: visible ? "image://svg/:/other/verified_no.svg" : ""
    }

    LMText {
        objectName: "failedDesc"
        x: mark.x + mark.width + 10
        width: Math.max(0, extensionfailed_setting.width - x - trustbut.width - 30)
        anchors.verticalCenter: parent.verticalCenter
        opacity: 0.8
        elide: Text.ElideRight
        textFormat: Text.PlainText
        // once trusted, what is left to do takes the description's place
        text: LMCSettings.generalExtensionsAllowUntrusted.indexOf(extensionfailed_setting.extensionId) === -1
              ? extensionfailed_setting.extDesc
              : qsTranslate("settingsmanager", "Trusted: restart Lumento to use this extension.")
    }

    LMButton {
        id: trustbut
        objectName: "trust"
        x: extensionfailed_setting.width - width
        anchors.verticalCenter: parent.verticalCenter
        height: 40
        smallerVersion: true
        fontWeight: LMCLook.fontWeightNormal
        enabled: LMCSettings.generalExtensionsAllowUntrusted.indexOf(extensionfailed_setting.extensionId) === -1
        //: Trust here refers to trusting an unverified extension to run.
        text: qsTranslate("settingsmanager", "Trust this extension")
        onClicked: extensionfailed_setting.page.trust(extensionfailed_setting.extensionId, extensionfailed_setting.extName)
    }
}
