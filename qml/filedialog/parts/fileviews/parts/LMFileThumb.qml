import QtQuick
import Lumento

// The thumbnail of a file entry. The path is percent-encoded once in its URL and
// decoded once by the provider, so names holding "%", "#" or "?" arrive as typed.
Image {
    id: filethumb

    property bool isFileCut: false
    property bool isFolder: false
    property bool onNetwork: false
    property string currentPath: ""
    property int myIndex: -1
    property bool dontSetSourceSize: false

    signal hideFileIcon()
    signal showFileIcon()

    readonly property bool _shown: !isFolder && LMCSettings.filedialogThumbnails && !onNetwork
                                   && LMGlobalItems.filedialogFileview !== null
                                   && !LMGlobalItems.filedialogFileview.currentFolderExcluded
    // Suffixes whose thumbnails come from the full-image provider, for builds whose
    // JPEG 2000 decoding crashes on thumbnails; read once, empty while the switch is off.
    readonly property var useFullImageProvider: LMCScriptsConfig.isJasperWorkaroundsEnabled()
                                                ? ["j2k", "jp2", "jpx", "jpc", "jpeg2000", "icns"] : []
    readonly property string sourceString: {
        if (!_shown || currentPath === "")
            return ""
        const suffix = LMCScriptsFilesPaths.getSuffixLowerCase(currentPath)
        const provider = useFullImageProvider.indexOf(suffix) > -1 ? "image://full/" : "image://thumb/"
        return provider + LMCScriptsFilesPaths.toPercentEncoding(currentPath)
    }

    visible: _shown
    source: sourceString
    asynchronous: true
    cache: false
    smooth: true
    mipmap: false
    fillMode: LMCSettings.filedialogThumbnailsScaleCrop ? Image.PreserveAspectCrop : Image.PreserveAspectFit
    opacity: isFileCut ? 0.3 : 1

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // The size is assigned, never bound: at completion, and once the item has kept
    // its size for a second, so a resize asks for one picture, not one per step.
    // With dontSetSourceSize the item's box is not the request: the picture keeps its
    // own proportions inside a square of the item's longer side. Asked for no size at
    // all, the provider would make every picture in its 512-px class, sixteen times
    // the pixels the grid's cells take, decoded anew on the first showing.
    Timer {
        id: updateSizeDelay
        interval: 1000
        onTriggered: filethumb._assignSourceSize()
    }
    function _assignSourceSize() {
        const edge = Math.max(width, height)
        const w = dontSetSourceSize ? edge : width
        const h = dontSetSourceSize ? edge : height
        if (sourceSize.width !== w || sourceSize.height !== h)
            sourceSize = Qt.size(w, h)
    }
    onWidthChanged: updateSizeDelay.restart()
    onHeightChanged: updateSizeDelay.restart()
    // bound until completion, so that the first request already has it: a request
    // without a size would make its picture in the 512-px class all the same
    sourceSize: dontSetSourceSize ? Qt.size(Math.max(width, height), Math.max(width, height)) : Qt.size(width, height)
    Component.onCompleted: sourceSize = Qt.size(sourceSize.width, sourceSize.height)

    onStatusChanged: {
        if (status === Image.Ready)
            hideFileIcon()
    }
    // the visibility may follow the source only afterwards: the rule both share decides
    onSourceChanged: {
        if (!_shown)
            showFileIcon()
    }

    Connections {
        target: LMCNotify
        function onFiledialogReloadCurrentThumbnail() {
            if (LMGlobalItems.filedialogFileview === null || filethumb.myIndex !== LMGlobalItems.filedialogFileview.currentIndex)
                return
            filethumb.source = ""
            filethumb.source = Qt.binding(function() { return filethumb.sourceString })
        }
    }
}
