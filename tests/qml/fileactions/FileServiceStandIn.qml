import QtQml
import Lumento

// The file services as far as the file actions use them: every call is recorded, the
// answers are set by the test. The save dialog answers with dialogAnswer, later, as
// the real one does.
QtObject {
    property var calls: []
    property bool result: true
    // the reason a failed call gives
    property string reason: "permission denied"
    // pairs of paths that name one file on disk
    property var sameFiles: []
    // paths that exist
    property var existing: []
    property string dialogAnswer: ""
    // set by a move or a deletion that really took the file away
    property var gone: []

    function _record(c) { calls = calls.concat([c]) }

    function isSameFile(a, b) {
        return a === b || sameFiles.some(p => (p[0] === a && p[1] === b) || (p[0] === b && p[1] === a))
    }
    function copyFile(a, b) { _record(["copyFile", a, b]); return result }
    function moveFile(a, b) { _record(["moveFile", a, b]); return result }
    function renameFile(d, o, n) { _record(["renameFile", d, o, n]); return result }
    function moveFileToTrash(p) { _record(["moveFileToTrash", p]); return result }
    function deletePermanent(p) { _record(["deletePermanent", p]); return result }
    function lastError() { return result ? "" : reason }

    function selectFileFromDialog(label, preselect, suffix, confirm, done) {
        _record(["dialog", label, preselect, suffix, confirm])
        const answer = dialogAnswer
        Qt.callLater(() => done(answer))
    }
    function doesItExist(p) { return existing.indexOf(p) !== -1 }
    function getSuffix(p) { return LMCScriptsFilesPaths.getSuffix(p) }
    function getDir(p) { return LMCScriptsFilesPaths.getDir(p) }
    function getFilename(p) { return LMCScriptsFilesPaths.getFilename(p) }
}
