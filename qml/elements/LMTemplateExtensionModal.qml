import QtQuick
import Lumento
import ExtensionSettings

// A non-floating extension over the whole free area of the main window: title row,
// the extension's file, and a row of buttons the extension labels and drives. While
// shown it counts as an open modal element.
Rectangle {
    id: element_top

    property string extensionId: ""
    property string nameId: ""
    property ExtensionSettings settings: null
    // set by the container when it replaces this frame
    property bool _retired: false

    readonly property int toprowHeight: height > 500 ? 75 : Math.max(75 - (500 - height), 50)
    readonly property bool _rootReady: fullscreen_loader.status === Loader.Ready && fullscreen_loader.item !== null

    width: LMCConstants.availableWidth
    height: LMCConstants.availableHeight
    color: palette.alternateBase

    opacity: 0
    visible: opacity > 0
    enabled: visible
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // A write by name. Left untyped on purpose: compiled ahead of time (Qt 6.4),
    // such a store on a singleton is silently dropped.
    function _write(target, name, value) {
        target[name] = value
    }

    LMTemplateExtensionCaller {
        id: caller
        root: fullscreen_loader.item
        extensionId: element_top.extensionId
    }

    function show() {
        if (!caller.allows("showing", false))
            return
        _write(LMCConstants, "modalElementOpen", true)
        _write(settings, "ExtShow", true)
        const minimum = LMCExtensionsHandler.getExtensionIntegratedMinimumRequiredWindowSize(extensionId)
        if (LMCConstants.availableWidth < minimum.width || LMCConstants.availableHeight < minimum.height) {
            _write(LMCConstants, "modalElementOpen", false)
            _write(settings, "ExtForcePopout", true)
            // last: the container may replace this frame inside the write
            _write(settings, "ExtPopout", true)
            return
        }
        _write(settings, "ExtForcePopout", false)
        _write(settings, "ExtPopout", false)
        opacity = 1
    }

    function hide() {
        if (!caller.allows("hiding", true))
            return
        _hideNow()
    }

    function hideNoCheck() {
        caller.call("hiding")
        _hideNow()
    }

    function _hideNow() {
        _write(LMCConstants, "modalElementOpen", false)
        opacity = 0
        _write(settings, "ExtShow", false)
        LMCNotify.resetActiveFocus()
    }

    Component.onCompleted: {
        if (extensionId === "") {
            LMCScriptsConfig.inform(qsTranslate("extensions", "Faulty extension!"), qsTranslate("extensions", "An extension was added that is missing its extension id! This is bad and needs to be fixed!"))
            return
        }
        if (settings !== null && settings["ExtShow"])
            show()
    }

    Connections {
        target: LMCNotify
        enabled: !element_top._retired
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything") {
                if (element_top.opacity > 0)
                    element_top.hideNoCheck()
            } else if (what === "show" && args.length > 0 && typeof args[0] === "string" && args[0] === element_top.extensionId) {
                if (element_top.visible)
                    element_top.hide()
                else
                    element_top.show()
            } else if (element_top.visible && what === "keyEvent" && args.length > 0 && args[0] === Qt.Key_Escape) {
                element_top.hide()
            }
        }
    }

    // takes what the rows and the extension leave, so it does not reach the image
    LMMouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        id: toprow
        objectName: "toprow"
        width: parent.width
        height: element_top.toprowHeight
        color: palette.base

        LMTextXL {
            anchors.centerIn: parent
            // from the manifest: never markup
            textFormat: Text.PlainText
            text: LMCExtensionsHandler.getExtensionName(element_top.extensionId)
            font.weight: LMCLook.fontWeightBold
        }

        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: palette.alternateBase
        }
    }

    Item {
        id: contentarea
        y: toprow.height
        width: parent.width
        height: element_top.height - toprow.height - bottomrow.height

        Loader {
            id: fullscreen_loader
            objectName: "fullscreen_loader"
            anchors.fill: parent
            source: LMCScriptsFilesPaths.localFileUrl(LMCExtensionsHandler.getExtensionLocation(element_top.extensionId)
                                                      + "/qml/" + element_top.nameId + ".qml")
        }
    }

    LMTemplateExtensionButtonRow {
        id: bottomrow
        y: element_top.height - height
        width: parent.width
        height: 50
        spacing: 0
        buttonY: 1
        buttonHeight: 49
        root: element_top._rootReady ? fullscreen_loader.item : null
        onFallback: element_top.hide()
    }

    LMTemplateExtensionPopIcon {
        id: popouticon
        objectName: "popouticon"
        z: 1
        visible: LMCExtensionsHandler.getExtensionPopoutAllow(element_top.extensionId)
        hoveredOpacity: 1
        idleOpacity: 0.4
        tooltip: qsTranslate("popinpopout", "Move to its own window")
        onClicked: {
            element_top._write(LMCConstants, "modalElementOpen", false)
            element_top._write(element_top.settings, "ExtPopout", true)
        }
    }
}
