import QtQuick
import Lumento
import ExtensionSettings

// A floating extension over the image: dragged by its move areas, resized at its
// bottom-right corner, placed by the manifest until the user moves it, and remembered
// (shown state, and geometry when the manifest asks) across runs.
Item {
    id: element_top

    property string extensionId: ""
    property string nameId: ""
    property ExtensionSettings settings: null
    // set by the container when it replaces this frame
    property bool _retired: false

    readonly property bool _dragActive: mousearea.drag.active || mouseareaBG.drag.active
    readonly property bool _containsMouse: mousearea.containsMouse || mouseareaBG.containsMouse
    property bool _finishedSetup: false
    // the coordinates that follow the free area and the element's size (the placement rule)
    property bool _ruleX: false
    property bool _ruleY: false
    property int _code: -1
    property int _distance: 0

    // asked once, when the element is made
    readonly property bool _customMouse: LMCExtensionsHandler.getExtensionCustomMouseHandling(extensionId)
    readonly property bool _fixSize: LMCExtensionsHandler.getExtensionIntegratedFixSizeToContent(extensionId)
    readonly property bool _popoutAllow: LMCExtensionsHandler.getExtensionPopoutAllow(extensionId)
    readonly property url _source: LMCScriptsFilesPaths.localFileUrl(LMCExtensionsHandler.getExtensionLocation(extensionId)
                                                                    + "/qml/" + nameId + ".qml")

    opacity: 0
    visible: opacity > 0 && !LMCConstants.slideshowRunning
    // what was asked last: while the panel fades out it is still visible, and the
    // shortcut pressed again then must bring it back, not hide it once more
    property bool _wantShown: false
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
        root: floating_loader.item
        extensionId: element_top.extensionId
    }

    function show() {
        if (!caller.allows("showing", false))
            return
        opacity = 1
        _wantShown = true
        _write(settings, "ExtShow", true)
        const list = Array.from(LMCSettings.generalExtensionsFloatingSetup)
        if (list.indexOf(extensionId) === -1)
            _write(LMCSettings, "generalExtensionsFloatingSetup", list.concat([extensionId]))
    }

    function hide() {
        if (!caller.allows("hiding", true))
            return
        opacity = 0
        _wantShown = false
        _write(settings, "ExtShow", false)
        const id = extensionId
        _write(LMCSettings, "generalExtensionsFloatingSetup", Array.from(LMCSettings.generalExtensionsFloatingSetup).filter((e) => e !== id))
    }

    // The manifest's place and size. A coordinate that follows the free area stays so
    // until it is given a plain value.
    function resetPositionAndSize() {
        _finishedSetup = false
        const code = LMCExtensionsHandler.getExtensionIntegratedDefaultPosition(extensionId)
        _distance = LMCExtensionsHandler.getExtensionIntegratedDefaultDistanceFromEdge(extensionId)
        _code = code >= 0 && code <= 8 ? code : -1
        _ruleX = _code !== -1 && _code % 3 !== 0
        _ruleY = _code >= 3
        if (_code !== -1) {
            if (!_ruleX)
                x = _distance
            if (!_ruleY)
                y = _distance
        }
        if (_fixSize) {
            width = Qt.binding(() => floating_loader.item !== null ? floating_loader.item.width : 0)
            height = Qt.binding(() => floating_loader.item !== null ? floating_loader.item.height : 0)
        } else {
            const size = LMCExtensionsHandler.getExtensionIntegratedDefaultSize(extensionId)
            width = size.width !== -1 ? size.width : 300
            height = size.width !== -1 ? size.height : 200
        }
        _applyRule()
        _recordFinishedSetup.restart()
    }

    // Places the coordinates under the rule; run before anything reads the new place.
    function _applyRule() {
        const column = _code % 3
        const row = Math.floor(_code / 3)
        if (_ruleX)
            x = column === 1 ? (LMCConstants.availableWidth - width) / 2 : LMCConstants.availableWidth - width - _distance
        if (_ruleY)
            y = row === 1 ? (LMCConstants.availableHeight - height) / 2 : LMCConstants.availableHeight - height - _distance
    }

    // a plain place: the rule ends for both coordinates
    function _fix() {
        _ruleX = false
        _ruleY = false
    }

    onWidthChanged: _applyRule()
    onHeightChanged: _applyRule()

    Component.onCompleted: {
        if (extensionId === "") {
            LMCScriptsConfig.inform(qsTranslate("extensions", "Faulty extension!"), qsTranslate("extensions", "An extension was added that is missing its extension id! This is bad and needs to be fixed!"))
            return
        }
        resetPositionAndSize()
        if (LMCExtensionsHandler.getExtensionRememberGeometry(extensionId)) {
            const pos = settings["ExtPosition"]
            if (pos !== undefined && pos.x !== -1) {
                _fix()
                x = pos.x
                y = pos.y
            }
            const size = settings["ExtSize"]
            if (size !== undefined && size.width !== -1 && !_fixSize) {
                width = size.width
                height = size.height
            }
        }
        if (settings["ExtShow"])
            show()
        _recordFinishedSetup.restart()
    }

    function _positionChanged() {
        if (LMCConstants.mainWindowBeingResized)
            return
        if (_dragActive)
            storeSize.restart()
        if (_finishedSetup)
            _fix()
    }
    onXChanged: _positionChanged()
    onYChanged: _positionChanged()

    Timer {
        id: storeSize
        interval: 200
        repeat: false
        onTriggered: {
            if (!LMCExtensionsHandler.getExtensionRememberGeometry(element_top.extensionId))
                return
            element_top._write(element_top.settings, "ExtPosition", Qt.point(element_top.x, element_top.y))
            element_top._write(element_top.settings, "ExtSize", Qt.size(element_top.width, element_top.height))
        }
    }

    Timer {
        id: _recordFinishedSetup
        interval: 500
        repeat: false
        onTriggered: element_top._finishedSetup = true
    }

    // only left or up, only when it sticks out, and only when it fits with room to spare
    Connections {
        target: LMCConstants
        function onAvailableWidthChanged() {
            element_top._applyRule()
            const w = LMCConstants.availableWidth
            if (element_top.x + element_top.width > w && element_top.width + 50 < w) {
                element_top._ruleX = false
                element_top.x = w - element_top.width
            }
        }
        function onAvailableHeightChanged() {
            element_top._applyRule()
            const h = LMCConstants.availableHeight
            if (element_top.y + element_top.height > h && element_top.height + 50 < h) {
                element_top._ruleY = false
                element_top.y = h - element_top.height
            }
        }
    }

    Connections {
        target: LMCNotify
        enabled: !element_top._retired
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "show" && args.length > 0 && args[0] === element_top.extensionId) {
                if (element_top._wantShown && !LMCConstants.slideshowRunning)
                    element_top.hide()
                else
                    element_top.show()
            }
        }
    }

    Connections {
        target: LMCExtensionsHandler
        function onResetGeometry(id) {
            if (id === element_top.extensionId)
                element_top.resetPositionAndSize()
        }
    }

    LMShadowEffect {
        masterItem: element_top
    }

    LMTemplateExtensionMoveArea {
        id: mouseareaBG
        anchors.fill: parent
        caller: caller
        drag.target: element_top
    }

    Loader {
        id: floating_loader
        objectName: "floating_loader"
        x: 0
        y: 0
        source: element_top._source
    }

    LMTemplateExtensionMoveArea {
        id: mousearea
        objectName: "mousearea"
        anchors.fill: parent
        enabled: !element_top._customMouse
        caller: caller
        drag.target: element_top
    }

    LMMouseArea {
        id: resizearea
        objectName: "resizearea"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 10
        height: 10
        enabled: !element_top._fixSize
        cursorShape: enabled ? Qt.SizeFDiagCursor : Qt.ArrowCursor
        // the left and top edges stay where they are while the corner is pulled
        onPressed: element_top._fix()
        onPositionChanged: (mouse) => {
            if (!pressed)
                return
            element_top.width = Math.max(100, element_top.width + mouse.x - 10)
            element_top.height = Math.max(100, element_top.height + mouse.y - 10)
        }
        // a size set here is kept like a dropped position
        onReleased: {
            if (!LMCConstants.mainWindowBeingResized && element_top._finishedSetup)
                storeSize.restart()
        }
    }

    LMTemplateExtensionPopIcon {
        objectName: "popouticon"
        x: 5 - 15
        y: 5 - 15
        z: 1
        visible: element_top._popoutAllow
        hoveredOpacity: 0.8
        idleOpacity: 0.1
        backingRadius: 4
        tooltip: qsTranslate("popinpopout", "Move to its own window")
        onClicked: element_top._write(element_top.settings, "ExtPopout", true)
    }

    Row {
        x: element_top.width - 25 - 10
        y: 10 - 25
        z: 1
        Item {
            id: additionalActionItem
            width: 25
            height: 25
        }
        LMTemplateExtensionCloseButton {
            objectName: "closebutton"
            idleOpacity: 0.05
            onClicked: element_top.hide()
        }
    }
}
