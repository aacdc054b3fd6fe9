import QtQuick
import Lumento

// Stand-in until the image items land: decodes through the "full" provider.
Image {
    id: img

    property string imageSource: ""
    property bool isMainImage: false

    property bool imageMirrorH: false
    property bool imageMirrorV: false

    signal ensureSourceSizeSet()

    function setMirrorHV(mH, mV) {
        imageMirrorH = mH
        imageMirrorV = mV
    }

    asynchronous: true
    cache: false
    source: imageSource === "" ? "" : "image://full/" + LMCScriptsFilesPaths.toPercentEncoding(imageSource)
    mirror: imageMirrorH
    mirrorVertically: imageMirrorV

    Connections {
        target: LMCScriptsShortcuts
        enabled: img.visible
        function onSendShortcutMirrorHorizontal() { img.setMirrorHV(!img.imageMirrorH, img.imageMirrorV) }
        function onSendShortcutMirrorVertical() { img.setMirrorHV(img.imageMirrorH, !img.imageMirrorV) }
        function onSendShortcutMirrorReset() { img.setMirrorHV(false, false) }
    }

    onStatusChanged: {
        if (status === Image.Ready)
            ensureSourceSizeSet()
    }
}
