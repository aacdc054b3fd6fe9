// Shared by the image items; imported into each, so the back-end singletons of the
// importing document are in reach.

// Every variable part of an image URL is percent-encoded here, once: the provider
// (or the file URL's parser) decodes it once, so "%", "#", "?" and the like in file
// names and archive members survive. Document page and archive entry paths are
// encoded whole, their separators included.
function fullImageUrl(path) {
    return path === "" ? "" : "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(path)
}

function localFileUrl(path) {
    return path === "" ? "" : "file:" + LMCScriptsFilesPaths.toPercentEncoding(path)
}

// Whether the file's picture has an alpha channel.
function supportsTransparency(path) {
    return LMCScriptsImages.supportsTransparency(path)
}

// The largest texture side, as the graphics back end reports it; where it does not
// (software rendering), one that every back end here takes.
function maxTextureSide() {
    const limit = LMCScriptsImages.getMaxTextureLimit()
    return limit > 0 ? limit : 16384
}

// The size at which a vector image is drawn again for a zoom: its natural size times
// the zoom, bounded (aspect ratio kept) by the larger of its natural size and the
// view area in device pixels, and by the texture limit, so a deep zoom cannot ask
// for a giant picture.
function vectorRenderSize(natural, zoom, areaWidth, areaHeight, pixelRatio) {
    const w = natural.width * zoom
    const h = natural.height * zoom
    if (w <= 0 || h <= 0)
        return Qt.size(0, 0)
    const side = maxTextureSide()
    const maxW = Math.min(side, Math.max(natural.width, areaWidth * pixelRatio))
    const maxH = Math.min(side, Math.max(natural.height, areaHeight * pixelRatio))
    const f = Math.min(1, maxW / w, maxH / h)
    return Qt.size(Math.round(w * f), Math.round(h * f))
}

// The video of a motion photo by the answer of LMCScriptsImages.isMotionPhoto: the
// partner beside a live photo (".mov", else ".MOV": names are case-sensitive here),
// or the video extracted from the file; empty when there is none.
function motionPhotoVideo(path, what) {
    if (what === 1) {
        const stem = LMCScriptsFilesPaths.getDir(path) + "/" + LMCScriptsFilesPaths.getBasename(path)
        return LMCScriptsFilesPaths.doesItExist(stem + ".mov") ? stem + ".mov" : stem + ".MOV"
    }
    if (what === 2 || what === 3)
        return LMCScriptsImages.extractMotionPhoto(path)
    return ""
}

// The Exif orientation, 1 (upright) while the metadata services are not in QML.
function exifOrientation(path) {
    if (typeof LMCScriptsMetaData === "undefined" || typeof LMCScriptsMetaData.getExifOrientation !== "function")
        return 1
    return LMCScriptsMetaData.getExifOrientation(path)
}

// How a motion photo's video is turned to match the picture, by Exif orientation.
function motionVideoTurn(orientation) {
    const table = {
        1: { rotation: 0, mirror: false },
        2: { rotation: 0, mirror: true },
        3: { rotation: 180, mirror: false },
        4: { rotation: 180, mirror: true },
        5: { rotation: 90, mirror: true },
        6: { rotation: 90, mirror: false },
        7: { rotation: 270, mirror: true },
        8: { rotation: 270, mirror: false },
    }
    return table[orientation] || table[1]
}
