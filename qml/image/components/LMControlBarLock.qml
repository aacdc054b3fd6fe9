import QtQuick
import Lumento

// The arrow-key lock of a control bar: a padlock and "←/→", bright while the bar's
// lock setting is on. A left click asks to flip the setting, a right click for the
// bar's menu.
Item {
    id: leftrightlock

    property bool checked: false
    property string tooltip: ""
    property real margin: 3
    property real iconSize: 20
    property real iconOpacity: 1
    property int acceptedButtons: Qt.LeftButton | Qt.RightButton
    readonly property alias hovered: leftrightmouse.containsMouse
    readonly property alias textHeight: locktext.height

    signal toggled()
    signal menuRequested()

    width: lockrow.width + 2 * margin
    height: lockrow.height + 2 * margin
    opacity: checked ? 1 : 0.3
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Row {
        id: lockrow
        x: leftrightlock.margin
        y: leftrightlock.margin

        Image {
            objectName: "padlock"
            y: (lockrow.height - height) / 2
            width: height
            height: leftrightlock.iconSize
            opacity: leftrightlock.iconOpacity
            source: "image://svg/:/" + LMCLook.iconShade + "/padlock.svg"
            sourceSize: Qt.size(width, height)
        }

        LMText {
            id: locktext
            y: (lockrow.height - height) / 2
            text: "←/→"
        }
    }

    LMMouseArea {
        id: leftrightmouse
        objectName: "leftrightmouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: leftrightlock.acceptedButtons
        tooltip: leftrightlock.tooltip
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                leftrightlock.menuRequested()
            else
                leftrightlock.toggled()
        }
    }
}
