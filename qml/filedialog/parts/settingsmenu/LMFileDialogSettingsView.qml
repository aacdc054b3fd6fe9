import QtQuick
import Lumento

// "View": the layout, drag and drop, padding, labels and how entries are picked.
LMMenu {
    id: viewmenu

    title: qsTranslate("filedialog", "View")

    readonly property alias paddingmenu: paddingmenu
    readonly property alias restorePrevious: restoreprevious

    LMFileDialogSettingsHeader { text: qsTranslate("filedialog", "layout") }
    LMFileDialogSettingsChoice {
        text: qsTranslate("filedialog", "list view")
        setting: "filedialogLayout"
        value: "list"
        // as the switch in the bar: the file view shows the list for any other value
        matches: LMCSettings.filedialogLayout !== "grid" && LMCSettings.filedialogLayout !== "masonry"
    }
    LMFileDialogSettingsChoice {
        text: qsTranslate("filedialog", "grid view")
        setting: "filedialogLayout"
        value: "grid"
    }
    LMFileDialogSettingsChoice {
        text: qsTranslate("filedialog", "masonry view")
        setting: "filedialogLayout"
        value: "masonry"
    }

    LMMenuSeparator {}

    LMFileDialogSettingsHeader { text: qsTranslate("filedialog", "drag and drop") }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "enable for list view")
        setting: "filedialogDragDropFileviewList"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "enable for grid view")
        setting: "filedialogDragDropFileviewGrid"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "enable for masonry view")
        setting: "filedialogDragDropFileviewMasonry"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "enable for bookmarks")
        setting: "filedialogDragDropPlaces"
    }

    LMMenuSeparator {}

    LMMenu {
        id: paddingmenu
        title: qsTranslate("filedialog", "padding")

        Instantiator {
            model: 11
            delegate: LMFileDialogSettingsChoice {
                required property int index
                text: index + " px"
                setting: "filedialogElementPadding"
                value: index
            }
            onObjectAdded: (index, object) => paddingmenu.insertItem(index, object)
            onObjectRemoved: (index, object) => paddingmenu.removeItem(object)
        }
    }

    LMMenu {
        title: qsTranslate("filedialog", "filename labels")
        LMFileDialogSettingsCheck {
            text: qsTranslate("filedialog", "grid view")
            setting: "filedialogLabelsShowGrid"
        }
        LMFileDialogSettingsCheck {
            text: qsTranslate("filedialog", "masonry view")
            setting: "filedialogLabelsShowMasonry"
        }
    }

    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "select with single click")
        setting: "filedialogSingleClickSelect"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "remember selections")
        setting: "filedialogRememberSelection"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "hidden files")
        setting: "filedialogShowHiddenFilesFolders"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "tooltips")
        setting: "filedialogDetailsTooltip"
    }
    // the menu switches between the last folder and the home folder; a folder of the
    // user's choice is only picked in the settings manager
    LMFileDialogSettingsCheck {
        id: restoreprevious
        text: qsTranslate("filedialog", "restore previous folder")
        setting: "filedialogStartupRestorePrevious"
        onWritten: (value) => {
            LMCSettings.filedialogStartupRestoreHome = !value
            LMCSettings.filedialogStartupRestoreCustom = false
        }
    }
}
