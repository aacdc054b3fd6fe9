.pragma library

// The content kinds of a display slot, tried from the top: the first row whose test
// holds decides. test names a function of LMCScriptsImages. loader is the slot's item
// loader for the kind; a kind whose item is not hosted yet is shown by the still-image
// item, which decodes through the "full" provider whatever its plug-ins can read.
const rows = [
    { test: "isPDFDocument", outsideViewerModeOnly: true, loader: "pdf" },
    { test: "isArchive", outsideViewerModeOnly: true, loader: "arc" },
    { test: "isMpvVideo", loader: "mpv", clicks: true, video: true },
    { test: "isQtVideo", loader: "vidqt", clicks: true, video: true },
    { test: "isItAnimated", loader: "ani", clicks: true },
    { test: "isSVG", loader: "svg" },
    { test: "isPhotoSphere", sphere: true, loader: "sph" }
]

// One kind test of the image services for path.
function holds(service, name, path) {
    return service[name](path) === true
}

// -> { loader, clicks, video, sphere } for the file. s: imageSource, service,
// viewerMode, sphereManuallyEntered, sphereAutoLoad, hosted (loader names with an item).
function choose(s) {
    for (const row of rows) {
        if (row.outsideViewerModeOnly && s.viewerMode)
            continue
        let matches
        if (row.sphere)
            matches = s.sphereManuallyEntered || (s.sphereAutoLoad && holds(s.service, row.test, s.imageSource))
        else
            matches = holds(s.service, row.test, s.imageSource)
        if (!matches)
            continue
        if (s.hosted.indexOf(row.loader) < 0)
            return { loader: "img", clicks: false, video: false, sphere: !!row.sphere }
        return { loader: row.loader, clicks: !!row.clicks, video: !!row.video, sphere: !!row.sphere }
    }
    // a plain image still knows whether its metadata marks it as a sphere
    const sphere = holds(s.service, "isPhotoSphere", s.imageSource)
    return { loader: "img", clicks: false, video: false, sphere: sphere }
}
