import QtQuick
import Lumento

// "File list": the order of the images of a folder and whether stepping wraps around.
LMSetting {
    id: set_fili

    // chosen once, when the page is made: a build without natural sorting offers one entry less
    property bool naturalSorting: LMCScriptsConfig.isICUSupportEnabled()
    readonly property var _values: naturalSorting ? ["naturalname", "name", "time", "size", "type"] : ["name", "time", "size", "type"]

    function load() {
        settingsLoaded = false
        if (!naturalSorting && LMCSettings.imageviewSortImagesBy === "naturalname")
            LMCSettings.imageviewSortImagesBy = "name"
        sortcriteria.loadAndSetDefault(Math.max(0, _values.indexOf(LMCSettings.imageviewSortImagesBy)))
        sortasc.loadAndSetDefault(LMCSettings.imageviewSortImagesAscending)
        sortdesc.loadAndSetDefault(!LMCSettings.imageviewSortImagesAscending)
        loop.loadAndSetDefault(LMCSettings.imageviewLoopThroughFolder)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        LMCSettings.imageviewSortImagesBy = _values[sortcriteria.currentIndex]
        LMCSettings.imageviewSortImagesAscending = sortasc.checked
        sortcriteria.saveDefault()
        sortasc.saveDefault()
        sortdesc.saveDefault()
        LMCSettings.imageviewLoopThroughFolder = loop.checked
        loop.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = sortcriteria.hasChanged() || sortasc.hasChanged() || sortdesc.hasChanged() || loop.hasChanged()
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Sort images")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.")
        },

        Flow {
            width: set_fili.contentWidth
            spacing: 5
            LMText {
                height: sortcriteria.height
                verticalAlignment: Text.AlignVCenter
                font.weight: LMCLook.fontWeightBold
                text: qsTranslate("settingsmanager", "Sort by:")
            }
            LMComboBox {
                id: sortcriteria
                objectName: "sortcriteria"
                model: set_fili.naturalSorting
                       ? [qsTranslate("settingsmanager", "natural name"), qsTranslate("settingsmanager", "name"), qsTranslate("settingsmanager", "time"),
                          qsTranslate("settingsmanager", "size"), qsTranslate("settingsmanager", "type")]
                       : [qsTranslate("settingsmanager", "name"), qsTranslate("settingsmanager", "time"),
                          qsTranslate("settingsmanager", "size"), qsTranslate("settingsmanager", "type")]
                onCurrentIndexChanged: set_fili.checkForChanges()
            }
        },

        Flow {
            width: set_fili.contentWidth
            spacing: 5
            LMRadioButton {
                id: sortasc
                objectName: "sortasc"
                text: qsTranslate("settingsmanager", "ascending order")
                onCheckedChanged: set_fili.checkForChanges()
            }
            LMRadioButton {
                id: sortdesc
                objectName: "sortdesc"
                text: qsTranslate("settingsmanager", "descending order")
                onCheckedChanged: set_fili.checkForChanges()
            }
        },

        LMSettingsResetButton {
            objectName: "reset_sort"
            onResetToDefaults: {
                sortcriteria.currentIndex = 0
                sortasc.checked = LMCSettings.getDefaultForImageviewSortImagesAscending()
                sortdesc.checked = !sortasc.checked
                set_fili.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Looping")
            helptext: qsTranslate("settingsmanager", "When loading an image Lumento loads all images in the folder as thumbnails for easy navigation. When Lumento reaches the end of the list of files, it can either stop right there or loop back to the other end of the list and keep going.")
        },

        LMCheckBox {
            id: loop
            objectName: "loop"
            enforceMaxWidth: set_fili.contentWidth
            text: qsTranslate("settingsmanager", "Loop around")
            onCheckedChanged: set_fili.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "reset_loop"
            onResetToDefaults: {
                loop.checked = LMCSettings.getDefaultForImageviewLoopThroughFolder()
                set_fili.checkForChanges()
            }
        }
    ]
}
