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
    readonly property string _jasper: "j2k jp2 jpx jpc jpeg2000 icns"
    readonly property string sourceString: {
        if (!_shown || currentPath === "")
            return ""
        const suffix = LMCScriptsFilesPaths.getSuffixLowerCase(currentPath)
        const provider = suffix !== "" && _jasper.split(" ").indexOf(suffix) > -1 && LMCScriptsConfig.isJasperWorkaroundsEnabled()
                         ? "image://full/" : "image://thumb/"
        return provider + LMCScriptsFilesPaths.toPercentEncoding(currentPath)
    }

    // the size the picture is asked for: the item's own at creation, before the
    // first request, and again once the item has stopped changing its size
    property size requestSize: Qt.size(width, height)

    visible: _shown
    source: sourceString
    sourceSize: dontSetSourceSize ? Qt.size(0, 0) : requestSize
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

    // the size is asked for once the item has stopped changing its size
    Timer {
        id: setSize
        interval: 1000
        onTriggered: filethumb._requestSize()
    }
    function _requestSize() {
        if (width > 0 && height > 0 && (requestSize.width !== width || requestSize.height !== height))
            requestSize = Qt.size(width, height)
    }
    onWidthChanged: setSize.restart()
    onHeightChanged: setSize.restart()
    // from here on only the timer changes it
    Component.onCompleted: requestSize = Qt.size(width, height)

    onStatusChanged: {
        if (status === Image.Ready)
            hideFileIcon()
    }
    onSourceChanged: {
        if (!visible)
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
