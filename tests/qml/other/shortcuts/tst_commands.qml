import QtQuick
import QtTest
import Lumento

// Every internal command and what it hands over: a signal of the QML hub or of the
// shortcut service with its arguments, a setting toggle, or a notification.
Item {
    id: root

    LMShortcutsCommands {
        id: commands
        // a hub that has every element, so each command hands its request over
        hub: QtObject {
            function knows(name) { return true }
        }
    }

    // re-aimed per case: a spy created and destroyed per case stays connected to the singletons
    SignalSpy { id: spy }

    SignalSpy { id: notes; target: LMCNotify; signalName: "showNotificationMessage" }
    SignalSpy { id: shows; target: LMCNotify; signalName: "loaderShow" }
    SignalSpy { id: closes; target: LMCNotify; signalName: "windowClose" }

    TestCase {
        name: "Commands"
        when: windowShown

        readonly property point pos: Qt.point(12, 34)
        readonly property point delta: Qt.point(0, 120)

        function initTestCase() {
            LMCFileFolderModel.fileInFolderMainView = fixture.folder + "/a.png"
            tryCompare(LMCFileFolderModel, "countMainView", 2)
            tryVerify(function() { return LMCFileFolderModel.currentIndex === 0 })
            LMCSettings.imageviewSiblingFileMaxLevelUp = 1
        }

        function cleanupTestCase() {
            LMCSettings.imageviewSiblingFileMaxLevelUp = 8
        }

        function aim(target, signalName) {
            spy.target = target
            spy.signalName = signalName
            spy.clear()
            return spy
        }

        function init() {
            notes.clear()
            shows.clear()
        }

        // [command, signal, arguments] for LMCNotify (N) and LMCScriptsShortcuts (S)
        function test_signals_data() {
            const N = LMCNotify, S = LMCScriptsShortcuts
            const rows = [
                ["__open", N, "loaderShow", ["FileDialog"]],
                ["__showMapExplorer", N, "loaderShow", ["MapExplorer"]],
                ["__settings", N, "loaderShow", ["SettingsManager"]],
                ["__about", N, "loaderShow", ["About"]],
                ["__slideshow", N, "loaderShow", ["SlideshowSetup"]],
                ["__filterImages", N, "loaderShow", ["Filter"]],
                ["__tagFaces", N, "loaderPassOn", ["tagFaces", []]],
                ["__logging", N, "loaderShow", ["Logging"]],
                ["__advancedSort", N, "loaderShow", ["AdvancedSort"]],
                ["__find", N, "loaderShow", ["Find"]],
                ["__contextMenu", S, "sendShortcutShowGlobalContextMenuAt", [Qt.point(-1, -1)]],
                ["__contextMenuTouch", S, "sendShortcutShowGlobalContextMenuAt", [pos]],
                ["__showMetaData", N, "loaderPassOn", ["toggle", ["MetaData"]]],
                ["__keepMetaData", N, "loaderPassOn", ["toggle", ["MetaData"]]],
                ["__showMainMenu", N, "loaderPassOn", ["toggle", ["MainMenu"]]],
                ["__toggleMainMenu", N, "loaderPassOn", ["toggle", ["MainMenu"]]],
                ["__showThumbnails", N, "loaderPassOn", ["show", ["thumbnails"]]],
                ["__quit", N, "lumentoQuit", []],
                ["__close", N, "windowClose", []],
                ["__next", S, "sendShortcutShowNextImage", []],
                ["__prev", S, "sendShortcutShowPrevImage", []],
                ["__nextArcDoc", S, "sendShortcutShowNextArcDocImage", []],
                ["__prevArcDoc", S, "sendShortcutShowPrevArcDocImage", []],
                ["__goToFirst", S, "sendShortcutShowFirstImage", []],
                ["__goToLast", S, "sendShortcutShowLastImage", []],
                ["__loadRandom", S, "sendShortcutShowRandomImage", []],
                ["__zoomIn", S, "sendShortcutZoomIn", [pos, delta]],
                ["__zoomOut", S, "sendShortcutZoomOut", [pos, delta]],
                ["__zoomReset", S, "sendShortcutZoomReset", []],
                ["__zoomActual", S, "sendShortcutZoomActual", []],
                ["__zoomEnter", N, "loaderShow", ["EnterZoom"]],
                ["__rotateL", S, "sendShortcutRotateAntiClock", []],
                ["__rotateR", S, "sendShortcutRotateClock", []],
                ["__rotate0", S, "sendShortcutRotateReset", []],
                ["__flipH", S, "sendShortcutMirrorHorizontal", []],
                ["__flipV", S, "sendShortcutMirrorVertical", []],
                ["__flipReset", S, "sendShortcutMirrorReset", []],
                ["__playPauseAni", N, "playPauseAnimationVideo", []],
                ["__flickViewLeft", N, "currentViewFlick", ["left"]],
                ["__flickViewRight", N, "currentViewFlick", ["right"]],
                ["__flickViewUp", N, "currentViewFlick", ["up"]],
                ["__flickViewDown", N, "currentViewFlick", ["down"]],
                ["__moveViewLeft", N, "currentViewMove", ["left"]],
                ["__moveViewRight", N, "currentViewMove", ["right"]],
                ["__moveViewUp", N, "currentViewMove", ["up"]],
                ["__moveViewDown", N, "currentViewMove", ["down"]],
                ["__goToLeftEdge", N, "currentViewMove", ["leftedge"]],
                ["__goToRightEdge", N, "currentViewMove", ["rightedge"]],
                ["__goToTopEdge", N, "currentViewMove", ["topedge"]],
                ["__goToBottomEdge", N, "currentViewMove", ["bottomedge"]],
                ["__detectBarCodes", N, "currentImageDetectBarCodes", []],
                ["__videoJumpForwards", N, "currentVideoJump", [5]],
                ["__videoJumpBackwards", N, "currentVideoJump", [-5]],
                ["__rename", N, "loaderShow", ["FileRename"]],
                ["__delete", N, "loaderShow", ["FileDelete"]],
                ["__copy", N, "loaderShow", ["FileCopy"]],
                ["__move", N, "loaderShow", ["FileMove"]],
                ["__resetSession", N, "resetSessionData", []],
            ]
            return rows.map(function(r) { return { tag: r[0], cmd: r[0], target: r[1], signal: r[2], args: r[3] } })
        }

        function test_signals(data) {
            const spy = aim(data.target, data.signal)
            verify(commands.run(data.cmd, pos, delta))
            compare(spy.count, 1)
            compare(spy.signalArguments[0].length, data.args.length)
            for(let i = 0; i < data.args.length; ++i)
                compare(spy.signalArguments[0][i], data.args[i])
            if(data.cmd === "__resetSession")
                initTestCase()
        }

        function test_toggles_data() {
            return [
                { tag: "__fullscreenToggle", setting: "interfaceWindowMode" },
                { tag: "__fitInWindow", setting: "imageviewFitInWindow" },
                { tag: "__showFaceTags", setting: "metadataFaceTagsEnabled" },
                { tag: "__toggleAlwaysActualSize", setting: "imageviewAlwaysActualSize" },
            ]
        }

        function test_toggles(data) {
            const before = LMCSettings[data.setting]
            commands.run(data.tag, pos, delta)
            compare(LMCSettings[data.setting], !before)
            commands.run(data.tag, pos, delta)
            compare(LMCSettings[data.setting], before)
        }

        function test_notifications_data() {
            return [
                { tag: "__slideshowQuick", title: "Slideshow started.", text: "", shown: ["SlideshowHandler", "SlideshowControls"] },
                { tag: "__prevSiblingFile", title: "Nothing found", text: "No previous sibling found.", shown: [] },
                { tag: "__undoTrash", title: "Trash", text: "Nothing to restore", shown: [] },
                // casting is switched off in this build: no manager, no discovery
                { tag: "__chromecast", title: "Feature unavailable", text: "Streaming is not supported by this build of Lumento.", shown: [] },
            ]
        }

        function test_notifications(data) {
            commands.run(data.tag, pos, delta)
            compare(notes.count, 1)
            compare(notes.signalArguments[0][0], data.title)
            compare(notes.signalArguments[0][1], data.text)
            const shown = []
            for(let i = 0; i < shows.count; ++i)
                shown.push(shows.signalArguments[i][0])
            compare(shown, data.shown)
            compare(LMCFileFolderModel.countMainView, 2, "the list keeps the file")
        }

        // this build has the sphere viewer: the command asks the view to enter one
        function test_enterPhotoSphere() {
            const spy = aim(LMCNotify, "enterPhotoSphere")
            verify(commands.run("__enterPhotoSphere", pos, delta) !== false)
            compare(spy.count, 1)
            compare(notes.count, 0)
        }

        // with the switch on, the manager is requested
        function test_castingSwitchedOn() {
            commands.castingEnabled = true
            verify(commands.run("__chromecast", pos, delta))
            commands.castingEnabled = false
            compare(notes.count, 0)
            compare(shows.count, 1)
            compare(shows.signalArguments[0][0], "ChromecastManager")
        }

        // the search climbs one level only, so it stays inside the fixture
        function test_siblingShowsFile() {
            const spy = aim(LMCScriptsShortcuts, "sendShortcutShowFile")
            commands.run("__nextSiblingFile", pos, delta)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], fixture.folder + "2/c.png")
            compare(notes.count, 0)
        }

        // The shown rating changes only once the file holds it.
        function test_ratingNeedsStoredWrite() {
            const file = LMCFileFolderModel.currentFile
            LMCConstants.currentStarRating = 0
            commands.run("__setRating3", pos, delta)
            compare(LMCConstants.currentStarRating, 3)
            compare(LMCScriptsImages.getStarRating(file), 3)
            compare(notes.count, 0)

            fixture.spoil(file)
            commands.run("__setRating4", pos, delta)
            fixture.restore()
            compare(LMCConstants.currentStarRating, 3, "a write that did not happen shows nothing new")
            compare(notes.count, 1)
            compare(notes.signalArguments[0][0], "Failed")
            compare(LMCScriptsImages.getStarRating(file), 3)

            notes.clear()
            commands.run("__setRating3", pos, delta)
            compare(notes.count, 0, "the same rating again writes nothing")

            commands.run("__setRating0", pos, delta)
            compare(LMCConstants.currentStarRating, 0)
            compare(LMCScriptsImages.getStarRating(file), 0)
        }

        function test_advancedSortQuick() {
            LMCConstants.advancedSortQuickStart = false
            commands.run("__advancedSortQuick", pos, delta)
            verify(LMCConstants.advancedSortQuickStart)
            compare(shows.signalArguments[0][0], "AdvancedSort")
            LMCConstants.advancedSortQuickStart = false
        }

        function test_resetSessionAndHide() {
            const reset = aim(LMCNotify, "resetSessionData")
            closes.clear()
            const tray = LMCSettings.interfaceTrayIcon
            commands.run("__resetSessionAndHide", pos, delta)
            compare(reset.count, 1)
            compare(closes.count, 1)
            compare(LMCSettings.interfaceTrayIcon, 1)
            LMCSettings.interfaceTrayIcon = tray
            initTestCase()
        }

        function test_contextMenuNotDuringSlideshow() {
            const spy = aim(LMCScriptsShortcuts, "sendShortcutShowGlobalContextMenuAt")
            LMCConstants.slideshowRunning = true
            commands.run("__contextMenu", pos, delta)
            commands.run("__contextMenuTouch", pos, delta)
            LMCConstants.slideshowRunning = false
            compare(spy.count, 0)
        }

        // what needs a current image does nothing on an empty list
        function test_needsCurrentImage() {
            LMCFileFolderModel.fileInFolderMainView = ""
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            for(const cmd of ["__advancedSort", "__advancedSortQuick", "__deletePermanent", "__deleteTrash", "__print",
                              "__defaultFileManager", "__setRating4", "__clipboard", "__viewerMode"])
                commands.run(cmd, pos, delta)
            compare(shows.count, 0)
            compare(notes.count, 0)
            verify(!LMCConstants.advancedSortQuickStart)
            initTestCase()
        }

        // the shown file goes to the clipboard as a file, quietly
        function test_clipboardCurrentFile() {
            LMCScriptsClipboard.copyTextToClipboard("before")
            verify(commands.run("__clipboard", pos, delta))
            compare(LMCScriptsClipboard.getListOfFilesInClipboard(), [LMCFileFolderModel.currentFile])
            compare(notes.count, 0)
        }

        function test_unknownName() {
            verify(!commands.run("__saveAs", pos, delta))
            compare(shows.count + notes.count, 0)
        }
    }
}
