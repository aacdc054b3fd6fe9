import QtQuick
import Lumento

// The transient message of the main window: fades in at one of nine places, stays
// three seconds after the last accepted message, a long one for as long as it takes to
// read (up to ten seconds), and lets the pointer through.
Item {
    id: notification_top

    property alias titletext: titletxt.text
    property alias statustext: statustxt.text
    property bool waitBeforeNextNotification: false
    // how long the message shown stays
    readonly property alias shownFor: hideNotification.interval

    // the desktop's own notifications, or a stand-in in tests
    property var _other: LMCScriptsOther

    readonly property int _d: LMCSettings.interfaceNotificationDistanceFromEdge
    readonly property int _w: LMCConstants.availableWidth
    readonly property int _h: LMCConstants.availableHeight

    width: col.width + 30
    height: col.height + 30
    opacity: 0
    visible: opacity > 0

    x: {
        switch (LMCSettings.interfaceNotificationLocation) {
        case "topleft":
        case "centerleft":
        case "bottomleft":
            return _d
        case "top":
        case "center":
        case "bottom":
            return (_w - width) / 2
        default:
            return _w - width - _d
        }
    }
    y: {
        switch (LMCSettings.interfaceNotificationLocation) {
        case "centerleft":
        case "center":
        case "centerright":
            return (_h - height) / 2
        case "bottomleft":
        case "bottom":
        case "bottomright":
            return _h - height - _d
        default:
            return Math.max(_d, _belowButtons)
        }
    }

    // At the top, the box goes below the window buttons where it would reach within
    // 20 px of them; buttons out of sight (none, or hidden above the edge) take no room.
    readonly property int _belowButtons: {
        const B = LMCConstants.windowButtonsCurrentRect
        if (!LMCSettings.interfaceWindowButtonsShow || B.width <= 0 || B.height <= 0)
            return 0
        if (x + width < B.x - 20 || x > B.x + B.width + 20)
            return 0
        return B.y + B.height + 20
    }

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.8
        border.width: 2
        border.color: LMCLook.baseBorder
        radius: 15
    }

    Column {
        id: col
        x: 15
        y: 15
        spacing: 5

        // file names and other outside text: never markup, which could also fetch images
        LMTextS {
            id: titletxt
            visible: text !== ""
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            onTextChanged: notification_top.fitWidth(titletxt, titlemetrics)
        }

        LMText {
            id: statustxt
            textFormat: Text.PlainText
            font.weight: LMCLook.fontWeightBold
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            onTextChanged: notification_top.fitWidth(statustxt, statusmetrics)
        }
    }

    // the natural one-line width of the new text, at most 300 px; longer ones wrap
    function fitWidth(txt, metrics) {
        metrics.text = txt.text
        txt.width = Math.min(300, Math.ceil(metrics.advanceWidth))
    }

    TextMetrics {
        id: titlemetrics
        font: titletxt.font
    }
    TextMetrics {
        id: statusmetrics
        font: statustxt.font
    }

    Timer {
        id: resetWaitBeforeNextNotification
        interval: 1000
        onTriggered: notification_top.waitBeforeNextNotification = false
    }

    Timer {
        id: hideNotification
        interval: 3000
        onTriggered: notification_top.hide()
    }

    function show() {
        opacity = 1
        hideNotification.restart()
    }

    function hide() {
        opacity = 0
    }

    function accept(title, text) {
        if (waitBeforeNextNotification)
            return
        waitBeforeNextNotification = true
        resetWaitBeforeNextNotification.restart()
        if (text === "") {
            text = title
            title = ""
        }
        if (!LMCSettings.interfaceNotificationTryNative || !_other.showDesktopNotification(title, text))
            showOwn(title, text)
    }

    // A message that names a file kept aside or what to do next is longer than the
    // three seconds let one read: some 20 characters a second.
    function timeToRead(title, text) {
        return Math.max(3000, Math.min(10000, 50 * (title.length + text.length)))
    }

    function showOwn(title, text) {
        hideNotification.interval = timeToRead(title, text)
        show()
        titletext = title
        statustext = text
    }

    // the desktop's service took the message but refused it
    Connections {
        target: notification_top._other
        ignoreUnknownSignals: true
        function onDesktopNotificationFailed(summary, txt) {
            notification_top.showOwn(summary, txt)
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (what !== "show" || param.length !== 2 || param[0] !== "Notification")
                return
            const msg = param[1]
            notification_top.accept(msg.length > 0 ? String(msg[0]) : "", msg.length > 1 ? String(msg[1]) : "")
        }
    }
}
