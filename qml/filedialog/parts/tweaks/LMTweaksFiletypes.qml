import QtQuick
import Lumento

// The file-type box: one row per loading plug-in; the listings show the formats of
// the checked ones, all enabled formats while every row is checked. Never stored:
// every new bar starts with all rows checked.
LMCheckableComboBox {
    id: ft_combo

    width: 250
    model: mdl
    mainEntryText: ""

    property int countEnabled: mdl.count
    // label -> plug-in id, in the rows' order
    readonly property var offered: {
        const rows = [["Qt", "qt", true],
                      ["ImageMagick", "magick", LMCScriptsConfig.isImageMagickSupportEnabled()],
                      ["GraphicsMagick", "magick", LMCScriptsConfig.isGraphicsMagickSupportEnabled()],
                      ["LibRaw", "libraw", LMCScriptsConfig.isLibRawSupportEnabled()],
                      ["DevIL", "devil", LMCScriptsConfig.isDevILSupportEnabled()],
                      ["LibVips", "libvips", LMCScriptsConfig.isLibVipsSupportEnabled()],
                      ["LibArchive", "libarchive", LMCScriptsConfig.isLibArchiveSupportEnabled()],
                      ["PDF/PS", "pdf", LMCScriptsConfig.isPDFSupportEnabled()],
                      ["Video", "video", LMCScriptsConfig.isMPVSupportEnabled() || LMCScriptsConfig.isVideoQtSupportEnabled()]]
        return rows.filter(r => r[2])
    }

    ListModel {
        id: mdl
    }

    // the button's text is handed over once, when the choice is applied
    Connections {
        target: LMCScriptsLocalization
        function onTranslationInstalled() {
            if (ft_combo.countEnabled === mdl.count)
                LMCNotify.filedialogTweaksSetFiletypesButtonText(qsTranslate("filedialog", "All supported images"))
        }
    }

    function applyFiletypes() {
        if (countEnabled === mdl.count) {
            LMCFileFolderModel.restrictToSuffixes = LMCImageHandler.getEnabledSuffixes()
            LMCFileFolderModel.restrictToMimeTypes = LMCImageHandler.getEnabledMimetypes()
            LMCNotify.filedialogTweaksSetFiletypesButtonText(qsTranslate("filedialog", "All supported images"))
            return
        }
        const labels = []
        const ids = []
        for (let i = 0; i < mdl.count; ++i) {
            if (mdl.get(i).checked === 0)
                continue
            labels.push(offered[i][0])
            ids.push(offered[i][1])
        }
        LMCNotify.filedialogTweaksSetFiletypesButtonText(labels.join(", "))
        LMCFileFolderModel.restrictToSuffixes = LMCImageHandler.getEnabledSuffixes(ids)
        LMCFileFolderModel.restrictToMimeTypes = LMCImageHandler.getEnabledMimetypes(ids)
    }

    Component.onCompleted: {
        for (const r of offered)
            mdl.append({ txt: r[0], checked: 1 })
        applyFiletypes()
    }

    onEntryUpdated: (index) => {
        let n = 0
        for (let i = 0; i < mdl.count; ++i)
            if (mdl.get(i).checked !== 0)
                n += 1
        countEnabled = n
        saveFiletypes.restart()
    }

    Timer {
        id: saveFiletypes
        interval: 50
        repeat: false
        onTriggered: ft_combo.applyFiletypes()
    }

    // the folder model takes every enabled format when they are switched: the rows
    // checked here narrow it again
    Connections {
        target: LMCImageHandler
        function onFormatsSwitched() { saveFiletypes.restart() }
        function onFormatsUpdated() { saveFiletypes.restart() }
    }

    Connections {
        target: LMCNotify
        function onFiledialogTweaksSetFiletypesButtonText(txt) {
            ft_combo.mainEntryText = txt
        }
    }
}
