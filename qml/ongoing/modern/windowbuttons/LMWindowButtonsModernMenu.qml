import QtQuick
import QtQuick.Controls
import Lumento

// The window buttons' context menu: show, visibility mode and the settings page.
LMMenu {
    id: menucomponent

    LMMenuItem {
        text: qsTranslate("metadata", "Window buttons")
        enabled: false
        font.italic: true
        moveToRightABit: true
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: qsTranslate("settingsmanager", "show")
        checkable: true
        checked: LMCSettings.interfaceWindowButtonsShow
        onCheckedChanged: {
            if (checked !== LMCSettings.interfaceWindowButtonsShow)
                LMCSettings.interfaceWindowButtonsShow = checked
            checked = Qt.binding(() => LMCSettings.interfaceWindowButtonsShow)
            if (!checked)
                menucomponent.dismiss()
        }
    }
    LMMenu {
        title: qsTranslate("settingsmanager", "visibility")
        ButtonGroup { id: grp }
        LMMenuItem {
            text: qsTranslate("settingsmanager", "always")
            checkable: true
            checkableLikeRadioButton: true
            ButtonGroup.group: grp
            checked: !LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge
            onCheckedChanged: {
                if (checked && (LMCSettings.interfaceWindowButtonsAutoHide || LMCSettings.interfaceWindowButtonsAutoHideTopEdge)) {
                    LMCSettings.interfaceWindowButtonsAutoHide = false
                    LMCSettings.interfaceWindowButtonsAutoHideTopEdge = false
                }
                checked = Qt.binding(() => !LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
            }
        }
        LMMenuItem {
            text: qsTranslate("settingsmanager", "cursor move")
            checkable: true
            checkableLikeRadioButton: true
            ButtonGroup.group: grp
            checked: LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge
            onCheckedChanged: {
                if (checked && !(LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge)) {
                    LMCSettings.interfaceWindowButtonsAutoHide = true
                    LMCSettings.interfaceWindowButtonsAutoHideTopEdge = false
                }
                checked = Qt.binding(() => LMCSettings.interfaceWindowButtonsAutoHide && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
            }
        }
        LMMenuItem {
            text: qsTranslate("settingsmanager", "cursor near top edge")
            checkable: true
            checkableLikeRadioButton: true
            ButtonGroup.group: grp
            checked: LMCSettings.interfaceWindowButtonsAutoHideTopEdge
            onCheckedChanged: {
                if (checked && !LMCSettings.interfaceWindowButtonsAutoHideTopEdge) {
                    LMCSettings.interfaceWindowButtonsAutoHide = false
                    LMCSettings.interfaceWindowButtonsAutoHideTopEdge = true
                }
                checked = Qt.binding(() => LMCSettings.interfaceWindowButtonsAutoHideTopEdge)
            }
        }
    }
    LMMenuSeparator {}
    LMMenuItem {
        text: qsTranslate("settingsmanager", "Manage in settings manager")
        iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
        onTriggered: LMCNotify.openSettingsManagerAt(0, "wibu")
    }

    onAboutToShow: LMCConstants.addToWhichContextMenusOpen("windowbuttons")
    onAboutToHide: recordAsClosed.restart()
    Timer {
        id: recordAsClosed
        interval: 200
        onTriggered: {
            if (!menucomponent.visible)
                LMCConstants.removeFromWhichContextMenusOpen("windowbuttons")
        }
    }

    Connections {
        target: LMCNotify
        function onCloseAllContextMenus() {
            menucomponent.dismiss()
        }
    }
}
