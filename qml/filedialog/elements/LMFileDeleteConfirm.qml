import QtQuick
import Lumento

// Asks before files go to the trash or away for good. It keeps what it was asked
// about: the action and the paths.
Item {
    id: conf_top

    anchors.fill: parent

    property string action: ""
    property var payload: []

    signal accepted()
    signal rejected()

    opacity: 0
    visible: opacity > 0
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    function show(headertext, desctext, act, paths) {
        header.text = headertext
        desc.text = desctext
        action = act
        payload = paths
        opacity = 1
    }

    function hide() { opacity = 0 }

    function doAccept() {
        hide()
        accepted()
    }

    function doReject() {
        hide()
        rejected()
    }

    Rectangle {
        anchors.fill: parent
        color: palette.base
        opacity: 0.8
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(conf_top.width - 20, Math.max(400, col.width + 40))
        height: col.height + 40
        color: palette.base
        border.width: 1
        border.color: LMCLook.baseBorder
        radius: 5

        Column {
            id: col
            anchors.centerIn: parent
            spacing: 15
            LMTextL {
                id: header
                objectName: "deleteheader"
                anchors.horizontalCenter: parent.horizontalCenter
                font.weight: LMCLook.fontWeightBold
            }
            LMText {
                id: desc
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                LMButton {
                    objectName: "deleteok"
                    text: genericStringOk
                    onClicked: conf_top.doAccept()
                }
                LMButton {
                    objectName: "deletecancel"
                    text: genericStringCancel
                    onClicked: conf_top.doReject()
                }
            }
        }
    }
}
