import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component { id: hubComp; LMLoader {} }

    TestCase {
        name: "About"
        when: windowShown

        property var hub: null
        property var p: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutAbout = false
            LMCWindowGeometry.aboutForcePopout = false
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            hub = createTemporaryObject(hubComp, root)
            LMCNotify.loaderShow("About")
            p = hub.elementLoaders["About"].popup
        }

        function cleanup() {
            if (p !== null && p.configWindow !== null)
                p.configWindow.hide()
            LMCConstants.modalAboutOpen = false
            LMCSettings.generalInterfaceVariant = "modern"
        }

        // the visible items below `item` whose text is `text` (a button's own label not counted)
        function shown(item, text) {
            if (item.visible && item.text === text)
                return 1
            let n = 0
            for (let i = 0; i < item.children.length; ++i)
                n += shown(item.children[i], text)
            return n
        }

        // one Close button, the frame's, in the window and in a window of its own, in
        // both variants (the integrated one always gives it a window of its own)
        function test_oneCloseButton_data() {
            return [
                { tag: "modern", variant: "modern", popout: false },
                { tag: "modern popped out", variant: "modern", popout: true },
                { tag: "integrated", variant: "integrated", popout: false },
            ]
        }
        function test_oneCloseButton(data) {
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            LMCSettings.generalInterfaceVariant = data.variant
            LMCSettings.interfacePopoutAbout = data.popout
            LMCNotify.loaderShow("About")
            const frameLoader = hub.elementLoaders["About"]
            tryVerify(() => frameLoader.popup !== null && isOpen())
            const about = frameLoader.popup
            // the window of its own, or the main window's scene
            const scene = about.Window.window.contentItem
            tryVerify(() => shown(scene, "Close") > 0)
            compare(shown(scene, "Close"), 1)
            LMCNotify.loaderPassOn("forceCloseEverything", [])
        }

        function isOpen() { return LMCConstants.modalAboutOpen }
        function key(k) { LMCNotify.loaderPassOn("keyEvent", [k, 0]) }

        function test_content() {
            verify(isOpen())
            compare(p.title, "About Lumento")
            compare(p.versionButton.text, "Lumento v" + LMCScriptsConfig.getVersion())
            // Enter does nothing here
            key(Qt.Key_Return)
            verify(isOpen())
        }

        // the configuration window goes first, the pop-up second
        function test_escapeOrder() {
            p.versionButton.clicked()
            verify(p.configShown)
            compare(p.configWindow.width, 600)
            compare(p.configWindow.height, 400)
            key(Qt.Key_Escape)
            verify(!p.configShown)
            verify(isOpen())
            key(Qt.Key_Escape)
            verify(!isOpen())
        }

        function test_forceCloseEverything() {
            p.versionButton.clicked()
            verify(p.configShown)
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            verify(!p.configShown)
            verify(!isOpen())
        }

        // one window, shown again with the same overview
        function test_secondClickReusesWindow() {
            p.versionButton.clicked()
            const first = p.configWindow
            first.closeButton.clicked()
            verify(!p.configShown)
            p.versionButton.clicked()
            verify(p.configShown)
            verify(p.configWindow === first)
        }

        // the overview shown names the map explorer's support, and says the painting
        // reader cannot read paintings instead of listing it as working
        function test_configNamesFeatures() {
            p.versionButton.clicked()
            const shown = findChild(p.configWindow.contentItem, "configtext").text
            verify(shown.indexOf(" - <b>Location</b><br>") !== -1, shown)
            verify(shown.indexOf(" - <b>LibSai</b>: paintings cannot be read by this build<br>") !== -1, shown)
        }

        function test_copyIsPlainText() {
            p.versionButton.clicked()
            const html = p.configWindow.configText
            verify(html.indexOf("<b>") !== -1 || html.indexOf("<br>") !== -1, "the overview is markup")
            p.configWindow.copyButton.clicked()
            const copied = LMCScriptsClipboard.getTextFromClipboard()
            verify(copied.length > 0)
            verify(copied.indexOf("<b>") === -1 && copied.indexOf("<br>") === -1, copied)
        }
    }
}
