import QtQml
import Lumento

// The back-end objects the main window's first bindings read, made by the start-up
// before the window: the window waits for the graphics driver, they do not, and made
// with it they came after the driver (the settings read their databases then). The
// look is not among them: the palette it installs reaches only windows that exist.
QtObject {
    readonly property var constants: LMCConstants
    readonly property var settings: LMCSettings
    readonly property var folderModel: LMCFileFolderModel
    readonly property var notify: LMCNotify
    readonly property var shortcuts: LMCShortcuts
    readonly property var shortcutScripts: LMCScriptsShortcuts
    readonly property var paths: LMCScriptsFilesPaths
    readonly property var config: LMCScriptsConfig
    readonly property var geometry: LMCWindowGeometry
    readonly property var images: LMCScriptsImages
    readonly property var metadata: LMCMetaData
    readonly property var locationCache: LMCLocation
}
