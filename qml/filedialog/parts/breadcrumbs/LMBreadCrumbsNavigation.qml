import QtQuick
import Lumento

// The left part of the path bar, above the places panel: back, up and forward, the
// three layout switches and the settings button. At least as wide as the buttons.
Item {
    id: leftitem

    property Item bar: null

    readonly property bool canGoBack: LMCConstants.filedialogHistoryIndex > 0
    readonly property bool canGoForwards: LMCConstants.filedialogHistoryIndex < LMCConstants.filedialogHistory.length - 1
    // the virtual folder has no parent: up stays there, as Ctrl+Up does
    readonly property bool canGoUp: LMCFileFolderModel.folderFileDialog !== ":virtual:"

    readonly property alias leftrow: leftrow
    readonly property alias backButton: backbutton
    readonly property alias upButton: upbutton
    readonly property alias forwardButton: forwardbutton
    readonly property alias gridSwitch: iconview
    readonly property alias listSwitch: listview
    readonly property alias masonrySwitch: masonview
    readonly property alias settingsButton: settings
    readonly property alias navmenu: navmenu

    width: Math.max(LMCConstants.filedialogPlacesWidth, leftrow.width + 10)

    function goBack() {
        LMCNotify.filedialogGoBackInHistory()
    }

    function goForwards() {
        LMCNotify.filedialogGoForwardsInHistory()
    }

    function goUp() {
        if (!canGoUp)
            return
        LMCNotify.filedialogLoadNewPath(LMCScriptsFilesPaths.goUpOneLevel(LMCFileFolderModel.folderFileDialog))
    }

    component Separator: Item {
        width: 5
        height: 40
        Rectangle {
            x: 2
            width: 1
            height: 40
            color: LMCLook.baseBorder
        }
    }

    Row {
        id: leftrow
        x: 5
        y: (leftitem.height - height) / 2
        spacing: 5

        // room for the dialog frame's pop-out icon
        Item {
            width: 15
            height: 1
        }

        LMButtonIcon {
            id: backbutton
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/backwards.svg"
            enabled: leftitem.canGoBack
            enableContextMenu: false
            onClicked: leftitem.goBack()
            onRightClicked: navmenu.popup()
        }

        LMButtonIcon {
            id: upbutton
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/upwards.svg"
            enabled: leftitem.canGoUp
            enableContextMenu: false
            onClicked: leftitem.goUp()
            onRightClicked: navmenu.popup()
        }

        LMButtonIcon {
            id: forwardbutton
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/forwards.svg"
            enabled: leftitem.canGoForwards
            enableContextMenu: false
            onClicked: leftitem.goForwards()
            onRightClicked: navmenu.popup()
        }

        Separator {}

        LMBreadCrumbsLayoutSwitch {
            id: iconview
            bar: leftitem.bar
            layout: "grid"
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/iconview.svg"
            tooltip: qsTranslate("filedialog", "Show files as grid")
        }

        LMBreadCrumbsLayoutSwitch {
            id: listview
            bar: leftitem.bar
            layout: "list"
            // the file view shows the list for any value that names no other layout
            matches: LMCSettings.filedialogLayout !== "grid" && LMCSettings.filedialogLayout !== "masonry"
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/listview.svg"
            tooltip: qsTranslate("filedialog", "Show files as list")
        }

        LMBreadCrumbsLayoutSwitch {
            id: masonview
            bar: leftitem.bar
            layout: "masonry"
            iconSource: "image://svg/:/" + LMCLook.iconShade + "/masonryview.svg"
            tooltip: qsTranslate("filedialog", "Show files in masonry layout")
        }

        Separator {}

        LMBreadCrumbsSettingsButton {
            id: settings
            bar: leftitem.bar
        }
    }

    LMBreadCrumbsNavMenu {
        id: navmenu
        canGoBack: leftitem.canGoBack
        canGoForwards: leftitem.canGoForwards
        canGoUp: leftitem.canGoUp
        onGoBack: leftitem.goBack()
        onGoForwards: leftitem.goForwards()
        onGoUp: leftitem.goUp()
    }
}
