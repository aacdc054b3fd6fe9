import QtQuick
import QtQuick.Controls
import Lumento
import "../LMCommonFunctions.js" as LMF

// The menu bar of the integrated variant. Every entry names an internal command; the
// shortcut dispatcher runs it. Menus and entries that cannot act are greyed out.
MenuBar {
    id: menu_top

    readonly property bool haveFiles: LMCFileFolderModel.countMainView > 0
    readonly property bool modalOpen: LMCConstants.isModalOpen

    readonly property alias fileMenu: menu_file
    readonly property alias navigationMenu: menu_navigation
    readonly property alias imageMenu: menu_image
    readonly property alias folderMenu: menu_folder
    readonly property alias extensionsMenu: menu_extensions
    readonly property alias helpMenu: menu_about

    // An open menu takes the keys itself: the shortcuts must not act on them as well
    // (Escape closing the menu would also run Escape's command behind it).
    readonly property bool menuOpen: {
        for (let i = 0; i < menus.length; ++i)
            if (menus[i].visible)
                return true
        return false
    }
    onMenuOpenChanged: menuOpen ? LMCConstants.addToWhichContextMenusOpen("menubar")
                                : LMCConstants.removeFromWhichContextMenusOpen("menubar")
    Component.onDestruction: LMCConstants.removeFromWhichContextMenusOpen("menubar")

    // A menu that closes under a title the pointer rests on (Escape) leaves the bar
    // in its open-menus mode: the pointer on another title then opened that menu, and
    // the click meant to open one closed it or did nothing. The bar gives up that mode
    // when a menu goes while its title is not both hovered and enabled: the title is
    // disabled for the moment, and the bar hears once more that the menu goes.
    property bool _lettingGo: false
    function titleLetsGo(menu) {
        if (_lettingGo)
            return
        for (let i = 0; i < count; ++i) {
            const it = itemAt(i)
            if (it !== null && it.menu === menu && it.hovered && it.highlighted) {
                it.lettingGo = true
                _lettingGo = true
                menu.aboutToHide()
                _lettingGo = false
                Qt.callLater(() => { it.lettingGo = false })
            }
        }
    }

    // whether the pop-up hub has the element an entry opens
    function knows(ele) {
        const hub = LMGlobalItems.loaderHub
        return hub !== null && hub !== undefined && hub.knows(ele)
    }

    delegate: MenuBarItem {
        id: menuBarItem
        // set for a moment by titleLetsGo()
        property bool lettingGo: false
        enabled: !lettingGo && menu !== null && menu.enabled

        contentItem: Text {
            readonly property string plainTxt: menuBarItem.text.replace("&", "")
            readonly property string modTxt: LMF.parseMenuString(menuBarItem.text)
            text: LMCConstants.altKeyPressed ? modTxt : plainTxt
            textFormat: LMCConstants.altKeyPressed ? Text.StyledText : Text.PlainText
            font: menuBarItem.font
            color: palette.text
            opacity: menuBarItem.enabled ? 1.0 : 0.3
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            implicitWidth: 20
            implicitHeight: 20
            color: menuBarItem.highlighted ? palette.highlight : palette.window
            opacity: menuBarItem.enabled ? 0.8 : 0.3
        }
    }

    background: Rectangle {
        implicitWidth: 40
        implicitHeight: 20
        color: palette.window
    }

    LMMenu {
        id: menu_file
        onAboutToHide: menu_top.titleLetsGo(menu_file)
        title: qsTranslate("other", "&File")

        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Open (browse images)")
            iconName: "browse.svg"
            cmd: "__open"
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Settings manager")
            iconName: "settings.svg"
            cmd: "__settings"
            enabled: !menu_top.modalOpen
        }
        LMMenuSeparator {}
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Quit")
            iconName: "quit.svg"
            cmd: "__quit"
        }
    }

    LMMenu {
        id: menu_navigation
        onAboutToHide: menu_top.titleLetsGo(menu_navigation)
        title: qsTranslate("other", "&Navigation")
        enabled: !menu_top.modalOpen

        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Next")
            iconName: "next.svg"
            cmd: "__next"
            runsOnClick: true
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Previous")
            iconName: "previous.svg"
            cmd: "__prev"
            runsOnClick: true
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Last")
            iconName: "last.svg"
            cmd: "__goToLast"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&First")
            iconName: "first.svg"
            cmd: "__goToFirst"
            enabled: menu_top.haveFiles
        }
        LMMenuSeparator {}
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Open (browse images)")
            iconName: "browse.svg"
            cmd: "__open"
        }
        // left out until the program has a map explorer
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Map explorer")
            iconName: "mapmarker.svg"
            cmd: "__showMapExplorer"
            enabled: menu_top.haveFiles
            visible: menu_top.knows("MapExplorer")
        }
    }

    LMMenu {
        id: menu_image
        onAboutToHide: menu_top.titleLetsGo(menu_image)
        title: qsTranslate("other", "&Image")
        enabled: !menu_top.modalOpen

        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Rename")
            iconName: "rename.svg"
            cmd: "__rename"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Copy")
            iconName: "copy.svg"
            cmd: "__copy"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Move")
            iconName: "move.svg"
            cmd: "__move"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Delete")
            iconName: "delete.svg"
            cmd: "__delete"
            enabled: menu_top.haveFiles
        }
        LMMenuSeparator {}
        LMMenu {
            title: qsTranslate("other", "&Zoom")
            enabled: menu_top.haveFiles

            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&In")
                iconName: "zoomin.svg"
                cmd: "__zoomIn"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Out")
                iconName: "zoomout.svg"
                cmd: "__zoomOut"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&100%")
                iconName: "actualsize.svg"
                cmd: "__zoomActual"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Reset")
                iconName: "reset.svg"
                cmd: "__zoomReset"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
        }
        LMMenu {
            title: qsTranslate("other", "&Rotate")
            enabled: menu_top.haveFiles

            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "90° &clockwise")
                iconName: "rotateright.svg"
                cmd: "__rotateR"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "90° &anticlockwise")
                iconName: "rotateleft.svg"
                cmd: "__rotateL"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Reset")
                iconName: "reset.svg"
                cmd: "__rotate0"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
        }
        LMMenu {
            title: qsTranslate("other", "&Mirror")
            enabled: menu_top.haveFiles

            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "Horizontal")
                iconName: "leftrightarrow.svg"
                cmd: "__flipH"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "Vertical")
                iconName: "updownarrow.svg"
                cmd: "__flipV"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "Reset")
                iconName: "reset.svg"
                cmd: "__flipReset"
                runsOnClick: true
                enabled: menu_top.haveFiles
            }
        }
        LMMenuSeparator {}
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Tag faces")
            iconName: "faces.svg"
            cmd: "__tagFaces"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Copy to clipboard")
            iconName: "clipboard.svg"
            cmd: "__clipboard"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Detect QR/barcodes")
            iconName: "qrcode.svg"
            cmd: "__detectBarCodes"
            enabled: menu_top.haveFiles
        }
    }

    LMMenu {
        id: menu_folder
        onAboutToHide: menu_top.titleLetsGo(menu_folder)
        title: qsTranslate("other", "&Folder")
        enabled: !menu_top.modalOpen

        LMMenu {
            title: qsTranslate("slideshow", "Slideshow")
            enabled: menu_top.haveFiles

            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Setup")
                iconName: "setup.svg"
                cmd: "__slideshow"
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Quickstart")
                iconName: "slideshow.svg"
                cmd: "__slideshowQuick"
                enabled: menu_top.haveFiles
            }
        }
        LMMenu {
            title: qsTranslate("advancedsort", "Advanced sort")
            enabled: menu_top.haveFiles

            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Setup")
                iconName: "setup.svg"
                cmd: "__advancedSort"
                enabled: menu_top.haveFiles
            }
            LMMenuBarIntegratedItem {
                text: qsTranslate("other", "&Quickstart")
                iconName: "sort.svg"
                cmd: "__advancedSortQuick"
                enabled: menu_top.haveFiles
            }
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Find")
            iconName: "find.svg"
            cmd: "__find"
            enabled: menu_top.haveFiles
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Find next")
            iconName: "findnext.svg"
            cmd: "__findNext"
            enabled: menu_top.haveFiles && LMCConstants.searchText !== ""
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Filter images")
            iconName: "filter.svg"
            cmd: "__filterImages"
            enabled: menu_top.haveFiles
        }
        // shown as the other menus know it, but usable only while casting is switched on
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Streaming (Chromecast)")
            iconName: "streaming.svg"
            cmd: "__chromecast"
            enabled: menu_top.haveFiles && LMCScriptsConfig.isChromecastEnabled()
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Open in default file manager")
            iconName: "browse.svg"
            cmd: "__defaultFileManager"
            enabled: menu_top.haveFiles
        }
    }

    LMMenuBarIntegratedExtensions {
        id: menu_extensions
        onAboutToHide: menu_top.titleLetsGo(menu_extensions)
        enabled: !menu_top.modalOpen
    }

    LMMenu {
        id: menu_about
        onAboutToHide: menu_top.titleLetsGo(menu_about)
        title: qsTranslate("other", "&Help")
        enabled: !menu_top.modalOpen

        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&Online help")
            iconName: "help.svg"
            cmd: "__onlineHelp"
        }
        LMMenuBarIntegratedItem {
            text: qsTranslate("other", "&About")
            iconName: "about.svg"
            cmd: "__about"
        }
    }
}
