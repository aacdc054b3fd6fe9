import QtQuick
import QtQuick.Controls
import Lumento

ScrollView {
    id: control

    clip: true
    implicitWidth: 200
    implicitHeight: 200

    property alias text: textarea.text
    property alias placeholderText: textarea.placeholderText
    property alias controlFocus: textarea.focus
    property alias controlActiveFocus: textarea.activeFocus
    property alias cursorPosition: textarea.cursorPosition
    // the edit itself, for callers that append to long texts piece by piece
    property alias area: textarea

    ScrollBar.vertical: LMVerticalScrollBar {
        parent: control
        x: control.width - width
        y: control.topPadding
        height: control.availableHeight
    }
    ScrollBar.horizontal: LMHorizontalScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
    }

    TextArea {
        id: textarea
        color: background.palette.text
        placeholderTextColor: background.palette.disabled.text
        font.pointSize: LMCLook.fontSize
        font.weight: LMCLook.fontWeightNormal
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: 40
            radius: 5
            border.color: palette.disabled.text
            color: LMCScriptsConfig.amIOnWindows() ? palette.base : palette.alternateBase
        }
    }
}
