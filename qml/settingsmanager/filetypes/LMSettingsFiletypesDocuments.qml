import QtQuick
import Lumento
import "../elements/LMSettingsValues.js" as V

// "Documents": the quality pages are rendered at, the document viewer, and the
// controls for paging through a document.
LMSetting {
    id: set_docu

    readonly property var pdfPairs: [[pdf_quality, "filetypesPDFQuality"], [pdf_escape, "imageviewEscapeExitDocument"],
                                     [pdf_exitbutton, "filetypesDocumentViewerModeExitButton"],
                                     [pdf_autoenter, "filetypesDocumentAlwaysEnterAutomatically"]]
    readonly property var documentPairs: [[documentcontrols, "filetypesDocumentControls"], [documentleftright, "filetypesDocumentLeftRight"]]
    readonly property var pairs: pdfPairs.concat(documentPairs)

    function load() {
        settingsLoaded = false
        V.load(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
        settingsLoaded = true
    }

    function applyChanges() {
        V.apply(LMCSettings, pairs)
        LMCConstants.settingsManagerSettingChanged = false
    }

    function checkForChanges() {
        if (!settingsLoaded)
            return
        if (LMCSettings.generalAutoSaveSettings) {
            applyChanges()
            return
        }
        LMCConstants.settingsManagerSettingChanged = V.anyChanged(pairs.map(p => p[0]))
    }

    function handleEscape() {
        pdf_quality.acceptValue()
    }

    content: [
        LMSettingSubtitle {
            title: "PDF"
            showLineAbove: false
            helptext: qsTranslate("settingsmanager", "Lumento can show PDF and Postscript documents alongside your images, you can even enter a multi-page document and browse its pages as if they were images in a folder. The quality setting here - specified in dots per inch (dpi) - affects the resolution and speed of loading such pages.")
        },
        LMAdvancedSlider {
            id: pdf_quality
            objectName: "pdf_quality"
            width: set_docu.contentWidth
            title: qsTranslate("settingsmanager", "quality:")
            minval: 50
            maxval: 300
            suffix: " dpi"
            onValueChanged: set_docu.checkForChanges()
        },
        LMCheckBox {
            id: pdf_escape
            objectName: "pdf_escape"
            text: qsTranslate("settingsmanager", "Escape key leaves document viewer")
            onCheckedChanged: set_docu.checkForChanges()
        },
        LMCheckBox {
            id: pdf_exitbutton
            objectName: "pdf_exitbutton"
            text: qsTranslate("settingsmanager", "Show button to exit document viewer")
            onCheckedChanged: set_docu.checkForChanges()
        },
        LMCheckBox {
            id: pdf_autoenter
            objectName: "pdf_autoenter"
            text: qsTranslate("settingsmanager", "Automatically enter document viewer")
            onCheckedChanged: set_docu.checkForChanges()
        },
        LMSettingsResetButton {
            objectName: "reset_pdf"
            onResetToDefaults: {
                V.reset(LMCSettings, set_docu.pdfPairs)
                set_docu.checkForChanges()
            }
        },

        LMSettingSubtitle {
            title: qsTranslate("settingsmanager", "Documents")
            helptext: qsTranslate("settingsmanager", "When a document is loaded it is possible to navigate through the pages of such a file either through floating controls that show up when the document contains more than one page, or by entering the viewer mode. When the viewer mode is activated all pages are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating navigation.")
        },
        LMCheckBox {
            id: documentcontrols
            objectName: "documentcontrols"
            text: qsTranslate("settingsmanager", "show floating controls for documents")
            onCheckedChanged: set_docu.checkForChanges()
        },
        LMCheckBox {
            id: documentleftright
            objectName: "documentleftright"
            text: qsTranslate("settingsmanager", "use left/right arrow to load previous/next page")
            onCheckedChanged: set_docu.checkForChanges()
        },
        LMSettingsResetButton {
            objectName: "reset_documents"
            onResetToDefaults: {
                V.reset(LMCSettings, set_docu.documentPairs)
                set_docu.checkForChanges()
            }
        }
    ]
}
