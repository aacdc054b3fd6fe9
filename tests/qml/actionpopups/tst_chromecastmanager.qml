import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component { id: hubComp; LMLoader {} }

    // the casting service: a discovery runs from startDiscovery() until the test ends it
    Component {
        id: serviceComp
        QtObject {
            property var availableDevices: []
            property bool inDiscovery: false
            property bool connected: false
            property int discoveries: 0
            property var connects: []
            property int disconnects: 0
            function startDiscovery() {
                discoveries += 1
                inDiscovery = true
                return true
            }
            function endDiscovery(devices) {
                if (devices !== undefined)
                    availableDevices = devices
                inDiscovery = false
            }
            function connectToDevice(i) {
                connects.push(i)
                connected = true
                return true
            }
            function disconnect() {
                disconnects += 1
                connected = false
                return true
            }
        }
    }

    TestCase {
        name: "ChromeCastManager"
        when: windowShown

        property var hub: null
        property var cast: null
        property var p: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutChromecast = false
            LMCWindowGeometry.chromecastmanagerForcePopout = false
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            hub = createTemporaryObject(hubComp, root)
            cast = createTemporaryObject(serviceComp, root)
            hub.activate("ChromecastManager")
            p = hub.elementLoaders["ChromecastManager"].popup
            p._cast = cast
        }

        function cleanup() {
            p.restartDiscovery.stop()
            LMCConstants.modalChromecastManagerOpen = false
        }

        function isOpen() { return LMCConstants.modalChromecastManagerOpen }
        function open() { LMCNotify.loaderPassOn("show", ["ChromecastManager"]) }
        function key(k) { LMCNotify.loaderPassOn("keyEvent", [k, 0]) }
        function row(i) { return p.view.itemAtIndex(i) }

        function test_firstShowingWithoutDevices() {
            open()
            verify(isOpen())
            compare(p.title, "Streaming (Chromecast)")
            compare([p.button1.text, p.button2.text, p.button3.text], ["Connect", "Cancel", "Disconnect"])
            verify(!p.button3.visible)
            compare(cast.discoveries, 1)
            verify(p.busy.visible)
            compare(p.statusText, "Looking for Chromecast devices")
            cast.endDiscovery([])
            verify(!p.busy.visible)
            compare(p.statusText, "No devices found")
            verify(!p.button1.enabled)
            verify(p.restartDiscovery.running)
            compare(p.restartDiscovery.interval, 5000)
            p.restartDiscovery.stop()
            p.restartDiscovery.triggered()
            compare(cast.discoveries, 2)
            verify(p.busy.visible)
        }

        // a pick survives a discovery that finds as many devices; a new count starts over
        function test_currentRowAcrossDiscoveries() {
            cast.availableDevices = [["Living room", "10.0.0.2"], ["<b>Kitchen</b>", "10.0.0.3"]]
            open()
            compare(p.view.currentIndex, 0)
            verify(p.button1.enabled)
            verify(!p.busy.visible, "a known list shows at once")
            compare(p.statusText, "Select which device to connect to")
            mouseClick(row(1))
            compare(p.view.currentIndex, 1)
            // names from the network are plain text
            const name = findChild(row(1), "name")
            compare(name.text, "<b>Kitchen</b>")
            compare(name.textFormat, Text.PlainText)
            cast.endDiscovery([["Living room", "10.0.0.2"], ["Hall", "10.0.0.4"]])
            compare(p.view.currentIndex, 1)
            compare(findChild(row(1), "name").text, "Hall")
            cast.startDiscovery()
            cast.endDiscovery([["A", "1"], ["B", "2"], ["C", "3"]])
            compare(p.view.currentIndex, 0)
        }

        function test_enter_data() {
            return [
                { tag: "with a row", devices: [["A", "1"], ["B", "2"]], pick: 1, connects: [1] },
                { tag: "without rows", devices: [], pick: -1, connects: [] },
            ]
        }
        function test_enter(data) {
            cast.availableDevices = data.devices
            open()
            if (data.pick >= 0)
                p.view.currentIndex = data.pick
            key(Qt.Key_Return)
            verify(!isOpen())
            compare(cast.connects, data.connects)
        }

        function test_disconnectStaysOpen() {
            cast.connected = true
            open()
            verify(p.button3.visible)
            p.button3.clicked()
            compare(cast.disconnects, 1)
            verify(isOpen())
            verify(!p.button3.visible)
        }

        // hidden, only the pending restart still runs, and nothing follows it
        function test_afterHiding() {
            p.restartDiscovery.interval = 100
            open()
            cast.endDiscovery([])
            verify(p.restartDiscovery.running)
            key(Qt.Key_Escape)
            verify(!isOpen())
            tryCompare(cast, "discoveries", 2)
            cast.endDiscovery([])
            verify(!p.restartDiscovery.running)
            verify(!p.busy.visible)
        }
    }
}
