import QtQuick
import Lumento

// The file-type icon of an entry: a folder picture or the icon of the file's suffix,
// dimmed while the entry is cut. A layout clears its source while a thumbnail
// covers it and sets it back to sourceString.
Image {
    id: fileicon

    property bool isFileCut: false
    property bool onNetwork: false
    property bool isFolder: false
    property string currentPath: ""
    property bool gridlike: false

    readonly property string folderPicture: gridlike ? "folder"
                                            : (LMCSettings.filedialogZoom < 35 ? "folder_listicon_verysmall"
                                               : (LMCSettings.filedialogZoom < 75 ? "folder_listicon_small" : "folder_listicon"))
    readonly property string sourceString: "image://icon/" + (onNetwork ? "network_" : "")
                                           + (isFolder ? folderPicture
                                                       : LMCScriptsFilesPaths.toPercentEncoding(
                                                             LMCScriptsFilesPaths.getCompleteSuffixLowerCase(currentPath)))

    source: sourceString
    sourceSize: Qt.size(width, height)
    smooth: true
    mipmap: false
    asynchronous: true
    fillMode: Image.PreserveAspectFit
    opacity: isFileCut ? 0.3 : 1

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }
}
