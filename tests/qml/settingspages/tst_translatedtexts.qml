import QtQuick
import QtTest
import Lumento

// Every settings page, as wide as the manager shows it, in every language: no text is
// cut, unless a tool tip shows it whole.
Item {
    id: root
    width: 1100
    height: 3000

    TestCase {
        name: "TranslatedTexts"
        when: windowShown

        readonly property var pages: ["LMSettingsExtensionsManage", "LMSettingsExtensionsShortcuts", "LMSettingsFiletypesAnimated", "LMSettingsFiletypesArchives", "LMSettingsFiletypesDocuments", "LMSettingsFiletypesList", "LMSettingsFiletypesMotion", "LMSettingsFiletypesRAW", "LMSettingsFiletypesSpheres", "LMSettingsFiletypesVideos", "LMSettingsImageViewCache", "LMSettingsImageViewFaceTags", "LMSettingsImageViewFileList", "LMSettingsImageViewImageProcessing", "LMSettingsImageViewInteraction", "LMSettingsImageViewLook", "LMSettingsImageViewMetadata", "LMSettingsInterfaceAccentColor", "LMSettingsInterfaceAutoHide", "LMSettingsInterfaceBackground", "LMSettingsInterfaceContextMenu", "LMSettingsInterfaceEdges", "LMSettingsInterfaceFontWeight", "LMSettingsInterfaceNotification", "LMSettingsInterfaceOverallInterface", "LMSettingsInterfacePopout", "LMSettingsInterfaceStatusInfo", "LMSettingsInterfaceWindowButtons", "LMSettingsInterfaceWindowMode", "LMSettingsManageManage", "LMSettingsManageSession", "LMSettingsManageTrayIcon", "LMSettingsOtherFileDialog", "LMSettingsOtherMapExplorer", "LMSettingsOtherSlideshow", "LMSettingsShortcutsExternalShortcuts", "LMSettingsShortcutsExtraKeys", "LMSettingsShortcutsExtraMouse", "LMSettingsShortcutsList", "LMSettingsShortcutsSiblingSettings", "LMSettingsThumbnailsBar", "LMSettingsThumbnailsImage", "LMSettingsThumbnailsInfo", "LMSettingsThumbnailsManage"]

        function tipShowsMore(item) {
            for (let up = item.parent, i = 0; up && i < 3; up = up.parent, ++i)
                if (typeof up.tooltip === "string" && up.tooltip !== "" && up.tooltip !== item.text)
                    return true
            return false
        }
        function cutTexts(item, out) {
            if (!item || !item.visible)
                return
            if (item.truncated === true && item.text !== "" && !tipShowsMore(item))
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                cutTexts(item.children[i], out)
        }

        function test_nothingCut_data() {
            return LMCScriptsLocalization.getAvailableTranslations().map(code => ({ tag: code, code: code }))
        }
        function test_nothingCut(data) {
            LMCScriptsLocalization.updateTranslation(data.code)
            const cut = []
            for (const name of pages) {
                const p = Qt.createQmlObject("import Lumento; " + name + " { width: 1000 }", root)
                waitForItemPolished(p)
                const texts = []
                cutTexts(p, texts)
                for (const t of texts)
                    cut.push(name + ": " + t)
                p.destroy()
            }
            LMCScriptsLocalization.updateTranslation("en")
            compare(cut, [])
        }
    }
}
