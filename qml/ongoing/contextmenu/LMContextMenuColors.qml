import QtQuick
import Lumento

// The pop-up menu's sub-menu of colour profiles: the default, then the profiles the
// settings choose for it; choosing one reloads the image in it.
LMMenu {
    id: colormenu

    // the colour profile service
    required property var colors

    property var availableColorProfiles: []

    title: qsTranslate("contextmenu", "Select color profile")

    function chooseColorProfile(index) {
        colors.setColorProfileById(LMCFileFolderModel.currentFile, index)
        LMCNotify.currentImageReload()
        LMCFileFolderModel.currentFileChanged()
    }

    // the descriptions are read when the sub-menu opens, not with the menu
    onAboutToShow: availableColorProfiles = colors.getColorProfileDescriptions()

    LMMenuItem {
        text: qsTranslate("contextmenu", "Default color profile")
        font.weight: LMCLook.fontWeightBold
        onTriggered: colormenu.chooseColorProfile(-1)
    }
    LMMenuSeparator {}

    property Instantiator _profiles: Instantiator {
        model: colormenu.availableColorProfiles
        delegate: LMMenuItem {
            required property int index
            required property var modelData
            // imported descriptions come escaped, with the mark of their origin
            markup: true
            text: modelData
            implicitHeight: 30
            visible: LMCSettings.imageviewColorSpaceContextMenu.indexOf(colormenu.colors.getColorProfileID(index)) !== -1
            onTriggered: colormenu.chooseColorProfile(index)
        }
        onObjectAdded: (index, object) => colormenu.insertItem(2 + index, object)
        onObjectRemoved: (index, object) => colormenu.removeItem(object)
    }
}
