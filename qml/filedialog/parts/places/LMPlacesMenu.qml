import QtQuick
import Lumento

// The places menu: hide, show or remove the bookmark it was opened on, show the
// hidden ones, and switch the two lists.
LMMenu {
    id: menu_top

    readonly property bool entrySelected: LMCConstants.filedialogPlacesCurrentEntryId !== ""

    onAboutToShow: LMCConstants.addToWhichContextMenusOpen("fileviewplaces")
    onAboutToHide: LMCConstants.removeFromWhichContextMenusOpen("fileviewplaces")

    LMMenuItem {
        objectName: "entry1"
        visible: menu_top.entrySelected
        text: LMCConstants.filedialogPlacesCurrentEntryHidden === "true" ? qsTranslate("filedialog", "Show entry")
                                                                         : qsTranslate("filedialog", "Hide entry")
        onTriggered: {
            LMCScriptsFileDialog.hidePlacesEntry(LMCConstants.filedialogPlacesCurrentEntryId,
                                                 LMCConstants.filedialogPlacesCurrentEntryHidden === "false")
            LMCNotify.filedialogReloadPlaces()
        }
    }
    LMMenuItem {
        objectName: "entry2"
        visible: menu_top.entrySelected
        text: qsTranslate("filedialog", "Remove entry")
        onTriggered: {
            LMCScriptsFileDialog.deletePlacesEntry(LMCConstants.filedialogPlacesCurrentEntryId)
            LMCNotify.filedialogReloadPlaces()
        }
    }
    LMMenuItem {
        objectName: "entry3"
        visible: menu_top.entrySelected
        text: LMCConstants.filedialogPlacesShowHidden ? qsTranslate("filedialog", "Hide hidden entries")
                                                      : qsTranslate("filedialog", "Show hidden entries")
        onTriggered: LMCConstants.filedialogPlacesShowHidden = !LMCConstants.filedialogPlacesShowHidden
    }
    LMMenuSeparator {
        visible: menu_top.entrySelected
        height: visible ? implicitHeight : 0
    }
    LMMenuItem {
        objectName: "togglePlaces"
        text: LMCSettings.filedialogPlaces ? qsTranslate("filedialog", "Hide bookmarked places")
                                           : qsTranslate("filedialog", "Show bookmarked places")
        onTriggered: LMCSettings.filedialogPlaces = !LMCSettings.filedialogPlaces
    }
    LMMenuItem {
        objectName: "toggleDevices"
        text: LMCSettings.filedialogDevices ? qsTranslate("filedialog", "Hide storage devices")
                                            : qsTranslate("filedialog", "Show storage devices")
        onTriggered: LMCSettings.filedialogDevices = !LMCSettings.filedialogDevices
    }
}
