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
    function selectExportTarget(done) { _note(["selectExportTarget"]); done(exportTarget) }
    function exportConfigTo(path, done) { _note(["exportConfigTo", path]); done(exportResult) }
    function importConfigStage(path, done) { _note(["importConfigStage", path]); done(importResult) }
    function inform(title, text, done) { _note(["inform", title, text]); if (done !== undefined) done() }
    function askForConfirmation(title, text, info, done) { _note(["askForConfirmation", title, text, info]); done(confirmAnswer) }
    function isDebugBuild() { return debugBuild }
}
