import QtQuick
import QtQuick.Controls
import QtTest
import Lumento
import "../../../qml/other/LMCommonFunctions.js" as LMF

Item {
    id: root
    width: 1000
    height: 700

    LMMenuBarIntegrated {
        id: bar
        width: root.width
    }

    SignalSpy { id: cmdSpy; target: LMCScriptsShortcuts; signalName: "executeInternalCommand" }
    SignalSpy { id: settingsSpy; target: LMCNotify; signalName: "openSettingsManagerAt" }
    SignalSpy { id: extSpy; target: LMCNotify; signalName: "loaderShowExtension" }

    // A registry with three enabled and two disabled extensions; enabling and
    // disabling move an id between the lists as the real one does.
    QtObject {
        id: registry
        property int numExtensionsAll: 5
        property var enabled: ["both", "jpg", "none"]
        property var disabled: ["we#ird %folder?", "gone"]
        property var modal: ["jpg"]
        function getExtensionsEnabledAndDisabld() { return enabled.concat(disabled) }
        function getExtensions() { return enabled }
        function getDisabledExtensions() { return disabled }
        function getExtensionName(id) { return id === "gone" ? "<b>x</b>" : "Ext " + id }
        function getExtensionLocation(id) { return testRoot + "/ext/" + id }
        function getExtensionModal(id) { return modal.indexOf(id) !== -1 }
        function enableExtension(id) {
            disabled = disabled.filter((e) => e !== id)
            if (enabled.indexOf(id) === -1)
                enabled = enabled.concat([id])
        }
        function disableExtension(id) {
            enabled = enabled.filter((e) => e !== id)
            if (disabled.indexOf(id) === -1)
                disabled = disabled.concat([id])
        }
    }

    Component {
        id: extComp
        LMMenuBarIntegratedExtensions { _ext: registry }
    }

    function entryByText(menu, txt) {
        for (let i = 0; i < menu.count; ++i) {
            const it = menu.itemAt(i)
            if (it !== null && it.text === txt)
                return it
        }
        return null
    }
    function submenuByTitle(menu, title) {
        for (let i = 0; i < menu.count; ++i) {
            const it = menu.itemAt(i)
            if (it !== null && it.subMenu && it.subMenu.title === title)
                return it.subMenu
        }
        return null
    }

    TestCase {
        name: "MenuBarIntegrated"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.modalElementOpen = false
            LMCConstants.searchText = ""
            LMCConstants.altKeyPressed = false
            cmdSpy.clear()
        }
        function cleanup() {
            for (const m of [bar.fileMenu, bar.navigationMenu, bar.imageMenu, bar.folderMenu, bar.helpMenu])
                m.close()
            LMCConstants.modalElementOpen = false
            LMCFileFolderModel.fileInFolderMainView = ""
        }

        // open, and laid out: the entries have their places
        function openMenu(menu) {
            menu.open()
            tryCompare(menu, "opened", true)
            tryVerify(() => menu.itemAt(1).y > 0)
        }

        function setFiles(on) {
            LMCFileFolderModel.fileInFolderMainView = on ? testImage : ""
            tryVerify(() => (LMCFileFolderModel.countMainView > 0) === on, 5000)
        }

        function test_titlesAndMnemonics() {
            const titles = []
            for (let i = 0; i < bar.count; ++i)
                titles.push(bar.itemAt(i).contentItem.text)
            compare(titles, ["File", "Navigation", "Image", "Folder", "Extensions", "Help"])
            LMCConstants.altKeyPressed = true
            compare(bar.itemAt(0).contentItem.text, "<u>F</u>ile")
            compare(bar.itemAt(5).contentItem.plainTxt, "Help")
            LMCConstants.altKeyPressed = false
            compare(bar.itemAt(0).contentItem.text, "File")
        }

        function test_parseMenuString_data() {
            return [
                { tag: "no marker", txt: "Slideshow", out: "Slideshow" },
                { tag: "first marker only", txt: "&File & more", out: "<u>F</u>ile &amp; more" },
                { tag: "inside", txt: "90° &clockwise", out: "90° <u>c</u>lockwise" },
                { tag: "marker at the end", txt: "Go&", out: "Go" },
                { tag: "markup is escaped", txt: "<b>&x</b>", out: "&lt;b&gt;<u>x</u>&lt;/b&gt;" },
            ]
        }
        function test_parseMenuString(data) {
            compare(LMF.parseMenuString(data.txt), data.out)
        }

        function test_enabling_data() {
            return [
                { tag: "nothing loaded", files: false, modal: false, search: "" },
                { tag: "files", files: true, modal: false, search: "" },
                { tag: "files and a search", files: true, modal: false, search: "cat" },
                { tag: "modal open", files: true, modal: true, search: "cat" },
            ]
        }
        function test_enabling(data) {
            setFiles(data.files)
            LMCConstants.searchText = data.search
            LMCConstants.modalElementOpen = data.modal
            tryCompare(LMCConstants, "isModalOpen", data.modal)
            const f = data.files
            const m = data.modal
            const table = [
                [bar.fileMenu, "&Open (browse images)", true],
                [bar.fileMenu, "&Settings manager", !m],
                [bar.fileMenu, "&Quit", true],
                [bar.navigationMenu, "&Next", !m && f],
                [bar.navigationMenu, "&Last", !m && f],
                [bar.navigationMenu, "&Open (browse images)", !m],
                [bar.imageMenu, "&Rename", !m && f],
                [bar.imageMenu, "&Zoom", !m && f],
                [bar.imageMenu, "&Detect QR/barcodes", !m && f],
                [bar.folderMenu, "Slideshow", !m && f],
                [bar.folderMenu, "&Find", !m && f],
                [bar.folderMenu, "&Find next", !m && f && data.search !== ""],
                // casting is switched off in this configuration
                [bar.folderMenu, "&Streaming (Chromecast)", LMCScriptsConfig.isChromecastEnabled() && !m && f],
                [bar.helpMenu, "&About", !m],
            ]
            for (const row of table) {
                const menu = row[0]
                menu.open()
                const e = entryByText(menu, row[1])
                verify(e !== null, row[1])
                // usable only while the entry and its menu are enabled
                compare(e.enabled && menu.enabled, row[2], menu.title + " > " + row[1])
                menu.close()
            }
            // the bar items follow their menus, with the look of a disabled item
            compare(bar.itemAt(0).enabled, true)
            for (let i = 1; i < 6; ++i) {
                compare(bar.itemAt(i).enabled, !m)
                compare(bar.itemAt(i).contentItem.opacity, m ? 0.3 : 1)
                compare(bar.itemAt(i).background.opacity, m ? 0.3 : 0.8)
            }
        }

        function test_submenuEntriesRepeatTheRule() {
            setFiles(false)
            const zoom = submenuByTitle(bar.imageMenu, "&Zoom")
            verify(!zoom.enabled)
            verify(!entryByText(zoom, "&In").enabled)
            setFiles(true)
            verify(zoom.enabled)
            verify(entryByText(zoom, "&In").enabled)
        }

        function test_mapExplorerHiddenWhileUnknown() {
            bar.navigationMenu.open()
            const e = entryByText(bar.navigationMenu, "&Map explorer")
            compare(e.visible, false)
            compare(e.height, 0)
            bar.navigationMenu.close()
        }

        // a click runs a click entry and keeps the menu open; keyboard activation of it
        // runs nothing; a triggered entry runs on both and closes the menu
        // an open menu, a submenu's too, tells the shortcuts the keys are its own
        function test_openMenuListed() {
            verify(!LMCConstants.isContextmenuOpen("menubar"))
            bar.imageMenu.open()
            tryVerify(() => LMCConstants.isContextmenuOpen("menubar"))
            bar.imageMenu.close()
            tryVerify(() => !LMCConstants.isContextmenuOpen("menubar"))
            bar.extensionsMenu.open()
            tryVerify(() => LMCConstants.isContextmenuOpen("menubar"))
            bar.extensionsMenu.close()
            tryVerify(() => !LMCConstants.isContextmenuOpen("menubar"))
        }

        // after Escape closed a menu, one click on a title opens its menu
        function test_escapeThenTitle_data() {
            return [
                { tag: "the same title", next: 0 },
                { tag: "another title", next: 1 },
            ]
        }
        function test_escapeThenTitle(data) {
            const menus = [bar.fileMenu, bar.navigationMenu]
            // as on a desktop, where the titles follow the pointer
            for (let i = 0; i < bar.count; ++i)
                bar.itemAt(i).hoverEnabled = true
            mouseMove(bar.itemAt(0), 5, 5)
            mouseClick(bar.itemAt(0))
            tryCompare(bar.fileMenu, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(bar.fileMenu, "visible", false)
            // the pointer comes to the title as a user's does, over the bar
            mouseMove(bar.itemAt(0), 5, 5)
            mouseMove(bar.itemAt(data.next), 10, 5)
            mouseClick(bar.itemAt(data.next))
            tryCompare(menus[data.next], "opened", true)
        }

        function test_clickVersusTriggered() {
            setFiles(true)
            const menu = bar.navigationMenu
            openMenu(menu)
            const next = entryByText(menu, "&Next")
            mouseClick(next)
            compare(cmdSpy.count, 1)
            compare(cmdSpy.signalArguments[0][0], "__next")
            verify(menu.visible)
            // keyboard activation: only the trigger, which closes the menu
            next.triggered()
            compare(cmdSpy.count, 1)
            openMenu(menu)

            const last = entryByText(menu, "&Last")
            mouseClick(last)
            compare(cmdSpy.count, 2)
            compare(cmdSpy.signalArguments[1][0], "__goToLast")
            tryCompare(menu, "visible", false)
        }

        function test_disabledClickEntryRunsNothing() {
            setFiles(false)
            const menu = bar.navigationMenu
            openMenu(menu)
            mouseClick(entryByText(menu, "&Previous"))
            compare(cmdSpy.count, 0)
        }

        function test_manageExtensions() {
            const m = createTemporaryObject(extComp, root)
            settingsSpy.clear()
            m.itemAt(0).triggered()
            compare(settingsSpy.count, 1)
            compare(settingsSpy.signalArguments[0][0], 6)
            compare(settingsSpy.signalArguments[0][1], "maex")
        }

        function test_extensionsMenu() {
            registry.enabled = ["both", "jpg", "none"]
            registry.disabled = ["we#ird %folder?", "gone"]
            registry.numExtensionsAll = 5
            const m = createTemporaryObject(extComp, root)
            // "Manage extensions", the separator, then the five in the registry's order
            compare(m.count, 7)
            m.open()
            tryCompare(m, "opened", true)
            verify(m.itemAt(1).visible)
            m.close()
            const titles = []
            for (let i = 2; i < 7; ++i)
                titles.push(m.menuAt(i).title)
            compare(titles, ["Ext both", "Ext jpg", "Ext none", "<s>Ext we#ird %folder?</s>", "<s>&lt;b&gt;x&lt;/b&gt;</s>"])
            // the struck title shows as markup, a plain one as plain text
            compare(m.itemAt(5).markup, true)
            compare(m.itemAt(2).markup, false)

            const jpg = m.menuAt(3)
            compare(jpg.itemAt(0).text, "Show extension")
            compare(m.menuAt(2).itemAt(0).text, "Toggle extension")
            const off = m.menuAt(5)
            verify(!off.itemAt(0).enabled)
            compare(off.itemAt(1).text, "Enable extension")

            // icons: svg before png, jpg as a file address, none without
            compare(m.menuAt(2).entryIconSource, "image://svg/" + LMF.encodePath(testRoot + "/ext/both/img/" + LMCLook.iconShade + "/extension.svg"))
            compare(jpg.entryIconSource, "file://" + LMF.encodePath(testRoot + "/ext/jpg/img/" + LMCLook.iconShade + "/extension.jpg"))
            compare(m.menuAt(4).entryIconSource, "")
            verify(m.menuAt(5).entryIconSource.indexOf("we%23ird%20%25folder%3F") !== -1)
            compare(m.itemAt(2).iconSource, m.menuAt(2).entryIconSource)
        }

        // a folder named with "#", "%" and "?" keeps its icon
        function test_iconOfAnOddFolder() {
            const img = createTemporaryObject(imgComp, root, {
                source: "image://svg/" + LMF.encodePath(testRoot + "/ext/we#ird %folder?/img/dark/extension.svg") })
            tryCompare(img, "status", Image.Ready)
        }
        Component { id: imgComp; Image { sourceSize: Qt.size(16, 16) } }

        function test_enableDisableKeepsPlaceAndStores() {
            registry.enabled = ["both", "jpg", "none"]
            registry.disabled = ["we#ird %folder?", "gone"]
            registry.numExtensionsAll = 5
            const m = createTemporaryObject(extComp, root)
            const first = m.menuAt(2)
            first.itemAt(1).triggered()
            verify(!first.isEnabled)
            compare(m.menuAt(2), first)
            compare(first.title, "<s>Ext both</s>")
            verify(!first.itemAt(0).enabled)
            compare(first.itemAt(1).text, "Enable extension")
            compare(LMCSettings.generalExtensionsEnabled, ["jpg", "none"])

            const odd = m.menuAt(5)
            odd.itemAt(1).triggered()
            verify(odd.isEnabled)
            compare(LMCSettings.generalExtensionsEnabled, ["jpg", "none", "we#ird %folder?"])

            // a refresh with the same count keeps the submenus and re-reads their state
            registry.disabled = []
            registry.enabled = ["both", "jpg", "none", "we#ird %folder?", "gone"]
            registry.numExtensionsAllChanged()
            compare(m.menuAt(2), first)
            verify(first.isEnabled)
            // a new count rebuilds them in the registry's order
            registry.enabled = ["jpg"]
            registry.disabled = ["both"]
            registry.numExtensionsAll = 2
            compare(m.count, 4)
            compare(m.menuAt(2).extensionId, "jpg")
            compare(m.menuAt(3).extensionId, "both")
            verify(!m.menuAt(3).isEnabled)
        }

        function test_noExtensions() {
            registry.numExtensionsAll = 0
            const m = createTemporaryObject(extComp, root)
            compare(m.count, 2)
            m.open()
            tryCompare(m, "opened", true)
            verify(m.itemAt(0).visible)
            verify(!m.itemAt(1).visible)
            m.close()
        }

        function test_showExtension() {
            registry.enabled = ["both", "jpg", "none"]
            registry.disabled = ["we#ird %folder?", "gone"]
            registry.numExtensionsAll = 5
            const m = createTemporaryObject(extComp, root)
            extSpy.clear()
            m.menuAt(3).itemAt(0).triggered()
            compare(extSpy.count, 1)
            compare(extSpy.signalArguments[0][0], "jpg")
        }
    }
}
