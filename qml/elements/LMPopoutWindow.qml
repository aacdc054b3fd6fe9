import QtQuick
import QtQuick.Window
import Lumento

// A window of its own for an element that otherwise lives in the main window: it takes
// the element's stored place and size once, stores each later change, and closing it
// docks the element again. The element fills the window through elementWidth and
// elementHeight.
Window {
    id: popout_top

    // registers the window under this name for the element's pop-in; empty: not registered
    property string elementId: ""
    // where the element's geometry lives: a point and a size in the settings, and the
    // maximized state in the window geometry store
    property string positionSetting: ""
    property string sizeSetting: ""
    property string maximizedGeometry: ""
    // what closing writes: the pop-out setting goes off unless the program is quitting,
    // and the docked element is told to start shown
    property string popoutSetting: ""
    property string showWhenReadyConstant: ""
    // while the window is forced, closing only hides it: "show" and "toggle" for
    // elementId bring it (back) to the front
    property bool forced: false

    // geometry reports before the stored geometry is applied are not the user's
    property bool _placed: false
    readonly property int elementWidth: _placed ? width : 0
    readonly property int elementHeight: _placed ? height : 0

    modality: Qt.NonModal
    minimumWidth: 400
    minimumHeight: 600
    color: "transparent"

    // A write by name. Left untyped on purpose: compiled ahead of time (Qt 6.4),
    // such a store on a singleton is silently dropped.
    function _write(target, name, value) {
        target[name] = value
    }

    // the stored size again, as after "Reset size to default"
    function applyStoredSize() {
        const size = LMCSettings[sizeSetting]
        width = size.width
        height = size.height
    }

    onWidthChanged: {
        if (_placed && width !== LMCSettings[sizeSetting].width)
            _write(LMCSettings, sizeSetting, Qt.size(width, LMCSettings[sizeSetting].height))
    }
    onHeightChanged: {
        if (_placed && height !== LMCSettings[sizeSetting].height)
            _write(LMCSettings, sizeSetting, Qt.size(LMCSettings[sizeSetting].width, height))
    }
    onXChanged: {
        if (_placed && x !== LMCSettings[positionSetting].x)
            _write(LMCSettings, positionSetting, Qt.point(x, LMCSettings[positionSetting].y))
    }
    onYChanged: {
        if (_placed && y !== LMCSettings[positionSetting].y)
            _write(LMCSettings, positionSetting, Qt.point(LMCSettings[positionSetting].x, y))
    }
    onVisibilityChanged: (visibility) => {
        const maximized = visibility === Window.Maximized
        if (maximized !== LMCWindowGeometry[maximizedGeometry])
            _write(LMCWindowGeometry, maximizedGeometry, maximized)
    }

    onClosing: {
        if (!LMCConstants.lumentoShuttingDown)
            _write(LMCSettings, popoutSetting, false)
        _write(LMCConstants, showWhenReadyConstant, 1)
    }

    Connections {
        target: LMCNotify
        enabled: popout_top.forced && popout_top.elementId !== ""
        function onLoaderPassOn(what, param) {
            if ((what !== "show" && what !== "toggle") || param.length === 0 || param[0] !== popout_top.elementId)
                return
            if (!popout_top.visible)
                popout_top._place()
            popout_top.showNormal()
            placement.bringToFront()
        }
    }

    LMPopoutPlacement {
        id: placement
        window: popout_top
    }
    // the stored place and size, over the main window while the place is the default one
    function _place() {
        const pos = LMCSettings[positionSetting]
        const size = LMCSettings[sizeSetting]
        const getter = "getDefaultFor" + positionSetting.charAt(0).toUpperCase() + positionSetting.slice(1)
        const initial = LMCSettings[getter]()
        placement.place(Qt.rect(pos.x, pos.y, size.width, size.height), pos.x !== initial.x || pos.y !== initial.y)
    }

    Component.onCompleted: {
        if (elementId !== "") {
            // a new map, so that bindings on the register learn of it
            const all = Object.assign({}, LMGlobalItems.allPopouts)
            all[elementId] = popout_top
            LMGlobalItems.allPopouts = all
        }
        _place()
        _placed = true
        // a window forced on the element by a small main window waits to be asked for
        if (!forced || LMCConstants[showWhenReadyConstant]) {
            if (forced)
                _write(LMCConstants, showWhenReadyConstant, 0)
            showNormal()
        }
    }
}
