import QtQuick
import Lumento

// Hosts one pop-up element inside the main window and fades it in and out,
// after asking the element through showing()/hiding().
Rectangle {
    id: modal_top

    color: palette.alternateBase

    property string title: ""
    property string elementId: ""
    property alias content: ldr.sourceComponent
    // the content's element, once made
    signal contentLoaded(Item item)
    property bool letElementHandleClosing: false
    property bool dontAnimateFirstShow: false

    readonly property alias button1: btn1
    readonly property alias button2: btn2
    readonly property alias button3: btn3
    readonly property alias bottomLeft: bottomleft
    property alias bottomLeftContent: bottomleft.children
    readonly property alias popInOutButton: popinout

    property bool showTopBottom: true
    readonly property int contentHeight: showTopBottom ? height - (Math.round(toprow.height) + Math.round(bottomrow.height)) : height
    property bool customSizeSet: false

    signal button1Clicked()
    signal button2Clicked()
    signal button3Clicked()

    readonly property int _defaultWidth: LMCConstants.availableWidth
                                         + ((LMCSettings.generalInterfaceVariant === "integrated" && LMCSettings.metadataSideBar)
                                            ? LMCSettings.metadataSideBarWidth : 0)

    width: _defaultWidth
    height: LMCConstants.availableHeight

    // A size set from outside does not stay. The rebinding uses the same
    // expression as the start, so that the side bar stays covered.
    onWidthChanged: {
        if (!customSizeSet)
            width = Qt.binding(() => modal_top._defaultWidth)
    }
    onHeightChanged: {
        if (!customSizeSet)
            height = Qt.binding(() => LMCConstants.availableHeight)
    }

    opacity: 0
    visible: opacity > 0
    enabled: visible

    // Shown in full over the whole window in an opaque colour: what lies beneath can
    // leave out its costliest drawing (a shadow blurred anew at every change).
    readonly property bool coversWindow: opacity === 1 && !customSizeSet && color.a === 1
    onCoversWindowChanged: LMCConstants.modalCoversWindow = coversWindow
    Component.onDestruction: {
        if (coversWindow)
            LMCConstants.modalCoversWindow = false
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations && !modal_top.dontAnimateFirstShow
        NumberAnimation { duration: 200 }
    }

    function _show() {
        if (ldr.item && ldr.item.showing() === false)
            return false
        opacity = 1
        dontAnimateFirstShow = false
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
        opacity = 0
        LMCNotify.resetActiveFocus()
    }

    Component.onCompleted: {
        // The element was open in the frame this one replaces. Should it refuse
        // now, its flag would stay set with nothing shown and every key swallowed.
        if (!LMCConstants.checkIsModalOpen(elementId))
            return
        const shown = _show()
        if (shown === false)
            _write(LMCConstants, "modal" + elementId + "Open", false)
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, args) {
            console.debug("args: what =", what)
            console.debug("args: args =", args)
            if (what === "forceCloseEverything") {
                if (modal_top.opacity > 0)
                    modal_top._hideNoCheck()
            } else if (what === "show" && args.length > 0 && args[0] === modal_top.elementId) {
                if (modal_top.visible)
                    modal_top._hide()
                else
                    modal_top._show()
            }
        }
        function onElementSignal(elementId, what) {
            if (elementId !== modal_top.elementId)
                return
            if (what === "hide")
                modal_top._hide()
            else if (what === "forceHide")
                modal_top._hideNoCheck()
            else if (what === "show")
                modal_top._show()
        }
    }

    // Wheel turns are taken too: the image behind a modal pop-up must not zoom.
    LMMouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Rectangle {
        id: toprow
        width: parent.width
        height: modal_top.height > 500 ? 55 : Math.max(75 - (500 - modal_top.height), 30)
        visible: modal_top.showTopBottom
        color: palette.base

        Rectangle {
            anchors.fill: parent
            color: palette.text
            opacity: 0.05
        }

        LMTextXXL {
            anchors.centerIn: parent
            text: modal_top.title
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
        onLoaded: modal_top.contentLoaded(item)
        y: modal_top.showTopBottom ? toprow.height : 0
        width: parent.width
        height: modal_top.showTopBottom ? parent.height - (toprow.height + bottomrow.height) : parent.height
    }

    Rectangle {
        id: bottomrow
        y: parent.height - height
        width: parent.width
        height: 50
        visible: modal_top.showTopBottom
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
                onClicked: modal_top.button1Clicked()
            }
            LMButtonElement {
                id: btn2
                y: (50 - height) / 2
                visible: text !== ""
                onClicked: modal_top.button2Clicked()
            }
            LMButtonElement {
                id: btn3
                y: (50 - height) / 2
                visible: text !== ""
                onClicked: modal_top.button3Clicked()
            }
        }
    }

    Rectangle {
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
        x: 5
        y: 5
        width: 15
        height: 15
        sourceSize: Qt.size(15, 15)
        source: "image://svg/:/" + LMCLook.iconShade + "/popinpopout.svg"
        enabled: visible
        opacity: !enabled ? 0.15 : popinoutMouse.containsMouse ? 1 : 0.4
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }

        LMMouseArea {
            id: popinoutMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            text: qsTranslate("popinpopout", "Move to its own window")
            onClicked: modal_top._write(LMCSettings, "interfacePopout" + (modal_top.elementId === "ChromecastManager" ? "Chromecast" : modal_top.elementId), true)
        }
    }
}
