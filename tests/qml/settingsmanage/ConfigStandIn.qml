import QtQml

// The configuration service: dialogs and message boxes answered by the test, every
// call noted as [name, arguments...].
QtObject {
    property var calls: []
    property string backupResult: "/cfg/backups/lumentoconfig_x.lmt"
    property string exportTarget: ""
    property bool exportResult: true
    property int importResult: 1
    property bool confirmAnswer: true
    property bool debugBuild: false

    function _note(c) { calls = calls.concat([c]) }
    function named(name) { return calls.filter(c => c[0] === name) }

    function backupConfig() { _note(["backupConfig"]); return backupResult }
    function selectExportTarget() { _note(["selectExportTarget"]); return exportTarget }
    function exportConfigTo(path) { _note(["exportConfigTo", path]); return exportResult }
    function importConfigStage(path) { _note(["importConfigStage", path]); return importResult }
    function inform(title, text) { _note(["inform", title, text]) }
    function askForConfirmation(title, text, info) { _note(["askForConfirmation", title, text, info]); return confirmAnswer }
    function isDebugBuild() { return debugBuild }
}
