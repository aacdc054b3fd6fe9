import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component { id: hubComp; LMLoader {} }

    TestCase {
        name: "HubEntries"
        when: windowShown

        // no folder is loaded: the first request makes the element, which then waits
        // hidden (a window) or runs no dialog (copy, move)
        function test_madeOnFirstRequestAndKept_data() {
            return [ { tag: "FileRename" }, { tag: "FileDelete" }, { tag: "FileCopy" }, { tag: "FileMove" }, { tag: "EnterZoom" } ]
        }

        function test_madeOnFirstRequestAndKept(data) {
            compare(LMCFileFolderModel.currentFile, "")
            const hub = createTemporaryObject(hubComp, root)
            verify(hub.knows(data.tag))
            const ldr = hub.elementLoaders[data.tag]
            compare(ldr.active, false)
            LMCNotify.loaderShow(data.tag)
            compare(ldr.active, true)
            const made = ldr.item
            verify(made !== null)
            compare(made.visible, false)
            LMCNotify.loaderShow(data.tag)
            compare(ldr.item, made)
            verify(!LMCConstants.isModalOpen)
        }
    }
}
