import QtQuick
import Lumento

// "Extra keyboard settings": where Escape ends a special mode instead of running its
// shortcut. Three of the settings are shared with the file-type pages.
LMSetting {
    id: set_exke

    readonly property var _boxes: [escdocument, escarchive, escbarcodes, escfilter, escsphere]
    readonly property var _names: ["imageviewEscapeExitDocument", "imageviewEscapeExitArchive", "imageviewEscapeExitBarcodes",
                                   "imageviewEscapeExitFilter", "imageviewEscapeExitSphere"]

    function load() {
        settingsLoaded = false
        for (let i = 0; i < _boxes.length; ++i)
            _boxes[i].loadAndSetDefault(LMCSettings[_names[i]])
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
        LMCConstants.settingsManagerSettingChanged = _boxes.some(b => b.hasChanged())
    }

    function applyChanges() {
        for (let i = 0; i < _boxes.length; ++i)
            LMCSettings[_names[i]] = _boxes[i].checked
        for (const b of _boxes)
            b.saveDefault()
        LMCConstants.settingsManagerSettingChanged = false
    }

    content: [
        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Escape key handling")
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.")
        },

        LMCheckBox {
            id: escdocument
            objectName: "escdocument"
            enforceMaxWidth: set_exke.contentWidth
            text: qsTranslate("settingsmanager", "leave document viewer if inside")
            onCheckedChanged: set_exke.checkForChanges()
        },

        LMCheckBox {
            id: escarchive
            objectName: "escarchive"
            enforceMaxWidth: set_exke.contentWidth
            text: qsTranslate("settingsmanager", "leave archive viewer if inside")
            onCheckedChanged: set_exke.checkForChanges()
        },

        LMCheckBox {
            id: escbarcodes
            objectName: "escbarcodes"
            enforceMaxWidth: set_exke.contentWidth
            text: qsTranslate("settingsmanager", "hide barcodes if any visible")
            onCheckedChanged: set_exke.checkForChanges()
        },

        LMCheckBox {
            id: escfilter
            objectName: "escfilter"
            enforceMaxWidth: set_exke.contentWidth
            text: qsTranslate("settingsmanager", "remove filter if any set")
            onCheckedChanged: set_exke.checkForChanges()
        },

        LMCheckBox {
            id: escsphere
            objectName: "escsphere"
            enforceMaxWidth: set_exke.contentWidth
            text: qsTranslate("settingsmanager", "leave photo sphere if any entered")
            onCheckedChanged: set_exke.checkForChanges()
        },

        LMSettingsResetButton {
            objectName: "resetescape"
            onResetToDefaults: {
                escdocument.checked = LMCSettings.getDefaultForImageviewEscapeExitDocument()
                escarchive.checked = LMCSettings.getDefaultForImageviewEscapeExitArchive()
                escbarcodes.checked = LMCSettings.getDefaultForImageviewEscapeExitBarcodes()
                escfilter.checked = LMCSettings.getDefaultForImageviewEscapeExitFilter()
                escsphere.checked = LMCSettings.getDefaultForImageviewEscapeExitSphere()
                set_exke.checkForChanges()
            }
        }
    ]
}
