import QtQuick
import QtQuick.Controls
import Lumento
import "../../ongoing/modern/LMMetaDataMaps.js" as Maps

// "Metadata": which labels the metadata panel and side bar show, the side bar's edge
// (integrated interface), automatic rotation, the web map of a GPS position and the
// panel's kind (modern interface).
LMSetting {
    id: set_meta

    readonly property var labels: [
        ["FileType", qsTranslate("settingsmanager", "file type")],
        ["FileSize", qsTranslate("settingsmanager", "file size")],
        ["ImageNumber", qsTranslate("settingsmanager", "image #/#")],
        ["Dimensions", qsTranslate("settingsmanager", "dimensions")],
        ["Copyright", qsTranslate("settingsmanager", "copyright")],
        ["ExposureTime", qsTranslate("settingsmanager", "exposure time")],
        ["Flash", qsTranslate("settingsmanager", "flash")],
        ["FLength", qsTranslate("settingsmanager", "focal length")],
        ["FNumber", qsTranslate("settingsmanager", "f-number")],
        ["Gps", qsTranslate("settingsmanager", "GPS position")],
        ["Iso", "ISO"],
        ["Keywords", qsTranslate("settingsmanager", "keywords")],
        ["LightSource", qsTranslate("settingsmanager", "light source")],
        ["Location", qsTranslate("settingsmanager", "location")],
        ["Make", qsTranslate("settingsmanager", "make")],
        ["Model", qsTranslate("settingsmanager", "model")],
        ["SceneType", qsTranslate("settingsmanager", "scene type")],
        ["Software", qsTranslate("settingsmanager", "software")],
        ["Time", qsTranslate("settingsmanager", "time photo was taken")]
    ]

    property var currentCheckBoxStates: []
    property string _defaultCurrentCheckBoxStates: ""
    readonly property string filterText: labels_filter.text
    property alias labelTiles: labels_repeater

    signal labelsLoadDefault()
    signal labelsResetDefault()
    signal labelsSaveChanges()
    signal selectAllLabels()
    signal selectNoLabels()
    signal invertLabelSelection()

    function _tileStates() {
        const ret = []
        for (let i = 0; i < labels_repeater.count; ++i)
            ret.push(labels_repeater.itemAt(i).box.checked ? "1" : "0")
        return ret
    }

    function load() {
        settingsLoaded = false
        labelsLoadDefault()
        currentCheckBoxStates = _tileStates()
        _defaultCurrentCheckBoxStates = currentCheckBoxStates.join("")

        sidebarcheck.loadAndSetDefault(LMCSettings.metadataSideBar)
        sidebarright.loadAndSetDefault(LMCSettings.metadataSideBarLocation === "right")
        sidebarleft.loadAndSetDefault(LMCSettings.metadataSideBarLocation === "left")

        autorot.loadAndSetDefault(LMCSettings.metadataAutoRotation)

        const map = LMCSettings.metadataGpsMap
        google.loadAndSetDefault(map === Maps.services[1])
        bing.loadAndSetDefault(map === Maps.services[2])
        osm.loadAndSetDefault(map === Maps.services[0] || (!google.checked && !bing.checked))

        floating_edge.loadAndSetDefault(!LMCSettings.metadataElementFloating)
        floating_float.loadAndSetDefault(LMCSettings.metadataElementFloating)

        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        labelsSaveChanges()
        _defaultCurrentCheckBoxStates = currentCheckBoxStates.join("")

        LMCSettings.metadataSideBar = sidebarcheck.checked
        LMCSettings.metadataSideBarLocation = sidebarleft.checked ? "left" : "right"
        sidebarcheck.saveDefault()
        sidebarleft.saveDefault()
        sidebarright.saveDefault()

        LMCSettings.metadataAutoRotation = autorot.checked
        autorot.saveDefault()

        LMCSettings.metadataGpsMap = bing.checked ? Maps.services[2] : (google.checked ? Maps.services[1] : Maps.services[0])
        osm.saveDefault()
        google.saveDefault()
        bing.saveDefault()

        LMCSettings.metadataElementFloating = floating_float.checked
        floating_edge.saveDefault()
        floating_float.saveDefault()

        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = currentCheckBoxStates.join("") !== _defaultCurrentCheckBoxStates
                || [autorot, osm, google, bing, floating_edge, floating_float, sidebarcheck, sidebarleft, sidebarright].some(c => c.hasChanged())
    }

    ButtonGroup {
        id: mapgroup
        buttons: [osm, google, bing]
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Labels")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Whenever an image is loaded Lumento tries to find as much metadata about the image as it can. The found information is then displayed in the metadata element that can be accesses either through one of the screen edges or as floating element. Since not all information might be wanted by everyone, individual information labels can be disabled.")
        },

        Rectangle {
            id: labelsbox
            width: Math.min(set_meta.contentWidth, 900)
            height: 350
            color: "transparent"
            border.width: 1
            border.color: LMCLook.baseBorder

            LMLineEdit {
                id: labels_filter
                objectName: "labels_filter"
                width: parent.width
                placeholderText: qsTranslate("settingsmanager", "Filter labels")
            }

            Flickable {
                id: labels_flick
                x: 5
                y: labels_filter.height
                width: labelsbox.width - (labels_scroll.visible ? 5 : 10)
                height: labelsbox.height - labels_filter.height - labels_buttons.height
                clip: true
                contentHeight: labels_grid.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: LMVerticalScrollBar {
                    id: labels_scroll
                }

                Grid {
                    id: labels_grid
                    columns: 3
                    spacing: 5
                    padding: 5
                    Repeater {
                        id: labels_repeater
                        model: set_meta.labels
                        LMSettingsMetadataLabelTile {
                            page: set_meta
                            width: (labels_flick.width - (labels_scroll.visible ? labels_scroll.width : 0)) / 3 - 5
                        }
                    }
                    Item {
                        width: 1
                        height: 1
                    }
                }
            }

            Item {
                id: labels_buttons
                y: labelsbox.height - height
                width: labelsbox.width
                height: 50
                Rectangle {
                    width: parent.width
                    height: 1
                    color: LMCLook.baseBorder
                }
                Row {
                    x: 5
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    LMButton {
                        objectName: "labels_all"
                        width: (labels_buttons.width - 20) / 3
                        smallerVersion: true
                        text: qsTranslate("settingsmanager", "Select all")
                        onClicked: set_meta.selectAllLabels()
                    }
                    LMButton {
                        objectName: "labels_none"
                        width: (labels_buttons.width - 20) / 3
                        smallerVersion: true
                        text: qsTranslate("settingsmanager", "Select none")
                        onClicked: set_meta.selectNoLabels()
                    }
                    LMButton {
                        objectName: "labels_invert"
                        width: (labels_buttons.width - 20) / 3
                        smallerVersion: true
                        text: qsTranslate("settingsmanager", "Invert")
                        onClicked: set_meta.invertLabelSelection()
                    }
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_labels"
            onResetToDefaults: {
                set_meta.labelsResetDefault()
                set_meta.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: !set_meta.modernInterface
            title: qsTranslate("settingsmanager", "Sidebar")
            helptext: qsTranslate("settingsmanager", "Some information about the image can be shown in a side bar either along the left or the right edge of the window.")
        },

        LMCheckBox {
            id: sidebarcheck
            objectName: "sidebarcheck"
            visible: !set_meta.modernInterface
            text: qsTranslate("settingsmanager", "Show information in sidebar")
            onCheckedChanged: set_meta.checkForChanges()
        },

        Row {
            visible: !set_meta.modernInterface
            spacing: 10
            LMRadioButton {
                id: sidebarleft
                objectName: "sidebarleft"
                enabled: sidebarcheck.checked
                text: qsTranslate("settingsmanager", "left edge")
                onCheckedChanged: set_meta.checkForChanges()
            }
            LMRadioButton {
                id: sidebarright
                objectName: "sidebarright"
                enabled: sidebarcheck.checked
                text: qsTranslate("settingsmanager", "right edge")
                onCheckedChanged: set_meta.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_sidebar"
            visible: !set_meta.modernInterface
            onResetToDefaults: {
                const loc = LMCSettings.getDefaultForMetadataSideBarLocation()
                sidebarcheck.checked = LMCSettings.getDefaultForMetadataSideBar()
                sidebarleft.checked = loc === "left"
                sidebarright.checked = loc === "right"
                set_meta.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Auto Rotation")
            helptext: qsTranslate("settingsmanager", "When an image is taken with the camera turned on its side, some cameras store that rotation in the metadata. Lumento can use that information to display an image the way it was meant to be viewed. Disabling this will load all photos without any rotation applied by default.")
        },

        LMCheckBox {
            id: autorot
            objectName: "autorot"
            enforceMaxWidth: set_meta.contentWidth
            text: qsTranslate("settingsmanager", "Apply default rotation automatically")
            onCheckedChanged: set_meta.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_autorot"
            onResetToDefaults: {
                autorot.checked = LMCSettings.getDefaultForMetadataAutoRotation()
                set_meta.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "GPS map")
            helptext: qsTranslate("settingsmanager", "Some cameras store the location of where the image was taken in the metadata of its images. Lumento can use that information in multiple ways. It can show a floating embedded map with a pin on that location, and it can show the GPS coordinates in the metadata element. In the latter case, a click on the GPS coordinates will open the location in an online map service, the choice of which can be set here.")
        },

        LMRadioButton {
            id: osm
            objectName: "osm"
            enforceMaxWidth: set_meta.contentWidth
            text: Maps.services[0]
            onCheckedChanged: set_meta.checkForChanges()
        },

        LMRadioButton {
            id: google
            objectName: "google"
            enforceMaxWidth: set_meta.contentWidth
            text: Maps.services[1]
            onCheckedChanged: set_meta.checkForChanges()
        },

        LMRadioButton {
            id: bing
            objectName: "bing"
            enforceMaxWidth: set_meta.contentWidth
            text: Maps.services[2]
            onCheckedChanged: set_meta.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_map"
            onResetToDefaults: {
                const d = LMCSettings.getDefaultForMetadataGpsMap()
                google.checked = d === Maps.services[1]
                bing.checked = d === Maps.services[2]
                osm.checked = d === Maps.services[0] || (!google.checked && !bing.checked)
                set_meta.checkForChanges()
            }
        },

        LMSettingSubtitle {
            visible: set_meta.modernInterface
            title: qsTranslate("settingsmanager", "Floating element")
            helptext: qsTranslate("settingsmanager", "The metadata element can be show in two different ways. It can either be shown hidden behind one of the screen edges and shown when the cursor is close to said edge. Or it can be shown as floating element that can be triggered by shortcut and stays visible until manually hidden.")
        },

        LMRadioButton {
            id: floating_edge
            objectName: "floating_edge"
            visible: set_meta.modernInterface
            enforceMaxWidth: set_meta.contentWidth
            text: qsTranslate("settingsmanager", "hide behind screen edge")
            onCheckedChanged: set_meta.checkForChanges()
        },

        LMRadioButton {
            id: floating_float
            objectName: "floating_float"
            visible: set_meta.modernInterface
            enforceMaxWidth: set_meta.contentWidth
            text: qsTranslate("settingsmanager", "use floating element")
            onCheckedChanged: set_meta.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_floating"
            visible: set_meta.modernInterface
            onResetToDefaults: {
                const d = LMCSettings.getDefaultForMetadataElementFloating()
                floating_edge.checked = !d
                floating_float.checked = d
                set_meta.checkForChanges()
            }
        }
    ]
}
