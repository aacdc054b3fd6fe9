import QtQuick
import Lumento
import "../../other/LMCommonFunctions.js" as LMF

// "Status info": whether the status information shows and which items in which
// order (both variants); in the modern variant also its font size, when it hides, where
// along the top it stands and whether it moves the window. A key the page does not
// know keeps its place, as a tile without a label.
LMSetting {
    id: set_stin

    readonly property var keys: ["counter", "filename", "filepathname", "resolution", "zoom", "rotation", "filesize", "colorprofile", "rating"]
    readonly property var labels: ({
        "counter": qsTranslate("settingsmanager", "counter"),
        "filename": qsTranslate("settingsmanager", "filename"),
        "filepathname": qsTranslate("settingsmanager", "filepath"),
        "resolution": qsTranslate("settingsmanager", "resolution"),
        "zoom": qsTranslate("settingsmanager", "zoom"),
        "rotation": qsTranslate("settingsmanager", "rotation"),
        "filesize": qsTranslate("settingsmanager", "filesize"),
        "colorprofile": qsTranslate("settingsmanager", "color profile"),
        "rating": qsTranslate("settingsmanager", "star rating")
    })
    readonly property var positions: ["left", "center", "right"]

    property var curEntries: []

    function populateModel() {
        strip.populate(curEntries.map(k => ({ name: k })))
    }

    function addEntry(key) {
        curEntries.push(key)
        populateModel()
        checkForChanges()
    }

    function removeEntry(index) {
        curEntries.splice(index, 1)
        populateModel()
        checkForChanges()
    }

    function moveEntry(from, to) {
        const e = curEntries.splice(from, 1)[0]
        curEntries.splice(to, 0, e)
        checkForChanges()
    }

    function load() {
        settingsLoaded = false
        showcheck.loadAndSetDefault(LMCSettings.interfaceStatusInfoShow)
        curEntries = LMCSettings.interfaceStatusInfoList.slice()
        populateModel()
        fontsize.loadAndSetDefault(LMCSettings.interfaceStatusInfoFontSize)
        autohide.loadAndSetDefault(LMCSettings.interfaceStatusInfoAutoHide, LMCSettings.interfaceStatusInfoAutoHideTopEdge,
                                   LMCSettings.interfaceStatusInfoAutoHideTimeout)
        imagechange.loadAndSetDefault(LMCSettings.interfaceStatusInfoShowImageChange)
        position.loadAndSetDefault(Math.max(0, positions.indexOf(LMCSettings.interfaceStatusInfoPosition)))
        managewindow.loadAndSetDefault(LMCSettings.interfaceStatusInfoManageWindow)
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
        LMCConstants.settingsManagerSettingChanged = showcheck.hasChanged() || fontsize.hasChanged() || autohide.hasChanged()
                || imagechange.hasChanged() || position.hasChanged() || managewindow.hasChanged()
                || !LMF.areTwoListsEqual(curEntries, LMCSettings.interfaceStatusInfoList)
    }

    function applyChanges() {
        LMCSettings.interfaceStatusInfoShow = showcheck.checked
        const list = []
        for (let i = 0; i < strip.model.count; ++i)
            list.push(strip.model.get(i).name)
        console.debug("new status info options:", list)
        LMCSettings.interfaceStatusInfoList = list
        LMCSettings.interfaceStatusInfoFontSize = fontsize.value
        LMCSettings.interfaceStatusInfoAutoHide = autohide.autoHide
        LMCSettings.interfaceStatusInfoAutoHideTopEdge = autohide.topEdge
        LMCSettings.interfaceStatusInfoAutoHideTimeout = autohide.timeoutMs
        LMCSettings.interfaceStatusInfoShowImageChange = imagechange.checked
        autohide.saveDefault()
        imagechange.saveDefault()
        fontsize.saveDefault()
        showcheck.saveDefault()
        // written twice, so that the status info places itself anew even when it is unchanged
        LMCSettings.interfaceStatusInfoPosition = ""
        LMCSettings.interfaceStatusInfoPosition = positions[position.currentIndex] ?? "left"
        position.saveDefault()
        LMCSettings.interfaceStatusInfoManageWindow = managewindow.checked
        managewindow.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function handleEscape() {
        fontsize.acceptValue()
        autohide.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Status info")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The status information refers to the set of information shown in the top left corner of the screen. This typically includes the filename of the currently viewed image and information like the zoom level, rotation angle, etc. The exact set of information and their order can be adjusted as desired.")
        },

        Column {
            spacing: set_stin.contentSpacing
            width: set_stin.contentWidth

            LMCheckBox {
                id: showcheck
                objectName: "showcheck"
                enforceMaxWidth: set_stin.contentWidth
                text: qsTranslate("settingsmanager", "show status information")
                onCheckedChanged: set_stin.checkForChanges()
            }

            LMSettingsInterfaceTileStrip {
                id: strip
                objectName: "strip"
                width: set_stin.contentWidth - 5
                color: LMCLook.baseBorder
                enabled: showcheck.checked
                opacity: enabled ? 1 : 0.8
                dragParent: set_stin.parent
                labelFor: function(row) { return set_stin.labels[row.name] ?? "" }
                onRemoveRequested: (index) => set_stin.removeEntry(index)
                onMoveRequested: (from, to) => set_stin.moveEntry(from, to)
                onDragFinished: set_stin.populateModel()
                tileContent: LMText {
                    readonly property var host: parent
                    text: host.label
                    textFormat: Text.PlainText
                    font.weight: LMCLook.fontWeightBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    onContentWidthChanged: strip.recordWidth(contentWidth)
                    Component.onCompleted: strip.recordWidth(contentWidth)
                }
            }

            Row {
                spacing: 10
                enabled: showcheck.checked
                opacity: enabled ? 1 : 0.8
                LMComboBox {
                    id: addbox
                    objectName: "addbox"
                    model: set_stin.keys.map(k => set_stin.labels[k])
                }
                LMButton {
                    objectName: "add"
                    smallerVersion: true
                    text: qsTranslate("settingsmanager", "add")
                    onClicked: set_stin.addEntry(set_stin.keys[addbox.currentIndex])
                }
            }

            LMAdvancedSlider {
                id: fontsize
                objectName: "fontsize"
                visible: set_stin.modernInterface
                enabled: showcheck.checked
                width: set_stin.contentWidth
                title: qsTranslate("settingsmanager", "Font size:")
                minval: 5
                maxval: 30
                suffix: " pt"
                onValueChanged: set_stin.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset1"
            onResetToDefaults: {
                showcheck.checked = LMCSettings.getDefaultForInterfaceStatusInfoShow()
                set_stin.curEntries = LMCSettings.getDefaultForInterfaceStatusInfoList().slice()
                set_stin.populateModel()
                fontsize.setValue(LMCSettings.getDefaultForInterfaceStatusInfoFontSize())
                set_stin.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: set_stin.modernInterface
            title: qsTranslate("settingsmanager", "Visibility")
            helptext: qsTranslate("settingsmanager", "The status info can either be shown at all times, or it can be hidden automatically based on different criteria. It can either be hidden unless the mouse cursor is near the top edge of the screen or until the mouse cursor is moved anywhere. After a specified timeout it will then hide again. In addition to these criteria, it can also be shown shortly whenever the image changes.")
        },

        Column {
            visible: set_stin.modernInterface
            spacing: 10
            width: set_stin.contentWidth

            LMSettingsInterfaceAutoHide {
                id: autohide
                objectName: "autohide"
                width: set_stin.contentWidth
                onEdited: set_stin.checkForChanges()
            }

            LMCheckBox {
                id: imagechange
                objectName: "imagechange"
                text: qsTranslate("settingsmanager", "also show when image changes")
                enabled: !autohide.alwaysVisible
                clip: true
                height: enabled ? implicitHeight : 0
                opacity: enabled ? 1 : 0
                visible: opacity > 0
                Behavior on height {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 200 }
                }
                Behavior on opacity {
                    enabled: !LMCSettings.generalDisableAllAnimations
                    NumberAnimation { duration: 150 }
                }
                onCheckedChanged: set_stin.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset2"
            visible: set_stin.modernInterface
            onResetToDefaults: {
                autohide.stage(LMCSettings.getDefaultForInterfaceStatusInfoAutoHide(), LMCSettings.getDefaultForInterfaceStatusInfoAutoHideTopEdge(),
                               LMCSettings.getDefaultForInterfaceStatusInfoAutoHideTimeout())
                imagechange.checked = LMCSettings.getDefaultForInterfaceStatusInfoShowImageChange()
                set_stin.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: set_stin.modernInterface
            title: qsTranslate("settingsmanager", "Position")
            helptext: qsTranslate("settingsmanager", "The status info is typically shown along the top left corner of the window. If preferred, it is also possible to show it centered along the top edge or in the top right corner.")
        },

        LMComboBox {
            id: position
            objectName: "position"
            visible: set_stin.modernInterface
            model: [qsTranslate("settingsmanager", "top left"), qsTranslate("settingsmanager", "top center"), qsTranslate("settingsmanager", "top right")]
            onCurrentIndexChanged: set_stin.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset3"
            visible: set_stin.modernInterface
            onResetToDefaults: {
                position.currentIndex = Math.max(0, set_stin.positions.indexOf(LMCSettings.getDefaultForInterfaceStatusInfoPosition()))
                set_stin.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: set_stin.modernInterface
            title: qsTranslate("settingsmanager", "Window management")
            helptext: qsTranslate("settingsmanager", "By default it is possible to drag the status info around as desired. However, it is also possible to use the status info for managing the window itself. When enabled, dragging the status info will drag the window around, and double clicking the status info will toggle the maximized status of the window.")
        },

        LMCheckBox {
            id: managewindow
            objectName: "managewindow"
            visible: set_stin.modernInterface
            text: qsTranslate("settingsmanager", "manage window through status info")
            onCheckedChanged: set_stin.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset4"
            visible: set_stin.modernInterface
            onResetToDefaults: {
                managewindow.checked = LMCSettings.getDefaultForInterfaceStatusInfoManageWindow()
                set_stin.checkForChanges()
            }
        }
    ]
}
