import QtQuick
import Lumento

// The bar of a document of two pages or more: page moves, the page on show, viewer
// mode and the arrow-key lock for paging.
Loader {
    id: ldr_top

    asynchronous: true
    active: LMCConstants.currentImageIsDocument && LMCSettings.filetypesDocumentControls
            && LMCConstants.currentFileInsideTotal > 1 && !LMCFileFolderModel.activeViewerMode

    function enterViewerMode() {
        LMCFileFolderModel.enableViewerMode(LMCFileFolderModel.currentFile, LMCConstants.currentFileInsideNum)
    }

    sourceComponent: LMDraggableControlBar {
        id: controlitem

        loaderTop: ldr_top
        menu: rightclickmenu
        contentHovered: pages.hovered
        lockChecked: LMCSettings.filetypesDocumentLeftRight
        lockTooltip: qsTranslate("image", "Lock left/right arrow keys to page navigation")
        onLockClicked: LMCSettings.filetypesDocumentLeftRight = !LMCSettings.filetypesDocumentLeftRight

        LMControlBarPages {
            id: pages
            current: LMCConstants.currentFileInsideNum
            total: LMCConstants.currentFileInsideTotal
            barHeight: controlitem.height
            onJump: (leftright) => LMCNotify.currentDocumentJump(leftright)
            onViewerModeRequested: ldr_top.enterViewerMode()
            onMenuRequested: controlitem.openMenu()
        }

        LMMenu {
            id: rightclickmenu
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/padlock.svg"
                text: LMCSettings.filetypesDocumentLeftRight ? qsTranslate("image", "Unlock arrow keys")
                                                             : qsTranslate("image", "Lock arrow keys")
                onTriggered: LMCSettings.filetypesDocumentLeftRight = !LMCSettings.filetypesDocumentLeftRight
            }
            LMMenuItem {
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/viewermode_on.svg"
                text: qsTranslate("image", "Viewer mode")
                onTriggered: ldr_top.enterViewerMode()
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
                onTriggered: LMCSettings.filetypesDocumentControls = false
            }
        }
    }
}
