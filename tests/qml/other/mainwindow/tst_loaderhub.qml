import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    // An element that answers "show" itself, like the plain pop-ups.
    component Probe: Item {
        property int shows: 0
        property var lastArgs: []
    }

    Component { id: probeComp; Probe {} }
    Component { id: loaderComp; Loader { active: false; sourceComponent: probeComp } }
    Component { id: hubComp; LMLoader {} }

    SignalSpy { id: passOnSpy; target: LMCNotify; signalName: "loaderPassOn" }

    TestCase {
        name: "LoaderHub"
        when: windowShown

        property var hub: null
        property var about: null
        property var settings: null
        property var notification: null

        function init() {
            hub = createTemporaryObject(hubComp, root)
            about = createTemporaryObject(loaderComp, root)
            settings = createTemporaryObject(loaderComp, root)
            notification = createTemporaryObject(loaderComp, root)
            hub.elementLoaders["About"] = about
            hub.elementLoaders["SettingsManager"] = settings
            hub.elementLoaders["Notification"] = notification
            hub.extensionIds = ["Histogram"]
            passOnSpy.clear()
        }

        function cleanup() {
            LMCConstants.modalSlideshowControlsOpen = false
            LMCConstants.modalAboutOpen = false
            LMCConstants.settingsManagerStartWithExtensionOpen = ""
        }

        function passed() {
            const r = []
            for (const s of passOnSpy.signalArguments)
                r.push([s[0], s[1]])
            return JSON.stringify(r)
        }

        function test_firstRequestActivatesThenShows() {
            LMCNotify.loaderShow("About")
            verify(about.active)
            verify(about.item !== null)
            compare(passed(), JSON.stringify([["show", ["About"]]]))
            const first = about.item
            LMCNotify.loaderShow("About")
            compare(about.item, first)
            compare(passOnSpy.count, 2)
        }

        function test_refusedWhileModal_data() {
            return [
                { tag: "element", send: () => LMCNotify.loaderShow("About") },
                { tag: "extension", send: () => LMCNotify.loaderShow("Histogram") },
                { tag: "settings manager at a page", send: () => LMCNotify.openSettingsManagerAt(2, "imag") },
                { tag: "settings of an extension", send: () => LMCNotify.showSettingsForExtension("Histogram") },
                { tag: "misspelt name", send: () => LMCNotify.loaderShow("Abuot") },
            ]
        }

        function test_refusedWhileModal(data) {
            const spy = createTemporaryObject(signalSpyComp, root, { target: hub, signalName: "showExtension" })
            LMCConstants.modalAboutOpen = true
            verify(LMCConstants.isModalOpen)
            data.send()
            // nothing is created, passed on or handed over, and nothing is said
            compare(passOnSpy.count, 0)
            compare(spy.count, 0)
            verify(!about.active)
            verify(!settings.active)
            compare(LMCConstants.settingsManagerStartWithExtensionOpen, "")
        }

        Component { id: signalSpyComp; SignalSpy {} }

        function test_extensionGoesToTheMasterItem() {
            const spy = createTemporaryObject(signalSpyComp, root, { target: hub, signalName: "showExtension" })
            LMCNotify.loaderShow("Histogram")
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], "Histogram")
            compare(passOnSpy.count, 0)
        }

        function test_unknownNameWarns() {
            ignoreWarning(new RegExp("Warning: element not found: Abuot"))
            LMCNotify.loaderShow("Abuot")
            compare(passOnSpy.count, 0)
        }

        function test_elementNotYetBuiltWarns() {
            hub.elementLoaders["About"] = undefined
            ignoreWarning(new RegExp("Warning: element not found: About"))
            LMCNotify.loaderShow("About")
            compare(passOnSpy.count, 0)
        }

        function test_settingsManagerAtAPage() {
            LMCNotify.openSettingsManagerAt(2, "imag")
            verify(settings.active)
            compare(passed(), JSON.stringify([["show", ["SettingsManager"]], ["showSettings", [2, "imag"]]]))
        }

        function test_settingsOfAnExtension() {
            LMCNotify.showSettingsForExtension("Histogram")
            verify(settings.active)
            compare(LMCConstants.settingsManagerStartWithExtensionOpen, "Histogram")
            compare(passed(), JSON.stringify([["show", ["SettingsManager"]], ["showExtensionSettings", ["Histogram"]]]))
        }

        // the hub's own on-demand elements: known, built at the first request, then asked to show
        function test_ownElements_data() {
            return [
                { tag: "log window", id: "Logging" },
                { tag: "casting hook", id: "Chromecast" },
                { tag: "slideshow controls", id: "SlideshowControls" }
            ]
        }
        function test_ownElements(data) {
            verify(hub.knows(data.id))
            const ldr = hub.elementLoaders[data.id]
            verify(!ldr.active)
            LMCNotify.loaderShow(data.id)
            verify(ldr.active)
            verify(ldr.item !== null)
            compare(passed(), JSON.stringify([["show", [data.id]]]))
        }

        function test_notificationPassesWhileModal() {
            LMCConstants.modalAboutOpen = true
            LMCNotify.showNotificationMessage("Title", "Text")
            verify(notification.active)
            compare(passed(), JSON.stringify([["show", ["Notification", ["Title", "Text"]]]]))
        }
    }
}
