import QtQuick
import Qt.labs.platform as Platform
import Lumento

// "Face tags": whether and when the face tags of an image are drawn, the font size of
// the names and the border around tagged faces. The border colour is staged as
// [r, g, b, a] and compared with the stored colour directly.
LMSetting {
    id: set_fata

    property var rgba: _colorOf(LMCSettings.metadataFaceTagsBorderColor)

    // a stored text that is no colour stands for the default colour, so that the
    // swatch has one to show and the next apply stores a valid one
    function _colorOf(hex) {
        const c = LMCScriptsOther.convertHexToRgba(hex)
        return c.length === 4 ? c : LMCScriptsOther.convertHexToRgba(LMCSettings.getDefaultForMetadataFaceTagsBorderColor())
    }

    // what the dialog accepted: components 0-1, cut to 0-255
    function takeColor(col) {
        rgba = [col.r, col.g, col.b, col.a].map(v => Math.floor(v * 255 + 1e-6))
    }

    function load() {
        settingsLoaded = false
        facetags_show.loadAndSetDefault(LMCSettings.metadataFaceTagsEnabled)
        tags_always.loadAndSetDefault(LMCSettings.metadataFaceTagsVisibility === 1)
        tags_one.loadAndSetDefault(LMCSettings.metadataFaceTagsVisibility === 2)
        tags_all.loadAndSetDefault(LMCSettings.metadataFaceTagsVisibility === 3)
        fontsize.loadAndSetDefault(LMCSettings.metadataFaceTagsFontSize)
        border_show.loadAndSetDefault(LMCSettings.metadataFaceTagsBorder)
        border_slider.loadAndSetDefault(LMCSettings.metadataFaceTagsBorderWidth)
        rgba = _colorOf(LMCSettings.metadataFaceTagsBorderColor)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        LMCSettings.metadataFaceTagsEnabled = facetags_show.checked
        LMCSettings.metadataFaceTagsVisibility = tags_always.checked ? 1 : (tags_one.checked ? 2 : 3)
        facetags_show.saveDefault()
        tags_always.saveDefault()
        tags_one.saveDefault()
        tags_all.saveDefault()
        LMCSettings.metadataFaceTagsFontSize = fontsize.value
        LMCSettings.metadataFaceTagsBorder = border_show.checked
        LMCSettings.metadataFaceTagsBorderWidth = border_slider.value
        LMCSettings.metadataFaceTagsBorderColor = LMCScriptsOther.convertRgbaToHex(rgba)
        fontsize.saveDefault()
        border_show.saveDefault()
        border_slider.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        const stored = _colorOf(LMCSettings.metadataFaceTagsBorderColor)
        LMCConstants.settingsManagerSettingChanged = [facetags_show, tags_always, tags_one, tags_all, fontsize, border_show, border_slider].some(c => c.hasChanged())
                || rgba.some((v, i) => v !== stored[i])
    }

    function handleEscape() {
        fontsize.acceptValue()
        border_slider.acceptValue()
    }

    onRgbaChanged: checkForChanges()

    Platform.ColorDialog {
        id: coldiag
        objectName: "coldiag"
        modality: Qt.ApplicationModal
        options: Platform.ColorDialog.ShowAlphaChannel
        onAccepted: set_fata.takeColor(color)
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Face tags")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can read face tags stored in its metadata. It offers a great deal of flexibility in how and when the face tags are shown. It is also possible to remove and add face tags using the face tagger interface (accessible through the context menu or by shortcut).")
        },

        LMCheckBox {
            id: facetags_show
            objectName: "facetags_show"
            enforceMaxWidth: set_fata.contentWidth
            text: qsTranslate("settingsmanager", "show face tags")
            onCheckedChanged: set_fata.checkForChanges()
        },

        Row {
            enabled: facetags_show.checked
            LMSettingSpacer {}
            Column {
                spacing: 10
                LMRadioButton {
                    id: tags_always
                    objectName: "tags_always"
                    enforceMaxWidth: set_fata.contentWidth
                    text: qsTranslate("settingsmanager", "always show all")
                    onCheckedChanged: set_fata.checkForChanges()
                }
                LMRadioButton {
                    id: tags_one
                    objectName: "tags_one"
                    enforceMaxWidth: set_fata.contentWidth
                    text: qsTranslate("settingsmanager", "show one on hover")
                    onCheckedChanged: set_fata.checkForChanges()
                }
                LMRadioButton {
                    id: tags_all
                    objectName: "tags_all"
                    enforceMaxWidth: set_fata.contentWidth
                    text: qsTranslate("settingsmanager", "show all on hover")
                    onCheckedChanged: set_fata.checkForChanges()
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_tags"
            onResetToDefaults: {
                const v = LMCSettings.getDefaultForMetadataFaceTagsVisibility()
                facetags_show.checked = LMCSettings.getDefaultForMetadataFaceTagsEnabled()
                tags_always.checked = v === 1
                tags_one.checked = v === 2
                tags_all.checked = v === 3
                set_fata.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Look of face tags")
            helptext: qsTranslate("settingsmanager", "It is possible to adjust the border shown around tagged faces and the font size used for the displayed name. For the border, not only the width but also the color can be specified.")
        },

        LMAdvancedSlider {
            id: fontsize
            objectName: "fontsize"
            width: set_fata.contentWidth
            minval: 5
            maxval: 50
            title: qsTranslate("settingsmanager", "font size:")
            suffix: " pt"
            onValueChanged: set_fata.checkForChanges()
        },

        LMCheckBox {
            id: border_show
            objectName: "border_show"
            enforceMaxWidth: set_fata.contentWidth
            text: qsTranslate("settingsmanager", "show border around face tags")
            onCheckedChanged: set_fata.checkForChanges()
        },

        Row {
            enabled: border_show.checked
            LMSettingSpacer {
                id: border_indent
            }
            Column {
                spacing: 15
                LMAdvancedSlider {
                    id: border_slider
                    objectName: "border_slider"
                    width: set_fata.contentWidth - border_indent.width
                    minval: 1
                    maxval: 20
                    title: qsTranslate("settingsmanager", "border width:")
                    suffix: " px"
                    onValueChanged: set_fata.checkForChanges()
                }
                Row {
                    spacing: 5
                    LMText {
                        height: border_color.height
                        verticalAlignment: Text.AlignVCenter
                        text: qsTranslate("settingsmanager", "color:")
                    }
                    Rectangle {
                        id: border_color
                        objectName: "border_color"
                        width: 100
                        height: border_show.height
                        color: Qt.rgba(set_fata.rgba[0] / 255, set_fata.rgba[1] / 255, set_fata.rgba[2] / 255, set_fata.rgba[3] / 255)
                        LMMouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                coldiag.currentColor = border_color.color
                                coldiag.open()
                            }
                        }
                    }
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_look"
            onResetToDefaults: {
                fontsize.setValue(LMCSettings.getDefaultForMetadataFaceTagsFontSize())
                border_show.checked = LMCSettings.getDefaultForMetadataFaceTagsBorder()
                border_slider.setValue(LMCSettings.getDefaultForMetadataFaceTagsBorderWidth())
                set_fata.rgba = set_fata._colorOf(LMCSettings.getDefaultForMetadataFaceTagsBorderColor())
                set_fata.checkForChanges()
            }
        }
    ]
}
