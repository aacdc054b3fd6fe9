import QtQuick
import Lumento

// Stands in for the file dialog's frame: it owns the history and the shown folder and
// answers the hub's requests as the frame does, and holds the path bar at its top.
Item {
    id: frame

    width: 1200
    height: 300

    property alias bar: bar
    property var loads: []
    property int closes: 0

    function start(folder) {
        LMCFileFolderModel.loadVirtualFolderFileDialog = false
        LMCFileFolderModel.folderFileDialog = folder
        LMCConstants.filedialogHistory = [folder]
        LMCConstants.filedialogHistoryIndex = 0
        loads = []
        closes = 0
    }

    function loadNewPath(path) {
        loads = loads.concat([path])
        LMCFileFolderModel.loadVirtualFolderFileDialog = (path === ":virtual:")
        LMCNotify.filedialogShowAddressEdit(false)
        LMCFileFolderModel.folderFileDialog = LMCScriptsFilesPaths.cleanPath(path)
        let history = LMCConstants.filedialogHistory
        const index = LMCConstants.filedialogHistoryIndex
        if (index < history.length - 1)
            history = history.slice(0, index + 1)
        if (history[history.length - 1] !== path)
            history.push(path)
        LMCConstants.filedialogHistory = history
        LMCConstants.filedialogHistoryIndex = history.length - 1
    }

    function moveInHistory(step) {
        LMCNotify.filedialogShowAddressEdit(false)
        const history = LMCConstants.filedialogHistory
        const index = Math.max(0, Math.min(history.length - 1, LMCConstants.filedialogHistoryIndex + step))
        LMCConstants.filedialogHistoryIndex = index
        LMCFileFolderModel.loadVirtualFolderFileDialog = (history[index] === ":virtual:")
        LMCFileFolderModel.folderFileDialog = history[index]
    }

    Connections {
        target: LMCNotify
        function onFiledialogLoadNewPath(path) { frame.loadNewPath(path) }
        function onFiledialogGoBackInHistory() { frame.moveInHistory(-1) }
        function onFiledialogGoForwardsInHistory() { frame.moveInHistory(1) }
        function onFiledialogClose() {
            LMCNotify.filedialogShowAddressEdit(false)
            frame.closes += 1
        }
    }

    LMBreadCrumbs {
        id: bar
    }
}
