.pragma library

// The width a drag of the side bar's inner edge asks for: the width at this step plus
// the pointer's travel, at least 200, at most half of what the image area has now.
// The upper bound comes last, so it wins below 200.
function dragWidth(origWidth, diff, availableWidth) {
    let candidate = origWidth + diff
    candidate = Math.max(200, candidate)
    candidate = Math.min(availableWidth / 2, candidate)
    // halves upwards
    return Math.floor(candidate + 0.5)
}
