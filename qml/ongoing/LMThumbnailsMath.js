.pragma library

// The arithmetic of the thumbnail bar: its edge, size, hot band, the strip's range,
// wheel steps and tile lengths. Pure functions, so the bar, the image view and the
// tests share them.

// The first edge that asks for the bar, in this order; "disabled" when none does.
function barState(bottom, left, right, top) {
    if (bottom === "thumbnails")
        return "bottom"
    if (left === "thumbnails")
        return "left"
    if (right === "thumbnails")
        return "right"
    if (top === "thumbnails")
        return "top"
    return "disabled"
}

function isVertical(state) {
    return state === "left" || state === "right"
}

function extraSpacing(liftup) {
    return Math.max(20, 2 * liftup)
}

// A tile's size across the bar for the setting thumbnailsSize.
function tileSize(size) {
    return 50 + 5 * size
}

// How far the highlighted tile lifts up, for the highlight settings.
function liftup(highlightAnimation, liftUp) {
    return highlightAnimation.indexOf("liftup") !== -1 ? liftUp : 0
}

// The bar's thickness across its edge: a tile and the spacing around it.
function thickness(size, highlightAnimation, liftUp) {
    return tileSize(size) + extraSpacing(liftup(highlightAnimation, liftUp))
}

// Size, the corners when shown and hidden, the hot band and whether the window leaves
// room, for a bar of thickness s (tile plus spacing) and a hot band of h pixels.
function barGeometry(state, W, H, s, h) {
    switch (state) {
    case "bottom":
        return { width: W, height: s, visible: Qt.point(0, H - s), invisible: Qt.point(0, H),
                 hot: Qt.rect(0, H - h, W, h), sizeOkay: H > 500 }
    case "left":
        return { width: s, height: H, visible: Qt.point(0, 0), invisible: Qt.point(-s, 0),
                 hot: Qt.rect(0, 0, h, H), sizeOkay: W > 500 }
    case "right":
        return { width: s, height: H, visible: Qt.point(W - s, 0), invisible: Qt.point(W, 0),
                 hot: Qt.rect(W - h, 0, h, H), sizeOkay: W > 500 }
    case "top":
        return { width: W, height: s, visible: Qt.point(0, 0), invisible: Qt.point(0, -s),
                 hot: Qt.rect(0, 0, W, h), sizeOkay: H > 500 }
    }
    return { width: 0, height: 0, visible: Qt.point(0, 0), invisible: Qt.point(0, 0),
             hot: Qt.rect(0, 0, 0, 0), sizeOkay: true }
}

// Pointer positions count in whole pixels. The band's first column counts; its first
// row does not, except for a top bar, whose first row is the window's edge: a pointer
// pushed against the top of a full screen sits there.
function inHotArea(state, hot, x, y, ignoreRight) {
    x = Math.floor(x)
    y = Math.floor(y)
    const top = state === "top" ? hot.y <= y : hot.y < y
    return hot.x <= x && x < hot.x + hot.width - ignoreRight && top && y < hot.y + hot.height
}

// More than 50 px outside the bar's rectangle.
function farOutside(bx, by, bw, bh, x, y) {
    x = Math.floor(x)
    y = Math.floor(y)
    return x < bx - 50 || x > bx + bw + 50 || y < by - 50 || y > by + bh + 50
}

// The slot of the strip that the current tile is kept in, for a strip of length d.
function preferredRange(d, s, centered) {
    if (centered)
        return { begin: (d - s) / 2, end: (d - s) / 2 + s }
    return { begin: s / 2, end: d - s / 2 }
}

// The content position after one wheel event over a strip of length len with content
// of length content, at position pos; null when the event is not taken (it runs along
// the strip). along and across are the deltas along and across the strip.
function wheelPosition(along, across, len, content, pos, s, centered) {
    if (Math.abs(along) > 5)
        return null
    if (centered)
        return Math.max(-len / 2, Math.min(content - len / 2 - s / 2, pos - across))
    return Math.max(0, Math.min(content - len, pos - across))
}

// A tile's length along the strip in varying-width mode, from its picture's upright
// size; -1 while the size is unknown.
function tileLength(s, w, h, vertical) {
    if (!(w > 0 && h > 0))
        return -1
    return vertical ? s * h / w : s * w / h
}

// The summed tile lengths, as the strip's length recheck wants it.
function recheckLength(widths, spacing) {
    let sum = 0
    for (let i = 0; i < widths.length; ++i)
        sum += widths[i]
    return sum + widths.length * spacing + 5
}

// The new strip length by the recheck; -1 leaves it as it is.
function recheckedStripLength(w, barLength) {
    if (w < barLength)
        return w
    if (w > barLength)
        return barLength
    return -1
}

// A list with entry i set to the truncated value, lengthened with zeros as needed.
function storeWidth(list, i, value) {
    while (list.length < i + 1)
        list.push(0)
    list[i] = Math.trunc(value)
    return list
}

// Whether a touch has moved too far to open the menu.
function touchMovedTooFar(start, now) {
    const dx = now.x - start.x
    const dy = now.y - start.y
    return Math.sqrt(dx * dx + dy * dy) > 50
}

function labelHeight(tileHeight) {
    return Math.min(200, Math.max(30, 0.3 * tileHeight))
}

