import QtQuick
import QtQuick.Controls
import Lumento

// The scrolling column of command sections of the main menu. Entries that open an
// element the pop-up hub does not have are left out, not shown as dead buttons.
Flickable {
    id: flickable

    required property Item panel

    readonly property int colwidth: panel.colwidth
    readonly property var extensionList: (typeof LMCExtensionsHandler !== "undefined" && LMCExtensionsHandler.mainmenu)
                                         ? LMCExtensionsHandler.mainmenu : []

    // parts the tests look at
    readonly property Item browseEntry: navigation.browseEntry
    readonly property Item customColumn: custom
    readonly property int labelWidthView: currentImage.labelWidth

    clip: true
    contentHeight: flickable_col.height
    ScrollBar.vertical: LMVerticalScrollBar {}

    // whether the pop-up hub has the element an entry opens
    function knows(ele) {
        const hub = LMGlobalItems.loaderHub
        return hub !== null && hub !== undefined && hub.knows(ele)
    }

    Column {
        id: flickable_col
        spacing: 20

        LMMainMenuModernNavigation {
            id: navigation
            sections: flickable
        }
        LMMainMenuModernCurrentImage {
            id: currentImage
            sections: flickable
        }
        LMMainMenuModernAllImages {
            sections: flickable
        }
        Loader {
            active: flickable.extensionList.length > 0
            sourceComponent: LMMainMenuModernExtensions {
                sections: flickable
                extensionList: flickable.extensionList
            }
        }
        LMMainMenuModernGeneral {
            sections: flickable
        }
        LMMainMenuModernCustom {
            id: custom
            sections: flickable
        }
    }
}
