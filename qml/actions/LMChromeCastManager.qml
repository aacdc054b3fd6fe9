import QtQuick
import Lumento

// "Streaming (Chromecast)": the devices that the discovery found, one to connect to,
// and the connected one to disconnect. While shown, a new discovery starts 5 s after
// each one ends. The casting of each new image is the casting element's.
LMTemplate {
    id: cast_top

    elementId: "ChromecastManager"
    title: qsTranslate("streaming", "Streaming (Chromecast)")

    // the casting service, replaced by a stand-in in tests
    property var _cast: LMCScriptsChromeCast

    property alias view: view
    property alias busy: busy
    property alias restartDiscovery: restartDiscovery
    readonly property string statusText: statustxt.text

    onButton1Changed: {
        if (button1 !== null) {
            button1.text = qsTranslate("streaming", "Connect")
            button1.enabled = Qt.binding(() => view.currentIndex !== -1)
        }
    }
    onButton2Changed: {
        if (button2 !== null)
            button2.text = button2.genericStringCancel
    }
    onButton3Changed: {
        if (button3 !== null) {
            button3.text = qsTranslate("streaming", "Disconnect")
            button3.visible = Qt.binding(() => cast_top._cast.connected === true)
        }
    }

    function button1Action() { connectToDevice() }
    function button2Action() { hide() }
    function button3Action() { _cast.disconnect() }

    function showing() {
        // before the modal flag: the hub refuses requests while a modal element is open
        LMCNotify.loaderShow("Chromecast")
        _cast.startDiscovery()
        LMCConstants.modalChromecastManagerOpen = true
        return true
    }

    function hiding() {
        LMCConstants.modalChromecastManagerOpen = false
        return true
    }

    function connectToDevice() {
        if (view.currentIndex !== -1)
            _cast.connectToDevice(view.currentIndex)
        hide()
    }

    Timer {
        id: restartDiscovery
        interval: 5000
        onTriggered: cast_top._cast.startDiscovery()
    }

    Connections {
        target: cast_top._cast
        function onInDiscoveryChanged() {
            if (cast_top._cast.inDiscovery && cast_top._cast.availableDevices.length === 0)
                busy.showBusy()
            else
                busy.hide()
            if (!cast_top._cast.inDiscovery && LMCConstants.modalChromecastManagerOpen)
                restartDiscovery.restart()
        }
    }

    Connections {
        target: LMCNotify
        function onLoaderPassOn(what, param) {
            if (!LMCConstants.modalChromecastManagerOpen)
                return
            if (what === "forceCloseEverything") {
                busy.hide()
            } else if (what === "keyEvent") {
                const key = param[0]
                if (key === Qt.Key_Escape)
                    cast_top.hide()
                else if (key === Qt.Key_Enter || key === Qt.Key_Return)
                    cast_top.connectToDevice()
            }
        }
    }

    content: [
        Column {
            x: (cast_top.width - width) / 2
            spacing: 10

            Rectangle {
                id: devicebox
                width: Math.min(cast_top.width, 600)
                height: Math.min(cast_top.availableHeight - statusrow.height - 10, 400)
                color: palette.base

                ListView {
                    id: view
                    objectName: "devices"
                    anchors.fill: parent
                    anchors.margins: 5
                    clip: true
                    spacing: 10
                    // a new count rebuilds the list with its first row current
                    model: cast_top._cast.availableDevices.length
                    onCountChanged: currentIndex = (count > 0 ? 0 : -1)
                    delegate: LMChromeCastDevice {
                        width: view.width
                        entry: cast_top._cast.availableDevices[index] ?? ["", ""]
                        current: view.currentIndex === index
                        onChosen: view.currentIndex = index
                    }
                }

                LMTextL {
                    anchors.centerIn: parent
                    visible: !busy.visible && view.count === 0
                    font.weight: LMCLook.fontWeightBold
                    color: palette.disabled.text
                    text: qsTranslate("streaming", "No devices found")
                }

                LMWorking {
                    id: busy
                    customScaling: Math.min(1.0, devicebox.height / 225)
                }
            }

            Row {
                id: statusrow
                x: (parent.width - width) / 2
                spacing: 5
                LMText {
                    font.weight: LMCLook.fontWeightBold
                    text: qsTranslate("streaming", "Status:")
                }
                LMText {
                    id: statustxt
                    text: (cast_top._cast.inDiscovery && busy.visible)
                          ? qsTranslate("streaming", "Looking for Chromecast devices")
                          : (view.count > 0 ? qsTranslate("streaming", "Select which device to connect to")
                                            : qsTranslate("streaming", "No devices found"))
                }
            }
        }
    ]
}
