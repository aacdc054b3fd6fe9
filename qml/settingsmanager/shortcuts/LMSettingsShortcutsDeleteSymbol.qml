import QtQuick
import Lumento

// The faint red delete disc of the external shortcuts page; acts on the first click.
Rectangle {
    id: del_top

    // what assistive technology reads
    property string name: qsTranslate("settingsmanager", "Delete?")

    signal clicked()

    width: 20
    height: 20
    radius: width / 2
    color: "red"
    opacity: delmouse.containsMouse ? 0.3 : 0.1
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: clicked()

    Image {
        anchors.fill: parent
        anchors.margins: parent.width * 0.2
        sourceSize: Qt.size(width, height)
        source: "image://svg/:/" + LMCLook.iconShade + "/close.svg"
    }

    LMMouseArea {
        id: delmouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        text: qsTranslate("settingsmanager", "Delete?")
        onClicked: del_top.clicked()
    }
}
