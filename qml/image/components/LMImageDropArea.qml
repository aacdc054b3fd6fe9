import QtQuick
import Lumento

// Opens a file dragged into the window when a loading plug-in is enabled for it.
// Only local files are taken: a dragged web address names nothing to open here.
DropArea {
    id: droparea

    objectName: "droparea"
    anchors.fill: parent
    enabled: !LMCConstants.isModalOpen

    // the first dragged file of an enabled type, as a local path; "" when none
    function firstSupported(urls) {
        const suffixes = LMCImageHandler.getEnabledSuffixes()
        const mimetypes = LMCImageHandler.getEnabledMimetypes()
        for (const u of urls) {
            const url = String(u)
            if (!url.startsWith("file:"))
                continue
            const path = LMCScriptsFilesPaths.cleanPath(LMCScriptsFilesPaths.fromPercentEncoding(url))
            if (suffixes.indexOf(LMCScriptsFilesPaths.getSuffixLowerCase(path)) >= 0
                    || suffixes.indexOf(LMCScriptsFilesPaths.getCompleteSuffixLowerCase(path)) >= 0)
                return path
            if (mimetypes.indexOf(LMCScriptsImages.getMimetypeForFile(path)) >= 0)
                return path
        }
        return ""
    }

    // Returns whether a file was opened.
    function openDropped(urls) {
        const path = firstSupported(urls)
        if (path === "")
            return false
        LMCFileFolderModel.fileInFolderMainView = path
        LMCFileFolderModel.folderFileDialog = LMCScriptsFilesPaths.getDir(path)
        return true
    }

    onEntered: (drag) => {
        drag.accepted = drag.hasUrls && firstSupported(drag.urls) !== ""
    }
    onDropped: (drop) => {
        if (drop.hasUrls && openDropped(drop.urls))
            drop.accept()
        else
            drop.accepted = false
    }
}
