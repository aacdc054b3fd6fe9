import QtQuick
import QtQuick.Window
import Lumento
import ExtensionSettings

// A floating extension in a window of its own. The extension is asked after every change
// of visibility, and a vetoed change is reverted.
Window {
    id: element_top

    property string extensionId: ""
    property string nameId: ""
    property ExtensionSettings settings: null
    // set by the container when it replaces this frame
    property bool _retired: false

    readonly property bool _fixSizeToContent: LMCExtensionsHandler.getExtensionPopoutFixSizeToContent(extensionId)
    readonly property point defaultPopoutPosition: Qt.point(150, 150)
    readonly property size defaultPopoutSize: Qt.size(500, 300)
    property bool setupHasBeenCompleted: false
    // the visibility a reversal of a veto heads for: that change is not asked about
    property var _reversal: null

    title: "Popout"
    width: 300
    height: 200
    minimumWidth: 100
    minimumHeight: 100
    modality: LMCExtensionsHandler.getExtensionModal(extensionId) ? Qt.ApplicationModal : Qt.NonModal
    visible: false
    flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.WindowTitleHint | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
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

    function hide() {
        close()
    }

    function handleChangesBottomRowWidth(w) {
        minimumWidth = Math.max(minimumWidth, w)
    }

    // after the change that is undone has run its course: a close made inside it
    // would hide the window again
    function _revert(shown) {
        _reversal = shown
        Qt.callLater(() => {
            if (visible === shown)
                _reversal = null
            else
                visible = shown
        })
    }

    onVisibleChanged: {
        // at exit the window goes with the program: shown, it comes back at the next start
        if (_reversal !== null && visible === _reversal) {
            _reversal = null
            return
        }
        if (LMCConstants.lumentoShuttingDown)
            return
        const id = extensionId
        const list = Array.from(LMCSettings.generalExtensionsFloatingSetup)
        if (!visible) {
            if (!caller.allows("hiding", true)) {
                _revert(true)
                return
            }
            _write(settings, "ExtShow", false)
            _write(LMCSettings, "generalExtensionsFloatingSetup", list.filter((e) => e !== id))
        } else {
            if (!caller.allows("showing", false)) {
                _revert(false)
                return
            }
            _write(settings, "ExtShow", true)
            if (list.indexOf(id) === -1)
                _write(LMCSettings, "generalExtensionsFloatingSetup", list.concat([id]))
        }
    }

    LMPopoutPlacement {
        id: placement
        window: element_top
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
        if (LMCExtensionsHandler.getExtensionRememberGeometry(extensionId) || defaults) {
            const g = placement.geometryFor(Qt.rect(pos.x, pos.y, _fixSizeToContent ? width : size.width,
                                                    _fixSizeToContent ? height : size.height), true)
            x = g.x
            y = g.y
            if (!_fixSizeToContent) {
                width = g.width
                height = g.height
            }
        }
        if (settings["ExtShow"] && popout_loader.item !== null) {
            show()
            caller.call("showing")
        }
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
            if (what === "show" && args.length > 0 && args[0] === element_top.extensionId) {
                if (element_top.visible)
                    element_top.close()
                else
                    element_top.show()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.8
    }

    Loader {
        id: popout_loader
        objectName: "popout_loader"
        source: LMCScriptsFilesPaths.localFileUrl(LMCExtensionsHandler.getExtensionLocation(element_top.extensionId)
                                                  + "/qml/" + element_top.nameId + ".qml")
        onLoaded: {
            if (!element_top._fixSizeToContent) {
                item.width = Qt.binding(() => element_top.width)
                item.height = Qt.binding(() => element_top.height)
            }
            element_top.visible = true
            if (element_top._fixSizeToContent) {
                element_top.minimumWidth = Qt.binding(() => popout_loader.item.width)
                element_top.maximumWidth = Qt.binding(() => popout_loader.item.width)
                element_top.minimumHeight = Qt.binding(() => popout_loader.item.height)
                element_top.maximumHeight = Qt.binding(() => popout_loader.item.height)
            }
        }
    }

    LMTemplateExtensionMoveArea {
        objectName: "mousearea"
        anchors.fill: parent
        enabled: !LMCExtensionsHandler.getExtensionCustomMouseHandling(element_top.extensionId)
        caller: caller
        text: ""
    }

    Row {
        objectName: "closerow"
        x: element_top.width - width - 5
        y: 5
        visible: !LMCExtensionsHandler.getExtensionModal(element_top.extensionId)
        Item {
            id: additionalActionItem
            width: 25
            height: 25
        }
        LMTemplateExtensionCloseButton {
            idleOpacity: 0.1
            onClicked: {
                element_top.close()
                caller.call("hiding")
            }
        }
    }

    LMTemplateExtensionPopIcon {
        objectName: "popinicon"
        z: 1
        hoveredOpacity: 0.8
        idleOpacity: 0.1
        tooltip: qsTranslate("popinpopout", "Merge into main interface")
        onClicked: element_top._write(element_top.settings, "ExtPopout", false)
    }
}
