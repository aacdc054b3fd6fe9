import QtQuick
import QtQuick.Window
import Lumento
import ExtensionSettings

// A non-floating extension in a window of its own, application-modal when the manifest
// says so. A forced pop-out hands the extension back once the main window has room.
Window {
    id: element_top

    property string extensionId: ""
    property string nameId: ""
    property ExtensionSettings settings: null
    // set by the container when it replaces this frame
    property bool _retired: false

    readonly property point defaultPopoutPosition: Qt.point(150, 150)
    readonly property size defaultPopoutSize: Qt.size(500, 300)
    property bool setupHasBeenCompleted: false
    // a close that hide() or hideNoCheck() asked for: decided already
    property bool _closingOurselves: false

    readonly property int toprowHeight: height > 500 ? 75 : Math.max(75 - (500 - height), 50)
    readonly property bool _rootReady: popout_loader.status === Loader.Ready && popout_loader.item !== null

    title: "Popout"
    width: 300
    height: 200
    minimumWidth: 300
    minimumHeight: 200
    flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.WindowTitleHint | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
    modality: LMCExtensionsHandler.getExtensionModal(extensionId) ? Qt.ApplicationModal : Qt.NonModal
    visible: false
    color: "transparent"

    // A write by name. Left untyped on purpose: compiled ahead of time (Qt 6.4),
    // such a store on a singleton is silently dropped.
    function _write(target, name, value) {
        target[name] = value
    }

    LMTemplateExtensionCaller {
        id: caller
        root: popout_loader.item
        extensionId: element_top.extensionId
    }

    function handleChangesBottomRowWidth(w) {
        minimumWidth = Math.max(minimumWidth, w)
    }

    function _show() {
        if (!caller.allows("showing", false))
            return
        if (modality !== Qt.NonModal)
            _write(LMCConstants, "modalElementOpen", true)
        _write(settings, "ExtShow", true)
        if (settings["ExtForcePopout"]) {
            const minimum = LMCExtensionsHandler.getExtensionIntegratedMinimumRequiredWindowSize(extensionId)
            if (LMCConstants.availableWidth > minimum.width && LMCConstants.availableHeight > minimum.height) {
                // the write replaces this window: nothing of it is used after it
                const id = extensionId
                const notify = LMCNotify
                _write(LMCConstants, "modalElementOpen", false)
                _write(settings, "ExtForcePopout", false)
                _write(settings, "ExtPopout", false)
                notify.loaderShowExtension(id)
                return
            }
        }
        show()
        placement.bringToFront()
    }

    LMPopoutPlacement {
        id: placement
        window: element_top
    }

    function _close() {
        _closingOurselves = true
        close()
        _closingOurselves = false
    }

    function hide() {
        if (!caller.allows("hiding", true))
            return
        if (modality !== Qt.NonModal)
            _write(LMCConstants, "modalElementOpen", false)
        _write(settings, "ExtShow", false)
        _close()
    }

    function hideNoCheck() {
        caller.call("hiding")
        if (modality !== Qt.NonModal)
            _write(LMCConstants, "modalElementOpen", false)
        _write(settings, "ExtShow", false)
        _close()
    }

    // The window system's close: a veto keeps the window open, so that the stored
    // shown state and the modal flag still tell the truth.
    onClosing: (close) => {
        if (_closingOurselves || !visible)
            return
        if (!caller.allows("hiding", true)) {
            close.accepted = false
            return
        }
        if (modality !== Qt.NonModal)
            _write(LMCConstants, "modalElementOpen", false)
        _write(settings, "ExtShow", false)
    }

    Component.onCompleted: {
        let pos = settings["ExtPopoutPosition"]
        let size = settings["ExtPopoutSize"]
        let defaults = false
        if (pos === undefined || pos.x === -1) {
            pos = defaultPopoutPosition
            defaults = true
        }
        if (size === undefined || size.width < 1) {
            size = LMCExtensionsHandler.getExtensionPopoutDefaultSize(extensionId)
            if (size.width < 1)
                size = defaultPopoutSize
            defaults = true
        }
        if (LMCExtensionsHandler.getExtensionRememberGeometry(extensionId) || defaults)
            placement.place(Qt.rect(pos.x, pos.y, size.width, size.height), true)
        _show()
        setupCompleted.restart()
    }

    onXChanged: updateGeometry.restart()
    onYChanged: updateGeometry.restart()
    onWidthChanged: updateGeometry.restart()
    onHeightChanged: updateGeometry.restart()

    Timer {
        id: setupCompleted
        interval: 300
        repeat: false
        onTriggered: element_top.setupHasBeenCompleted = true
    }

    Timer {
        id: updateGeometry
        interval: 200
        repeat: false
        onTriggered: {
            if (element_top.visibility === Window.Maximized || !LMCExtensionsHandler.getExtensionRememberGeometry(element_top.extensionId))
                return
            element_top._write(element_top.settings, "ExtPopoutPosition", Qt.point(element_top.x, element_top.y))
            element_top._write(element_top.settings, "ExtPopoutSize", Qt.size(element_top.width, element_top.height))
        }
    }

    Connections {
        target: LMCNotify
        enabled: element_top.setupHasBeenCompleted && !element_top._retired
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything") {
                element_top.hideNoCheck()
            } else if (what === "show" && args.length > 0 && args[0] === element_top.extensionId) {
                if (element_top.visible)
                    element_top.hide()
                else
                    element_top._show()
            } else if (element_top.visible && element_top.active && what === "keyEvent" && args.length > 0
                       && args[0] === Qt.Key_Escape) {
                element_top.hide()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.8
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
            id: popout_loader
            objectName: "popout_loader"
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
        spacing: 10
        buttonY: 8
        buttonHeight: 36
        root: element_top._rootReady ? popout_loader.item : null
        onFallback: element_top.hide()
    }

    LMTemplateExtensionPopIcon {
        objectName: "popinicon"
        z: 1
        visible: !element_top.settings["ExtForcePopout"]
                 && LMCExtensionsHandler.getExtensionIntegratedAllow(element_top.extensionId)
                 && LMCSettings.generalInterfaceVariant === "modern"
        hoveredOpacity: 0.8
        idleOpacity: 0.2
        tooltip: qsTranslate("popinpopout", "Merge into main interface")
        onClicked: {
            const id = element_top.extensionId
            const notify = LMCNotify
            element_top._write(LMCConstants, "modalElementOpen", false)
            // the write replaces this window: nothing of it is used after it
            element_top._write(element_top.settings, "ExtPopout", false)
            notify.loaderShowExtension(id)
        }
    }
}
