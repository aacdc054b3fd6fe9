import QtQuick
import QtQuick.Controls
import Lumento

// The status info's context menu: show, manage window, visibility mode, position and the settings page.
LMMenu {
    id: menu

    required property Item statusinfo

    // the entries take the settings' values on every opening without writing them
    property bool refreshing: false

    onAboutToShow: {
        refreshing = true
        showentry.checked = LMCSettings.interfaceStatusInfoShow
        managentry.checked = LMCSettings.interfaceStatusInfoManageWindow
        refreshRadios()
        refreshing = false
        LMCConstants.addToWhichContextMenusOpen("statusinfo")
    }
    onAboutToHide: recordAsClosed.restart()

    function refreshRadios() {
        const was = refreshing
        refreshing = true
        const ah = LMCSettings.interfaceStatusInfoAutoHide
        const te = LMCSettings.interfaceStatusInfoAutoHideTopEdge
        vis_always.checked = !ah && !te
        vis_cursor.checked = ah && !te
        vis_top.checked = te
        refreshing = was
    }

    // a radio entry acts only when it becomes ticked
    function chooseMode(checked, autohide, topedge) {
        if (!checked || refreshing)
            return
        LMCSettings.interfaceStatusInfoAutoHide = autohide
        LMCSettings.interfaceStatusInfoAutoHideTopEdge = topedge
        refreshRadios()
    }

    Timer {
        id: recordAsClosed
        interval: 200
        onTriggered: {
            if (!menu.visible)
                LMCConstants.removeFromWhichContextMenusOpen("statusinfo")
        }
    }

    Connections {
        target: LMCNotify
        function onCloseAllContextMenus() {
            menu.dismiss()
        }
    }

    LMMenuItem {
        text: qsTranslate("statusinfo", "status info")
        font.italic: true
        enabled: false
        moveToRightABit: true
    }
    LMMenuSeparator {}
    LMMenuItem {
        id: showentry
        objectName: "menushow"
        checkable: true
        text: qsTranslate("settingsmanager", "show")
        onCheckedChanged: {
            if (menu.refreshing)
                return
            LMCSettings.interfaceStatusInfoShow = checked
            if (!checked)
                menu.dismiss()
        }
    }
    LMMenuItem {
        id: managentry
        checkable: true
        text: qsTranslate("settingsmanager", "manage window")
        onCheckedChanged: {
            if (!menu.refreshing)
                LMCSettings.interfaceStatusInfoManageWindow = checked
        }
    }
    LMMenu {
        title: qsTranslate("settingsmanager", "visibility")
        LMMenuItem {
            id: vis_always
            checkable: true
            checkableLikeRadioButton: true
            text: qsTranslate("settingsmanager", "always")
            onCheckedChanged: menu.chooseMode(checked, false, false)
        }
        LMMenuItem {
            id: vis_cursor
            checkable: true
            checkableLikeRadioButton: true
            text: qsTranslate("settingsmanager", "cursor move")
            onCheckedChanged: menu.chooseMode(checked, true, false)
        }
        LMMenuItem {
            id: vis_top
            checkable: true
            checkableLikeRadioButton: true
            text: qsTranslate("settingsmanager", "cursor near top edge")
            onCheckedChanged: menu.chooseMode(checked, false, true)
        }
    }
    LMMenu {
        //: The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along
        title: qsTranslate("settingsmanager", "position")
        LMMenuItem {
            text: qsTranslate("settingsmanager", "top left")
            onTriggered: menu.statusinfo.choosePosition("left")
        }
        LMMenuItem {
            text: qsTranslate("settingsmanager", "top center")
            onTriggered: menu.statusinfo.choosePosition("center")
        }
        LMMenuItem {
            text: qsTranslate("settingsmanager", "top right")
            onTriggered: menu.statusinfo.choosePosition("right")
        }
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: qsTranslate("settingsmanager", "Manage in settings manager")
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
        onTriggered: LMCNotify.openSettingsManagerAt(0, "stin")
    }
}
