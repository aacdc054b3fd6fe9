import QtQuick
import QtTest
import Lumento

// The file-dialog and slideshow pages on the real settings.
Item {
    id: root
    width: 900
    height: 3000

    Component { id: fidiComp; LMSettingsOtherFileDialog {} }
    Component { id: slshComp; LMSettingsOtherSlideshow {} }
    Component { id: mapsComp; LMSettingsOtherMapExplorer {} }

    TestCase {
        name: "OtherPages"
        when: windowShown

        readonly property var names: ["imageviewSortImagesBy", "imageviewSortImagesAscending", "filedialogLayout", "filedialogDevices",
            "filedialogDevicesShowTmpfs", "filedialogThumbnailSizeFollowsGlobalThumbnails", "filedialogZoom", "thumbnailsSize",
            "filedialogFolderContentThumbnailsSpeed", "filedialogDragDropFileviewMasonry", "filedialogLabelsShowGrid",
            "filedialogLabelsShowMasonry", "slideshowTypeAnimation", "slideshowImageTransition", "slideshowTime", "slideshowMusicFiles",
            "slideshowMusicVolumeVideos", "slideshowMusic", "slideshowLoop", "mapviewTileServer", "mapviewTileAttribution"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCConstants.settingsManagerSettingChanged = false
            for (const n of names)
                LMCSettings[n] = LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function flagged() { return LMCConstants.settingsManagerSettingChanged }

        function test_fidiDefaults() {
            const p = createTemporaryObject(fidiComp, root)
            compare(c(p, "sortcriteria").currentIndex, 0)
            verify(c(p, "sortasc").checked && !c(p, "sortdesc").checked)
            verify(c(p, "layout_icon").checked)
            verify(c(p, "thbsze_glob").checked)
            compare(c(p, "thbsze_slider").value, 14)
            compare(c(p, "folderthumb_timeout").currentIndex, 1)
            verify(c(p, "sect_devicestmpfs").visible)
            verify(!flagged())
        }

        function test_fidiSortAndLayout() {
            const p = createTemporaryObject(fidiComp, root)
            c(p, "sortdesc").checked = true
            c(p, "layout_list").checked = true
            c(p, "sortcriteria").currentIndex = 2
            verify(flagged())
            apply()
            compare(LMCSettings.imageviewSortImagesAscending, false)
            compare(LMCSettings.filedialogLayout, "list")
            compare(LMCSettings.imageviewSortImagesBy, "time")
            verify(!flagged())
        }

        // stored values the page cannot show are shown somehow and written only when edited
        function test_fidiUnshowable_data() {
            return [
                { tag: "unknown sort", name: "imageviewSortImagesBy", stored: "colour", ctl: "sortcriteria", prop: "currentIndex", shown: 0 },
                { tag: "unknown layout", name: "filedialogLayout", stored: "tiles", ctl: "layout_list", prop: "checked", shown: true },
                { tag: "size above", name: "thumbnailsSize", stored: 150, ctl: "thbsze_slider", prop: "value", shown: 100 },
                { tag: "timeout outside", name: "filedialogFolderContentThumbnailsSpeed", stored: 7, ctl: "folderthumb_timeout",
                  prop: "currentIndex", shown: 2 },
            ]
        }
        function test_fidiUnshowable(data) {
            LMCSettings[data.name] = data.stored
            const p = createTemporaryObject(fidiComp, root)
            compare(c(p, data.ctl)[data.prop], data.shown)
            verify(!flagged())
            c(p, "hiddencheck").checked = true
            apply()
            compare(LMCSettings[data.name], data.stored)
        }

        function test_fidiTimeout_data() {
            return [
                { tag: "2 s", index: 0, stored: 1 },
                { tag: "1 s", index: 1, stored: 2 },
                { tag: "0.5 s", index: 2, stored: 3 },
            ]
        }
        function test_fidiTimeout(data) {
            LMCSettings.filedialogFolderContentThumbnailsSpeed = data.stored === 1 ? 3 : 1
            const p = createTemporaryObject(fidiComp, root)
            c(p, "folderthumb_timeout").currentIndex = data.index
            apply()
            compare(LMCSettings.filedialogFolderContentThumbnailsSpeed, data.stored)
            const q = createTemporaryObject(fidiComp, root)
            compare(c(q, "folderthumb_timeout").currentIndex, data.index)
        }

        // the slider edits the global size or the dialog's own, never both
        function test_fidiSizeSource() {
            LMCSettings.thumbnailsSize = 20
            LMCSettings.filedialogZoom = 40
            const p = createTemporaryObject(fidiComp, root)
            const s = c(p, "thbsze_slider")
            compare(s.value, 20)
            s.setValue(30)
            apply()
            compare(LMCSettings.thumbnailsSize, 30)
            compare(LMCSettings.filedialogZoom, 40)
            // switching drops the staged value and shows the other stored size
            s.setValue(55)
            c(p, "thbsze_indep").checked = true
            compare(s.value, 40)
            verify(!s.hasChanged())
            verify(flagged())
            s.setValue(45)
            apply()
            compare(LMCSettings.filedialogZoom, 45)
            compare(LMCSettings.thumbnailsSize, 30)
            verify(!LMCSettings.filedialogThumbnailSizeFollowsGlobalThumbnails)
            c(p, "thbsze_glob").checked = true
            compare(s.value, 30)
        }

        function test_fidiLabelsAndDevices() {
            LMCSettings.filedialogLabelsShowGrid = true
            LMCSettings.filedialogLabelsShowMasonry = true
            LMCSettings.filedialogDevices = true
            const p = createTemporaryObject(fidiComp, root)
            verify(c(p, "labels_grid").checked && c(p, "labels_masonry").checked)
            verify(!flagged())
            c(p, "sect_devicestmpfs").checked = true
            c(p, "sect_devices").checked = false
            verify(!c(p, "sect_devicestmpfs").enabled)
            c(p, "drag_masonry").checked = true
            apply()
            verify(LMCSettings.filedialogDevicesShowTmpfs)
            verify(!LMCSettings.filedialogDevices)
            verify(LMCSettings.filedialogDragDropFileviewMasonry)
        }

        function test_fidiGroupsCollapse() {
            LMCSettings.generalDisableAllAnimations = true
            const p = createTemporaryObject(fidiComp, root)
            const g = c(p, "foldergroup")
            verify(g.height > 0 && g.enabled)
            c(p, "folderthumb_check").checked = false
            compare(g.height, 0)
            verify(!g.enabled)
            LMCSettings.generalDisableAllAnimations = false
        }

        function test_slshDefaults() {
            const p = createTemporaryObject(slshComp, root)
            verify(c(p, "anim_check").checked)
            compare(c(p, "anicombo").currentIndex, 1)
            compare(c(p, "anispeed").value, 11)
            verify(c(p, "speedtext").text.indexOf("pretty fast animation") !== -1)
            compare(c(p, "interval").value, 5)
            verify(c(p, "loop").checked && c(p, "hidestatusinfo").checked)
            verify(!c(p, "music_check").checked)
            compare(c(p, "music_volumevideos").currentIndex, 1)
            verify(c(p, "nomusic").visible)
            verify(!flagged())
        }

        function test_slshSpeed_data() {
            return [
                { tag: "no transition", stored: 0, box: false, pos: 15, text: "immediately, without animation" },
                { tag: "longest", stored: 15, box: true, pos: 0, text: "very slow animation" },
                { tag: "middle", stored: 8, box: true, pos: 7, text: "not too fast and not too slow" },
                { tag: "above the range", stored: 20, box: true, pos: 0, text: "very slow animation" },
            ]
        }
        function test_slshSpeed(data) {
            LMCSettings.slideshowImageTransition = data.stored
            const p = createTemporaryObject(slshComp, root)
            compare(c(p, "anim_check").checked, data.box)
            compare(c(p, "anispeed").value, data.pos)
            verify(c(p, "speedtext").text.indexOf(data.text) !== -1)
            verify(!flagged())
        }

        function test_slshSpeedWrites() {
            const p = createTemporaryObject(slshComp, root)
            c(p, "anispeed").value = 3
            verify(flagged())
            apply()
            compare(LMCSettings.slideshowImageTransition, 12)
            c(p, "anim_check").checked = false
            apply()
            compare(LMCSettings.slideshowImageTransition, 0)
            const q = createTemporaryObject(slshComp, root)
            verify(!c(q, "anim_check").checked)
            // ticked with the slider left at "immediately": still no animation
            c(q, "anim_check").checked = true
            apply()
            compare(LMCSettings.slideshowImageTransition, 0)
        }

        function test_slshUnknownAnimationStays() {
            LMCSettings.slideshowTypeAnimation = "wobble"
            const p = createTemporaryObject(slshComp, root)
            compare(c(p, "anicombo").currentIndex, 0)
            c(p, "loop").checked = false
            apply()
            compare(LMCSettings.slideshowTypeAnimation, "wobble")
            c(p, "anicombo").currentIndex = 4
            apply()
            compare(LMCSettings.slideshowTypeAnimation, "rotation")
        }

        function test_slshMusicList() {
            const gone = "/nonexistent-drive/music/gone.mp3"
            LMCSettings.slideshowMusicFiles = [gone]
            const p = createTemporaryObject(slshComp, root)
            let asked = []
            let answer = []
            p.openMusicFiles = (start, done) => { asked.push(start); done(answer) }
            // a file missing now stays, is stored again and not flagged
            compare(p.musicfiles, [gone])
            verify(!flagged())
            c(p, "interval").setValue(9)
            apply()
            compare(Array.from(LMCSettings.slideshowMusicFiles), [gone])

            // cancelled: nothing; added twice: two entries, after the stored one
            p.addMusicFiles()
            compare(asked, ["/nonexistent-drive/music"])
            compare(p.musicfiles, [gone])
            answer = ["/tmp/a.mp3", "/tmp/b.ogg"]
            p.addMusicFiles()
            answer = ["/tmp/a.mp3"]
            p.addMusicFiles()
            compare(asked[2], "/tmp")
            compare(p.musicfiles, [gone, "/tmp/a.mp3", "/tmp/b.ogg", "/tmp/a.mp3"])
            verify(flagged())

            // up and down stop at the ends
            p.moveMusicFile(0, -1)
            p.moveMusicFile(3, 1)
            compare(p.musicfiles, [gone, "/tmp/a.mp3", "/tmp/b.ogg", "/tmp/a.mp3"])
            p.moveMusicFile(2, -1)
            p.moveMusicFile(0, 1)
            compare(p.musicfiles, ["/tmp/b.ogg", gone, "/tmp/a.mp3", "/tmp/a.mp3"])
            p.removeMusicFile(3)
            apply()
            compare(Array.from(LMCSettings.slideshowMusicFiles), ["/tmp/b.ogg", gone, "/tmp/a.mp3"])
            verify(!flagged())

            // the entries' buttons: up off on the first, down off on the last
            c(p, "music_check").checked = true
            const list = c(p, "musiclist")
            tryVerify(() => list.count === 3)
            compare(c(list.itemAtIndex(0), "musicup").enabled, false)
            compare(c(list.itemAtIndex(0), "musicdown").enabled, true)
            compare(c(list.itemAtIndex(2), "musicdown").enabled, false)

            // the reset empties the list
            p.content[p.content.length - 1].resetToDefaults()
            compare(p.musicfiles.length, 0)
            verify(flagged())
        }

        function test_slshEmptyListStartsAtHome() {
            const p = createTemporaryObject(slshComp, root)
            let asked = ""
            p.openMusicFiles = (start, done) => { asked = start; done([]) }
            compare(p.musicfiles.length, 0)
            p.addMusicFiles()
            compare(asked, LMCScriptsFilesPaths.getHomeDir())
            compare(p.musicfiles.length, 0)
        }

        function test_slshAutoSaveReorder() {
            LMCSettings.slideshowMusicFiles = ["/tmp/x.mp3", "/tmp/y.mp3"]
            const p = createTemporaryObject(slshComp, root)
            LMCSettings.generalAutoSaveSettings = true
            p.moveMusicFile(1, -1)
            compare(Array.from(LMCSettings.slideshowMusicFiles), ["/tmp/y.mp3", "/tmp/x.mp3"])
            verify(!flagged())
        }

        // an address with colons and place holders is stored whole, trimmed; one the map
        // cannot use is marked and still stored (the map then says so), and the reset
        // stages the defaults
        function test_mapsTileServer_data() {
            return [
                { tag: "loopback with a port", text: " http://127.0.0.1:8080/%z/%x/%y.png ", stored: "http://127.0.0.1:8080/%z/%x/%y.png", warning: false },
                { tag: "https with a query", text: "https://tiles.example.net/%z/%x/%y.png?key=a:b", stored: "https://tiles.example.net/%z/%x/%y.png?key=a:b", warning: false },
                { tag: "no place holders", text: "https://tiles.example.net/tile.png", stored: "https://tiles.example.net/tile.png", warning: true },
                { tag: "not http", text: "file:///tmp/%z/%x/%y.png", stored: "file:///tmp/%z/%x/%y.png", warning: true },
            ]
        }
        function test_mapsTileServer(data) {
            const p = createTemporaryObject(mapsComp, root)
            const edit = c(p, "tileserver")
            compare(edit.text, LMCSettings.getDefaultForMapviewTileServer())
            verify(!edit.warning)
            verify(!flagged())
            edit.text = data.text
            compare(edit.warning, data.warning)
            verify(flagged())
            apply()
            compare(LMCSettings.mapviewTileServer, data.stored)
            verify(!flagged())

            p.content[p.content.length - 1].resetToDefaults()
            compare(edit.text, LMCSettings.getDefaultForMapviewTileServer())
            verify(flagged())
            compare(LMCSettings.mapviewTileServer, data.stored, "nothing written before apply")
        }

        function test_mapsAutoSave() {
            const p = createTemporaryObject(mapsComp, root)
            LMCSettings.generalAutoSaveSettings = true
            c(p, "tileattribution").text = "tiles of our own"
            compare(LMCSettings.mapviewTileAttribution, "tiles of our own")
            verify(!flagged())
        }
    }
}
