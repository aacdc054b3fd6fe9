import QtQuick
import QtQuick.Controls
import Lumento

// The metadata panel's context menu (visible labels, GPS map, edge or floating, height
// mode, size reset), and the long touch that opens it; a right click opens it too.
Item {
    id: menu_top

    required property Item panel

    anchors.fill: parent

    ButtonGroup { id: grp1 }

    Loader {
        id: menu
        asynchronous: true
        sourceComponent: LMMenu {
            id: themenu

            LMMenuItem {
                text: qsTranslate("metadata", "Metadata")
                enabled: false
                font.italic: true
                moveToRightABit: true
            }
            LMMenuSeparator {}
            LMMetaDataLabelsMenu {
                title: qsTranslate("metadata", "Visible labels")
            }
            LMMetaDataMapsMenu {
                title: qsTranslate("metadata", "GPS map")
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("settingsmanager", "hide behind screen edge")
                checkable: true
                checkableLikeRadioButton: true
                ButtonGroup.group: grp1
                checked: !LMCSettings.metadataElementFloating
                onCheckedChanged: {
                    if (checked && LMCSettings.metadataElementFloating)
                        LMCSettings.metadataElementFloating = false
                    checked = Qt.binding(() => !LMCSettings.metadataElementFloating)
                }
            }
            LMMenuItem {
                text: qsTranslate("settingsmanager", "use floating element")
                checkable: true
                checkableLikeRadioButton: true
                ButtonGroup.group: grp1
                checked: LMCSettings.metadataElementFloating
                onCheckedChanged: {
                    if (checked && !LMCSettings.metadataElementFloating)
                        LMCSettings.metadataElementFloating = true
                    checked = Qt.binding(() => LMCSettings.metadataElementFloating)
                }
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("metadata", "Adjust height dynamically")
                checkable: true
                checked: LMCSettings.metadataElementHeightDynamic
                onCheckedChanged: {
                    if (checked !== LMCSettings.metadataElementHeightDynamic)
                        menu_top.panel.setHeightDynamic(checked)
                    checked = Qt.binding(() => LMCSettings.metadataElementHeightDynamic)
                }
            }
            LMMenuItem {
                text: qsTranslate("metadata", "Reset size to default")
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/reset.svg"
                onTriggered: menu_top.panel.resetSizeToDefault()
            }
            LMMenuSeparator {}
            LMMenuItem {
                text: qsTranslate("settingsmanager", "Manage in settings manager")
                iconSource: "image://svg/:/" + LMCLook.iconShade + "/settings.svg"
                onTriggered: LMCNotify.openSettingsManagerAt(1, "meta")
            }

            onAboutToShow: LMCConstants.addToWhichContextMenusOpen("metadata")
            onAboutToHide: recordAsClosed.restart()

            Timer {
                id: recordAsClosed
                interval: 200
                onTriggered: {
                    if (!themenu.visible)
                        LMCConstants.removeFromWhichContextMenusOpen("metadata")
                }
            }

            Component.onCompleted: menu_top.panel.menuItem = themenu
        }
    }

    MultiPointTouchArea {
        id: toucharea
        x: 0
        y: 50
        width: menu_top.panel.width
        height: Math.max(0, menu_top.panel.height - 50)
        mouseEnabled: false
        maximumTouchPoints: 1
        property point touchPos: Qt.point(0, 0)
        onPressed: (points) => {
            touchPos = Qt.point(points[0].x, points[0].y)
            touchShowMenu.restart()
        }
        onUpdated: (points) => {
            const p = points[0]
            if (Math.sqrt(Math.pow(p.x - touchPos.x, 2) + Math.pow(p.y - touchPos.y, 2)) > 50)
                touchShowMenu.stop()
        }
        onReleased: touchShowMenu.stop()
        Timer {
            id: touchShowMenu
            interval: 1000
            onTriggered: {
                if (menu_top.panel.menuItem !== null)
                    menu_top.panel.menuItem.popup(toucharea.mapToItem(menu_top.panel, toucharea.touchPos))
            }
        }
    }
}
