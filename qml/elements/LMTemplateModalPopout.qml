import QtQuick
import QtQuick.Window
import Lumento

// The window form of the in-window frame: same protocol, in a top-level
// application-modal window that restores and reports its geometry.
Window {
    id: popout_top

    flags: Qt.Window | Qt.WindowStaysOnTopHint | Qt.WindowTitleHint | Qt.WindowMinMaxButtonsHint | Qt.WindowCloseButtonHint
    modality: Qt.ApplicationModal
    visible: false
    minimumWidth: placement.fitWidth(Math.max(400, ldr.item && ldr.item.minimumContentWidth > 0 ? ldr.item.minimumContentWidth : 0))
    minimumHeight: placement.fitHeight(400)
    width: 100
    height: 100
    color: "transparent"
    title: "Popout"

    property string elementId: ""
    property alias content: ldr.sourceComponent
    // the content's element, once made
    signal contentLoaded(Item item)
    property bool letElementHandleClosing: false

    readonly property alias button1: btn1
    readonly property alias button2: btn2
    readonly property alias button3: btn3
    readonly property alias bottomLeft: bottomleft
    property alias bottomLeftContent: bottomleft.children
    readonly property alias popInOutButton: popinout

    property rect defaultPopoutGeometry: Qt.rect(0, 0, 150, 150)
    property bool defaultPopoutMaximized: false
    property bool showTopBottom: true

    readonly property int toprowHeight: height > 500 ? 75 : Math.max(75 - (500 - height), 50)
    readonly property int bottomrowHeight: 50
    readonly property int contentHeight: showTopBottom ? height - (toprowHeight + bottomrowHeight) : height

    property bool setupHasBeenCompleted: false
    property bool _cacheCurrentMaxState: false
    // moves within the first setupDelay ms of a showing are the system's, not the user's;
    // after that, a move or resize is reported geometryDelay ms after its last change
    property int setupDelay: 300
    property int geometryDelay: 200

    signal rectUpdated(var r)
    signal maximizedUpdated(var m)
    signal button1Clicked()
    signal button2Clicked()
    signal button3Clicked()

    LMPopoutPlacement {
        id: placement
        window: popout_top
    }
    // the stored geometry, over the main window until the user has given it a place
    function _place() {
        placement.place(defaultPopoutGeometry, !LMCWindowGeometry.isDefaultPlace(defaultPopoutGeometry))
    }

    function _show() {
        if (ldr.item && ldr.item.showing() === false)
            return false
        if (!visible)
            _place()
        if (defaultPopoutMaximized)
            showMaximized()
        else
            showNormal()
        placement.bringToFront()
        _cacheCurrentMaxState = defaultPopoutMaximized
        return true
    }

    // A write by name. Left untyped on purpose: compiled ahead of time (Qt 6.4),
    // such a store on a singleton is silently dropped.
    function _write(target, name, value) {
        target[name] = value
    }

    function _hide() {
        if (!letElementHandleClosing)
            _hideNoCheck()
    }

    function _hideNoCheck() {
        if (ldr.item && ldr.item.hiding() === false)
            return
        // hide(), not close(): a close would ask the element once more through onClosing
        hide()
        LMCNotify.resetActiveFocus()
    }

    Component.onCompleted: {
        LMGlobalItems.allPopouts[elementId] = popout_top
        _place()
        setupTimer.restart()
        // An element that was open in the other frame but refuses now must not
        // keep its flag: every key would be swallowed with nothing visible.
        if (!LMCConstants.checkIsModalOpen(elementId))
            return
        const shown = _show()
        if (shown === false)
            _write(LMCConstants, "modal" + elementId + "Open", false)
    }

    onClosing: (close) => {
        _hideNoCheck()
        if (ldr.item && ldr.item.hiding() === false)
            close.accepted = false
    }

    onVisibilityChanged: (visibility) => {
        if (visibility === Window.Hidden) {
            setupHasBeenCompleted = false
            _hide()
        } else if (!setupHasBeenCompleted) {
            setupTimer.restart()
        }
        geometryTimer.restart()
    }
    onXChanged: geometryTimer.restart()
    onYChanged: geometryTimer.restart()
    onWidthChanged: geometryTimer.restart()
    onHeightChanged: geometryTimer.restart()

    Timer {
        id: setupTimer
        interval: popout_top.setupDelay
        repeat: false
        onTriggered: popout_top.setupHasBeenCompleted = true
    }

    // a drag or a resize gives one report, 200 ms after its last change
    Timer {
        id: geometryTimer
        interval: popout_top.geometryDelay
        repeat: false
        onTriggered: {
            if (!popout_top.setupHasBeenCompleted)
                return
            const maximized = popout_top.visibility === Window.Maximized
            if (maximized !== popout_top._cacheCurrentMaxState) {
                popout_top._cacheCurrentMaxState = maximized
                popout_top.maximizedUpdated(maximized)
            }
            if (!maximized)
                popout_top.rectUpdated(Qt.rect(popout_top.x, popout_top.y, popout_top.width, popout_top.height))
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything") {
                if (popout_top.visible)
                    popout_top._hideNoCheck()
            } else if (what === "show" && args.length > 0 && args[0] === popout_top.elementId) {
                if (popout_top.visible)
                    popout_top._hide()
                else
                    popout_top._show()
            }
        }
        function onElementSignal(elementId, what) {
            if (elementId !== popout_top.elementId)
                return
            if (what === "hide")
                popout_top._hide()
            else if (what === "forceHide")
                popout_top._hideNoCheck()
            else if (what === "show")
                popout_top._show()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.8
    }

    Rectangle {
        id: toprow
        width: parent.width
        height: popout_top.toprowHeight
        visible: popout_top.showTopBottom
        color: palette.base

        Rectangle {
            anchors.fill: parent
            color: palette.text
            opacity: 0.05
        }

        LMTextXXL {
            anchors.centerIn: parent
            text: popout_top.title
            font.capitalization: Font.SmallCaps
            font.weight: LMCLook.fontWeightBold
        }

        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: palette.alternateBase
        }
    }

    Loader {
        id: ldr
        onLoaded: popout_top.contentLoaded(item)
        y: popout_top.showTopBottom ? popout_top.toprowHeight : 0
        width: parent.width
        height: popout_top.contentHeight
    }

    Rectangle {
        id: bottomrow
        y: parent.height - 50
        width: parent.width
        height: 50
        visible: popout_top.showTopBottom
        color: palette.base

        Rectangle {
            anchors.fill: parent
            color: palette.text
            opacity: 0.05
        }

        Rectangle {
            width: parent.width
            height: 1
            color: LMCLook.baseBorder
        }

        Item {
            id: bottomleft
            height: 50
            width: childrenRect.width
        }

        Row {
            x: (parent.width - width) / 2
            height: 50
            spacing: 0

            LMButtonElement {
                id: btn1
                y: (50 - height) / 2
                text: genericStringClose
                fontWeight: LMCLook.fontWeightBold
                onClicked: popout_top.button1Clicked()
            }
            LMButtonElement {
                id: btn2
                y: (50 - height) / 2
                visible: text !== ""
                onClicked: popout_top.button2Clicked()
            }
            LMButtonElement {
                id: btn3
                y: (50 - height) / 2
                visible: text !== ""
                onClicked: popout_top.button3Clicked()
            }
        }
    }

    Rectangle {
        z: 1
        x: popinout.x - 2
        y: popinout.y - 2
        width: popinout.width + 4
        height: popinout.height + 4
        radius: 2
        color: palette.base
        opacity: 0.8 * popinout.opacity
        visible: popinout.visible
    }

    Image {
        id: popinout
        z: 1
        x: 5
        y: 5
        width: 15
        height: 15
        sourceSize: Qt.size(15, 15)
        source: "image://svg/:/" + LMCLook.iconShade + "/popinpopout.svg"
        enabled: visible
        opacity: !enabled ? 0.08 : popinoutMouse.containsMouse ? 0.8 : 0.2
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        LMMouseArea {
            id: popinoutMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            text: qsTranslate("popinpopout", "Merge into main interface")
            onClicked: popout_top._write(LMCSettings, "interfacePopout" + (popout_top.elementId === "ChromecastManager" ? "Chromecast" : popout_top.elementId), false)
        }
    }
}
