import QtQml

// The folder model's main view as the file actions see it.
QtObject {
    property string currentFile: ""
    property int currentIndex: -1
    property string fileInFolderMainView: ""
    property var removed: []

    function removeEntryMainView(index) { removed = removed.concat([index]) }
}
