import QtQuick
import QtQuick.Controls
import Lumento

// The settings button: checked exactly while the dialog's settings menu is open,
// which hangs just below it.
LMButtonIcon {
    id: control

    property Item bar: null
    readonly property alias settingsmenu: settingsmenu

    iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
    tooltip: qsTranslate("filedialog", "Settings")
    // the menu hangs below the button, where the tip would land at the window's top
    tooltipSuppressed: checked || settingsmenu.visible
    checkable: true
    enableContextMenu: false

    onRightClicked: checked = !checked

    onCheckedChanged: {
        if (bar !== null)
            bar.disableAddressEdit()
        if (checked)
            settingsmenu.popup(0, control.height)
        else if (settingsmenu.visible)
            settingsmenu.close()
    }

    LMFileDialogSettingsMenu {
        id: settingsmenu
        // a press on the button is the button's: it closes the menu, not reopens it
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
        onAboutToHide: control.checked = false
    }
}
