import QtQuick
import Lumento

// "Preview": the picture of the current entry behind the entries.
LMMenu {
    id: previewmenu

    title: qsTranslate("filedialog", "Preview")

    readonly property alias previewShow: previewshow
    readonly property alias intensitymenu: intensitymenu

    LMFileDialogSettingsCheck {
        id: previewshow
        text: qsTranslate("filedialog", "show")
        setting: "filedialogPreview"
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "higher resolution")
        setting: "filedialogPreviewHigherResolution"
        enabled: previewshow.checked
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "blur")
        setting: "filedialogPreviewBlur"
        enabled: previewshow.checked
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "mute colors")
        setting: "filedialogPreviewMuted"
        enabled: previewshow.checked
    }
    LMFileDialogSettingsCheck {
        text: qsTranslate("filedialog", "scale and crop")
        setting: "filedialogPreviewCropToFit"
        enabled: previewshow.checked
    }

    LMMenu {
        id: intensitymenu
        title: qsTranslate("filedialog", "color intensity")
        enabled: previewshow.checked

        // a value between the steps checks the nearest ten
        Instantiator {
            model: 10
            delegate: LMFileDialogSettingsChoice {
                required property int index
                text: (10 - index) * 10 + "%"
                setting: "filedialogPreviewColorIntensity"
                value: 10 * (10 - index)
                matches: Math.round(LMCSettings.filedialogPreviewColorIntensity / 10) === 10 - index
            }
            onObjectAdded: (index, object) => intensitymenu.insertItem(index, object)
            onObjectRemoved: (index, object) => intensitymenu.removeItem(object)
        }
    }
}
