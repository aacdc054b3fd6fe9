import QtQuick
import QtQuick.Controls
import Lumento
import ExtensionSettings

// The root of an extension's own QML file. It takes `element_top` (the hosting frame)
// and `extension_container` from the context the frame's loader creates it in.
Flickable {
    id: extension_top

    property ExtensionSettings settings: element_top.settings
    property string extensionId: extension_container.extensionId
    property string nameId: extension_container.nameId
    property string baseDir: LMCExtensionsHandler.getExtensionLocation(extensionId)
    property bool isPoppedOut: settings ? !!settings["ExtPopout"] : false
    property bool isModernInterface: LMCSettings.generalInterfaceVariant === "modern"
    property bool isIntegratedInterface: !isModernInterface

    property alias color: bgrect.color
    property alias radius: bgrect.radius

    // a plain literal: extensions give their own texts in updateModalTexts
    property string modalButton1Text: "Close"
    property string modalButton2Text: ""
    property string modalButton3Text: ""
    property bool modalButton1Enabled: true
    property bool modalButton2Enabled: true
    property bool modalButton3Enabled: true

    readonly property bool _fixSizeToContent: isPoppedOut ? LMCExtensionsHandler.getExtensionPopoutFixSizeToContent(extensionId)
                                                          : LMCExtensionsHandler.getExtensionIntegratedFixSizeToContent(extensionId)

    signal updateModalTexts()
    signal leftClicked(var mouse)
    signal rightClicked(var mouse)

    // what an extension overrides by declaring a function of the same name
    function showing() { return true }
    function hiding() { return true }
    function modalButton1Action() { hide() }
    function modalButton2Action() { }
    function modalButton3Action() { }
    function hide() { element_top.hide() }

    // the item that holds the frame's loader
    readonly property Item _holder: parent !== null ? parent.parent : null
    width: _fixSizeToContent ? contentWidth : (_holder !== null ? _holder.width : 0)
    height: _fixSizeToContent ? contentHeight : (_holder !== null ? _holder.height : 0)

    clip: true
    ScrollBar.vertical: LMVerticalScrollBar {}

    // Below the root, filling the frame's loader: clicks and wheel turns on the panel
    // that its content leaves must not reach the image underneath.
    property Rectangle background: Rectangle {
        id: bgrect
        parent: extension_top.parent
        z: -1
        anchors.fill: parent
        color: palette.base
        radius: 5
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => { }
            onClicked: (mouse) => { }
        }
    }

    Component.onCompleted: {
        if (extensionId === "") {
            LMCScriptsConfig.inform(qsTranslate("extensions", "Faulty extension!"), qsTranslate("extensions", "An extension was added that is missing its extension id! This is bad and needs to be fixed!"))
            return
        }
        updateModalTexts()
    }
}
