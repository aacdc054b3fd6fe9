import QtQuick
import Lumento

// "Notification": where in the window the notification box shows, how far from the
// edges, and whether the desktop's notifications are tried first.
LMSetting {
    id: set_noti

    property string loc: "center"
    onLocChanged: checkForChanges()
    property string default_loc: "center"

    readonly property var rows: [["topleft", "top", "topright"], ["centerleft", "center", "centerright"], ["bottomleft", "bottom", "bottomright"]]

    function load() {
        settingsLoaded = false
        loc = LMCSettings.interfaceNotificationLocation
        default_loc = LMCSettings.interfaceNotificationLocation
        nativecheck.loadAndSetDefault(LMCSettings.interfaceNotificationTryNative)
        distance.loadAndSetDefault(LMCSettings.interfaceNotificationDistanceFromEdge)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = default_loc !== loc || nativecheck.hasChanged() || distance.hasChanged()
    }

    function applyChanges() {
        LMCSettings.interfaceNotificationLocation = loc
        LMCSettings.interfaceNotificationTryNative = nativecheck.checked
        LMCSettings.interfaceNotificationDistanceFromEdge = distance.value
        default_loc = loc
        nativecheck.saveDefault()
        distance.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        distance.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Notification")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "For certain actions a notification is shown. On Linux this notification can be shown as native notification. Alternatively it can also be shown integrated into the main interface.")
        },

        Row {
            spacing: 5

            Column {
                spacing: 5
                LMText {
                    text: " "
                }
                Repeater {
                    model: [qsTranslate("settingsmanager", "top"), qsTranslate("settingsmanager", "center"), qsTranslate("settingsmanager", "bottom")]
                    LMText {
                        required property string modelData
                        height: 50
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: modelData
                    }
                }
            }

            Column {
                spacing: 5
                Row {
                    spacing: 5
                    Repeater {
                        model: [qsTranslate("settingsmanager", "left"), qsTranslate("settingsmanager", "center"), qsTranslate("settingsmanager", "right")]
                        LMText {
                            required property string modelData
                            width: 100
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                        }
                    }
                }
                Repeater {
                    model: set_noti.rows
                    Row {
                        id: cellrow
                        required property var modelData
                        spacing: 5
                        Repeater {
                            model: cellrow.modelData
                            Rectangle {
                                id: cell
                                required property string modelData
                                objectName: "cell_" + modelData
                                width: 100
                                height: 50
                                color: "transparent"
                                border.width: 1
                                border.color: LMCLook.baseBorder
                                readonly property bool marked: modelData === set_noti.loc || cellmouse.containsMouse
                                Accessible.role: Accessible.Button
                                Accessible.name: modelData
                                Accessible.onPressAction: set_noti.loc = modelData
                                LMHighlightMarker {
                                    visible: cell.marked
                                }
                                LMMouseArea {
                                    id: cellmouse
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    text: qsTranslate("settingsmanager", "Show notification at this position")
                                    onClicked: set_noti.loc = cell.modelData
                                }
                            }
                        }
                    }
                }
            }
        },

        Item {
            width: 1
            height: 10
        },

        LMAdvancedSlider {
            id: distance
            objectName: "distance"
            width: set_noti.contentWidth
            title: qsTranslate("settingsmanager", "Distance from edge:")
            minval: 0
            maxval: 200
            suffix: " px"
            onValueChanged: set_noti.checkForChanges()
        },

        LMCheckBox {
            id: nativecheck
            objectName: "nativecheck"
            visible: !LMCScriptsConfig.amIOnWindows()
            text: qsTranslate("settingsmanager", "try to show native notification")
            onCheckedChanged: set_noti.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset"
            onResetToDefaults: {
                set_noti.loc = LMCSettings.getDefaultForInterfaceNotificationLocation()
                nativecheck.checked = LMCSettings.getDefaultForInterfaceNotificationTryNative()
                distance.setValue(LMCSettings.getDefaultForInterfaceNotificationDistanceFromEdge())
                set_noti.checkForChanges()
            }
        }
    ]
}
