import QtQuick
import Lumento

// The main menu's own context menu (height mode and size reset), and the long touch
// that opens it; a right click on the panel opens it too.
Item {
    id: menu_top

    required property Item panel

    anchors.fill: parent

    MultiPointTouchArea {
        id: toucharea
        y: 50
        width: parent.width
        height: Math.max(0, parent.height - 50)
        mouseEnabled: false
        maximumTouchPoints: 1
        property point touchPos: Qt.point(-1, -1)
        onPressed: (touchPoints) => {
            touchPos = Qt.point(touchPoints[0].x, touchPoints[0].y)
            touchShowMenu.start()
        }
        onUpdated: (touchPoints) => {
            const dx = touchPoints[0].x - touchPos.x
            const dy = touchPoints[0].y - touchPos.y
            if (Math.sqrt(dx * dx + dy * dy) > 50)
                touchShowMenu.stop()
        }
        onReleased: touchShowMenu.stop()
        Timer {
            id: touchShowMenu
            interval: 1000
            onTriggered: {
                if (menu_top.panel.menuItem)
                    menu_top.panel.menuItem.popup(menu_top.panel, toucharea.touchPos.x, toucharea.touchPos.y + 50)
            }
        }
    }

    Loader {
        id: menuloader
        asynchronous: true
        sourceComponent: Component {
            LMMenu {
                id: menu
                Component.onCompleted: menu_top.panel.menuItem = menu
                onAboutToShow: LMCConstants.addToWhichContextMenusOpen("mainmenu")
                onAboutToHide: recordAsClosed.restart()

                Timer {
                    id: recordAsClosed
                    interval: 200
                    onTriggered: {
                        if (!menu.visible)
                            LMCConstants.removeFromWhichContextMenusOpen("mainmenu")
                    }
                }

                LMMenuItem {
                    text: qsTranslate("MainMenu", "Main menu")
                    font.italic: true
                    enabled: false
                    moveToRightABit: true
                }
                LMMenuSeparator {}
                LMMenuItem {
                    id: dynamicentry
                    objectName: "menudynamic"
                    checkable: true
                    checked: LMCSettings.mainmenuElementHeightDynamic
                    text: qsTranslate("MainMenu", "Adjust height dynamically")
                    // a click writes the setting; the panel follows its change
                    onCheckedChanged: {
                        if (checked !== LMCSettings.mainmenuElementHeightDynamic)
                            LMCSettings.mainmenuElementHeightDynamic = checked
                        checked = Qt.binding(() => LMCSettings.mainmenuElementHeightDynamic)
                    }
                }
                LMMenuItem {
                    text: qsTranslate("MainMenu", "Reset size to default")
                    iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
                    onTriggered: menu_top.panel.resetSizeToDefault()
                }
            }
        }
    }
}
