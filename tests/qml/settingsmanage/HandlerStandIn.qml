import QtQml

// The extension handler: records by id ({ name, desc, location, system, verified,
// hasSettings }), its three lists, the combination registry as the handler keeps it,
// and every change the pages hand it, noted in order.
QtObject {
    property var records: ({})
    property var enabled: []
    property var disabled: []
    property var failed: []
    property var id2sh: ({})
    property int installResult: 1
    property var calls: []

    function _note(c) { calls = calls.concat([c]) }
    function named(name) { return calls.filter(c => c[0] === name) }
    function _r(id) { return records[id] !== undefined ? records[id] : {} }

    function getExtensionsEnabledAndDisabld() { return enabled.concat(disabled) }
    function getExtensions() { return enabled }
    function getDisabledExtensions() { return disabled }
    function getFailedExtensions() { return failed }
    function getExtensionName(id) { return _r(id).name || "" }
    function getExtensionDescription(id) { return _r(id).desc || "" }
    function getExtensionVersion(id) { return 3 }
    function getExtensionAuthor(id) { return "A <b>author</b>" }
    function getExtensionContact(id) { return "a@example.org" }
    function getExtensionWebsite(id) { return "https://example.org" }
    function getExtensionLocation(id) { return _r(id).location || "" }
    function getExtensionNameId(id) { return _r(id).nameId || "" }
    function isSystemExtension(id) { return _r(id).system === true }
    function getHasSettings(id) { return _r(id).hasSettings === true }
    function verifyExtension(dir, nameId) {
        for (const id in records)
            if (records[id].location === dir)
                return records[id].verified === true
        return false
    }
    function isExternalExtensionLibraryVerificationEnabled() { return true }

    function getShortcutForExtension(id) { return id2sh[id] !== undefined ? id2sh[id] : "" }
    function getExtensionForShortcut(sh) {
        for (const id in id2sh)
            if (id2sh[id] === sh)
                return id
        return ""
    }
    function addShortcut(id, sh) {
        _note(["addShortcut", id, sh])
        const holder = getExtensionForShortcut(sh)
        if (sh === "" || (holder !== "" && holder !== id))
            return false
        const m = Object.assign({}, id2sh)
        m[id] = sh
        id2sh = m
        return true
    }

    function setEnabledExtensions(ids) { _note(["setEnabledExtensions", Array.from(ids)]); enabled = Array.from(ids) }
    function setDisabledExtensions(ids) { _note(["setDisabledExtensions", Array.from(ids)]); disabled = Array.from(ids) }
    function disableExtension(id) {
        _note(["disableExtension", id])
        if (disabled.indexOf(id) === -1) {
            disabled = disabled.concat([id])
            enabled = enabled.filter(x => x !== id)
        }
        return true
    }
    // what an install adds, as the handler does: { id, record, failed }
    property var installAdds: null
    function installExtension(path, done) {
        done(_install(path))
    }
    function _install(path) {
        _note(["installExtension", path])
        if (installAdds !== null) {
            records = Object.assign({}, records, { [installAdds.id]: installAdds.record })
            if (installAdds.failed)
                failed = failed.concat([installAdds.id])
            else
                disabled = disabled.concat([installAdds.id])
        }
        return installResult
    }
}
