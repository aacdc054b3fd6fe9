import QtQuick
import QtQuick.Controls
import Lumento

Loader {
    id: ldr

    property string tooltip: ""
    // no tool tip while this is set (the button's own menu is open below it)
    property bool tooltipSuppressed: false
    // what assistive technology reads out; a button without a tip names itself here
    property string accessibleName: tooltip
    property string iconSource: ""
    property real iconScale: isModern ? 0.75 : 1
    property int tooltipWidth: 0
    property int tooltipDelay: 0
    property int cursorShape: Qt.ArrowCursor
    property bool down: false
    property bool hovered: false
    property bool enableContextMenu: true
    property Item dragTarget: null
    property bool checkable: false
    property bool checked: false
    property bool isModern: LMCSettings.generalInterfaceVariant === "modern"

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

    function _activate() {
        clicked()
        if (checkable)
            checked = !checked
    }

    Component {
        id: buttonMenu
        LMButtonMenu {
            title: ldr.tooltip
            // the integrated menu always names the button, even without a name
            showEmptyTitle: !ldr.isModern
            onActivate: ldr._activate()
        }
    }

    Component {
        id: modern_button

        Rectangle {
            id: control

            implicitWidth: 40
            implicitHeight: 40
            opacity: enabled ? 1 : 0.5
            radius: 5

            // named by its tool tip, the only words it has
            Accessible.role: Accessible.Button
            Accessible.name: ldr.accessibleName
            Accessible.onPressAction: ldr._activate()
            border.width: 0
            color: (ldr.down || ldr.checked) && enabled ? palette.highlight
                                                        : (ldr.hovered && enabled ? palette.alternateBase : palette.button)
            Behavior on color {
                enabled: !LMCSettings.generalDisableAllAnimations
                ColorAnimation { duration: 150 }
            }

            Image {
                id: icon
                anchors.centerIn: parent
                width: control.height * ldr.iconScale
                height: width
                smooth: false
                sourceSize: Qt.size(width, height)
                source: ldr.iconSource
            }

            LMMouseArea {
                id: mousearea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                drag.target: ldr.dragTarget
                tooltip: ldr.tooltipSuppressed ? "" : ldr.tooltip
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onEntered: ldr.hovered = true
                onExited: ldr.hovered = false
                onPressed: (mouse) => {
                    if (mouse.button === Qt.RightButton)
                        return
                    if (ldr.checkable)
                        ldr.checked = !ldr.checked
                    else
                        ldr.down = true
                }
                onReleased: {
                    if (!ldr.checkable)
                        ldr.down = false
                }
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton)
                        ldr._rightClick(control)
                    else
                        ldr.clicked()
                }

                Connections {
                    target: ldr
                    function onTooltipSuppressedChanged() {
                        if (ldr.tooltipSuppressed)
                            mousearea.closeTooltip()
                    }
                }
            }
        }
    }

    Component {
        id: integrated_button

        Button {
            id: control

            implicitWidth: 40
            implicitHeight: 40
            flat: true
            opacity: enabled ? 1 : 0.5
            checkable: ldr.checkable
            Accessible.name: ldr.accessibleName
            checked: ldr.checked

            Image {
                anchors.fill: parent
                anchors.margins: 5
                smooth: true
                mipmap: true
                sourceSize: Qt.size(width, height)
                scale: ldr.iconScale
                source: ldr.iconSource
            }

            MouseArea {
                id: mousearea
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                drag.target: ldr.dragTarget
                cursorShape: ldr.cursorShape
                onClicked: ldr._rightClick(control)
            }

            // made the first time the pointer rests on the button
            Loader {
                active: control.hovered && ldr.tooltip !== ""
                sourceComponent: LMToolTip {
                    parent: control
                    text: ldr.tooltip
                    x: (control.width - width) / 2
                    y: -height - 5
                    visible: control.hovered && !ldr.tooltipSuppressed
                    Component.onCompleted: {
                        ldr.tooltipDelay = delay
                        ldr.tooltipWidth = width
                    }
                }
            }

            onDownChanged: ldr.down = down
            onHoveredChanged: ldr.hovered = hovered
            onClicked: ldr.clicked()
            onCheckedChanged: {
                if (checked !== ldr.checked)
                    ldr.checked = checked
                checked = Qt.binding(() => ldr.checked)
            }

        }
    }
}
