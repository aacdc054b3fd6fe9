import QtQml

// The file service: the dialogs answer what the test set; existence is a list.
QtObject {
    property string chosen: ""
    property var existing: []
    property var calls: []

    function getHomeDir() { return "/home/tester" }
    function getExistingDirectory(start, done) { calls = calls.concat([["getExistingDirectory", start]]); done(chosen) }
    function openFileFromDialog(label, start, endings, done) { calls = calls.concat([["openFileFromDialog", label, start, endings]]); done(chosen) }
    function doesItExist(path) { return path !== "" && existing.indexOf(path) !== -1 }
}
