import QtQuick
import Lumento

// One member of an archive at a time. The member list comes from the image services
// (on a worker, or at once from their cache); the main image steps through it with
// wrap-around and publishes where it is for the control bars and status texts.
Item {
    id: archive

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

    property int currentFile: 0
    property var fileList: []
    readonly property int fileCount: fileList.length

    property alias myMirrorH: mirror.mirrorH
    property alias myMirrorV: mirror.mirrorV

    function setMirrorHV(mH, mV) {
        mirror.setMirrorHV(mH, mV)
    }

    width: picture.width
    height: picture.height

    transform: [mirror.turnH, mirror.turnV]

    LMImageMirror {
        id: mirror
        target: archive
    }

    // the member's entry path, or the archive itself outside the list: the provider
    // shows its first member then, or its failure picture for an empty archive
    function entryFor(index) {
        if (index >= 0 && index < fileCount)
            return fileList[index] + "::ARC::" + imageSource
        return imageSource
    }

    function setSource() {
        if (imageSource === "") {
            picture.entryPath = ""
            return
        }
        if (fileCount === 0) {
            if (isMainImage)
                LMCNotify.showBusyIndicatorWhileImageIsLoading()
            // a cached list is answered during this call
            LMCScriptsImages.listArchiveContent(imageSource)
            return
        }
        finishSettingSource()
    }

    function finishSettingSource() {
        currentFile = Math.max(0, currentFile)
        picture.entryPath = entryFor(currentFile)
    }

    function memberName(index) {
        return index >= 0 && index < fileCount ? fileList[index] : ""
    }

    function publishPosition() {
        LMCConstants.currentFileInsideNum = currentFile
        LMCConstants.currentFileInsideName = memberName(currentFile)
    }

    function publishAll() {
        LMCConstants.currentFileInsideTotal = fileCount
        publishPosition()
        LMCConstants.currentFileInsideList = fileList
    }

    function jump(delta) {
        currentFile = fileCount > 0 ? (currentFile + delta + fileCount) % fileCount : 0
        picture.entryPath = entryFor(currentFile)
    }

    function jumpTo(index) {
        currentFile = index
        picture.entryPath = entryFor(currentFile)
    }

    onImageSourceChanged: setSource()

    onCurrentFileChanged: {
        if (!isMainImage)
            return
        if (currentFile === -1) {
            currentFile = 0
            return
        }
        // beyond the known list: it may have grown since it was listed
        if (currentFile > fileCount - 1)
            fileList = LMCScriptsImages.listArchiveContentWithoutThread(imageSource)
        publishPosition()
    }
    onFileCountChanged: {
        if (isMainImage)
            LMCConstants.currentFileInsideTotal = fileCount
    }
    onFileListChanged: {
        if (isMainImage)
            LMCConstants.currentFileInsideList = fileList
    }

    // Hidden, the item goes back to the first member, picture and index together;
    // shown, it says where it is.
    onVisibleChanged: {
        if (!visible) {
            currentFile = 0
            if (fileCount > 0)
                picture.entryPath = entryFor(0)
        } else {
            publishAll()
        }
    }

    Connections {
        target: LMCScriptsImages
        function onHaveArchiveContentFor(filename, content) {
            // every archive item hears every answer
            if (filename !== archive.imageSource)
                return
            archive.fileList = content
            archive.finishSettingSource()
            // a re-created item in a slot that is already shown says where it is
            if (archive.isMainImage && archive.visible)
                archive.publishAll()
        }
    }

    Connections {
        target: LMCNotify
        enabled: archive.isMainImage
        function onCurrentArchiveJump(delta) { archive.jump(delta) }
        function onCurrentArchiveJumpTo(index) { archive.jumpTo(index) }
    }

    LMImageEntryPicture {
        id: picture
        objectName: "entrypicture"
        decodeSize: archive.decodeSize
        currentScale: archive.currentScale
        isMainImage: archive.isMainImage
        mirrorAnimating: mirror.animating
    }
}
