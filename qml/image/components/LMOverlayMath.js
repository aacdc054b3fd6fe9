.pragma library

// Geometry and text checks of the overlays that lie on the image (bar-code marks,
// face tags): plain functions, so the rules can be tested on their own.

// The rectangle of a code from its first corner and the offset to its opposite corner.
// A turned code reports negative offsets; the box of both corners covers it anyway.
function markRect(pos, size) {
    const x2 = pos.x + size.x
    const y2 = pos.y + size.y
    return Qt.rect(Math.min(pos.x, x2), Math.min(pos.y, y2), Math.abs(size.x), Math.abs(size.y))
}

// Inside with the edges outside (buttons and marks under the pointer).
function insideStrict(p, w, h) {
    return p.x > 0 && p.x < w && p.y > 0 && p.y < h
}

// Inside with the edges inside (face tags under the pointer).
function insideInclusive(p, x, y, w, h) {
    return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h
}

// Whether a decoded text is an address the desktop may open: http, https, ftp or ftps,
// with a host, and nothing a browser would read as something else (no spaces, no
// control characters, no second scheme hidden in the host).
function isOpenableAddress(text) {
    if (typeof text !== "string" || text.length > 4096)
        return false
    const m = /^(https?|ftps?):\/\/([^\/?#]*)([\/?#].*)?$/.exec(text)
    if (m === null)
        return false
    if (/[\s\u0000-\u001f\u007f]/.test(text))
        return false
    let authority = m[2]
    const at = authority.lastIndexOf("@")
    if (at !== -1)
        authority = authority.substring(at + 1)
    let host = authority
    const bracket = /^\[([0-9A-Fa-f:.]+)\](:(\d{1,5}))?$/.exec(authority)
    if (bracket !== null)
        return bracket[1].indexOf(":") !== -1
    const colon = authority.lastIndexOf(":")
    if (colon !== -1) {
        if (!/^\d{1,5}$/.test(authority.substring(colon + 1)))
            return false
        host = authority.substring(0, colon)
    }
    if (host.length === 0 || host.startsWith(".") || host.endsWith("..") || host.indexOf("..") !== -1)
        return false
    // letters of any script, digits, hyphens and dots
    return /^[A-Za-z0-9\u00a0-\uffff-]+(\.[A-Za-z0-9\u00a0-\uffff-]+)*\.?$/.test(host)
}

// One axis of a drawn rectangle from its press corner and its signed extent: it spans
// from the press to the pointer in either direction and is cut at the frame's near
// edge (0), also for a press beside the frame.
function dragAxis(start, extent) {
    const lo = Math.max(0, Math.min(start, start + extent))
    const hi = Math.max(start, start + extent)
    return { pos: lo, size: Math.max(0, hi - lo) }
}

// Whether a press and a release lie at least the threshold apart on one axis.
function isDrag(from, to, threshold) {
    return Math.abs(from.x - to.x) >= threshold || Math.abs(from.y - to.y) >= threshold
}

// The face tag list without the tag of this number, or null when no tag has it.
function withoutTag(tags, number) {
    for (let i = 0; 6 * i + 5 < tags.length; ++i) {
        if (parseInt(tags[6 * i], 10) === number) {
            const copy = tags.slice()
            copy.splice(6 * i, 6)
            return copy
        }
    }
    return null
}

// The index of the topmost tag (the last in the list) whose rectangle, in a frame of
// w x h, holds the point; -1 for none.
function topmostTagAt(tags, w, h, p) {
    for (let i = Math.floor(tags.length / 6) - 1; i >= 0; --i) {
        const x = w * Number(tags[6 * i + 1])
        const y = h * Number(tags[6 * i + 2])
        const tw = w * Number(tags[6 * i + 3])
        const th = h * Number(tags[6 * i + 4])
        if (insideInclusive(p, x, y, tw, th))
            return i
    }
    return -1
}
