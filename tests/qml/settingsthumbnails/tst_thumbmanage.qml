import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 900
    height: 1400

    Component { id: manageComp; LMSettingsThumbnailsManage {} }

    TestCase {
        name: "ThumbnailsManagePage"
        when: windowShown

        readonly property var names: ["thumbnailsCache", "thumbnailsCacheBaseDirDefault", "thumbnailsCacheBaseDirLocation",
                                      "thumbnailsExcludeNetworkShares", "thumbnailsExcludeNextcloud", "thumbnailsExcludeOwnCloud",
                                      "thumbnailsExcludeDropBox", "thumbnailsExcludeFolders", "thumbnailsMaxNumberThreads"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
            for (const w of ["nextcloud", "owncloud", "dropbox"])
                fixtures.setCloudClient(w, "")
            LMCScriptsFilesPaths.setThumbnailBaseCacheDir("")
            LMCConstants.settingsManagerSettingChanged = false
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function pending() { return LMCConstants.settingsManagerSettingChanged }
        function folders() { return Array.from(LMCSettings.thumbnailsExcludeFolders) }

        function test_defaults() {
            const p = createTemporaryObject(manageComp, root)
            verify(c(p, "cache_enable").checked && c(p, "cache_dir_default").checked)
            compare(c(p, "cache_dir_custom").text, "...")
            verify(c(p, "excludenetwork").checked)
            verify(!c(p, "cloudheader").visible)
            for (const n of ["nextcloud", "owncloud", "dropbox"])
                verify(!c(p, n).visible, n)
            compare(c(p, "exclude_folders").text, "")
            compare(c(p, "threads").value, 4)
            verify(!c(p, "cache_dir_error").visible)
            verify(!pending())
        }

        function test_roundTrip() {
            const values = { thumbnailsCache: false, thumbnailsCacheBaseDirDefault: false,
                             thumbnailsCacheBaseDirLocation: fixtures.folder("roundtrip"), thumbnailsExcludeNetworkShares: false,
                             thumbnailsExcludeNextcloud: "/nc", thumbnailsExcludeOwnCloud: "/oc", thumbnailsExcludeDropBox: "/db",
                             thumbnailsExcludeFolders: ["/a", "/b c"], thumbnailsMaxNumberThreads: 17 }
            for (const n in values)
                LMCSettings[n] = values[n]
            const p = createTemporaryObject(manageComp, root)
            compare(c(p, "exclude_folders").text, "/a\n/b c\n")
            verify(c(p, "nextcloud").checked && c(p, "owncloud").checked && c(p, "dropbox").checked)
            verify(!pending())
            init()
            apply()
            for (const n in values) {
                if (n === "thumbnailsExcludeFolders")
                    compare(folders(), values[n])
                else
                    compare(LMCSettings[n], values[n], n)
            }
        }

        // stored, found on the system, or neither
        function test_cloudBoxes_data() {
            return [
                { tag: "found, unticked", stored: "", found: "/home/u/Nextcloud", shown: true, checked: false, folder: "/home/u/Nextcloud" },
                { tag: "stored, client gone", stored: "/old/nc", found: "", shown: true, checked: true, folder: "/old/nc" },
                { tag: "stored wins over found", stored: "/old/nc", found: "/new/nc", shown: true, checked: true, folder: "/old/nc" },
                { tag: "neither", stored: "", found: "", shown: false, checked: false, folder: "" },
            ]
        }
        function test_cloudBoxes(data) {
            LMCSettings.thumbnailsExcludeNextcloud = data.stored
            fixtures.setCloudClient("nextcloud", data.found)
            const p = createTemporaryObject(manageComp, root)
            const box = c(p, "nextcloud")
            compare(box.visible, data.shown)
            compare(c(p, "cloudheader").visible, data.shown)
            compare(box.checked, data.checked)
            compare(box.folder, data.folder)
            verify(!c(p, "owncloud").visible && !c(p, "dropbox").visible)
        }

        function test_foundFolderTickedThenStored() {
            fixtures.setCloudClient("owncloud", "/srv/oc")
            fixtures.setCloudClient("dropbox", "/srv/db")
            const p = createTemporaryObject(manageComp, root)
            verify(c(p, "owncloud").visible && c(p, "dropbox").visible && !c(p, "nextcloud").visible)
            c(p, "owncloud").checked = true
            verify(pending())
            apply()
            compare(LMCSettings.thumbnailsExcludeOwnCloud, "/srv/oc")
            compare(LMCSettings.thumbnailsExcludeDropBox, "")
            c(p, "owncloud").checked = false
            apply()
            compare(LMCSettings.thumbnailsExcludeOwnCloud, "")
        }

        function test_excludeReset() {
            LMCSettings.thumbnailsExcludeNextcloud = "/old/nc"
            LMCSettings.thumbnailsExcludeFolders = ["/x"]
            fixtures.setCloudClient("dropbox", "/srv/db")
            const p = createTemporaryObject(manageComp, root)
            findChild(p, "excludereset").resetToDefaults()
            verify(!c(p, "nextcloud").visible)
            verify(c(p, "dropbox").visible && !c(p, "dropbox").checked)
            compare(c(p, "exclude_folders").text, "")
            verify(pending())
            apply()
            compare(LMCSettings.thumbnailsExcludeNextcloud, "")
            compare(folders(), [])
        }

        // typed text -> stored list and the text the box shows afterwards
        function test_folderListCleaned_data() {
            return [
                { tag: "blanks, empty line, final slash", text: "  /data/pics/  \n\n/data/other", stored: ["/data/pics", "/data/other"],
                  shown: "/data/pics\n/data/other\n" },
                { tag: "blank lines only", text: " \n  \n", stored: [], shown: "" },
                { tag: "final slashes, the root kept", text: "/a//\n/", stored: ["/a", "/"], shown: "/a\n/\n" },
            ]
        }
        function test_folderListCleaned(data) {
            const p = createTemporaryObject(manageComp, root)
            const area = c(p, "exclude_folders")
            area.text = data.text
            apply()
            compare(folders(), data.stored)
            compare(area.text, data.shown)
            // no phantom edit: toggling a box back and forth leaves nothing pending
            c(p, "excludenetwork").checked = false
            c(p, "excludenetwork").checked = true
            verify(!pending())
        }

        function test_blankEditIsNoEdit() {
            LMCSettings.thumbnailsExcludeFolders = ["/a"]
            const p = createTemporaryObject(manageComp, root)
            c(p, "exclude_folders").text = "/a  \n\n"
            verify(!pending())
            c(p, "exclude_folders").text = "/a\n/b"
            verify(pending())
        }

        function test_addFolder_data() {
            return [
                { tag: "empty", text: "", result: "/new\n" },
                { tag: "ends with a break", text: "/a\n", result: "/a\n/new\n" },
                { tag: "no final break", text: "/a", result: "/a\n/new\n" },
            ]
        }
        function test_addFolder(data) {
            const p = createTemporaryObject(manageComp, root)
            const area = c(p, "exclude_folders")
            area.text = data.text
            p.addFolder("/new")
            compare(area.text, data.result)
            compare(area.cursorPosition, data.result.length)
            p.addFolder("")
            compare(area.text, data.result)
        }

        function test_autoSaveEachKeystroke() {
            const p = createTemporaryObject(manageComp, root)
            LMCSettings.generalAutoSaveSettings = true
            const area = c(p, "exclude_folders")
            area.area.forceActiveFocus()
            for (const ch of "/ab/")
                keyClick(ch)
            compare(folders(), ["/ab"])
            compare(area.text, "/ab/", "the box is not rewritten under the cursor")
            keyClick(Qt.Key_Return)
            keyClick("c")
            compare(folders(), ["/ab", "c"])
            p.forceActiveFocus()
            compare(area.text, "/ab\nc\n")
        }

        function test_cacheFolderChosen() {
            const dir = fixtures.folder("chosen-cache")
            const p = createTemporaryObject(manageComp, root)
            p.takeCacheFolder("")
            verify(!pending())
            p.takeCacheFolder(dir)
            verify(!c(p, "cache_dir_default").checked)
            compare(c(p, "cache_dir_custom").text, dir)
            verify(pending())
            apply()
            verify(!LMCSettings.thumbnailsCacheBaseDirDefault)
            compare(LMCSettings.thumbnailsCacheBaseDirLocation, dir)
            compare(fixtures.cacheBaseDir(), dir)
            verify(fixtures.isDir(dir + "/normal"))
            // back to the default: the folder stays stored and on the button
            c(p, "cache_dir_default").checked = true
            compare(c(p, "cache_dir_custom").text, dir)
            apply()
            verify(LMCSettings.thumbnailsCacheBaseDirDefault)
            compare(LMCSettings.thumbnailsCacheBaseDirLocation, dir)
            verify(fixtures.cacheBaseDir() !== dir)
        }

        function test_unusableCacheFolderRefused_data() {
            return [ { tag: "staged", autosave: false }, { tag: "auto-save", autosave: true } ]
        }
        function test_unusableCacheFolderRefused(data) {
            const before = fixtures.cacheBaseDir()
            const p = createTemporaryObject(manageComp, root)
            LMCSettings.generalAutoSaveSettings = data.autosave
            p.takeCacheFolder(fixtures.unusableFolder())
            c(p, "threads").setValue(6)
            apply()
            verify(c(p, "cache_dir_error").visible)
            verify(c(p, "cache_dir_error").text.indexOf("The folder cannot be used for the thumbnail cache: ") === 0)
            verify(LMCSettings.thumbnailsCacheBaseDirDefault)
            compare(LMCSettings.thumbnailsCacheBaseDirLocation, "")
            compare(fixtures.cacheBaseDir(), before)
            verify(c(p, "cache_dir_default").checked)
            compare(LMCSettings.thumbnailsMaxNumberThreads, 6)
            verify(!pending())
        }

        function test_threadsRange_data() {
            return [ { tag: "32", v: 32, shown: 32 }, { tag: "above", v: 40, shown: 32 }, { tag: "below", v: 0, shown: 1 } ]
        }
        function test_threadsRange(data) {
            LMCSettings.thumbnailsMaxNumberThreads = data.v
            const p = createTemporaryObject(manageComp, root)
            compare(c(p, "threads").value, data.shown)
            verify(!pending())
            apply()
            compare(LMCSettings.thumbnailsMaxNumberThreads, data.shown)
        }
    }
}
