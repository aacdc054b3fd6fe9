import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "File dialog": the sort order of folders (shared with the main view) and the look
// and behaviour of the file dialog. The dialog's own menus edit the same settings.
LMSetting {
    id: set_fidi

    readonly property bool icu: LMCScriptsConfig.isICUSupportEnabled()
    readonly property var sortValues: icu ? ["naturalname", "name", "time", "size", "type"] : ["name", "time", "size", "type"]
    readonly property var sortTexts: (icu ? [qsTranslate("settingsmanager", "natural name")] : [])
                                     .concat([qsTranslate("settingsmanager", "name"), qsTranslate("settingsmanager", "time"),
                                              qsTranslate("settingsmanager", "size"), qsTranslate("settingsmanager", "type")])

    readonly property var hiddenPairs: [[hiddencheck, "filedialogShowHiddenFilesFolders"]]
    readonly property var tooltipPairs: [[tooltipcheck, "filedialogDetailsTooltip"]]
    readonly property var selectionPairs: [[selremem, "filedialogRememberSelection"]]
    readonly property var sectionPairs: [[sect_bookmarks, "filedialogPlaces"], [sect_devices, "filedialogDevices"],
                                         [sect_devicestmpfs, "filedialogDevicesShowTmpfs"]]
    readonly property var dragPairs: [[drag_icon, "filedialogDragDropFileviewGrid"], [drag_list, "filedialogDragDropFileviewList"],
                                      [drag_masonry, "filedialogDragDropFileviewMasonry"], [drag_bookmarks, "filedialogDragDropPlaces"]]
    readonly property var thumbPairs: [[thumb_show, "filedialogThumbnails"], [thumb_scalecrop, "filedialogThumbnailsScaleCrop"]]
    readonly property var paddingPairs: [[padding, "filedialogElementPadding"]]
    readonly property var labelPairs: [[labels_grid, "filedialogLabelsShowGrid"], [labels_masonry, "filedialogLabelsShowMasonry"]]
    readonly property var folderPairs: [[folderthumb_check, "filedialogFolderContentThumbnails"], [folderthumb_loop, "filedialogFolderContentThumbnailsLoop"],
                                        [folderthumb_autoload, "filedialogFolderContentThumbnailsAutoload"],
                                        [folderthumb_scalecrop, "filedialogFolderContentThumbnailsScaleCrop"]]
    readonly property var previewPairs: [[preview_check, "filedialogPreview"], [preview_colintspin, "filedialogPreviewColorIntensity"],
                                         [preview_blur, "filedialogPreviewBlur"], [preview_mute, "filedialogPreviewMuted"],
                                         [preview_resolution, "filedialogPreviewHigherResolution"], [preview_scalecrop, "filedialogPreviewCropToFit"]]
    readonly property var pairs: hiddenPairs.concat(tooltipPairs, selectionPairs, sectionPairs, dragPairs, thumbPairs, paddingPairs,
                                                    labelPairs, folderPairs, previewPairs)
    readonly property var otherControls: [sortcriteria, sortasc, sortdesc, layout_icon, layout_list, layout_masonry, singleexec, singlecheck,
                                          thbsze_indep, thbsze_glob, thbsze_slider, folderthumb_timeout]

    // the size slider edits the global thumbnail size or the dialog's own
    function _storedSize(follows) {
        return V.clamp(follows ? LMCSettings.thumbnailsSize : LMCSettings.filedialogZoom, thbsze_slider.minval, thbsze_slider.maxval)
    }

    function _setLayout(layout, stage) {
        const put = (ctl, val) => { if (stage) ctl.checked = val; else ctl.loadAndSetDefault(val) }
        put(layout_icon, layout === "grid")
        put(layout_masonry, layout === "masonry")
        put(layout_list, layout !== "grid" && layout !== "masonry")
    }

    function load() {
        settingsLoaded = false
        sortcriteria.loadAndSetDefault(Math.max(0, sortValues.indexOf(LMCSettings.imageviewSortImagesBy)))
        sortasc.loadAndSetDefault(LMCSettings.imageviewSortImagesAscending)
        sortdesc.loadAndSetDefault(!LMCSettings.imageviewSortImagesAscending)
        _setLayout(LMCSettings.filedialogLayout, false)
        singleexec.loadAndSetDefault(!LMCSettings.filedialogSingleClickSelect)
        singlecheck.loadAndSetDefault(LMCSettings.filedialogSingleClickSelect)
        V.load(LMCSettings, pairs)
        const follows = LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails
        thbsze_glob.loadAndSetDefault(follows)
        thbsze_indep.loadAndSetDefault(!follows)
        thbsze_slider.loadAndSetDefault(_storedSize(follows))
        folderthumb_timeout.loadAndSetDefault(V.clamp(LMCSettings.filedialogFolderContentThumbnailsSpeed - 1, 0, 2))
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    // only what differs from what was loaded is written: a stored value that a
    // control cannot show (an unknown sort or layout, a size out of range) stays
    function applyChanges() {
        if (sortcriteria.hasChanged())
            LMCSettings.imageviewSortImagesBy = sortValues[sortcriteria.currentIndex]
        if (sortasc.hasChanged() || sortdesc.hasChanged())
            LMCSettings.imageviewSortImagesAscending = sortasc.checked
        if (layout_icon.hasChanged() || layout_list.hasChanged() || layout_masonry.hasChanged())
            LMCSettings.filedialogLayout = layout_icon.checked ? "grid" : (layout_masonry.checked ? "masonry" : "list")
        if (singleexec.hasChanged() || singlecheck.hasChanged())
            LMCSettings.filedialogSingleClickSelect = singlecheck.checked
        V.apply(LMCSettings, pairs)
        if (thbsze_glob.hasChanged() || thbsze_indep.hasChanged())
            LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails = thbsze_glob.checked
        if (thbsze_slider.hasChanged()) {
            if (thbsze_glob.checked)
                LMCSettings.thumbnailsSize = thbsze_slider.value
            else
                LMCSettings.filedialogZoom = thbsze_slider.value
        }
        if (folderthumb_timeout.hasChanged())
            LMCSettings.filedialogFolderContentThumbnailsSpeed = folderthumb_timeout.currentIndex + 1
        for (const c of otherControls)
            c.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]).concat(otherControls))
    }

    function handleEscape() {
        sortcriteria.popup.close()
        padding.acceptValue()
        preview_colintspin.acceptValue()
    }

    // switching the size source shows the other stored size; a value staged before is dropped
    function _sizeSourceSwitched() {
        if (!settingsLoaded)
            return
        thbsze_slider.loadAndSetDefault(_storedSize(thbsze_glob.checked))
        checkForChanges()
    }

    function _reset(pairsToReset) {
        V.reset(LMCSettings, pairsToReset)
        checkForChanges()
    }

    component Group: Column {
        id: grp
        property bool open: false
        spacing: 10
        clip: true
        enabled: open
        height: open ? implicitHeight : 0
        opacity: open ? 1 : 0
        Behavior on height {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 200 }
        }
        Behavior on opacity {
            enabled: !LMCSettings.generalDisableAllAnimations
            NumberAnimation { duration: 150 }
        }
    }

    content: [
        LMText {
            x: -set_fidi.indentWidth
            width: set_fidi.contentWidth + set_fidi.indentWidth
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTranslate("settingsmanager", "These settings can also be adjusted from within the file dialog.")
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Sort images")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.")
        },
        Row {
            spacing: 10
            LMText {
                height: sortcriteria.height
                verticalAlignment: Text.AlignVCenter
                font.weight: LMCLook.fontWeightBold
                text: qsTranslate("settingsmanager", "Sort by:")
            }
            LMComboBox {
                id: sortcriteria
                objectName: "sortcriteria"
                model: set_fidi.sortTexts
                onCurrentIndexChanged: set_fidi.checkForChanges()
            }
        },
        Row {
            spacing: 10
            LMRadioButton {
                id: sortasc
                objectName: "sortasc"
                text: qsTranslate("settingsmanager", "ascending order")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMRadioButton {
                id: sortdesc
                objectName: "sortdesc"
                text: qsTranslate("settingsmanager", "descending order")
                onCheckedChanged: set_fidi.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                sortcriteria.currentIndex = 0
                sortasc.checked = LMCSettings.getDefaultForImageviewSortImagesAscending()
                sortdesc.checked = !LMCSettings.getDefaultForImageviewSortImagesAscending()
                set_fidi.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Layout")
            helptext: qsTranslate("settingsmanager", "The files can be shown either as grid with an emphasis on the thumbnails, or as list with an emphasis on getting a clear overview.")
        },
        Column {
            LMRadioButton {
                id: layout_icon
                objectName: "layout_icon"
                text: qsTranslate("settingsmanager", "grid view")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMRadioButton {
                id: layout_list
                objectName: "layout_list"
                text: qsTranslate("settingsmanager", "list view")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMRadioButton {
                id: layout_masonry
                objectName: "layout_masonry"
                text: qsTranslate("settingsmanager", "masonry view")
                onCheckedChanged: set_fidi.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                set_fidi._setLayout(LMCSettings.getDefaultForFiledialogLayout(), true)
                set_fidi.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Hidden files")
            helptext: qsTranslate("settingsmanager", "Hidden files and folders are by default not included in the list of files.")
        },
        LMCheckBox {
            id: hiddencheck
            objectName: "hiddencheck"
            text: qsTranslate("settingsmanager", "Show hidden files/folders")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.hiddenPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Tooltip")
            helptext: qsTranslate("settingsmanager", "When moving the mouse cursor over an entry, a tooltip with a larger preview and more information about the file or folder can be shown.")
        },
        LMCheckBox {
            id: tooltipcheck
            objectName: "tooltipcheck"
            text: qsTranslate("settingsmanager", "Show tooltip with details")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.tooltipPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Single clicks")
            helptext: qsTranslate("settingsmanager", "By default the behavior of single clicks follows the standard behavior on Linux, where a single click opens a file or folder. Enabling this setting results in single clicks only selecting files and folders with double clicks required to actually open them.")
        },
        Column {
            LMRadioButton {
                id: singleexec
                objectName: "singleexec"
                text: qsTranslate("settingsmanager", "Open with single click")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMRadioButton {
                id: singlecheck
                objectName: "singlecheck"
                text: qsTranslate("settingsmanager", "Select with single click, open with double click")
                onCheckedChanged: set_fidi.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                singleexec.checked = !LMCSettings.getDefaultForFiledialogSingleClickSelect()
                singlecheck.checked = LMCSettings.getDefaultForFiledialogSingleClickSelect()
                set_fidi.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Selection")
            helptext: qsTranslate("settingsmanager", "Usually, once a folder is navigated away from any selection is lost. However, it is possible to remember the file/folder selection for each folder and have it recalled next time the folder is loaded.")
        },
        LMCheckBox {
            id: selremem
            objectName: "selremem"
            text: qsTranslate("settingsmanager", "Remember selection for each folder")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.selectionPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Sections")
            helptext: qsTranslate("settingsmanager", "In the left column there are two sections that can be shown. The bookmarks are a combination of some standard locations on any computer and a customizable list of your own bookmarks. The devices are a list of storage devices found on your system.")
        },
        LMCheckBox {
            id: sect_bookmarks
            objectName: "sect_bookmarks"
            text: qsTranslate("settingsmanager", "Show bookmarks")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: sect_devices
            objectName: "sect_devices"
            text: qsTranslate("settingsmanager", "Show devices")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: sect_devicestmpfs
            objectName: "sect_devicestmpfs"
            x: 20
            visible: !LMCScriptsConfig.amIOnWindows()
            enabled: sect_devices.checked
            text: qsTranslate("settingsmanager", "Include temporary devices")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.sectionPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Drag and drop")
            helptext: qsTranslate("settingsmanager", "There are two different drag-and-drop actions that exist in the file dialog. 1) It is possible to drag folders from either the list or icon view (or both) and drop them on the bookmarks. And 2) it is possible to reorder the bookmarks through drag-and-drop.")
        },
        LMCheckBox {
            id: drag_icon
            objectName: "drag_icon"
            text: qsTranslate("settingsmanager", "Enable drag-and-drop for grid view")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: drag_list
            objectName: "drag_list"
            text: qsTranslate("settingsmanager", "Enable drag-and-drop for list view")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: drag_masonry
            objectName: "drag_masonry"
            text: qsTranslate("settingsmanager", "Enable drag-and-drop for masonry view")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: drag_bookmarks
            objectName: "drag_bookmarks"
            text: qsTranslate("settingsmanager", "Enable drag-and-drop for bookmarks")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.dragPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Thumbnails")
            helptext: qsTranslate("settingsmanager", "For all files Lumento can either show an icon corresponding to its file type or a small thumbnail preview. The thumbnail can either be shown fitted into the available space or cropped to fill out the full space.")
        },
        LMCheckBox {
            id: thumb_show
            objectName: "thumb_show"
            text: qsTranslate("settingsmanager", "Show thumbnails")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: thumb_scalecrop
            objectName: "thumb_scalecrop"
            enabled: thumb_show.checked
            text: qsTranslate("settingsmanager", "Scale and crop thumbnails")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        Row {
            spacing: 10
            enabled: thumb_show.checked
            LMText {
                height: sizecol.height
                verticalAlignment: Text.AlignVCenter
                text: qsTranslate("settingsmanager", "Size:")
            }
            Column {
                id: sizecol
                LMRadioButton {
                    id: thbsze_indep
                    objectName: "thbsze_indep"
                    text: qsTranslate("settingsmanager", "independent size")
                    onCheckedChanged: {
                        if (checked)
                            set_fidi._sizeSourceSwitched()
                    }
                }
                LMRadioButton {
                    id: thbsze_glob
                    objectName: "thbsze_glob"
                    text: qsTranslate("settingsmanager", "follow global thumbnail size")
                    onCheckedChanged: {
                        if (checked)
                            set_fidi._sizeSourceSwitched()
                    }
                }
            }
            Item {
                width: 5
                height: 1
            }
            LMAdvancedSlider {
                id: thbsze_slider
                objectName: "thbsze_slider"
                anchors.verticalCenter: parent.verticalCenter
                minval: 1
                maxval: 100
                suffix: "%"
                onValueChanged: set_fidi.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, set_fidi.thumbPairs)
                const follows = LMCSettings.getDefaultForFiledialogThumbnailSizeFollowsGlobalThumbnails()
                thbsze_glob.checked = follows
                thbsze_indep.checked = !follows
                thbsze_slider.setValue(set_fidi._storedSize(follows))
                set_fidi.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Padding")
            helptext: qsTranslate("settingsmanager", "The empty space between the different thumbnails.")
        },
        LMAdvancedSlider {
            id: padding
            objectName: "padding"
            width: set_fidi.contentWidth
            title: ""
            minval: 0
            maxval: 10
            suffix: " px"
            onValueChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.paddingPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Filename labels")
            helptext: qsTranslate("settingsmanager", "Whether to show labels with filenames on top of the thumbnails. Labels for folders are always shown")
        },
        LMCheckBox {
            id: labels_grid
            objectName: "labels_grid"
            text: qsTranslate("settingsmanager", "filename labels in grid view")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMCheckBox {
            id: labels_masonry
            objectName: "labels_masonry"
            text: qsTranslate("settingsmanager", "filename labels in masonry view")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.labelPairs)
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Folder thumbnails")
            helptext: qsTranslate("settingsmanager", "When hovering over a folder Lumento can give a preview of that folder by iterating through thumbnails of its content. Additionally, the timeout before changing the thumbnail and whether to loop around can be adjusted. Enabling the auto load setting preloads the first thumbnail when the parent folder is opened.")
        },
        LMCheckBox {
            id: folderthumb_check
            objectName: "folderthumb_check"
            text: qsTranslate("settingsmanager", "Enable folder thumbnails")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        Group {
            objectName: "foldergroup"
            open: folderthumb_check.checked
            LMCheckBox {
                id: folderthumb_loop
                objectName: "folderthumb_loop"
                text: qsTranslate("settingsmanager", "Loop through content")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            Row {
                spacing: 10
                Item {
                    width: 15
                    height: 1
                }
                LMText {
                    height: folderthumb_timeout.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTranslate("settingsmanager", "Timeout:")
                }
                LMComboBox {
                    id: folderthumb_timeout
                    objectName: "folderthumb_timeout"
                    extrasmall: true
                    model: ["2 s", "1 s", "0.5 s"]
                    onCurrentIndexChanged: set_fidi.checkForChanges()
                }
            }
            LMCheckBox {
                id: folderthumb_autoload
                objectName: "folderthumb_autoload"
                text: qsTranslate("settingsmanager", "Auto-load first thumbnail")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMCheckBox {
                id: folderthumb_scalecrop
                objectName: "folderthumb_scalecrop"
                text: qsTranslate("settingsmanager", "Scale and crop thumbnails")
                onCheckedChanged: set_fidi.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: {
                V.reset(LMCSettings, set_fidi.folderPairs)
                folderthumb_timeout.currentIndex = V.clamp(LMCSettings.getDefaultForFiledialogFolderContentThumbnailsSpeed() - 1, 0, 2)
                set_fidi.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Preview")
            helptext: qsTranslate("settingsmanager", "The preview refers to the larger preview of a file shown behind the list of all files and folders. Various properties of that preview can be adjusted.")
        },
        LMCheckBox {
            id: preview_check
            objectName: "preview_check"
            text: qsTranslate("settingsmanager", "Show preview")
            onCheckedChanged: set_fidi.checkForChanges()
        },
        Group {
            objectName: "previewgroup"
            open: preview_check.checked
            Row {
                Item {
                    width: 30
                    height: 1
                }
                LMAdvancedSlider {
                    id: preview_colintspin
                    objectName: "preview_colintspin"
                    width: set_fidi.contentWidth - 30
                    title: qsTranslate("settingsmanager", "color intensity:")
                    titleWeight: LMCLook.fontWeightNormal
                    minval: 10
                    maxval: 100
                    suffix: " %"
                    onValueChanged: set_fidi.checkForChanges()
                }
            }
            LMCheckBox {
                id: preview_blur
                objectName: "preview_blur"
                text: qsTranslate("settingsmanager", "Blur the preview")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMCheckBox {
                id: preview_mute
                objectName: "preview_mute"
                text: qsTranslate("settingsmanager", "Mute its colors")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMCheckBox {
                id: preview_resolution
                objectName: "preview_resolution"
                text: qsTranslate("settingsmanager", "Higher resolution")
                onCheckedChanged: set_fidi.checkForChanges()
            }
            LMCheckBox {
                id: preview_scalecrop
                objectName: "preview_scalecrop"
                text: qsTranslate("settingsmanager", "Scale and crop")
                onCheckedChanged: set_fidi.checkForChanges()
            }
        },
        LMSettingsResetButton {
            onResetToDefaults: set_fidi._reset(set_fidi.previewPairs)
        }
    ]
}
