import QtQuick
import Lumento
import "../LMImageKinds.js" as LMKinds

// The content of a display slot: one host per kind of file, and the choice of the
// kind that shows the slot's file each time the slot is set up.
Item {
    id: content

    required property Item slot
    required property Item loaderTop
    required property Item wrapper

    anchors.fill: parent

    // what the slot publishes of the kind on screen
    readonly property bool animated: image_loader_ani.active
    readonly property bool document: image_loader_pdf.active
    readonly property bool archive: image_loader_arc.active

    readonly property var itemLoaders: [image_loader_pdf, image_loader_arc, image_loader_mpv,
        image_loader_vidqt, image_loader_ani, image_loader_svg, image_loader_sph, image_loader_img]

    // A fresh content item from the same path; scale, rotation and position stay.
    function reloadTheImage() {
        for (const loader of itemLoaders) {
            if (loader.active) {
                loader.active = false
                loader.active = true
                break
            }
        }
        slot.reloadMinimap()
    }

    function finishSetup() {
        loaderTop.listenToClicksOnImage = false
        loaderTop.videoLoaded = false
        loaderTop.videoHasAudio = false
        loaderTop.thisIsAPhotoSphere = false
        if (loaderTop.isMainImage) {
            LMCConstants.currentImageIsMotionPhoto = false
            LMCConstants.animatedImageIsPlaying = false
        }
        photosphereWaitForTextureLimit.stop()
        const hosted = {
            "pdf": image_loader_pdf, "arc": image_loader_arc, "mpv": image_loader_mpv,
            "vidqt": image_loader_vidqt, "ani": image_loader_ani, "svg": image_loader_svg,
            "sph": image_loader_sph, "img": image_loader_img
        }
        for (const name in hosted)
            hosted[name].active = false
        const kind = LMKinds.choose({
            imageSource: slot.imageSource,
            service: LMCScriptsImages,
            viewerMode: LMCFileFolderModel.activeViewerMode === true,
            sphereManuallyEntered: loaderTop.photoSphereManuallyEntered,
            sphereAutoLoad: LMCSettings.filetypesPhotoSphereAutoLoad,
            hosted: Object.keys(hosted)
        })
        loaderTop.listenToClicksOnImage = kind.clicks
        loaderTop.videoLoaded = kind.video
        loaderTop.thisIsAPhotoSphere = kind.sphere
        if (kind.loader === "sph" && LMCScriptsImages.getMaxTextureLimit() < 0)
            photosphereWaitForTextureLimit.restart()
        else
            hosted[kind.loader].active = true
        loaderTop.setGlobalProperties()
    }

    Connections {
        target: content.loaderTop
        function onFinishSetup() { content.finishSetup() }
    }

    Connections {
        target: LMCNotify
        function onCurrentImageReload() {
            if (content.loaderTop.isMainImage)
                content.reloadTheImage()
        }
    }

    // The other kinds by file name, but the placeholder of the second video back end:
    // named as types they would be compiled with the image view, before the first
    // image, and with them Qt PDF, Qt Multimedia and Qt Quick 3D.
    Component {
        id: mpvComponent
        LMVideoMpv {}
    }
    Component {
        id: normalComponent
        LMImageNormal {}
    }

    LMImageItemLoader {
        id: image_loader_pdf
        kind: "pdf"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        source: Qt.resolvedUrl("../imageitems/LMDocument.qml")
    }
    LMImageItemLoader {
        id: image_loader_arc
        kind: "arc"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        source: Qt.resolvedUrl("../imageitems/LMArchive.qml")
    }
    LMImageItemLoader {
        id: image_loader_mpv
        kind: "mpv"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        sourceComponent: mpvComponent
    }
    LMImageItemLoader {
        id: image_loader_vidqt
        kind: "vidqt"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        source: Qt.resolvedUrl("../imageitems/LMVideoQt.qml")
    }
    LMImageItemLoader {
        id: image_loader_ani
        kind: "ani"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        source: Qt.resolvedUrl("../imageitems/LMImageAnimated.qml")
    }
    LMImageItemLoader {
        id: image_loader_svg
        kind: "svg"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        source: Qt.resolvedUrl("../imageitems/LMSVG.qml")
    }
    LMImageItemLoader {
        id: image_loader_sph
        kind: "sph"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        source: Qt.resolvedUrl("../imageitems/LMPhotoSphere.qml")
    }
    LMImageItemLoader {
        id: image_loader_img
        kind: "img"
        slot: content.slot
        loaderTop: content.loaderTop
        wrapper: content.wrapper
        sourceComponent: normalComponent
    }

    // the texture limit of the graphics back end may not be known yet
    Timer {
        id: photosphereWaitForTextureLimit
        interval: 10
        onTriggered: {
            if (LMCScriptsImages.getMaxTextureLimit() < 0)
                restart()
            else
                image_loader_sph.active = true
        }
    }
}
