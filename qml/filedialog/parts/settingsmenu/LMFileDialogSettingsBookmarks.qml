import QtQuick
import Lumento

// "Bookmarks": what the places panel lists.
LMMenu {
    id: bookmarksmenu

    property bool windows: false

    title: qsTranslate("filedialog", "Bookmarks")

    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "show bookmarks")
        setting: "filedialogPlaces"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "show devices")
        setting: "filedialogDevices"
    }
    // Windows lists no temporary file systems
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "show temporary devices")
        setting: "filedialogDevicesShowTmpfs"
        visible: !bookmarksmenu.windows
        implicitHeight: 40
    }
}
