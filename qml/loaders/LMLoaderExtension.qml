import QtQuick
import Lumento

// The container of one enabled extension, made when the extension is set up or first
// shown. By file name: the extension templates are compiled only once one is needed.
Loader {
    required property int modelData

    readonly property string extensionId: LMCExtensionsHandler.getExtensions()[modelData] ?? ""

    active: false
    asynchronous: false

    Component.onCompleted: setSource(Qt.resolvedUrl("../elements/LMTemplateExtensionContainer.qml"),
                                     { "extensionId": extensionId,
                                       "nameId": LMCExtensionsHandler.getExtensionNameId(extensionId) })
}
