.pragma library

// The arithmetic of the map explorer: detail levels, copied position texts, the
// list's grid. Pure functions, so the explorer and its tests share them.

// detail level -> [grid step in degrees, zoom threshold]; the location cache groups
// positions on the same grid steps
const steps = [
    [0.001, 16.5],
    [0.005, 14],
    [0.01, 13],
    [0.02, 12],
    [0.05, 11],
    [0.1, 10],
    [0.2, 9],
    [0.5, 7.5],
    [1, 6.5],
    [2, 5.5],
    [4, 4.5],
    [8, 3.5],
    [12, 1]
]

// the first level whose threshold lies below the zoom, else the coarsest
function detailLevel(zoom) {
    for (let i = 0; i < steps.length; ++i)
        if (steps[i][1] < zoom)
            return i
    return steps.length - 1
}

// halves upward, written in the shortest form (8.4, not 8.40)
function roundTo(x, decimals) {
    const f = Math.pow(10, decimals)
    return Math.floor(x * f + 0.5) / f
}

function copyText(lat, lon, decimals) {
    return roundTo(lat, decimals) + ", " + roundTo(lon, decimals)
}

// "+49.01" above 0, "-8.4" below, "0" for 0
function tooltipCoordinate(x) {
    return (x > 0 ? "+" : "") + roundTo(x, 2)
}

function baseSize(level) {
    return Math.round(50 + 3 * level)
}

// the columns share the width; narrower than one tile still gives one column
function columns(width, base) {
    return Math.max(1, Math.floor(width / base))
}

// the thumbnail zoom after a pinch by the factor d
function pinchedLevel(level, d) {
    return Math.round(level * d)
}

// the cluster's count at a level, 0 where the cluster does not occur
function countAt(labels, level) {
    const v = labels === undefined || labels === null ? undefined : labels["" + level]
    return v === undefined ? 0 : v
}
