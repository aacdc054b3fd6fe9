import QtQml

// What a frame asks of the extension's root. A file that did not load leaves no root,
// and a root of another type may lack a function: such calls are skipped, with one
// warning per frame instead of an error per event.
QtObject {
    property var root: null
    property string extensionId: ""
    property bool _warned: false

    function _callable(name) {
        if (root !== null && root !== undefined && typeof root[name] === "function")
            return true
        if (!_warned) {
            _warned = true
            console.warn("Extension without a usable root, skipping calls into it:", extensionId, name)
        }
        return false
    }

    // a defined answer that converts to false cancels; no answer consents
    function vetoes(answer) {
        return answer !== undefined && !answer
    }

    // Whether the root lets showing or hiding go on; `missing` answers without a root.
    function allows(name, missing) {
        if (!_callable(name))
            return missing
        return !vetoes(root[name]())
    }

    // informs the root, whatever it answers
    function call(name, arg) {
        if (_callable(name))
            root[name](arg)
    }
}
