import QtQuick
import Lumento

// The file dialog's settings, under the settings button of the path bar. Every entry
// shows its setting at all times and writes it when picked.
LMMenu {
    id: settingsmenu

    property bool windows: LMCScriptsConfig.amIOnWindows()

    readonly property alias viewmenu: viewmenu
    readonly property alias thumbsmenu: thumbsmenu
    readonly property alias bookmarksmenu: bookmarksmenu
    readonly property alias previewmenu: previewmenu

    onAboutToShow: LMCConstants.addToWhichContextMenusOpen("filedialogsettingsmenu")
    onAboutToHide: LMCConstants.removeFromWhichContextMenusOpen("filedialogsettingsmenu")

    LMFileDialogSettingsView { id: viewmenu }
    LMFileDialogSettingsThumbnails { id: thumbsmenu }
    LMFileDialogSettingsBookmarks {
        id: bookmarksmenu
        windows: settingsmenu.windows
    }
    LMFileDialogSettingsPreview { id: previewmenu }
}
