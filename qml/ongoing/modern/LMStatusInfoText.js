.pragma library
.import "../../other/LMCommonFunctions.js" as LMF

// The texts of the status info that follow from plain values; kept apart from the
// items so that they can be checked without a folder.

const filterSeparator = "&nbsp;&nbsp;|&nbsp;&nbsp;"

// The parts of the filter line. Words and suffixes come from the user and are shown
// as rich text, so they are escaped.
function filterParts(filenameFilters, nameFilters, resolution, fileSize) {
    const parts = []
    const names = filenameFilters.map(LMF.escapeHtml).join(" ")
    if (names !== "")
        parts.push(names)
    if (nameFilters.length > 0)
        parts.push("." + nameFilters.map(LMF.escapeHtml).join(" ."))
    if (resolution.width !== 0 || resolution.height !== 0)
        parts.push((resolution.width < 0 ? "&lt; " : "&gt; ")
                   + Math.abs(resolution.width) + "x" + Math.abs(resolution.height))
    if (fileSize !== 0) {
        const s = Math.abs(fileSize)
        const mb = Math.round(s / 1048576)
        const kb = Math.round(s / 1024)
        parts.push((fileSize < 0 ? "&lt; " : "&gt; ") + (mb * 1048576 === s ? mb + " MB" : kb + " KB"))
    }
    return parts
}

function filterString(parts) {
    return parts.join(filterSeparator)
}

// The zoom in physical screen pixels per image pixel; a sphere has no such scale.
function zoomPercent(scale, dpr, sphere) {
    return Math.round((sphere ? 1 : dpr) * scale * 100)
}

function rotationDegrees(rot) {
    return ((rot % 360) + 360) % 360
}

// A document page reads as the document and its page counted from 1; the path
// service leaves page paths as they are and gives an archive member's name.
function containerPath(path, memberPath) {
    const marker = "::PDF::"
    const i = path.indexOf(marker)
    if (i < 0)
        return memberPath(path)
    return path.slice(i + marker.length) + " (" + (parseInt(path.slice(0, i), 10) + 1) + ")"
}
