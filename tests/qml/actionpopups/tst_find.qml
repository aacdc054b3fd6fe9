import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1000
    height: 700

    Component { id: hubComp; LMLoader {} }

    Component {
        id: modelComp
        QtObject {
            property int currentIndex: 1
            property int countMainView: 4
            property var searches: []
            function loadNextMatchOfSearch(term) { searches.push(term) }
        }
    }

    TestCase {
        name: "Find"
        when: windowShown

        property var hub: null
        property var model: null
        property var p: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutFind = false
            LMCWindowGeometry.findForcePopout = false
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.searchText = ""
            hub = createTemporaryObject(hubComp, root)
            model = createTemporaryObject(modelComp, root)
            hub.activate("Find")
            p = hub.elementLoaders["Find"].popup
            p._model = model
        }

        function cleanup() {
            LMCConstants.modalFindOpen = false
        }

        function isOpen() { return LMCConstants.modalFindOpen }
        function open() { LMCNotify.loaderPassOn("show", ["Find"]) }
        function key(k) { LMCNotify.loaderPassOn("keyEvent", [k, 0]) }

        function test_frame() {
            open()
            verify(isOpen())
            compare(p.title, "Find in current directory")
            compare(p.button1.text, "Find")
            compare(p.button2.text, "Cancel")
            verify(!p.button3.visible)
            // the default shortcut of "find next", in italics
            verify(p.introtxt.text.endsWith(" <i>F3</i>"), p.introtxt.text)
        }

        // a user's combination is text, not markup
        function test_shortcutText_data() {
            return [
                { tag: "one", combos: ["F3"], text: "<i>F3</i>" },
                { tag: "two", combos: ["F3", "Ctrl+<"], text: "<i>F3</i> / <i>Ctrl+&lt;</i>" },
                { tag: "ampersand", combos: ["Shift+&"], text: "<i>Shift+&amp;</i>" },
                { tag: "none", combos: [], text: "<i>(no shortcut set)</i>" },
            ]
        }
        function test_shortcutText(data) {
            compare(p.shortcutText(data.combos), data.text)
        }

        function test_refusesWithoutImage() {
            model.currentIndex = -1
            open()
            verify(!isOpen())
        }

        // the first Escape empties the box, the second hides
        function test_escapeTwice() {
            open()
            p.searchbox.text = "abc"
            key(Qt.Key_Escape)
            verify(isOpen())
            compare(p.searchbox.text, "")
            key(Qt.Key_Escape)
            verify(!isOpen())
            compare(model.searches, [])
        }

        function test_enterSearchesAndHides() {
            open()
            p.searchbox.text = "img"
            key(Qt.Key_Enter)
            verify(!isOpen())
            compare(model.searches, ["img"])
            compare(LMCConstants.searchText, "img")
        }

        // Cancel keeps the term, selected at the next showing
        function test_termKeptAfterCancel() {
            open()
            p.searchbox.text = "ba"
            p.button2.clicked()
            verify(!isOpen())
            compare(LMCConstants.searchText, "ba")
            verify(!p.searchbox.enabled)
            open()
            verify(isOpen())
            compare(p.searchbox.text, "ba")
            compare(p.searchbox.getSelectedText(), "ba")
            // the frame's plain hide does not close this one
            LMCNotify.elementSignal("Find", "hide")
            verify(isOpen())
            compare(model.searches, [])
        }
    }
}
