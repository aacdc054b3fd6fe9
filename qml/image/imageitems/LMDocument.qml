import QtQuick
import Lumento

// One page of a document. The main image pages with wrap-around; page changes that
// follow each other quickly request only the last page, and a document that is
// hidden starts at its first page when it is shown again.
Item {
    id: document

    // inputs, bound by the display slot; the slot itself is accepted and not read
    property string imageSource: ""
    property real defaultScale: 1
    property real currentScale: 1
    property bool isMainImage: false
    property Item loaderTop: null
    property size decodeSize: Qt.size(LMCConstants.availableWidth * LMCConstants.devicePixelRatio,
                                      LMCConstants.availableHeight * LMCConstants.devicePixelRatio)

    // outputs
    readonly property bool imageMirrorH: myMirrorH
    readonly property bool imageMirrorV: myMirrorV
    readonly property alias source: picture.requestedUrl
    readonly property alias sourceSize: picture.fullSize
    readonly property alias status: picture.status
    readonly property alias loadFailed: picture.loadFailed

    property int currentPage: 0
    // the document of a page path, or the file itself; a function, so a handler of
    // the path's change never reads the document before it
    function documentOf(path) {
        const at = path.indexOf("::PDF::")
        if (at < 0)
            return path
        const rest = path.substring(at + 7)
        const next = rest.indexOf("::PDF::")
        return next < 0 ? rest : rest.substring(0, next)
    }
    readonly property int pageCount: imageSource === "" ? 0 : LMCScriptsImages.getDocumentPageCount(documentOf(imageSource))

    property alias myMirrorH: mirror.mirrorH
    property alias myMirrorV: mirror.mirrorV

    function setMirrorHV(mH, mV) {
        mirror.setMirrorHV(mH, mV)
    }

    function pageEntry(page) {
        return page + "::PDF::" + documentOf(imageSource)
    }

    function jump(leftright) {
        loadNewPage.interval = 0
        currentPage = pageCount > 0 ? (currentPage + leftright + pageCount) % pageCount : 0
    }

    width: picture.width
    height: picture.height

    transform: [mirror.turnH, mirror.turnV]

    LMImageMirror {
        id: mirror
        target: document
    }

    onImageSourceChanged: picture.entryPath = imageSource === "" ? "" : pageEntry(currentPage)

    onPageCountChanged: {
        if (isMainImage)
            LMCConstants.currentFileInsideTotal = pageCount
    }

    onCurrentPageChanged: {
        if (isMainImage)
            LMCConstants.currentFileInsideNum = currentPage
        loadNewPage.restart()
    }

    onVisibleChanged: {
        if (!visible) {
            currentPage = 0
        } else {
            LMCConstants.currentFileInsideNum = currentPage
            LMCConstants.currentFileInsideTotal = pageCount
        }
    }

    // a jump is requested on the next turn of the event loop, a return to the first
    // page after the usual wait
    Timer {
        id: loadNewPage
        objectName: "loadNewPage"
        interval: 200
        onTriggered: {
            interval = 200
            if (document.imageSource !== "")
                picture.entryPath = document.pageEntry(document.currentPage)
        }
    }

    Connections {
        target: LMCNotify
        enabled: document.isMainImage
        function onCurrentDocumentJump(leftright) { document.jump(leftright) }
    }

    LMImageEntryPicture {
        id: picture
        objectName: "entrypicture"
        decodeSize: document.decodeSize
        currentScale: document.currentScale
        isMainImage: document.isMainImage
        mirrorAnimating: mirror.animating
        sharpCopyDelay: 500
    }
}
