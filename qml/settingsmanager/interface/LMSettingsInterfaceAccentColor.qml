import QtQuick
import QtQuick.Controls
import Qt.labs.platform as Platform
import Lumento

// "Accent color": one of the look's preset accents or any colour from the dialog,
// previewed on the whole interface while chosen, and the colour of the background
// overlay. A preview never outlives the manager: hiding it or reloading the page
// brings the stored colour back.
LMSetting {
    id: set_acco

    readonly property var hexes: LMCLook.getColorHexes()
    readonly property var colnames: LMCLook.getColorNames()
    property string selectedColor: ""
    onSelectedColorChanged: checkForChanges()
    property string testcolor: ""
    property color customColor: "transparent"
    readonly property string colorAsHex: hexOf(customColor)

    // the overlay follows the stored colour (or the base colour) until one is picked
    property bool overlayPicked: false
    property color pickedOverlay: "transparent"
    readonly property color overlayColor: overlayPicked ? pickedOverlay
                                                        : (LMCSettings.interfaceBackgroundCustomOverlayColor !== "" ? LMCSettings.interfaceBackgroundCustomOverlayColor : palette.base)
    onOverlayColorChanged: checkForChanges()
    property string section: "accent"

    function hexOf(c) {
        return LMCScriptsOther.convertRgbToHex([255 * c.r, 255 * c.g, 255 * c.b])
    }

    function preview(col) {
        resetTestColor.stop()
        testcolor = col
        LMCLook.testColor(col)
    }

    function endPreview() {
        resetTestColor.stop()
        if (testcolor !== "") {
            testcolor = ""
            LMCLook.testColor("")
        }
    }

    // the dialog's answer arrives here
    function pickColor(sec, current) {
        section = sec
        colordialog.color = current
        colordialog.open()
    }
    function colorAccepted(c) {
        if (section === "accent") {
            const v = hexOf(c)
            customColor = v
            selectedColor = v
            preview(v)
        } else {
            pickedOverlay = c
            overlayPicked = true
        }
    }

    function swatchEntered(hex) {
        preview(hex)
    }
    function swatchExited(hex) {
        resetTestColor.oldvalue = hex
        resetTestColor.restart()
    }

    function load() {
        settingsLoaded = false
        endPreview()
        selectedColor = LMCSettings.interfaceAccentColor
        predefined.checked = hexes.indexOf(selectedColor) !== -1
        customColor = LMCSettings.interfaceAccentColor
        custom.checked = !predefined.checked
        accentbg.loadAndSetDefault(!LMCSettings.interfaceBackgroundCustomOverlay)
        custombg.loadAndSetDefault(LMCSettings.interfaceBackgroundCustomOverlay)
        overlayPicked = false
        settingsLoaded = true
        // a stored spelling no control can show (upper-case digits) is an edit waiting
        LMCConstants.settingsManagerSettingChanged = !LMCSettings.generalAutoSaveSettings && selectedColor !== LMCSettings.interfaceAccentColor
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = selectedColor !== LMCSettings.interfaceAccentColor
                || accentbg.hasChanged() || custombg.hasChanged()
                || (custombg.checked && hexOf(overlayColor) !== LMCSettings.interfaceBackgroundCustomOverlayColor)
    }

    function applyChanges() {
        LMCSettings.interfaceAccentColor = selectedColor
        LMCSettings.interfaceBackgroundCustomOverlay = custombg.checked
        if (custombg.checked)
            LMCSettings.interfaceBackgroundCustomOverlayColor = hexOf(overlayColor)
        custombg.saveDefault()
        accentbg.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    Component.onDestruction: endPreview()

    Connections {
        target: LMCConstants
        function onModalSettingsManagerOpenChanged() {
            if (!LMCConstants.modalSettingsManagerOpen)
                set_acco.endPreview()
        }
    }

    Timer {
        id: resetTestColor
        objectName: "resetTestColor"
        interval: 200
        property string oldvalue: ""
        onTriggered: {
            if (set_acco.testcolor !== oldvalue)
                return
            if (LMCSettings.interfaceAccentColor !== set_acco.selectedColor) {
                LMCLook.testColor(set_acco.selectedColor)
                set_acco.testcolor = set_acco.selectedColor
            } else {
                LMCLook.testColor("")
                set_acco.testcolor = ""
            }
        }
    }

    Platform.ColorDialog {
        id: colordialog
        modality: Qt.ApplicationModal
        onAccepted: set_acco.colorAccepted(color)
    }

    ButtonGroup { buttons: [predefined, custom] }
    ButtonGroup { buttons: [accentbg, custombg] }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Accent color")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Here an accent color of Lumento can be selected, with the whole interface colored with shades of it. After selecting a new color it is recommended to first test the color using the provided button to make sure that the interface is readable with the new color.")
        },

        LMRadioButton {
            id: predefined
            objectName: "predefined"
            text: qsTranslate("settingsmanager", "Pre-defined accent colors")
            onCheckedChanged: if (checked) set_acco.preview(set_acco.selectedColor)
        },

        Flow {
            x: 50
            width: set_acco.contentWidth - 50
            spacing: 5
            enabled: predefined.checked
            Repeater {
                model: set_acco.hexes
                Rectangle {
                    id: swatch
                    required property string modelData
                    required property int index
                    readonly property bool selected: modelData === set_acco.selectedColor
                    objectName: "swatch_" + modelData
                    width: 100
                    height: 50
                    color: modelData
                    opacity: enabled ? 1 : 0.5
                    border.width: selected ? 2 : 1
                    border.color: selected ? palette.text : LMCLook.baseBorder
                    Accessible.role: Accessible.Button
                    Accessible.name: set_acco.colnames[index] ?? modelData
                    Accessible.onPressAction: set_acco.selectedColor = modelData
                    Rectangle {
                        x: parent.width - width
                        y: parent.height - height
                        width: 25
                        height: 25
                        visible: swatch.selected
                        opacity: 0.8
                        color: palette.base
                        border.width: 2
                        border.color: palette.text
                        Image {
                            anchors.fill: parent
                            anchors.margins: 5
                            sourceSize: Qt.size(width, height)
                            source: "image://svg/:/" + LMCLook.iconShade + "/checkmark.svg"
                        }
                    }
                    LMMouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        text: set_acco.colnames[swatch.index] ?? ""
                        onEntered: set_acco.swatchEntered(swatch.modelData)
                        onExited: set_acco.swatchExited(swatch.modelData)
                        onClicked: set_acco.selectedColor = swatch.modelData
                    }
                }
            }
        },

        LMRadioButton {
            id: custom
            objectName: "custom"
            text: qsTranslate("settingsmanager", "Custom accent color")
            onCheckedChanged: {
                if (!checked)
                    return
                set_acco.selectedColor = set_acco.colorAsHex
                set_acco.preview(set_acco.colorAsHex)
            }
        },

        Rectangle {
            id: customswatch
            objectName: "customswatch"
            x: 50
            width: 100
            height: 50
            color: set_acco.customColor
            border.width: 2
            border.color: palette.text
            opacity: custom.checked ? 1 : 0.5
            Accessible.role: Accessible.Button
            Accessible.name: LMCSettings.interfaceAccentColor
            Accessible.onPressAction: if (custom.checked) set_acco.pickColor("accent", set_acco.selectedColor)
            LMMouseArea {
                anchors.fill: parent
                enabled: custom.checked
                cursorShape: Qt.PointingHandCursor
                text: LMCSettings.interfaceAccentColor
                onClicked: set_acco.pickColor("accent", set_acco.selectedColor)
            }
        },

        LMSettingsResetButton {
            objectName: "reset_accent"
            onResetToDefaults: {
                const v = LMCSettings.getDefaultForInterfaceAccentColor()
                set_acco.selectedColor = v
                set_acco.customColor = v
                predefined.checked = set_acco.hexes.indexOf(v) !== -1
                custom.checked = !predefined.checked
                set_acco.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Background accent")
        },

        LMRadioButton {
            id: accentbg
            objectName: "accentbg"
            text: qsTranslate("settingsmanager", "use accent color for background")
            onCheckedChanged: set_acco.checkForChanges()
        },

        LMRadioButton {
            id: custombg
            objectName: "custombg"
            text: qsTranslate("settingsmanager", "use custom color for background")
            onCheckedChanged: set_acco.checkForChanges()
        },

        Rectangle {
            id: overlayrect
            objectName: "overlayrect"
            x: 25
            width: 200
            height: custombg.checked ? 50 : 0
            opacity: custombg.checked ? 1 : 0
            visible: height > 0
            clip: true
            color: set_acco.overlayColor
            border.width: 1
            border.color: LMCLook.baseBorder
            Behavior on height {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 200 }
            }
            Behavior on opacity {
                enabled: !LMCSettings.generalDisableAllAnimations
                NumberAnimation { duration: 150 }
            }
            Accessible.role: Accessible.Button
            Accessible.name: overlaymouse.text
            Accessible.onPressAction: set_acco.pickColor("bgcustom", set_acco.overlayColor)
            LMMouseArea {
                id: overlaymouse
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                text: qsTranslate("settingsmanager", "Click to change color")
                onClicked: set_acco.pickColor("bgcustom", set_acco.overlayColor)
            }
        },

        LMSettingsResetButton {
            objectName: "reset_background"
            onResetToDefaults: {
                const v = LMCSettings.getDefaultForInterfaceBackgroundCustomOverlay()
                accentbg.checked = !v
                custombg.checked = v
                set_acco.checkForChanges()
            }
        }
    ]
}
