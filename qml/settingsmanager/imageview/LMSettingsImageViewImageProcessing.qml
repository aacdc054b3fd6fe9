import QtQuick
import QtQuick.Controls
import Lumento

// "Image processing": the checkerboard behind transparent areas and colour management:
// on or off, embedded profiles, the default profile and which profiles the context
// menu offers. Importing and removing a profile act on the profile service at once.
LMSetting {
    id: set_impr

    property var colorprofiles: []
    property var colorprofiledescs: []
    property var colorprofiles_contextmenu: []
    property var colorprofiles_contextmenu_default: []
    property int importedCount: 0
    readonly property string profileFilter: color_filter.text
    // rows are made for this many profiles; zero in between throws all rows away
    property int _rowCount: 0
    // true while a reset stages several values: one change check follows at its end
    property bool _bulk: false

    signal selectAllColorProfiles()
    signal selectNoColorProfiles()
    signal invertColorProfileSelection()
    signal colorProfileLoadDefault(var list)

    function _readProfiles() {
        colorprofiledescs = LMCScriptsColorProfiles.getColorProfileDescriptions()
        colorprofiles = LMCScriptsColorProfiles.getColorProfiles()
        importedCount = LMCScriptsColorProfiles.getImportedColorProfiles().length
        if (_rowCount !== colorprofiledescs.length) {
            _rowCount = 0
            _rowCount = colorprofiledescs.length
        }
    }

    // the rows come with the page, over the frames the manager makes it in, not all at
    // once when it is shown and loaded
    Component.onCompleted: {
        if (!settingsLoaded)
            _readProfiles()
    }

    function _comboIndexOf(id) {
        return id === "" ? 0 : colorprofiles.indexOf(id) + 1
    }

    function _chosenDefault() {
        if (color_defaultcombo.currentIndex <= 0 || !color_default.checked)
            return ""
        return colorprofiles[color_defaultcombo.currentIndex - 1] ?? ""
    }

    // after an import or a removal the entries move: the drop-down list keeps the
    // profile it showed, and its reference the stored one
    function _reReadAfterChange() {
        const shown = color_defaultcombo.currentIndex > 0 ? (colorprofiles[color_defaultcombo.currentIndex - 1] ?? "") : ""
        const wasBulk = _bulk
        _bulk = true
        _readProfiles()
        color_defaultcombo.setDefault(_comboIndexOf(LMCSettings.imageviewColorSpaceDefault))
        color_defaultcombo.currentIndex = _comboIndexOf(shown)
        _bulk = wasBulk
        checkForChanges()
    }

    function profileTicked(index, ticked) {
        const id = LMCScriptsColorProfiles.getColorProfileID(index)
        const pos = colorprofiles_contextmenu.indexOf(id)
        if (ticked && pos === -1)
            colorprofiles_contextmenu = colorprofiles_contextmenu.concat([id])
        else if (!ticked && pos !== -1)
            colorprofiles_contextmenu = colorprofiles_contextmenu.filter(e => e !== id)
        checkForChanges()
    }

    function removeProfile(index) {
        const row = _rowAt(index)
        if (row !== null)
            row.box.checked = false
        if (LMCScriptsColorProfiles.removeImportedColorProfile(index))
            _reReadAfterChange()
    }

    function importProfile() {
        LMCScriptsColorProfiles.importColorProfile(ok => {
            if (!ok) {
                LMCNotify.showNotificationMessage(qsTranslate("settingsmanager", "Import color profile"),
                                                  qsTranslate("settingsmanager", "The color profile could not be imported."))
                return
            }
            set_impr._reReadAfterChange()
        })
    }

    function _rowAt(index) {
        const line = profile_lines.itemAt(Math.floor(index / 2))
        return line === null ? null : line.cellAt(index % 2)
    }

    function load() {
        settingsLoaded = false
        checkerboard.loadAndSetDefault(LMCSettings.imageviewTransparencyMarker)
        colorprofiles_contextmenu = LMCSettings.imageviewColorSpaceContextMenu.slice()
        colorprofiles_contextmenu_default = LMCSettings.imageviewColorSpaceContextMenu.slice()
        _readProfiles()
        colorProfileLoadDefault(colorprofiles_contextmenu_default)
        color_enable.loadAndSetDefault(LMCSettings.imageviewColorSpaceEnable)
        color_embed.loadAndSetDefault(LMCSettings.imageviewColorSpaceLoadEmbedded)
        const def = LMCSettings.imageviewColorSpaceDefault
        color_defaultcombo.loadAndSetDefault(def === "" ? 0 : colorprofiles.indexOf(def) + 1)
        color_default.loadAndSetDefault(def !== "")
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        LMCSettings.imageviewTransparencyMarker = checkerboard.checked
        checkerboard.saveDefault()
        LMCSettings.imageviewColorSpaceEnable = color_enable.checked
        LMCSettings.imageviewColorSpaceDefault = _chosenDefault()
        LMCSettings.imageviewColorSpaceLoadEmbedded = color_embed.checked
        LMCSettings.imageviewColorSpaceContextMenu = colorprofiles_contextmenu
        colorprofiles_contextmenu_default = LMCSettings.imageviewColorSpaceContextMenu.slice()
        color_enable.saveDefault()
        color_embed.saveDefault()
        color_default.saveDefault()
        color_defaultcombo.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    // membership counts, not order
    function _selectionChanged() {
        const a = colorprofiles_contextmenu.slice().sort()
        const b = colorprofiles_contextmenu_default.slice().sort()
        return a.length !== b.length || a.some((v, i) => v !== b[i])
    }

    function checkForChanges() {
        if (!settingsLoaded || _bulk)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = checkerboard.hasChanged() || color_enable.hasChanged() || color_embed.hasChanged()
                || color_default.hasChanged() || color_defaultcombo.hasChanged() || _selectionChanged()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Transparency marker")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "When an image contains transparent areas, then that area can be left transparent resulting in the background of Lumento to show. Alternatively, it is possible to show a checkerboard pattern behind the image, exposing the transparent areas of an image much clearer.")
        },

        LMCheckBox {
            id: checkerboard
            objectName: "checkerboard"
            enforceMaxWidth: set_impr.contentWidth
            text: qsTranslate("settingsmanager", "show checkerboard pattern")
            onCheckedChanged: set_impr.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_checkerboard"
            onResetToDefaults: {
                checkerboard.checked = LMCSettings.getDefaultForImageviewTransparencyMarker()
                set_impr.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Color profiles")
            helptext: qsTranslate("settingsmanager", "There are a variety of options available for handling color profiles. Depending on availability, Lumento can use a possibly embedded color profile or apply a custom selected default color profile, and it can offer a customized selection of color profiles through the context menu for choosing a different profile on-the-fly.")
        },

        LMCheckBox {
            id: color_enable
            objectName: "color_enable"
            enforceMaxWidth: set_impr.contentWidth
            text: qsTranslate("settingsmanager", "Enable color profile management")
            onCheckedChanged: set_impr.checkForChanges()
        },

        Column {
            objectName: "color_options"
            spacing: 10
            enabled: color_enable.checked

            LMCheckBox {
                id: color_embed
                objectName: "color_embed"
                enforceMaxWidth: set_impr.contentWidth
                text: qsTranslate("settingsmanager", "Look for and load embedded color profiles")
                onCheckedChanged: set_impr.checkForChanges()
            }

            Flow {
                width: set_impr.contentWidth
                spacing: 5
                LMCheckBox {
                    id: color_default
                    objectName: "color_default"
                    text: qsTranslate("settingsmanager", "Change default color profile") + (checked ? ":" : " ")
                    onCheckedChanged: set_impr.checkForChanges()
                }
                LMComboBox {
                    id: color_defaultcombo
                    objectName: "color_defaultcombo"
                    extrawide: true
                    enabled: color_default.checked
                    model: [qsTranslate("settingsmanager", "(no default color profile)")].concat(set_impr.colorprofiledescs)
                    onCurrentIndexChanged: set_impr.checkForChanges()
                }
            }

            Column {
                spacing: 5

                LMText {
                    width: set_impr.contentWidth
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideMiddle
                    text: qsTranslate("settingsmanager", "Select which color profiles should be offered through the context menu:")
                }

                Rectangle {
                    id: profilebox
                    width: Math.min(set_impr.contentWidth, 600)
                    height: 350
                    color: "transparent"
                    border.width: 1
                    border.color: LMCLook.baseBorder
                    clip: true

                    LMLineEdit {
                        id: color_filter
                        objectName: "color_filter"
                        width: parent.width
                        placeholderText: qsTranslate("settingsmanager", "Filter color profiles")
                    }

                    Flickable {
                        id: profile_flick
                        x: 5
                        y: color_filter.height
                        width: profilebox.width - (profile_scroll.visible ? 5 : 10)
                        height: profilebox.height - color_filter.height - profile_buttons.height
                        clip: true
                        contentHeight: profile_col.height
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: LMVerticalScrollBar {
                            id: profile_scroll
                        }

                        // two rows per line; a hidden row keeps its place in its line, and
                        // a line with no row shown takes no room
                        Column {
                            id: profile_col
                            padding: 5
                            spacing: 5
                            readonly property real cellWidth: (profile_flick.width - (profile_scroll.visible ? profile_scroll.width : 0)) / 2 - 5

                            Repeater {
                                id: profile_lines
                                model: Math.ceil(set_impr._rowCount / 2)
                                Item {
                                    id: line
                                    required property int index
                                    width: 2 * profile_col.cellWidth + 5
                                    // the cells are made after the count changes: a binding
                                    // over itemAt() ran before them and stayed at 0
                                    height: childrenRect.height
                                    function cellAt(i) { return cells.itemAt(i) }
                                    Repeater {
                                        id: cells
                                        model: [2 * line.index, 2 * line.index + 1].filter(i => i < set_impr._rowCount)
                                        LMSettingsColorProfileRow {
                                            page: set_impr
                                            x: (modelData % 2) * (profile_col.cellWidth + 5)
                                            width: profile_col.cellWidth
                                        }
                                    }
                                }
                            }

                            Item {
                                width: 1
                                height: 1
                            }
                        }
                    }

                    Item {
                        id: profile_buttons
                        y: profilebox.height - height
                        width: profilebox.width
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
                                objectName: "profiles_all"
                                width: (profile_buttons.width - 20) / 3
                                smallerVersion: true
                                text: qsTranslate("settingsmanager", "Select all")
                                onClicked: set_impr.selectAllColorProfiles()
                            }
                            LMButton {
                                objectName: "profiles_none"
                                width: (profile_buttons.width - 20) / 3
                                smallerVersion: true
                                text: qsTranslate("settingsmanager", "Select none")
                                onClicked: set_impr.selectNoColorProfiles()
                            }
                            LMButton {
                                objectName: "profiles_invert"
                                width: (profile_buttons.width - 20) / 3
                                smallerVersion: true
                                text: qsTranslate("settingsmanager", "Invert")
                                onClicked: set_impr.invertColorProfileSelection()
                            }
                        }
                    }
                }

                LMButton {
                    objectName: "profiles_import"
                    visible: LMCScriptsConfig.isLCMS2SupportEnabled()
                    text: qsTranslate("settingsmanager", "Import color profile")
                    onClicked: set_impr.importProfile()
                }
            }
        },

        LMSettingsResetButton {
            objectName: "reset_profiles"
            onResetToDefaults: {
                const target = LMCSettings.getDefaultForImageviewColorSpaceContextMenu()
                set_impr._bulk = true
                set_impr.colorprofiles_contextmenu = target.slice()
                set_impr.colorProfileLoadDefault(target)
                color_enable.checked = LMCSettings.getDefaultForImageviewColorSpaceEnable()
                color_embed.checked = LMCSettings.getDefaultForImageviewColorSpaceLoadEmbedded()
                color_defaultcombo.currentIndex = set_impr._comboIndexOf(LMCSettings.getDefaultForImageviewColorSpaceDefault())
                color_default.checked = LMCSettings.getDefaultForImageviewColorSpaceDefault() !== ""
                set_impr._bulk = false
                set_impr.checkForChanges()
            }
        }
    ]
}
