import QtQuick
import Lumento

// A large picture of the current entry behind the entries: the file's thumbnail, an
// image from inside the folder, or the file-type icon; blurred, muted and
// desaturated as the settings say. It follows the current entry 250 ms after the
// last change, so hovering or held keys cause one request.
Item {
    id: previewtop

    anchors.fill: parent

    // what the picture shows for the view's present state; "" for nothing
    function sourceFor(view) {
        if (view === null)
            return ""
        const i = view.currentIndex
        const n = LMCFileFolderModel.countFoldersFileDialog
        if (i < 0 || !LMCSettings.filedialogPreview || (i < n && view.currentFolderThumbnailIndex === -1))
            return ""
        const p = LMCFileFolderModel.entriesFileDialog[i]
        if (p === undefined)
            return ""
        // the path is encoded once in every URL and decoded once by the provider
        if (i < n)
            return LMCSettings.filedialogFolderContentThumbnails
                   ? "image://folderthumb/" + LMCScriptsFilesPaths.toPercentEncoding(p) + ":://::" + view.currentFolderThumbnailIndex
                   : ""
        if (LMCSettings.filedialogThumbnails)
            return "image://thumb/" + LMCScriptsFilesPaths.toPercentEncoding(p)
        return "image://icon/" + LMCScriptsFilesPaths.toPercentEncoding(LMCScriptsFilesPaths.getCompleteSuffix(p).toLowerCase())
    }

    Image {
        id: preview
        objectName: "preview"
        anchors.fill: parent
        source: ""
        sourceSize: LMCSettings.filedialogPreviewHigherResolution ? Qt.size(width, height) : Qt.size(256, 256)
        asynchronous: false
        fillMode: LMCSettings.filedialogPreviewCropToFit ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        opacity: LMCSettings.filedialogPreviewMuted ? 0.5 : 1

        function setCurrentBG() {
            source = previewtop.sourceFor(LMGlobalItems.filedialogFileview)
        }

        Timer {
            id: setBG
            objectName: "setBG"
            interval: 250
            onTriggered: preview.setCurrentBG()
        }

        Connections {
            target: LMGlobalItems.filedialogFileview
            function onCurrentIndexChanged() { setBG.restart() }
            function onCurrentFolderThumbnailIndexChanged() { setBG.restart() }
        }
    }

    // Loaded, so that the black veil below can stand in where the effect cannot be
    // made; the answer comes from the effect itself, not from the Qt version.
    Loader {
        id: effect
        objectName: "effect"
        sourceComponent: Component {
            LMMultiEffect {
                parent: previewtop
                source: preview
                // no picture: nothing to blur, and its full-size layers would be drawn
                // anew at every change of the view's size
                visible: preview.status !== Image.Null
                blurEnabled: true
                blurMax: 32
                blur: LMCSettings.filedialogPreviewBlur ? 1.0 : 0.0
                autoPaddingEnabled: false
                saturation: -1 + 0.01 * LMCSettings.filedialogPreviewColorIntensity
                opacity: LMCSettings.filedialogPreviewMuted ? 0.5 : 1
            }
        }
    }

    Rectangle {
        objectName: "fallback"
        anchors.fill: parent
        visible: effect.status !== Loader.Ready
        color: "#000000"
        opacity: 0.3 + 0.005 * (100 - LMCSettings.filedialogPreviewColorIntensity)
    }
}
