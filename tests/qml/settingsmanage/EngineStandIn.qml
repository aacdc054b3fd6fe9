import QtQml

// A settings, shortcut or image engine as the pages call it: commits and resets noted
// in order; the shortcut table as combination -> [internal, external] command counts.
QtObject {
    property var calls: []
    property var table: ({})

    function _note(c) { calls = calls.concat([c]) }
    function commitDatabase() { _note("commitDatabase") }
    function resetToDefault() { _note("resetToDefault") }
    function resetAllToDefaultEnabled() { _note("resetAllToDefaultEnabled") }
    function getNumberInternalCommandsForShortcut(sh) { return table[sh] !== undefined ? table[sh][0] : 0 }
    function getNumberExternalCommandsForShortcut(sh) { return table[sh] !== undefined ? table[sh][1] : 0 }
}
