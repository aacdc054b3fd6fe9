import QtQuick
import Lumento

// The bar of an archive of two members or more. A comic book gets page moves, the
// page on show and viewer mode; any other archive a list of its members. The menu's
// lock serves every archive, the lock item only comic books.
Loader {
    id: ldr_top

    asynchronous: true
    active: LMCConstants.currentImageIsArchive && LMCSettings.filetypesArchiveControls
            && LMCConstants.currentFileInsideTotal > 1 && !LMCFileFolderModel.activeViewerMode

    function enterViewerMode(index) {
        LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, index)
    }

    sourceComponent: LMDraggableControlBar {
        id: controlitem

        readonly property bool isComicBook: LMCScriptsImages.isComicBook(LMCFileFolderModel.currentFile)
        property bool listOpen: false
        onListOpenChanged: LMCConstants.currentArchiveComboOpen = listOpen

        loaderTop: ldr_top
        // the view itself: its size changes together with the loader's around it
        resizeSource: parent
        menu: rightclickmenu
        contentHovered: (pages.visible && pages.hovered)
                        || (memberlist.visible && (memberlist.hovered || listOpen))
        lockVisible: isComicBook
        lockChecked: LMCSettings.filetypesArchiveLeftRight
        lockTooltip: qsTranslate("image", "Lock left/right arrow keys to page navigation")
        onLockClicked: LMCSettings.filetypesArchiveLeftRight = !LMCSettings.filetypesArchiveLeftRight

        LMArchiveMemberList {
            id: memberlist
            objectName: "memberlist"
            anchors.verticalCenter: parent.verticalCenter
            visible: !controlitem.isComicBook
            width: 400
            total: LMCConstants.currentFileInsideTotal
            names: LMCConstants.currentFileInsideList
            current: LMCConstants.currentFileInsideNum
            onMemberChosen: (index) => LMCNotify.currentArchiveJumpTo(index)
            // the last listed member, the one before the entry
            onMoreChosen: ldr_top.enterViewerMode(listed - 1)

            popup.onOpened: controlitem.listOpen = true
            popup.onClosed: controlitem.listOpen = false
        }

        LMControlBarPages {
            id: pages
            visible: controlitem.isComicBook
            current: LMCConstants.currentFileInsideNum
            total: LMCConstants.currentFileInsideTotal
            barHeight: controlitem.height
            onJump: (leftright) => LMCNotify.currentArchiveJump(leftright)
            onViewerModeRequested: ldr_top.enterViewerMode(LMCConstants.currentFileInsideNum)
            onMenuRequested: controlitem.openMenu()
        }

        Connections {
            target: LMCNotify
            function onCurrentArchiveCloseCombo() { memberlist.popup.close() }
        }

        // a bar that goes while its list is open must not leave the keys captured
        Component.onDestruction: {
            if (listOpen)
                LMCConstants.currentArchiveComboOpen = false
        }

        LMMenu {
            id: rightclickmenu
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/padlock.svg"
                text: LMCSettings.filetypesArchiveLeftRight ? qsTranslate("image", "Unlock arrow keys")
                                                            : qsTranslate("image", "Lock arrow keys")
                onTriggered: LMCSettings.filetypesArchiveLeftRight = !LMCSettings.filetypesArchiveLeftRight
            }
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/viewermode_on.svg"
                text: qsTranslate("image", "Viewer mode")
                onTriggered: ldr_top.enterViewerMode(LMCConstants.currentFileInsideNum)
            }
            LMMenuSeparator {}
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
                text: qsTranslate("image", "Reset position")
                onTriggered: controlitem.requestReset()
            }
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
                text: qsTranslate("image", "Hide controls")
                onTriggered: LMCSettings.filetypesArchiveControls = false
            }
        }
    }
}
