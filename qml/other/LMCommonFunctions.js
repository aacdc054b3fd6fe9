.pragma library

// Elements are strings or lists, compared member by member. Anything else (numbers,
// booleans, null) has no members and is compared as a whole: read by length alone,
// 1 and 2 would be equal.
function areTwoListsEqual(l1, l2) {
    if (l1.length !== l2.length)
        return false
    for (let i = 0; i < l1.length; ++i) {
        const a = l1[i]
        const b = l2[i]
        const aHasMembers = typeof a === "string" || Array.isArray(a)
        const bHasMembers = typeof b === "string" || Array.isArray(b)
        if (!aHasMembers || !bHasMembers) {
            if (a !== b)
                return false
            continue
        }
        if (a.length !== b.length)
            return false
        for (let j = 0; j < a.length; ++j) {
            if (a[j] !== b[j])
                return false
        }
    }
    return true
}

// Maps from a key to a list, such as command -> key combinations.
function areTwoDictofListsEqual(d1, d2) {
    if (d1 === d2)
        return true
    const k1 = Object.keys(d1).sort()
    const k2 = Object.keys(d2).sort()
    if (k1.length !== k2.length)
        return false
    for (let i = 0; i < k1.length; ++i) {
        if (k1[i] !== k2[i])
            return false
    }
    for (const k of k1) {
        if (!areTwoListsEqual(d1[k], d2[k]))
            return false
    }
    return true
}

// The result is markup, so the text around the accelerator is escaped: names of
// files, entries and extensions must show as they are, not as HTML.
function escapeHtml(txt) {
    return String(txt).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                      .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// What a screen reader says for a styled text: without its tags, with the characters
// that escapeHtml replaced.
function plainText(markup) {
    return String(markup).replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">")
                         .replace(/&quot;/g, "\"").replace(/&#39;/g, "'").replace(/&amp;/g, "&")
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

// A local path as an address: every name part percent-encoded once, so that "#",
// "%" and "?" in folder names stay part of the path.
function encodePath(path) {
    return String(path).split("/").map(encodeURIComponent).join("/")
}
function localFileUrl(path) {
    return "file://" + encodePath(path)
}
