import QtQuick
import Lumento

// An icon button of a control bar: faint until the pointer is on it. A left click
// runs its action; with the right button accepted, a right click asks for the bar's
// menu instead.
Item {
    id: button

    // file name in the icon folder of the current shade
    property string icon: ""
    property string tooltip: ""
    // the icon's inset from the left and right, and from the top and bottom
    property real iconInsetX: 5
    property real iconInsetY: 5
    // the pointer counts on the icon only, not on the inset around it
    property bool mouseOnIcon: false
    property real faintOpacity: 0.2
    property real hoverOpacity: 1
    property real iconOpacity: 1
    property int acceptedButtons: Qt.LeftButton | Qt.RightButton
    readonly property alias hovered: mouse.containsMouse

    signal clicked()
    signal menuRequested()

    opacity: mouse.containsMouse ? hoverOpacity : faintOpacity
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Image {
        id: iconImage
        x: button.iconInsetX
        y: button.iconInsetY
        width: button.width - 2 * button.iconInsetX
        height: button.height - 2 * button.iconInsetY
        source: button.icon === "" ? "" : "image://svg/:/" + LMCLook.iconShade + "/" + button.icon
        sourceSize: Qt.size(width, height)
        opacity: button.iconOpacity
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
    }

    LMMouseArea {
        id: mouse
        objectName: button.objectName + "mouse"
        x: button.mouseOnIcon ? iconImage.x : 0
        y: button.mouseOnIcon ? iconImage.y : 0
        width: button.mouseOnIcon ? iconImage.width : button.width
        height: button.mouseOnIcon ? iconImage.height : button.height
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        acceptedButtons: button.acceptedButtons
        tooltip: button.tooltip
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton)
                button.menuRequested()
            else
                button.clicked()
        }
    }
}
