import QtQuick
import Lumento

// The yes/no question before entries go to the trash or away for good. It carries
// the request's action and payload to the answer and deletes nothing itself; the
// latest request is the one answered.
Rectangle {
    id: delconf_top

    property string action: ""
    property var payload: []

    signal accepted()
    signal rejected()

    color: "transparent"
    opacity: 0
    visible: opacity > 0
    enabled: visible

    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    // detail: what goes, shown as typed (a file name is no markup)
    function show(headertext, desctext, action, payload, detail) {
        delconf_top.action = action
        delconf_top.payload = payload
        header.text = headertext
        description.text = desctext
        detailText.text = detail === undefined ? "" : detail
        opacity = 1
    }

    function hide() {
        opacity = 0
    }

    function doAccept() {
        hide()
        accepted()
    }

    function doRejest() {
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
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: col.width + 100
        height: col.height + 100
        color: palette.base
        border.width: 2
        border.color: LMCLook.baseBorder
        radius: 5

        Column {
            id: col
            x: 50
            y: 50
            spacing: 20

            readonly property int textWidth: Math.min(delconf_top.width - 200, 600)

            LMTextXXL {
                id: header
                objectName: "header"
                width: col.textWidth
                horizontalAlignment: Text.AlignHCenter
                font.weight: LMCLook.fontWeightBold
                textFormat: Text.PlainText
                text: qsTranslate("filedialog", "Are you sure?")
            }

            LMTextL {
                id: description
                objectName: "description"
                width: col.textWidth
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: qsTranslate("filedialog", "Are you sure you want to do this???")
            }

            LMText {
                id: detailText
                objectName: "detail"
                width: col.textWidth
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                font.weight: LMCLook.fontWeightBold
            }

            Row {
                x: (header.width - width) / 2
                spacing: 10

                Repeater {
                    model: [["ok", "Ok"], ["cancel", "Cancel"]]

                    Rectangle {
                        id: button
                        required property var modelData
                        objectName: modelData[0]
                        width: label.width + 50
                        height: 50
                        border.width: 1
                        border.color: LMCLook.baseBorder
                        color: buttonmouse.pressed ? LMCLook.baseBorder
                                                   : (buttonmouse.containsMouse ? palette.alternateBase : palette.button)

                        LMText {
                            id: label
                            x: 25
                            anchors.verticalCenter: parent.verticalCenter
                            text: button.modelData[1]
                        }

                        MouseArea {
                            id: buttonmouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                if (button.modelData[0] === "ok")
                                    delconf_top.doAccept()
                                else
                                    delconf_top.doRejest()
                            }
                        }
                    }
                }
            }
        }
    }
}
