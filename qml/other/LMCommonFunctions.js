.pragma library

// The result is markup, so the text around the accelerator is escaped: names of
// files, entries and extensions must show as they are, not as HTML.
function escapeHtml(txt) {
    return txt.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
}

// "&Rename" -> "<u>R</u>ename": the first "&" goes, the letter after it is underlined.
function parseMenuString(txt) {
    const i = txt.indexOf("&")
    if (i < 0)
        return escapeHtml(txt)
    const before = escapeHtml(txt.slice(0, i))
    if (i === txt.length - 1)
        return before
    return before + "<u>" + escapeHtml(txt.charAt(i + 1)) + "</u>" + escapeHtml(txt.slice(i + 2))
}
