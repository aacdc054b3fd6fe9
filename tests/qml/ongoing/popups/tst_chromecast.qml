import QtQuick
import QtTest
import Lumento

TestCase {
    id: tc
    name: "ChromeCast"

    QtObject {
        id: service
        property bool connected: false
        property var casts: []
        property int disconnects: 0
        function castImage(f) {
            casts.push(f)
            return true
        }
        function disconnect() {
            disconnects += 1
            return true
        }
    }

    QtObject {
        id: model
        property string currentFile: ""
    }

    Component {
        id: hookComp
        LMChromeCast { _cast: service; _model: model }
    }

    function init() {
        service.connected = false
        service.casts = []
        service.disconnects = 0
        model.currentFile = ""
    }

    // three changes in one pass cast once, the file current when the timer fires
    function test_oneCastPerPass() {
        const hook = createTemporaryObject(hookComp, tc)
        service.connected = true
        model.currentFile = "/a.png"
        model.currentFile = "/b.png"
        model.currentFile = "/c.png"
        tryVerify(() => service.casts.length > 0)
        compare(service.casts, ["/c.png"])
        model.currentFile = ""
        tryVerify(() => service.casts.length > 1)
        compare(service.casts, ["/c.png", ""])
    }

    // without a device nothing is cast, and going away disconnects all the same
    function test_notConnected() {
        const hook = hookComp.createObject(tc)
        model.currentFile = "/a.png"
        wait(0)
        compare(service.casts, [])
        hook.destroy()
        tryCompare(service, "disconnects", 1)
    }
}
