import QtQuick
import QtTest
import Lumento

// The dialog's settings menu: every entry shows and writes its setting, follows
// changes made elsewhere, and is enabled by the entries it depends on.
Item {
    id: root
    width: 1200
    height: 800

    Component {
        id: menuComp
        LMFileDialogSettingsMenu {}
    }

    PathBarFrame { id: frame }

    TestCase {
        name: "SettingsMenu"
        when: windowShown

        property var menu: null

        function init() {
            for (const s of ["filedialogThumbnails", "filedialogFolderContentThumbnails", "filedialogFolderContentThumbnailsAutoload",
                             "filedialogFolderContentThumbnailsLoop", "filedialogFolderContentThumbnailsSortBy",
                             "filedialogPreview", "filedialogPreviewColorIntensity", "filedialogLayout",
                             "filedialogStartupRestorePrevious", "filedialogStartupRestoreHome", "filedialogStartupRestoreCustom"])
                LMCSettings["setDefaultFor" + s.charAt(0).toUpperCase() + s.slice(1)]()
            menu = createTemporaryObject(menuComp, root)
        }

        // every entry of a menu and its submenus, with the submenu they are in
        function entries(m) {
            let all = []
            for (let i = 0; i < m.count; ++i) {
                const it = m.itemAt(i)
                all.push(it)
                if (it.subMenu)
                    all = all.concat(entries(it.subMenu))
            }
            return all
        }

        function entry(m, text) {
            for (let i = 0; i < m.count; ++i)
                if (m.itemAt(i).text === text)
                    return m.itemAt(i)
            fail("no entry " + text + " in " + m.title)
        }

        function test_structure() {
            const titles = []
            for (let i = 0; i < menu.count; ++i)
                titles.push(menu.itemAt(i).text)
            compare(titles, ["View", "Thumbnails", "Bookmarks", "Preview"])
            const pad = menu.viewmenu.paddingmenu
            compare(pad.count, 11)
            for (let i = 0; i <= 10; ++i)
                compare(pad.itemAt(i).text, i + " px")
            const intensity = menu.previewmenu.intensitymenu
            compare(intensity.count, 10)
            compare(intensity.itemAt(0).text, "100%")
            compare(intensity.itemAt(9).text, "10%")
        }

        // every check entry flips its own setting, which reaches the settings database
        function test_checks() {
            const checks = entries(menu).filter(e => e.setting && e.matches === undefined)
            compare(checks.length, 25)
            for (const e of checks) {
                const name = e.setting
                const before = LMCSettings[name]
                compare(e.checked, before, name)
                e.checked = !e.checked
                compare(LMCSettings[name], !before, name)
                compare(fixtures.stored("filedialog", name.slice(10)), before ? "0" : "1", name)
                // and it follows a change made elsewhere again
                LMCSettings[name] = before
                compare(e.checked, before, name)
            }
        }

        SignalSpy { id: spy; target: LMCSettings }

        function test_choices_data() {
            return [
                { tag: "layout", menu: "view", setting: "filedialogLayout", pick: "list view", value: "list", checkedText: "grid view" },
                { tag: "padding", menu: "padding", setting: "filedialogElementPadding", pick: "4 px", value: 4, checkedText: "1 px" },
                { tag: "timeout", menu: "loop", setting: "filedialogFolderContentThumbnailsSpeed", pick: "half a second", value: 3, checkedText: "1 second" },
                { tag: "size", menu: "size", setting: "filedialogThumbnailSizeFollowsGlobalThumbnails", pick: "independent size", value: false, checkedText: "follow global size" },
                { tag: "intensity", menu: "intensity", setting: "filedialogPreviewColorIntensity", pick: "80%", value: 80, checkedText: "50%" },
            ]
        }

        function choiceMenu(name) {
            return { view: menu.viewmenu, padding: menu.viewmenu.paddingmenu, loop: menu.thumbsmenu.loopmenu,
                     size: menu.thumbsmenu.sizemenu, intensity: menu.previewmenu.intensitymenu }[name]
        }

        // picking an entry's own checkbox, as a click does
        function click(e) {
            e.checked = e.checkableLikeRadioButton ? true : !e.checked
        }

        function test_choices(data) {
            const m = choiceMenu(data.menu)
            const was = LMCSettings[data.setting]
            spy.signalName = data.setting + "Changed"
            spy.clear()
            const current = entry(m, data.checkedText)
            verify(current.checked)
            click(current)
            verify(current.checked)
            compare(spy.count, 0)

            const other = entry(m, data.pick)
            click(other)
            compare(LMCSettings[data.setting], data.value)
            compare(fixtures.stored("filedialog", data.setting.slice(10)),
                    typeof data.value === "boolean" ? (data.value ? "1" : "0") : String(data.value))
            compare(spy.count, 1)
            verify(other.checked)
            verify(!current.checked)

            LMCSettings[data.setting] = was
            verify(current.checked)
            verify(!other.checked)
        }

        function test_intensityRounds_data() {
            return [
                { tag: "54", value: 54, checked: "50%" },
                { tag: "55", value: 55, checked: "60%" },
                { tag: "100", value: 100, checked: "100%" },
                { tag: "14", value: 14, checked: "10%" },
            ]
        }

        function test_intensityRounds(data) {
            LMCSettings.filedialogPreviewColorIntensity = data.value
            const m = menu.previewmenu.intensitymenu
            const marked = []
            for (let i = 0; i < m.count; ++i)
                if (m.itemAt(i).checked)
                    marked.push(m.itemAt(i).text)
            compare(marked, [data.checked])
        }

        function test_sortRadios() {
            const m = menu.thumbsmenu.autoloadmenu
            LMCSettings.filedialogFolderContentThumbnailsAutoload = true
            click(entry(m, "time modified"))
            compare(LMCSettings.filedialogFolderContentThumbnailsSortBy, "time")
            verify(!entry(m, "same as main view").checked)
            click(entry(m, "descending"))
            compare(LMCSettings.filedialogFolderContentThumbnailsSortAscending, false)
            LMCSettings.filedialogFolderContentThumbnailsSortBy = "size"
            verify(entry(m, "file size").checked)
            verify(!entry(m, "time modified").checked)
            LMCSettings.filedialogFolderContentThumbnailsSortAscending = true
            verify(entry(m, "ascending").checked)
        }

        function test_restorePrevious() {
            const e = menu.viewmenu.restorePrevious
            verify(e.checked)
            e.checked = false
            compare([LMCSettings.filedialogStartupRestorePrevious, LMCSettings.filedialogStartupRestoreHome,
                     LMCSettings.filedialogStartupRestoreCustom], [false, true, false])
            LMCSettings.filedialogStartupRestoreCustom = true
            e.checked = true
            compare([LMCSettings.filedialogStartupRestorePrevious, LMCSettings.filedialogStartupRestoreHome,
                     LMCSettings.filedialogStartupRestoreCustom], [true, false, false])
            // a custom folder picked elsewhere is left as it is
            LMCSettings.filedialogStartupRestorePrevious = false
            LMCSettings.filedialogStartupRestoreCustom = true
            verify(!e.checked)
            compare([LMCSettings.filedialogStartupRestoreHome, LMCSettings.filedialogStartupRestoreCustom], [false, true])
        }

        function test_enableRules_data() {
            return [
                { tag: "all on", thumbs: true, folders: true, autoload: true, loop: true, sortBy: "name",
                  scale: true, folderShow: true, autoloadMenu: true, sortRadio: true, order: true, enableLoop: true, timeout: true },
                // the entries of a disabled submenu are disabled with it
                { tag: "thumbnails off", thumbs: false, folders: true, autoload: true, loop: true, sortBy: "name",
                  scale: false, folderShow: false, autoloadMenu: false, sortRadio: false, order: false, enableLoop: false, timeout: false },
                { tag: "folder thumbnails off", thumbs: true, folders: false, autoload: true, loop: true, sortBy: "name",
                  scale: true, folderShow: true, autoloadMenu: false, sortRadio: false, order: false, enableLoop: false, timeout: false },
                { tag: "autoload off", thumbs: true, folders: true, autoload: false, loop: true, sortBy: "name",
                  scale: true, folderShow: true, autoloadMenu: true, sortRadio: false, order: false, enableLoop: true, timeout: true },
                { tag: "sorted as the main view", thumbs: true, folders: true, autoload: true, loop: true, sortBy: "default",
                  scale: true, folderShow: true, autoloadMenu: true, sortRadio: true, order: false, enableLoop: true, timeout: true },
                { tag: "loop off", thumbs: true, folders: true, autoload: true, loop: false, sortBy: "name",
                  scale: true, folderShow: true, autoloadMenu: true, sortRadio: true, order: true, enableLoop: true, timeout: false },
            ]
        }

        function test_enableRules(data) {
            LMCSettings.filedialogThumbnails = data.thumbs
            LMCSettings.filedialogFolderContentThumbnails = data.folders
            LMCSettings.filedialogFolderContentThumbnailsAutoload = data.autoload
            LMCSettings.filedialogFolderContentThumbnailsLoop = data.loop
            LMCSettings.filedialogFolderContentThumbnailsSortBy = data.sortBy
            const t = menu.thumbsmenu
            compare(t.itemAt(1).enabled, data.scale)
            compare(t.folderShow.enabled, data.folderShow)
            compare(t.autoloadmenu.enabled, data.autoloadMenu)
            compare(entry(t, "autoload").enabled, data.autoloadMenu)
            compare(entry(t.autoloadmenu, "name").enabled, data.sortRadio)
            compare(entry(t.autoloadmenu, "ascending").enabled, data.order)
            compare(entry(t.autoloadmenu, "descending").enabled, data.order)
            compare(t.loop.enabled, data.enableLoop)
            compare(entry(t.loopmenu, "2 seconds").enabled, data.timeout)
            // these submenus open whatever the thumbnails say
            verify(entry(t, "size").enabled)
            verify(entry(t, "loop").enabled)
        }

        function test_previewRules() {
            const p = menu.previewmenu
            LMCSettings.filedialogPreview = false
            for (let i = 1; i < p.count; ++i)
                verify(!p.itemAt(i).enabled, p.itemAt(i).text)
            LMCSettings.filedialogPreview = true
            for (let i = 1; i < p.count; ++i)
                verify(p.itemAt(i).enabled, p.itemAt(i).text)
        }

        function test_bookmarks_data() {
            return [
                { tag: "linux", windows: false, shown: ["show bookmarks", "show devices", "show temporary devices"] },
                { tag: "windows", windows: true, shown: ["show bookmarks", "show devices"] },
            ]
        }

        function test_bookmarks(data) {
            const top = createTemporaryObject(menuComp, root, { windows: data.windows })
            const m = top.bookmarksmenu
            top.popup(0, 0)
            m.open()
            tryVerify(() => m.opened)
            const shown = []
            for (let i = 0; i < m.count; ++i)
                if (m.itemAt(i).visible)
                    shown.push(m.itemAt(i).text)
            compare(shown, data.shown)
            compare(m.itemAt(2).height, data.windows ? 0 : 40)
            top.close()
        }

        function test_registeredWhileOpen() {
            menu.popup(0, 0)
            tryVerify(() => menu.opened)
            verify(LMCConstants.isContextmenuOpen("filedialogsettingsmenu"))
            menu.close()
            tryVerify(() => !menu.visible)
            verify(!LMCConstants.isContextmenuOpen("filedialogsettingsmenu"))
        }

        // the switches of the bar and the menu's layout entries show one layout
        function test_inStepWithTheSwitches() {
            const left = frame.bar.leftitem
            const m = frame.bar.leftitem.settingsButton.settingsmenu.viewmenu
            click(entry(m, "masonry view"))
            verify(left.masonrySwitch.checked)
            verify(!left.gridSwitch.checked)
            mouseClick(left.listSwitch)
            verify(entry(m, "list view").checked)
            verify(!entry(m, "masonry view").checked)
            verify(!entry(m, "grid view").checked)
        }
    }
}
