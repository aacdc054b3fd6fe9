import QtQuick
import QtTest
import Lumento

// The file commands on real files: the shown image goes to the trash or is deleted,
// the list moves on, and an undo brings a trashed image back and shows it.
Item {
    id: root

    LMShortcutsCommands {
        id: commands
        hub: QtObject {
            function knows(name) { return true }
        }
    }

    SignalSpy { id: notes; target: LMCNotify; signalName: "showNotificationMessage" }

    TestCase {
        name: "FileCommands"
        when: windowShown

        readonly property point pos: Qt.point(-1, -1)
        readonly property point delta: Qt.point(0, 0)
        readonly property string t1: fixture.trashing + "/t1.png"
        readonly property string t2: fixture.trashing + "/t2.png"

        function showFile(file, count) {
            LMCFileFolderModel.fileInFolderMainView = file
            tryCompare(LMCFileFolderModel, "countMainView", count)
            tryCompare(LMCFileFolderModel, "currentFile", file)
            tryVerify(function() { return LMCFileFolderModel.currentIndex > -1 })
        }

        function init() {
            fixture.refill()
            showFile(t1, 2)
            notes.clear()
        }

        function cleanupTestCase() {
            LMCFileFolderModel.fileInFolderMainView = fixture.folder + "/a.png"
        }

        function run(cmd, title, text) {
            notes.clear()
            verify(commands.run(cmd, pos, delta))
            compare(notes.count, 1, cmd)
            compare(notes.signalArguments[0][0], title)
            compare(notes.signalArguments[0][1], text)
        }

        function test_trashAndUndo() {
            run("__deleteTrash", "Success", "File successfully moved to trash")
            verify(!fixture.exists(t1))
            verify(fixture.exists(fixture.dataHome + "/Trash/files/t1.png"))
            verify(fixture.exists(fixture.dataHome + "/Trash/info/t1.png.trashinfo"))
            tryCompare(LMCFileFolderModel, "currentFile", t2)
            tryCompare(LMCFileFolderModel, "countMainView", 1)

            run("__undoTrash", "Success", "File restored from Trash")
            verify(fixture.exists(t1))
            verify(!fixture.exists(fixture.dataHome + "/Trash/info/t1.png.trashinfo"))
            tryCompare(LMCFileFolderModel, "currentFile", t1)
            tryCompare(LMCFileFolderModel, "countMainView", 2)

            run("__undoTrash", "Trash", "Nothing to restore")
        }

        // the folder's last image: the view empties, and undo still knows the folder
        function test_trashLastThenUndo() {
            const s = fixture.single + "/s.png"
            showFile(s, 1)
            run("__deleteTrash", "Success", "File successfully moved to trash")
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            tryCompare(LMCFileFolderModel, "currentFile", "")

            run("__undoTrash", "Success", "File restored from Trash")
            tryCompare(LMCFileFolderModel, "countMainView", 1)
            tryCompare(LMCFileFolderModel, "currentFile", s)
        }

        // a trash that cannot be used: the image and the list stay, nothing is recorded
        function test_trashUnusable() {
            fixture.blockTrash()
            run("__deleteTrash", "Failed", "Could not move file to trash (the trash cannot be used: a part of the path is not a folder)")
            fixture.unblockTrash()
            verify(fixture.exists(t1))
            compare(LMCFileFolderModel.currentFile, t1)
            compare(LMCFileFolderModel.countMainView, 2)
            run("__undoTrash", "Trash", "Nothing to restore")
        }

        function test_deletePermanent() {
            run("__deletePermanent", "Success", "File successfully deleted")
            verify(!fixture.exists(t1))
            tryCompare(LMCFileFolderModel, "currentFile", t2)

            fixture.refill()
            showFile(t1, 2)
            // gone behind the program's back: nothing to delete, the entry stays
            fixture.remove(t1)
            run("__deletePermanent", "Failed", "Could not delete file (no such file or folder)")
            compare(LMCFileFolderModel.currentFile, t1)
            run("__undoTrash", "Trash", "Nothing to restore")
        }
    }
}
