import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 200
    height: 200

    Component { id: windowComp; LMMainWindow {} }

    TestCase {
        name: "MetadataAtStart"
        when: windowShown

        function cleanup() {
            LMCFileFolderModel.fileInFolderMainView = ""
        }

        // the shown file is read half a second after it becomes current, and by the
        // metadata panel of a window made while it is shown
        function test_shownFileIsRead() {
            LMCMetaData.fileSize = 0
            LMCFileFolderModel.fileInFolderMainView = testImage
            tryVerify(() => LMCMetaData.fileSize > 0, 5000)
            const size = LMCMetaData.fileSize

            LMCMetaData.fileSize = 0
            const w = createTemporaryObject(windowComp, root)
            verify(w !== null)
            tryCompare(LMCMetaData, "fileSize", size, 3000)
            verify(LMCMetaData.validFile)
        }
    }
}
