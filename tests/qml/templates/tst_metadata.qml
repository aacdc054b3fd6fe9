import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 600
    height: 400

    QtObject {
        id: fakeClipboard
        property var copied: []
        function copyTextToClipboard(txt) { copied.push(txt) }
    }
    QtObject {
        id: fakeModel
        property int countMainView: 1
    }

    Component {
        id: entryComp
        LMMetaDataEntry {
            whichtxt: "ISO"
            valtxt: "100"
            _clipboard: fakeClipboard
            _folderModel: fakeModel
        }
    }

    SignalSpy { id: clickSpy; signalName: "clicked" }

    TestCase {
        name: "MetaDataEntry"
        when: windowShown

        property var savedSize
        property int savedBar

        function init() {
            savedSize = LMCSettings.metadataElementSize
            savedBar = LMCSettings.metadataSideBarWidth
            fakeClipboard.copied = []
            fakeModel.countMainView = 1
            clickSpy.clear()
        }
        function cleanup() {
            LMCSettings.metadataElementSize = savedSize
            LMCSettings.metadataSideBarWidth = savedBar
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function test_widths_data() {
            return [
                { tag: "modern panel", variant: "modern", panel: 400, bar: 300, key: 120, value: 255 },
                { tag: "integrated side bar", variant: "integrated", panel: 400, bar: 300, key: 100, value: 175 },
                { tag: "wide panel", variant: "modern", panel: 1000, bar: 300, key: 300, value: 675 },
                { tag: "side bar setting ignored by modern", variant: "modern", panel: 400, bar: 900, key: 120, value: 255 },
            ]
        }
        function test_widths(data) {
            LMCSettings.generalInterfaceVariant = data.variant
            LMCSettings.metadataElementSize = Qt.size(data.panel, 700)
            LMCSettings.metadataSideBarWidth = data.bar
            const e = createTemporaryObject(entryComp, root)
            compare(e.children[0].width, data.key)
            compare(e.children[1].width, data.value)
        }

        function test_texts() {
            const e = createTemporaryObject(entryComp, root, { valtxt: "<b>f/2.8</b>" })
            compare(e.children[0].text, "ISO:")
            // values come from files and are never read as markup
            compare(e.children[1].textFormat, Text.PlainText)
            e.whichtxt = ""
            compare(e.children[0].text, ":")
            mouseClick(e.children[1])
            compare(fakeClipboard.copied, ["<b>f/2.8</b>"])
        }

        function test_emptyValue_data() {
            return [ { tag: "copying", signalClicks: false }, { tag: "signalling", signalClicks: true } ]
        }
        function test_emptyValue(data) {
            const e = createTemporaryObject(entryComp, root, { valtxt: "", signalClicks: data.signalClicks })
            clickSpy.target = e
            verify(e.fadeout)
            compare(e.children[1].text, "--")
            verify(!e.children[0].enabled && !e.children[1].enabled)
            mouseClick(e.children[1])
            compare(fakeClipboard.copied, [])
            compare(clickSpy.count, 0)
        }

        function test_signalClicks() {
            const e = createTemporaryObject(entryComp, root, { signalClicks: true })
            clickSpy.target = e
            mouseClick(e.children[1], 5, 5, Qt.LeftButton, Qt.ControlModifier)
            compare(clickSpy.count, 1)
            compare(clickSpy.signalArguments[0][0].modifiers & Qt.ControlModifier, Qt.ControlModifier)
            compare(fakeClipboard.copied, [])
        }

        function test_visibility() {
            const e = createTemporaryObject(entryComp, root)
            verify(e.height > 0)
            e.prop = false
            compare(e.height, 0)
            compare(e.opacity, 0)
            e.prop = true
            verify(e.children[0].visible && e.children[1].visible)
            fakeModel.countMainView = 0
            verify(!e.children[0].visible && !e.children[1].visible)
        }

        function test_longWordWraps() {
            const e = createTemporaryObject(entryComp, root, { valtxt: "x".repeat(200) })
            verify(e.children[1].lineCount > 1)
        }
    }
}
