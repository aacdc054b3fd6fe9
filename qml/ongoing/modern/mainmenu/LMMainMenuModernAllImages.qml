import QtQuick
import Lumento

// The main menu's section for all images of the folder: slideshow, sorting, finding,
// filtering, streaming and the file manager.
Column {
    id: folder_top

    required property Item sections

    spacing: 20

    component Entry: LMMainMenuModernEntry { sections: folder_top.sections }

    LMMainMenuModernHeader {
        id: folder_txt
        width: folder_top.sections.width
        text: qsTranslate("MainMenu", "all images")
    }

    Column {
        id: folder_col
        spacing: 5
        readonly property int labelWidth: Math.max(slideshow_txt.labelWidth, advanced_txt.labelWidth)

        Row {
            spacing: 10
            // from the conditions, not the entries: an entry of a hidden row reads hidden
            visible: folder_top.sections.knows("SlideshowHandler") || folder_top.sections.knows("SlideshowSetup")
            LMMainMenuModernRowLabel {
                id: slideshow_txt
                text: qsTranslate("MainMenu", "Slideshow") + ":"
                cellWidth: folder_col.labelWidth
                reference: slideshow_start
            }
            Entry {
                id: slideshow_start
                objectName: "slideshowstart"
                txt: qsTranslate("MainMenu", "Start")
                img: "slideshow.svg"
                cmd: "__slideshowQuick"
                closeMenu: true
                active: folder_top.sections.panel.anythingLoaded
                smallestWidth: Math.trunc((folder_top.sections.colwidth - folder_col.labelWidth - 20) / 2)
                visible: folder_top.sections.knows("SlideshowHandler")
            }
            Entry {
                id: slideshow_setup
                txt: qsTranslate("MainMenu", "Setup")
                img: "setup.svg"
                cmd: "__slideshow"
                closeMenu: true
                active: folder_top.sections.panel.anythingLoaded
                smallestWidth: slideshow_start.width
                visible: folder_top.sections.knows("SlideshowSetup")
            }
        }
        Row {
            spacing: 10
            visible: folder_top.sections.knows("AdvancedSort")
            LMMainMenuModernRowLabel {
                id: advanced_txt
                text: qsTranslate("MainMenu", "Sort") + ":"
                cellWidth: folder_col.labelWidth
                reference: advanced_start
            }
            Entry {
                id: advanced_start
                objectName: "sortstart"
                txt: qsTranslate("MainMenu", "Start")
                img: "sort.svg"
                cmd: "__advancedSortQuick"
                closeMenu: true
                active: folder_top.sections.panel.anythingLoaded
                smallestWidth: Math.trunc((folder_top.sections.colwidth - folder_col.labelWidth - 20) / 2)
                visible: folder_top.sections.knows("AdvancedSort")
            }
            Entry {
                txt: qsTranslate("MainMenu", "Setup")
                img: "setup.svg"
                cmd: "__advancedSort"
                closeMenu: true
                active: folder_top.sections.panel.anythingLoaded
                smallestWidth: advanced_start.width
                visible: folder_top.sections.knows("AdvancedSort")
            }
        }
        Row {
            spacing: 10
            Entry {
                txt: qsTranslate("MainMenu", "Find")
                img: "find.svg"
                cmd: "__find"
                closeMenu: true
                active: folder_top.sections.panel.anythingLoaded
                smallestWidth: Math.trunc((folder_top.sections.colwidth - 20) / 2)
                visible: folder_top.sections.knows("Find")
            }
            Entry {
                objectName: "findnext"
                txt: qsTranslate("MainMenu", "Find next")
                img: "findnext.svg"
                cmd: "__findNext"
                active: folder_top.sections.panel.anythingLoaded && LMCConstants.searchText !== ""
                smallestWidth: Math.trunc((folder_top.sections.colwidth - 20) / 2)
            }
        }
        Entry {
            txt: qsTranslate("MainMenu", "Filter images")
            img: "filter.svg"
            cmd: "__filterImages"
            closeMenu: true
            active: folder_top.sections.panel.anythingLoaded
            visible: folder_top.sections.knows("Filter")
        }
        Entry {
            txt: qsTranslate("MainMenu", "Streaming (Chromecast)")
            img: "streaming.svg"
            cmd: "__chromecast"
            closeMenu: true
            active: folder_top.sections.panel.anythingLoaded
            visible: LMCScriptsConfig.isChromecastEnabled() && folder_top.sections.knows("ChromecastManager")
        }
        Entry {
            txt: qsTranslate("MainMenu", "Open in default file manager")
            img: "browse.svg"
            cmd: "__defaultFileManager"
            closeMenu: true
            active: folder_top.sections.panel.anythingLoaded
        }
    }
}
