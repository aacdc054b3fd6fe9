import QtQml

// The file service: the dialogs answer what the test set; existence is a list.
QtObject {
    property string chosen: ""
    property var existing: []
    property var calls: []

    function getHomeDir() { return "/home/tester" }
    function getExistingDirectory(start) { calls = calls.concat([["getExistingDirectory", start]]); return chosen }
    function openFileFromDialog(label, start, endings) { calls = calls.concat([["openFileFromDialog", label, start, endings]]); return chosen }
    function doesItExist(path) { return path !== "" && existing.indexOf(path) !== -1 }
}
