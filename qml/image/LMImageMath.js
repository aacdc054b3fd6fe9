.pragma library

// The arithmetic of the image view: default scale, zoom steps, snapping, pre-load
// order and folder stepping. Pure functions, so the view and its tests share them.

const FLOAT_EPSILON = 0.00001

function clamp(x, a, b) {
    return Math.max(a, Math.min(b, x))
}

// Halves go up (2.5 -> 3, -2.5 -> -2), as pixel offsets of the view are rounded.
function roundHalfUp(x) {
    return Math.floor(x + 0.5)
}

// Width and height change places at odd multiples of 90 degrees.
function rotatedUpright(rotation) {
    return Math.abs(rotation % 180) !== 90
}

// The scale at which the content fits the view without being shown above actual size.
function baseDefaultScale(viewW, viewH, contentW, contentH, upright, dpr) {
    const fit = upright ? Math.min(viewW / contentW, viewH / contentH)
                        : Math.min(viewW / contentH, viewH / contentW)
    return Math.min(1 / dpr, fit)
}

// Enlarges an image that is smaller than the view in both directions until it fits.
// The resolution is that of the picture, not of the item showing it.
function fitInWindowScale(val, viewW, viewH, resW, resH, targetAngle) {
    if (!(resW > 0 && resH > 0))
        return val
    const upright = (targetAngle % 180) === 0
    const rw = upright ? resW : resH
    const rh = upright ? resH : resW
    const factW = viewW / (rw * val)
    const factH = viewH / (rh * val)
    if (factW > 1 && factH > 1)
        return val * Math.min(factW, factH)
    return val
}

// Size of the container that holds the scaled and rotated content.
function containerSize(w, h, s, upright) {
    return upright ? Qt.size(w * s, h * s) : Qt.size(h * s, w * s)
}

// Offset of the wrapper in its container, so that its scaled and rotated box starts
// at the container's origin (it scales and turns about its centre).
function wrapperOffset(w, h, s, upright) {
    if (upright)
        return Qt.point(roundHalfUp((w * s - w) / 2), roundHalfUp((h * s - h) / 2))
    return Qt.point(roundHalfUp(-(w - h) / 2 + (h * s - h) / 2),
                    roundHalfUp(-(h - w) / 2 + (w * s - w) / 2))
}

// The largest and smallest scale a computed zoom step may reach.
function zoomUpperBound(o) {
    return o.maxEnabled ? o.max / (100 * o.dpr) : 25 / o.dpr
}
function zoomLowerBound(o) {
    return o.minEnabled ? o.def * o.min / 100 : 0.01 / o.dpr
}

// The factor of one zoom step. o: current, def, dpr, speed, relative, maxEnabled, max,
// minEnabled, min, zoomIn, wheelDy (0 without a wheel), force (0: compute it).
// A step in never shrinks the image and a step out never enlarges it, also when a
// limit was lowered below the current scale.
function zoomFactor(o) {
    const cur = o.current
    let z
    let growing
    if (Math.abs(o.force) > 1e-8) {
        z = o.force
        if (o.maxEnabled)
            z = Math.min(cur * z, o.max / (100 * o.dpr)) / cur
        if (o.minEnabled)
            z = Math.max(cur * z, o.def * o.min / 100) / cur
        growing = o.force >= 1
    } else {
        const dy = clamp(o.wheelDy, -12, 12)
        if (o.zoomIn) {
            if (o.relative) {
                const f = dy !== 0 ? clamp(1 + Math.max(0.002, 0.3 / dy) * o.speed, 1.01, 1.3)
                                   : clamp(1 + o.speed * 0.01, 1.01, 1.3)
                z = Math.min(zoomUpperBound(o), cur * f) / cur
            } else {
                const step = Math.max(0.01, o.speed / (100 * o.dpr))
                z = Math.min(zoomUpperBound(o), cur + step) / cur
            }
        } else {
            if (o.relative) {
                const f = dy !== 0 ? clamp(1 + Math.max(0.002, 0.3 / Math.abs(dy)) * o.speed, 1.01, 1.3)
                                   : clamp(1 + o.speed * 0.01, 1.01, 1.3)
                z = Math.max(zoomLowerBound(o), cur / f) / cur
            } else {
                const step = Math.max(0.01, o.speed / (100 * o.dpr))
                z = Math.max(zoomLowerBound(o), cur - step) / cur
            }
        }
        growing = o.zoomIn
    }
    return growing ? Math.max(1, z) : Math.min(1, z)
}

// Whether a step from old to new lands on target: it passes it, or ends close to it
// after starting away from it (a step from the target is never pulled back).
function snapsTo(target, oldV, newV, tolerance) {
    return (oldV < target - FLOAT_EPSILON && newV > target + FLOAT_EPSILON)
        || (oldV > target + FLOAT_EPSILON && newV < target - FLOAT_EPSILON)
        || (Math.abs(target - oldV) > tolerance && Math.abs(target - newV) < tolerance)
}

// The scale a step from current to next ends at: 100 % first, then the default scale.
function snapScale(current, next, def, dpr, speed) {
    const tol = Math.min(0.05, speed / (2 * 100 * dpr))
    const o = current * dpr
    const n = next * dpr
    if (snapsTo(1, o, n, tol))
        return 1 / dpr
    if (snapsTo(def * dpr, o, n, tol))
        return def
    return next
}

// One zoom step from o.current to the scale it ends at.
function zoomedScale(o) {
    const next = o.current * zoomFactor(o)
    return snapScale(o.current, next, o.def, o.dpr, o.speed)
}

// Actual size toggles back to the default scale.
function actualSizeToggle(current, def, dpr) {
    const full = 1 / dpr
    return Math.abs(full - current) < 1e-6 ? def : full
}

// Neighbours to pre-load, nearest first and alternating: previous 1, next 1,
// previous 2, ... wrapping around the ends. Archives are slow to open and left out.
function preloadList(entries, current, count, isArchive) {
    const n = entries.length
    const out = []
    if (n === 0 || current < 0)
        return out
    for (let b = 1; b <= count; ++b) {
        const p = (((current - b) % n) + n) % n
        const q = (current + b) % n
        if (!isArchive(entries[p]))
            out.push(entries[p])
        if (!isArchive(entries[q]))
            out.push(entries[q])
    }
    return out
}

// Thumbnail bar held visible. With 2 the bar gives its room back once the image is
// zoomed in; "zoomed in" is measured against the default scale the view would have
// without the bar, so taking or giving the room back cannot flip the decision.
function holdThumbnails(visibility, scale, unreservedDefault) {
    return visibility === 1 || (visibility === 2 && scale < unreservedDefault + 1e-6)
}

function nextIndex(c, n, loop) {
    if (n === 0)
        return c
    if (loop && c === n - 1)
        return 0
    return Math.min(c + 1, n - 1)
}

function prevIndex(c, n, loop) {
    if (n === 0)
        return c
    if (loop && c === 0)
        return n - 1
    return Math.max(c - 1, 0)
}

// Any entry but the current one, each with the same chance; u in [0, 1).
function randomIndex(c, n, u) {
    if (n <= 1)
        return c
    if (n === 2)
        return (c + 1) % 2
    let r = Math.floor(u * (n - 1))
    if (r >= c)
        r += 1
    return r
}

// The next (forward) or previous entry that passes test, beyond the current one,
// wrapping only with loop; -1 when there is none.
function findEntry(entries, c, loop, forward, test) {
    const n = entries.length
    if (forward) {
        for (let i = c + 1; i < n; ++i)
            if (test(entries[i]))
                return i
        if (loop)
            for (let j = 0; j < c; ++j)
                if (test(entries[j]))
                    return j
    } else {
        for (let i = c - 1; i >= 0; --i)
            if (test(entries[i]))
                return i
        if (loop)
            for (let j = n - 1; j > c; --j)
                if (test(entries[j]))
                    return j
    }
    return -1
}

// Start scale of the Ken Burns effect: the image covers the frame, or fits it when
// image and frame have opposite orientations and the image is far from square.
// Small images, shown at full size by default, are enlarged less.
function kenBurnsScale(frameW, frameH, contentW, contentH, wrapperW, wrapperH, def) {
    const facW = contentW > 0 ? frameW / contentW : 1
    const facH = contentH > 0 ? frameH / contentH : 1
    const rel = wrapperW / wrapperH
    const opposite = (wrapperW > wrapperH && frameH > frameW) || (wrapperH > wrapperW && frameW > frameH)
    const fac = (opposite && (rel < 0.5 || rel > 1.5)) ? Math.min(facW, facH) : Math.max(facW, facH)
    return def * fac * (def > 0.99 ? 1.05 : 1.2)
}

// The nearest multiple of 360 to go back to upright; at 180 away from 0.
function uprightRotation(rotation) {
    const offset = rotation % 360
    if (offset === 180 || offset === 270)
        return rotation + (360 - offset)
    if (offset === 90)
        return rotation - 90
    if (offset === -90)
        return rotation + 90
    if (offset === -180 || offset === -270)
        return rotation - (360 + offset)
    return rotation
}

// A step moves forward when there was no image before or it lies earlier in the list.
function isForward(prevCur, indexOf) {
    return prevCur[1] === "" || indexOf(prevCur[0]) > indexOf(prevCur[1])
}

// Where a press at l (container coordinates) lies against the image of size w x h:
// beside it, and on its left or right half. The edge belongs to the image.
function backgroundSide(l, w, h) {
    const outside = l.x < 0 || l.y < 0 || l.x > w || l.y > h
    const aboveOrBelow = l.y < 0 || l.y > h
    return {
        outside: outside,
        left: l.x < 0 || (l.x < w / 2 && aboveOrBelow),
        right: l.x > w || (l.x > w / 2 && aboveOrBelow)
    }
}

// The two touch points whose distance a pinch follows: the one that stayed near its
// start is the focus, else the middle of the start points.
function pinchFocus(p0, p1, start0, start1) {
    if (Math.abs(p0.x - start0.x) < 5 && Math.abs(p0.y - start0.y) < 5)
        return p0
    if (Math.abs(p1.x - start1.x) < 5 && Math.abs(p1.y - start1.y) < 5)
        return p1
    return Qt.point((start0.x + start1.x) / 2, (start0.y + start1.y) / 2)
}
