import QtQuick
import Lumento

// One file of the paste confirmation: a click checks or unchecks it. The check lives
// in the overlay, so rows built again while scrolling keep it.
Rectangle {
    id: deleg

    required property int index
    property Item overlay: null
    property ListView list: null
    property Timer resetTimer: null

    readonly property string filepath: overlay !== null ? overlay.files[index] : ""
    readonly property bool isChecked: overlay !== null && overlay.checkedFiles.indexOf(index) !== -1

    width: list !== null ? list.width : 0
    height: 40
    border.width: 1
    border.color: LMCLook.baseBorder
    color: isChecked ? LMCLook.baseBorder : (list !== null && list.currentIndex === index ? palette.alternateBase : palette.button)
    opacity: isChecked ? 1 : 0.6
    Behavior on color {
        enabled: !LMCSettings.generalDisableAllAnimations
        ColorAnimation { duration: 200 }
    }
    Behavior on opacity {
        enabled: !LMCSettings.generalDisableAllAnimations
        NumberAnimation { duration: 200 }
    }

    Row {
        x: 5
        height: deleg.height
        LMCheckBox {
            id: check
            anchors.verticalCenter: parent.verticalCenter
            font.pointSize: LMCLook.fontSizeL
            checked: deleg.isChecked
        }
        LMTextL {
            objectName: "pastename"
            anchors.verticalCenter: parent.verticalCenter
            width: deleg.width - check.width - icon.width - 20
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            text: LMCScriptsFilesPaths.getFilename(deleg.filepath)
        }
        Item {
            id: icon
            width: deleg.height
            height: deleg.height
            Image {
                anchors.fill: parent
                anchors.margins: 5
                fillMode: Image.Stretch
                asynchronous: true
                source: LMCScriptsFilesPaths.isFolder(deleg.filepath) ? "image://icon/folder"
                                                                      : "image://thumb/" + LMCScriptsFilesPaths.toPercentEncoding(deleg.filepath)
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: deleg.list.currentIndex = deleg.index
        onExited: {
            deleg.resetTimer.oldIndex = deleg.index
            deleg.resetTimer.restart()
        }
        onClicked: deleg.overlay.toggle(deleg.index)
    }
}
