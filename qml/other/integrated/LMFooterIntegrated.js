.pragma library
.import "../../ongoing/modern/LMStatusInfoText.js" as LMS

// The footer's status elements as texts, from plain values so that they can be
// checked without a folder. s holds the values read when the footer rebuilds:
//   index, count, file, filename(f), filesize(f), resolution, scale, dpr, sphere,
//   rotation, rating, profile(f) (a text, or null when none is known)
// Gives the texts and, per text, whether it is drawn dimmed (the missing profile).
function elements(keys, s) {
    const texts = []
    const dimmed = []
    const add = (t, d) => { texts.push(t); dimmed.push(d === true) }
    for (const k of keys) {
        switch (k) {
        case "counter": add((s.index + 1) + " / " + s.count); break
        case "filename": add(s.filename(s.file)); break
        case "filepathname": add(s.file); break
        case "resolution": add(s.resolution.width + " x " + s.resolution.height); break
        case "zoom": add(LMS.zoomPercent(s.scale, s.dpr, s.sphere) + "%"); break
        case "rotation": add(LMS.rotationDegrees(Math.round(s.rotation)) + "°"); break
        case "filesize": add(s.filesize(s.file)); break
        case "colorprofile": {
            const p = s.profile(s.file)
            if (p === null || p === undefined)
                add("---", true)
            else
                add(p)
            break
        }
        case "rating": {
            let stars = ""
            for (let i = 0; i < 5; ++i)
                stars += i < s.rating ? "★" : "☆"
            add(stars)
            break
        }
        }
    }
    return { texts: texts, dimmed: dimmed }
}

// Which special action the footer offers, or "" for none.
//   s: faceTagging, isSphere, sphereAutoLoad, slideshow, viewerMode, isArchive,
//      isDocument, insideTotal
function specialAction(s) {
    if (s.faceTagging)
        return "facetagging"
    if (s.isSphere && !s.sphereAutoLoad && !s.slideshow)
        return "photosphere"
    if (s.viewerMode || ((s.isArchive || s.isDocument) && s.insideTotal > 1))
        return "viewermode"
    return ""
}
