import QtQuick
import QtQuick.Controls
import Lumento

// The root of an extension's settings file, inside its row on the extensions page
// (`extension_setting`). It holds no settings map: a file that needs the stored values
// makes its own ExtensionSettings.
Flickable {
    id: set_top

    property string extensionId: extension_setting.extensionId
    property string nameId: LMCExtensionsHandler.getExtensionNameId(extensionId)
    property string baseDir: LMCExtensionsHandler.getExtensionLocation(extensionId)

    anchors.fill: parent
    anchors.leftMargin: 10
    anchors.rightMargin: 10
    anchors.bottomMargin: 10
    anchors.topMargin: 15
    clip: true
    ScrollBar.vertical: LMVerticalScrollBar {}
}
