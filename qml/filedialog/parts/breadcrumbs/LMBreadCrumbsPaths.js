.pragma library

// Paths of the file dialog use "/" everywhere; on Windows a drive ("C:") or, for a
// network share, "//" starts them. Only the address edit shows native separators.

// The pieces of a folder, the number of crumbs, each crumb's label and folder, and the
// folder the root icon stands for ("" when it stands for none).
function crumbs(folder, windows, isNetwork) {
    let parts
    if (!windows && folder === "/")
        parts = ["/"]
    else if (windows && isNetwork && folder.startsWith("//"))
        // only a path that starts with the share's "//" loses its first character:
        // a network drive with a letter is split like any other drive
        parts = folder.slice(1).split("/")
    else
        parts = folder.split("/")

    let count = parts.length
    if (count > 0 && parts[count - 1] === "")
        count -= 1

    const subdirs = []
    const labels = []
    for (let i = 0; i < count; ++i) {
        let p = ""
        if (windows) {
            for (let k = 0; k <= i; ++k) {
                if (p !== "")
                    p += "/"
                p += parts[k]
            }
            if (folder.startsWith("//") && !p.startsWith("/"))
                p = "//" + p
        } else {
            p = "/" + parts.slice(1, i + 1).join("/")
        }
        subdirs.push(p)
        // the first crumb shows only its arrow: the root icon stands for it
        labels.push(i > 0 ? parts[i] : "")
    }

    const root = parts.length === 0 ? "" : (windows ? parts[0] : "/")
    return { parts: parts, count: count, subdirs: subdirs, labels: labels, root: root }
}

// A subfolder of a crumb's folder.
function joinName(folder, name) {
    return folder.endsWith("/") ? folder + name : folder + "/" + name
}

// Whether typed text (with "/" separators) names a place below the shown folder
// rather than an absolute path or one of the URLs that cleaning understands.
function isRelative(path, windows) {
    if (path.startsWith("/") || /^(file|image):/i.test(path))
        return false
    return !(windows && /^[A-Za-z]:/.test(path))
}

// What the typed text holds after its last separator; both separators count, as the
// address edit reads both.
function typedTail(text) {
    return text.slice(Math.max(text.lastIndexOf("/"), text.lastIndexOf("\\")) + 1)
}

// The part of a matched entry's name beyond the typed prefix: what completing adds.
// Nothing when the typed text does not end in that prefix (it may hold ".", "..",
// a URL or a link that the check resolved), so that nothing wrong is inserted.
function completionRest(text, prefix, match) {
    let m = match
    while (m.length > 1 && m.endsWith("/"))
        m = m.slice(0, -1)
    const name = m.slice(m.lastIndexOf("/") + 1)
    if (typedTail(text) !== prefix || !name.startsWith(prefix))
        return ""
    return name.slice(prefix.length)
}

// Names shown in menu entries, which read their text as styled text: escaped, so
// that a folder name shows as it is and no "&" is taken for an accelerator.
function escapeStyled(txt) {
    return String(txt).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
}

// Tool tips read their text as rich text: the path is escaped inside a block.
function tooltipText(txt) {
    if (txt === "")
        return ""
    return "<div>" + String(txt).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") + "</div>"
}
