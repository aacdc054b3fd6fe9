import QtQuick
import Lumento

// "Thumbnails": file thumbnails, their size, and the thumbnails that folders show of
// the images inside them.
LMMenu {
    id: thumbsmenu

    title: qsTranslate("filedialog", "Thumbnails")

    // F: folder thumbnails are on at all
    readonly property bool folderThumbnailsOn: thumbsshow.checked && foldershow.checked

    readonly property alias thumbsShow: thumbsshow
    readonly property alias folderShow: foldershow
    readonly property alias sizemenu: sizemenu
    readonly property alias autoloadmenu: autoloadmenu
    readonly property alias loopmenu: loopmenu
    readonly property alias autoload: autoload
    readonly property alias sortDefault: sortdefault
    readonly property alias loop: loop

    LMFileDialogSettingsCheck {
        id: thumbsshow
        text: qsTranslate("filedialog", "show")
        setting: "filedialogThumbnails"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "scale and crop")
        setting: "filedialogThumbnailsScaleCrop"
        enabled: thumbsshow.checked
    }

    LMMenu {
        id: sizemenu
        title: qsTranslate("filedialog", "size")
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "independent size")
            checkableLikeRadioButton: true
            setting: "filedialogThumbnailSizeFollowsGlobalThumbnails"
            value: false
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "follow global size")
            checkableLikeRadioButton: true
            setting: "filedialogThumbnailSizeFollowsGlobalThumbnails"
            value: true
        }
    }

    LMMenuSeparator {}

    LMFileDialogSettingsHeader { text: qsTranslate("filedialog", "folder thumbnails") }
    LMFileDialogSettingsCheck {
        id: foldershow
        text: qsTranslate("filedialog", "show")
        setting: "filedialogFolderContentThumbnails"
        enabled: thumbsshow.checked
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "scale and crop")
        setting: "filedialogFolderContentThumbnailsScaleCrop"
        enabled: thumbsmenu.folderThumbnailsOn
    }

    LMMenu {
        id: autoloadmenu
        title: qsTranslate("filedialog", "autoload")
        enabled: thumbsmenu.folderThumbnailsOn

        // the order is the main view's while "same as main view" is picked
        readonly property bool orderEnabled: autoload.checked && !sortdefault.checked


        LMFileDialogSettingsCheck {
            id: autoload
            text: qsTranslate("filedialog", "enable autoload")
            setting: "filedialogFolderContentThumbnailsAutoload"
        }
        LMMenuSeparator {}
        LMFileDialogSettingsHeader { text: qsTranslate("filedialog", "sort thumbnail by:") }
        LMFileDialogSettingsChoice {
            id: sortdefault
            text: qsTranslate("filedialog", "same as main view")
            checkableLikeRadioButton: true
            enabled: autoload.checked
            setting: "filedialogFolderContentThumbnailsSortBy"
            value: "default"
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "name")
            checkableLikeRadioButton: true
            enabled: autoload.checked
            setting: "filedialogFolderContentThumbnailsSortBy"
            value: "name"
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "natural name")
            checkableLikeRadioButton: true
            enabled: autoload.checked
            setting: "filedialogFolderContentThumbnailsSortBy"
            value: "naturalname"
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "time modified")
            checkableLikeRadioButton: true
            enabled: autoload.checked
            setting: "filedialogFolderContentThumbnailsSortBy"
            value: "time"
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "file size")
            checkableLikeRadioButton: true
            enabled: autoload.checked
            setting: "filedialogFolderContentThumbnailsSortBy"
            value: "size"
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "file type")
            checkableLikeRadioButton: true
            enabled: autoload.checked
            setting: "filedialogFolderContentThumbnailsSortBy"
            value: "type"
        }
        LMMenuSeparator {}
        LMFileDialogSettingsHeader { text: qsTranslate("filedialog", "sort order:") }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "ascending")
            checkableLikeRadioButton: true
            enabled: autoloadmenu.orderEnabled
            setting: "filedialogFolderContentThumbnailsSortAscending"
            value: true
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "descending")
            checkableLikeRadioButton: true
            enabled: autoloadmenu.orderEnabled
            setting: "filedialogFolderContentThumbnailsSortAscending"
            value: false
        }
    }

    LMMenu {
        id: loopmenu
        title: qsTranslate("filedialog", "loop")

        LMFileDialogSettingsCheck {
            id: loop
            text: qsTranslate("filedialog", "enable loop")
            setting: "filedialogFolderContentThumbnailsLoop"
            enabled: thumbsmenu.folderThumbnailsOn
        }
        LMMenuSeparator {}
        LMFileDialogSettingsHeader { text: qsTranslate("filedialog", "timeout") }
        LMFileDialogSettingsChoice {
            text: "2 seconds"
            enabled: thumbsmenu.folderThumbnailsOn && loop.checked
            setting: "filedialogFolderContentThumbnailsSpeed"
            value: 1
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "1 second")
            enabled: thumbsmenu.folderThumbnailsOn && loop.checked
            setting: "filedialogFolderContentThumbnailsSpeed"
            value: 2
        }
        LMFileDialogSettingsChoice {
            text: qsTranslate("filedialog", "half a second")
            enabled: thumbsmenu.folderThumbnailsOn && loop.checked
            setting: "filedialogFolderContentThumbnailsSpeed"
            value: 3
        }
    }
}
