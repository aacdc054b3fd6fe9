import QtQuick
import QtTest
import Lumento
import ExtensionSettings

// The upload panel in its modal frame, fed the plug-in's messages and results as the
// program relays them (the library itself is not there): what each outcome shows,
// the history-only form, Ctrl+C; and the settings file storing what is typed.
Item {
    id: root
    width: 900
    height: 700

    Component {
        id: containerComp
        LMTemplateExtensionContainer {}
    }
    Component {
        id: mapComp
        ExtensionSettings {}
    }

    // what the extensions page gives a settings file
    Item {
        id: extension_setting
        property string extensionId: ""
        width: 600
        height: 400
        Loader {
            id: settingsLoader
            anchors.fill: parent
            active: extension_setting.extensionId !== ""
            source: active ? LMCScriptsFilesPaths.localFileUrl(sendoraQml + "/SendoraSettings.qml") : ""
        }
    }

    SignalSpy { id: replies; target: LMCExtensionMethods; signalName: "replyForAction" }

    TestCase {
        name: "Panel"
        when: windowShown

        property var panel: null

        function init() {
            LMCConstants.availableWidth = 900
            LMCConstants.availableHeight = 700
            LMCConstants.modalElementOpen = false
            LMCSettings.generalDisableAllAnimations = true
            const map = createTemporaryObject(mapComp, root)
            map.extensionId = sendoraId
            map["ExtPopout"] = false
            map["ExtShow"] = false
        }
        function cleanup() {
            if (panel !== null)
                LMCNotify.loaderPassOn("forceCloseEverything", [])
            panel = null
            LMCExtensionProperties.currentFile = ""
            LMCConstants.modalElementOpen = false
            LMCSettings.generalDisableAllAnimations = false
        }

        // shows the panel and returns its root once it has loaded
        function show() {
            const c = createTemporaryObject(containerComp, root, { "extensionId": sendoraId, "nameId": "Sendora" })
            tryVerify(function() { return findChild(c, "ldr_fullscreen").item !== null })
            const frame = findChild(c, "ldr_fullscreen").item
            LMCNotify.loaderPassOn("show", [sendoraId])
            tryVerify(function() { return findChild(frame, "fullscreen_loader").item !== null })
            panel = findChild(frame, "fullscreen_loader").item
            return panel
        }

        // a started upload, past the library's absent answer
        function uploading() {
            LMCExtensionProperties.currentFile = "/pictures/a.png"
            replies.clear()
            const p = show()
            tryCompare(replies, "count", 1)
            compare(p.phase, "failed")
            verify(p.failureText.indexOf("library") !== -1)
            p.phase = "uploading"
            return p
        }

        function send(p, message) {
            LMCExtensionMethods.receivedMessage(sendoraId, message)
        }

        function test_historyOnlyWithoutImage() {
            const p = show()
            compare(p.phase, "history")
            compare(findChild(p, "status").visible, false)
            compare(p.pastUploads.length, 0)
        }

        function test_progressAndLink() {
            const p = uploading()
            send(p, ["progress", 0.5])
            compare(p.progress, 0.5)
            verify(findChild(p, "progressbar").visible)
            verify(findChild(p, "cancel").visible)
            // another extension's messages are not this panel's
            LMCExtensionMethods.receivedMessage("0123456789abcdef0123456789abcdef", ["url", "https://other/"])
            send(p, ["url", "https://i.example.org/<b>a</b>.png"])
            send(p, ["deleteHash", "secretHash"])
            send(p, ["uploadFinished"])
            LMCExtensionMethods.replyForAction(sendoraId, ["uploading"])
            compare(p.phase, "done")
            const link = findChild(p, "link")
            verify(link.visible)
            compare(link.textFormat, Text.PlainText)
            compare(link.text, "https://i.example.org/<b>a</b>.png")
            verify(Qt.colorEqual(findChild(p, "status").color, p.doneColor))
            // Ctrl+C copies the link, never the hash
            compare(p.copied, "")
            LMCExtensionMethods.receivedShortcut("Ctrl+C")
            compare(p.copied, "https://i.example.org/<b>a</b>.png")
            // not once the panel is closed
            p.copied = ""
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            tryCompare(p, "visible", false)
            LMCExtensionMethods.receivedShortcut("Ctrl+C")
            compare(p.copied, "")
        }

        function test_outcomes_data() {
            return [
                { tag: "nointernet", messages: [], result: "nointernet", text: "network" },
                { tag: "credentials offline", messages: [], result: "IMGUR_NOT_CONNECTED_TO_INET", text: "could not be reached" },
                { tag: "credentials garbled", messages: [], result: "IMGUR_NETWORK_REPLY_ERROR", text: "could not be understood" },
                { tag: "no file", messages: [], result: ["setupError", "IMGUR_FILENAME_ERROR"], text: "no file" },
                { tag: "busy", messages: [], result: ["setupError", "IMGUR_BUSY"], text: "Another upload" },
                { tag: "plain address", messages: [], result: ["setupError", "IMGUR_ADDRESS_ERROR"], text: "https://" },
                { tag: "certificate", messages: [["uploadError", 6], ["uploadFinished"]], result: ["uploading"], text: "certificate" },
                { tag: "refused", messages: [["uploadError", 1], ["uploadFinished"]], result: ["uploading"], text: "refused the connection" },
                { tag: "denied", messages: [["uploadError", 201], ["uploadFinished"]], result: ["uploading"], text: "denied" },
                { tag: "other error", messages: [["uploadError", 99], ["uploadFinished"]], result: ["uploading"], text: "99" },
                { tag: "not accepted", messages: [["uploadFinished"]], result: ["uploading"], text: "did not accept" },
                { tag: "no answer", messages: [["uploadError", 4], ["uploadFinished"]], result: ["uploading"], text: "did not answer in time" },
                { tag: "answer too large", messages: [["uploadError", "IMGUR_ANSWER_TOO_LARGE"], ["uploadFinished"]], result: ["uploading"], text: "too large" },
                { tag: "link refused", messages: [["uploadError", "IMGUR_LINK_ERROR"], ["uploadFinished"]], result: ["uploading"], text: "not an https" },
                { tag: "file: link", messages: [["url", "file:///etc/passwd"], ["deleteHash", "h"], ["uploadFinished"]], result: ["uploading"], text: "not an https" },
            ]
        }
        function test_outcomes(data) {
            const p = uploading()
            for (let i = 0; i < data.messages.length; ++i)
                send(p, data.messages[i])
            LMCExtensionMethods.replyForAction(sendoraId, data.result)
            compare(p.phase, "failed")
            verify(p.failureText.indexOf(data.text) !== -1, p.failureText)
            verify(Qt.colorEqual(findChild(p, "status").color, p.failedColor))
            compare(findChild(p, "link").visible, false)
        }

        // the uploading line names the configured service's host, not the default's
        function test_uploadingNamesTheConfiguredService() {
            const p = uploading()
            const status = findChild(p, "status")
            verify(status.visible)
            const line = findChild(status, "statusText")
            compare(line.text, "Uploading the image to " + p.hostOf(p.settings.ServiceAddress) + "...")
            p.settings["ServiceAddress"] = "https://upload.example.org:8443/v3"
            compare(p.serviceHost, "upload.example.org")
            compare(line.text, "Uploading the image to upload.example.org...")
            p.settings["ServiceAddress"] = "https://api.imgur.com"
            compare(line.text, "Uploading the image to api.imgur.com...")
        }

        function test_hostOfAddress_data() {
            return [
                { tag: "default", address: "https://api.imgur.com", host: "api.imgur.com" },
                { tag: "port and path", address: "https://127.0.0.1:8443/ok/", host: "127.0.0.1" },
                { tag: "user info", address: "https://me:pw@upload.example.org/", host: "upload.example.org" },
                { tag: "IPv6", address: "https://[::1]:8443/x", host: "[::1]" },
                { tag: "query at once", address: "https://example.org?x=/y", host: "example.org" },
                { tag: "no scheme", address: "upload.example.org", host: "upload.example.org" },
                { tag: "empty", address: "", host: "" },
            ]
        }
        function test_hostOfAddress(data) {
            const p = show()
            compare(p.hostOf(data.address), data.host)
        }

        function test_cancel() {
            const p = uploading()
            findChild(p, "cancel").clicked()
            verify(p.cancelled)
            send(p, ["url", ""])
            send(p, ["uploadFinished"])
            LMCExtensionMethods.replyForAction(sendoraId, ["uploading"])
            compare(p.phase, "failed")
            verify(p.failureText.indexOf("cancelled") !== -1)
        }

        function test_settingsStored() {
            extension_setting.extensionId = sendoraId
            tryVerify(function() { return settingsLoader.status === Loader.Ready })
            const service = findChild(settingsLoader.item, "ServiceAddress")
            tryCompare(service, "text", "https://api.imgur.com")
            compare(findChild(settingsLoader.item, "AccessAddress").text, "https://lumento.org")
            compare(findChild(settingsLoader.item, "ClientId").text, "")
            verify(!service.warning)
            service.text = "http://127.0.0.1:9"
            verify(service.warning)
            const map = createTemporaryObject(mapComp, root)
            map.extensionId = sendoraId
            tryCompare(map, "ServiceAddress", "http://127.0.0.1:9")
            service.text = "https://api.imgur.com"
            tryCompare(map, "ServiceAddress", "https://api.imgur.com")
            extension_setting.extensionId = ""
        }
    }
}
