import QtQuick
import QtQuick.Controls
import Lumento

Loader {
    id: ldr

    property string text: ""
    property string tooltip: text
    property int horizontalAlignment: Text.AlignHCenter
    property bool flat: false
    property int fontPointSize: smallerVersion ? LMCLook.fontSize : LMCLook.fontSizeL
    property int fontWeight: smallerVersion ? LMCLook.fontWeightNormal : LMCLook.fontWeightBold
    property bool sizeToText: false
    property bool forceHovered: false
    property bool enableContextMenu: true
    property int forceWidth: 0
    property bool extraWide: false
    property bool extraextraWide: false
    property bool extraSmall: false
    property bool extraextraSmall: false
    property bool enableRadiusModern: true
    property bool smallerVersion: false
    property string tintButton: ""
    property bool isModern: LMCSettings.generalInterfaceVariant === "modern"

    //: This is a generic string written on clickable buttons - please keep short!
    property string genericStringOk: qsTranslate("buttongeneric", "Ok")
    //: This is a generic string written on clickable buttons - please keep short!
    property string genericStringCancel: qsTranslate("buttongeneric", "Cancel")
    //: This is a generic string written on clickable buttons - please keep short!
    property string genericStringSave: qsTranslate("buttongeneric", "Save")
    //: This is a generic string written on clickable buttons - please keep short!
    property string genericStringClose: qsTranslate("buttongeneric", "Close")

    signal clicked()
    signal rightClicked()

    sourceComponent: isModern ? modern_button : integrated_button

    property LMButtonMenu _menu: null

    function _rightClick(host) {
        if (!enableContextMenu) {
            rightClicked()
            return
        }
        if (_menu === null)
            _menu = buttonMenu.createObject(host)
        _menu.popup()
    }

    Component {
        id: buttonMenu
        LMButtonMenu {
            title: ldr.text
            onActivate: ldr.clicked()
        }
    }

    component Tint: Rectangle {
        property string tint
        anchors.fill: parent
        anchors.margins: 1
        color: tint !== "" ? tint : "transparent"
        opacity: 0.1
        visible: tint !== ""
    }

    Component {
        id: modern_button

        Rectangle {
            id: modern_rect

            property int padding: ldr.extraextraWide ? 300 : (ldr.extraWide ? 100 : 40)

            Accessible.role: Accessible.Button
            Accessible.name: ldr.text
            Accessible.onPressAction: ldr.clicked()
            property bool down: mouseArea.containsPress
            property bool hovered: mouseArea.containsMouse

            implicitWidth: ldr.forceWidth > 0 ? ldr.forceWidth : txt.implicitWidth + padding
            implicitHeight: ldr.smallerVersion ? 30 : 40
            opacity: enabled ? 1 : 0.6
            radius: ldr.enableRadiusModern ? 5 : 0
            border.color: LMCLook.baseBorder
            border.width: ldr.flat ? 0 : 1
            color: down ? palette.highlight
                        : ((hovered || ldr.forceHovered) && enabled ? palette.alternateBase : palette.button)

            Behavior on color {
                enabled: !LMCSettings.generalDisableAllAnimations
                ColorAnimation { duration: 150 }
            }
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }

            LMText {
                id: txt
                objectName: "buttontext"
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                width: ldr.forceWidth !== 0 ? ldr.forceWidth - 20 : implicitWidth
                elide: ldr.forceWidth !== 0 ? Text.ElideRight : Text.ElideNone
                text: ldr.text
                textFormat: Text.PlainText
                font.pointSize: ldr.fontPointSize
                font.weight: ldr.fontWeight
                color: palette.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: enabled ? 1 : 0.6
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
            }

            LMMouseArea {
                id: mouseArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                tooltip: ldr.tooltip
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: (mouse) => {
                    if (mouse.button === Qt.LeftButton)
                        ldr.clicked()
                    else
                        ldr._rightClick(modern_rect)
                }
            }

            Tint { tint: ldr.tintButton }
        }
    }

    Component {
        id: integrated_button

        Button {
            id: control

            text: ldr.text
            flat: ldr.flat
            Accessible.name: ldr.text
            font.pointSize: ldr.fontPointSize
            font.weight: ldr.fontWeight
            leftPadding: ldr.extraextraSmall ? 0 : ldr.extraSmall ? 10 : ldr.extraextraWide ? 300 : ldr.extraWide ? 100 : 40
            rightPadding: leftPadding

            contentItem: Text {
                text: control.text
                textFormat: Text.PlainText
                font: control.font
                color: control.palette.text
                horizontalAlignment: ldr.horizontalAlignment
                verticalAlignment: Text.AlignVCenter
                elide: ldr.sizeToText ? Text.ElideNone : Text.ElideRight
                onWidthChanged: {
                    if (ldr.sizeToText)
                        control.width = implicitWidth + control.leftPadding + control.rightPadding + 10
                }
            }

            background: Rectangle {
                implicitWidth: ldr.extraextraSmall ? 40 : 100
                implicitHeight: 40
                opacity: control.enabled ? 1 : 0.3
                border.color: LMCLook.baseBorder
                border.width: ldr.flat ? 0 : 1
                radius: 2
                color: LMCScriptsConfig.amIOnWindows() ? control.palette.button
                                                       : ((control.down || ldr.forceHovered) ? control.palette.highlight : control.palette.button)
            }

            onClicked: ldr.clicked()

            onHoveredChanged: {
                if (hovered && ldr.tooltip !== "")
                    LMCNotify.showToolTip(ldr.tooltip, control.mapToGlobal(0, -15))
                else
                    LMCNotify.hideToolTip(ldr.tooltip)
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: ldr._rightClick(control)
            }

            Tint { tint: ldr.tintButton }
        }
    }
}
