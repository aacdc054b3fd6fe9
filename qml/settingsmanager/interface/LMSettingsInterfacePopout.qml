import QtQuick
import QtQuick.Controls
import Lumento

// "Popout": which elements open in a window of their own, which of three stay
// non-modal, and whether elements pop out while the main window is small. The filter
// only hides entries: the buttons, the resets and apply act on all of them.
LMSetting {
    id: set_popo

    // [setting, label], the one list the grid, load, reset and apply go through
    readonly property var pops: [
        ["interfacePopoutFileDialog", qsTranslate("settingsmanager", "File dialog")],
        ["interfacePopoutMapExplorer", qsTranslate("settingsmanager", "Map explorer")],
        ["interfacePopoutSettingsManager", qsTranslate("settingsmanager", "Settings manager")],
        ["interfacePopoutMainMenu", qsTranslate("settingsmanager", "Main menu")],
        ["interfacePopoutMetadata", qsTranslate("settingsmanager", "Metadata")],
        ["interfacePopoutSlideshowSetup", qsTranslate("settingsmanager", "Slideshow setup")],
        ["interfacePopoutSlideshowControls", qsTranslate("settingsmanager", "Slideshow controls")],
        ["interfacePopoutFileRename", qsTranslate("settingsmanager", "Rename file")],
        ["interfacePopoutFileDelete", qsTranslate("settingsmanager", "Delete file")],
        ["interfacePopoutAbout", qsTranslate("settingsmanager", "About")],
        ["interfacePopoutFilter", qsTranslate("settingsmanager", "Filter")],
        ["interfacePopoutAdvancedSort", qsTranslate("settingsmanager", "Advanced image sort")],
        ["interfacePopoutChromecast", qsTranslate("settingsmanager", "Streaming (Chromecast)")],
        ["interfaceMinimapPopout", qsTranslate("settingsmanager", "Minimap")],
        ["interfacePopoutFind", qsTranslate("settingsmanager", "Find in current directory")]
    ]

    property var currentCheckBoxStates: pops.map(() => "0")
    property string _defaultCurrentCheckBoxStates: ""
    readonly property string filterText: filter.text.toLowerCase()

    signal popoutLoadDefault()
    signal popoutResetToDefault()
    signal popoutSaveChanges()
    signal selectAllPopouts()
    signal selectNoPopouts()
    signal invertPopoutSelection()

    function matches(label) {
        return filterText === "" || label.toLowerCase().includes(filterText)
    }

    function defaultGetter(setting) {
        return "getDefaultFor" + setting.charAt(0).toUpperCase() + setting.slice(1)
    }

    function setState(index, checked) {
        currentCheckBoxStates[index] = checked ? "1" : "0"
        checkForChanges()
    }

    function load() {
        settingsLoaded = false
        popoutLoadDefault()
        saveDefaultCheckTimer.restart()
        keepopen_fd_check.loadAndSetDefault(LMCSettings.interfacePopoutFileDialogNonModal)
        keepopen_me_check.loadAndSetDefault(LMCSettings.interfacePopoutMapExplorerNonModal)
        keepopen_sm_check.loadAndSetDefault(LMCSettings.interfacePopoutSettingsManagerNonModal)
        checksmall.loadAndSetDefault(LMCSettings.interfacePopoutWhenWindowIsSmall)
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
        LMCConstants.settingsManagerSettingChanged = currentCheckBoxStates.join("") !== _defaultCurrentCheckBoxStates
                || keepopen_fd_check.hasChanged() || keepopen_me_check.hasChanged() || keepopen_sm_check.hasChanged()
                || checksmall.hasChanged()
    }

    // Every entry is written, then read back: what did not take is named, and stays
    // pending, rather than being passed over.
    function applyChanges() {
        popoutSaveChanges()
        const stored = pops.map(p => LMCSettings[p[0]] ? "1" : "0")
        const missed = pops.filter((p, i) => stored[i] !== currentCheckBoxStates[i]).map(p => p[1])
        _defaultCurrentCheckBoxStates = stored.join("")
        LMCSettings.interfacePopoutFileDialogNonModal = keepopen_fd_check.checked
        LMCSettings.interfacePopoutMapExplorerNonModal = keepopen_me_check.checked
        LMCSettings.interfacePopoutSettingsManagerNonModal = keepopen_sm_check.checked
        keepopen_fd_check.saveDefault()
        keepopen_me_check.saveDefault()
        keepopen_sm_check.saveDefault()
        LMCSettings.interfacePopoutWhenWindowIsSmall = checksmall.checked
        checksmall.saveDefault()
        LMCConstants.settingsManagerSettingChanged = missed.length > 0
        if (missed.length > 0)
            LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Pop-out settings not saved"),
                                              qsTranslate("settingsmanager", "These could not be stored: %1").arg(missed.join(", ")))
    }

    Timer {
        id: saveDefaultCheckTimer
        interval: 100
        onTriggered: set_popo._defaultCurrentCheckBoxStates = set_popo.currentCheckBoxStates.join("")
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Popout")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Almost all of the elements for displaying information or performing actions can either be shown integrated into the main window or shown popped out in their own window. Most of them can also be popped out/in through a small button at the top left corner of each elements.")
        },

        Rectangle {
            id: frame
            // three columns wide enough for the longer translations
            width: Math.min(set_popo.contentWidth, 900)
            height: 350
            color: "transparent"
            border.width: 1
            border.color: LMCLook.baseBorder

            LMLineEdit {
                id: filter
                objectName: "filter"
                width: frame.width
                placeholderText: qsTranslate("settingsmanager", "Filter popouts")
            }

            Flickable {
                id: flick
                y: filter.height
                width: frame.width
                height: frame.height - filter.height - buttonbar.height
                clip: true
                contentHeight: grid.height
                ScrollBar.vertical: LMVerticalScrollBar { id: vscroll }

                Grid {
                    id: grid
                    columns: 3
                    spacing: 5
                    padding: 5
                    readonly property int entryWidth: (flick.width - (vscroll.visible ? vscroll.width : 0)) / 3 - 5

                    Repeater {
                        model: set_popo.pops
                        Item {
                            id: entry
                            required property var modelData
                            required property int index
                            readonly property string setting: modelData[0]
                            readonly property string label: modelData[1]
                            readonly property bool shown: set_popo.matches(label)
                            objectName: "pop_" + setting
                            width: grid.entryWidth
                            height: shown ? 30 : 0
                            opacity: shown ? 1 : 0
                            // hidden entries leave the tab order and what assistive technology sees
                            visible: height > 0
                            clip: true
                            Behavior on height {
                                enabled: !LMCSettings.generalDisableAllAnimations
                                NumberAnimation { duration: 200 }
                            }
                            Behavior on opacity {
                                enabled: !LMCSettings.generalDisableAllAnimations
                                NumberAnimation { duration: 150 }
                            }

                            LMHighlightMarker {
                                visible: entryarea.containsMouse
                            }
                            LMCheckBox {
                                id: check
                                objectName: "check"
                                x: 10
                                width: entry.width - 20
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.label
                                Accessible.name: entry.label
                                elide: Text.ElideRight
                                font.weight: LMCLook.fontWeightNormal
                                font.pointSize: LMCLook.fontSizeS
                                onCheckedChanged: set_popo.setState(entry.index, checked)
                            }
                            LMMouseArea {
                                id: entryarea
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: check.checked = !check.checked
                            }
                            LMToolTip {
                                delay: 500
                                timeout: 5000
                                text: entry.label
                                visible: entryarea.containsMouse
                            }
                            Connections {
                                target: set_popo
                                function onPopoutLoadDefault() { check.checked = LMCSettings[entry.setting] }
                                function onPopoutResetToDefault() { check.checked = LMCSettings[set_popo.defaultGetter(entry.setting)]() }
                                function onPopoutSaveChanges() { LMCSettings[entry.setting] = check.checked }
                                function onSelectAllPopouts() { check.checked = true }
                                function onSelectNoPopouts() { check.checked = false }
                                function onInvertPopoutSelection() { check.checked = !check.checked }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: buttonbar
                y: frame.height - height
                width: frame.width
                height: 50
                color: "transparent"
                Rectangle {
                    width: parent.width
                    height: 1
                    color: LMCLook.baseBorder
                }
                Row {
                    x: 5
                    spacing: 5
                    anchors.verticalCenter: parent.verticalCenter
                    LMButton {
                        objectName: "selectall"
                        smallerVersion: true
                        width: (frame.width - 20) / 3
                        text: qsTranslate("settingsmanager", "Select all")
                        onClicked: set_popo.selectAllPopouts()
                    }
                    LMButton {
                        objectName: "selectnone"
                        smallerVersion: true
                        width: (frame.width - 20) / 3
                        text: qsTranslate("settingsmanager", "Select none")
                        onClicked: set_popo.selectNoPopouts()
                    }
                    LMButton {
                        objectName: "invert"
                        smallerVersion: true
                        width: (frame.width - 20) / 3
                        text: qsTranslate("settingsmanager", "Invert")
                        onClicked: set_popo.invertPopoutSelection()
                    }
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset1"
            onResetToDefaults: {
                set_popo.popoutResetToDefault()
                set_popo.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Non-modal popouts")
            helptext: qsTranslate("settingsmanager", "All popouts by default are modal windows. That means that they block the main interface until they are closed again. Some popouts can be switched to a non-modal behavior, allowing them to stay open while using the main interface.")
                      + "<br><br>" + qsTranslate("settingsmanager", "Please note: If a popout is set to be non-modal then it will not be able to receive any shortcut commands anymore.")
        },

        LMCheckBox {
            id: keepopen_fd_check
            objectName: "keepopen_fd_check"
            enforceMaxWidth: set_popo.contentWidth
            text: qsTranslate("settingsmanager", "make file dialog non-modal")
            onCheckedChanged: set_popo.checkForChanges()
        },
        LMCheckBox {
            id: keepopen_me_check
            objectName: "keepopen_me_check"
            enforceMaxWidth: set_popo.contentWidth
            text: qsTranslate("settingsmanager", "make map explorer non-modal")
            onCheckedChanged: set_popo.checkForChanges()
        },
        LMCheckBox {
            id: keepopen_sm_check
            objectName: "keepopen_sm_check"
            enforceMaxWidth: set_popo.contentWidth
            text: qsTranslate("settingsmanager", "make settings manager non-modal")
            onCheckedChanged: set_popo.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset2"
            onResetToDefaults: {
                keepopen_fd_check.checked = LMCSettings.getDefaultForInterfacePopoutFileDialogNonModal()
                keepopen_me_check.checked = LMCSettings.getDefaultForInterfacePopoutMapExplorerNonModal()
                keepopen_sm_check.checked = LMCSettings.getDefaultForInterfacePopoutSettingsManagerNonModal()
                set_popo.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Pop out when window is small")
            helptext: qsTranslate("settingsmanager", "Some elements might not be as usable or function well when the window is too small. Thus it is possible to force such elements to be popped out automatically whenever the application window is too small.")
        },

        LMCheckBox {
            id: checksmall
            objectName: "checksmall"
            enforceMaxWidth: set_popo.contentWidth
            text: qsTranslate("settingsmanager", "pop out when application window is small")
            onCheckedChanged: set_popo.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset3"
            onResetToDefaults: {
                checksmall.checked = LMCSettings.getDefaultForInterfacePopoutWhenWindowIsSmall()
                set_popo.checkForChanges()
            }
        }
    ]
}
