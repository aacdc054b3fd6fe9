import QtQuick
import QtTest
import Lumento

// The dispatch of one combination: what claims it first, how bound commands run,
// the rate limit, cycling, external programs, and the road from another instance.
Item {
    id: root
    width: 400
    height: 400

    LMShortcuts {
        id: dispatcher
        keyWindow: null
        // a hub that has every element, so the commands hand every request over
        hub: everything
        // the boxes, the backup and the reset as the test answers them, every call noted
        dialogs: QtObject {
            property int asked: 0
            property bool answer: false
            property string backup: ""
            property var failed: []
            property var calls: []
            function askForConfirmation(title, text, info, done) { calls = calls.concat([["askForConfirmation", info]]); ++asked; done(answer) }
            function askForConfirmationFormatted(title, text, info, done) { calls = calls.concat([["askForConfirmationFormatted", info]]); ++asked; done(answer) }
            function backupConfig() { calls = calls.concat([["backupConfig"]]); return backup }
            function callStartupSetupFresh() { calls = calls.concat([["callStartupSetupFresh"]]); return failed }
            function inform(title, text, done) { calls = calls.concat([["inform", title, text]]); if (done !== undefined) done() }
        }
        quit: function() { dispatcher.dialogs.calls = dispatcher.dialogs.calls.concat([["quit"]]) }
    }

    SignalSpy { id: shows; target: LMCNotify; signalName: "loaderShow" }
    SignalSpy { id: passOn; target: LMCNotify; signalName: "loaderPassOn" }
    SignalSpy { id: moves; target: LMCNotify; signalName: "currentViewMove" }
    SignalSpy { id: nexts; target: LMCScriptsShortcuts; signalName: "sendShortcutShowNextImage" }
    SignalSpy { id: dismiss; target: LMCScriptsShortcuts; signalName: "sendShortcutDismissGlobalContextMenu" }
    SignalSpy { id: closes; target: LMCNotify; signalName: "windowClose" }

    TestCase {
        name: "Dispatch"
        when: windowShown

        function shown() {
            const r = []
            for(let i = 0; i < shows.count; ++i)
                r.push(shows.signalArguments[i][0])
            return r
        }

        function bind(combos, cmds, cycle, timeout) {
            LMCShortcuts.saveAllCurrentShortcuts([[combos, cmds, cycle, timeout, cycle === 0 ? 1 : 0]])
        }

        function loadFolder() {
            LMCFileFolderModel.fileInFolderMainView = fixture.folder + "/a.png"
            tryCompare(LMCFileFolderModel, "countMainView", 2)
            tryVerify(function() { return LMCFileFolderModel.currentFile !== "" })
        }

        function aim(target, signalName) {
            spy.target = target
            spy.signalName = signalName
            spy.clear()
            return spy
        }

        function init() {
            // the rate limit of the previous test must not reach into this one
            wait(110)
            for(const spy of [shows, passOn, moves, nexts, dismiss, closes])
                spy.clear()
        }

        function cleanup() {
            LMCShortcuts.setDefault()
        }

        // The mend: the rate limit is checked once per dispatch, not per command.
        function test_severalCommandsAllRun() {
            bind(["F2"], ["__about", "__settings", "__find"], 0, 0)
            LMCNotify.keyPress(Qt.Key_F2, 0)
            compare(shown(), ["About", "SettingsManager", "Find"])
            LMCNotify.keyPress(Qt.Key_F2, 0)
            compare(shows.count, 3, "a second dispatch within 100 ms runs nothing")
        }

        // Keys that come before the start-up folder is listed run once it is, in
        // order, each of them: the rate limit drops none.
        function test_keysHeldUntilReady() {
            LMCShortcuts.saveAllCurrentShortcuts([[["F2"], ["__about"], 0, 0, 1], [["F3"], ["__settings"], 0, 0, 1]])
            dispatcher.holdKeys = true
            LMCNotify.keyPress(Qt.Key_F2, 0)
            LMCNotify.keyPress(Qt.Key_F3, 0)
            wait(300)
            compare(shows.count, 0)
            dispatcher.holdKeys = false
            tryCompare(shows, "count", 2)
            compare(shown(), ["About", "SettingsManager"])
            compare(dispatcher.heldKeys.length, 0)
            // the next key goes straight through again
            wait(110)
            LMCNotify.keyPress(Qt.Key_F2, 0)
            compare(shows.count, 3)
        }

        function test_rateLimit() {
            LMCScriptsShortcuts.executeInternalCommand("__about")
            LMCScriptsShortcuts.executeInternalCommand("__settings")
            compare(shown(), ["About"])
            compare(LMCConstants.lastExecutedShortcutCommand, "__about")

            wait(110)
            for(let i = 0; i < 4; ++i) {
                LMCScriptsShortcuts.executeInternalCommand("__moveViewLeft")
                wait(30)
            }
            compare(moves.count, 4, "moves are never throttled")
            LMCScriptsShortcuts.executeInternalCommand("__about")
            compare(shows.count, 1, "but they restart the window for the others")
        }

        function test_cycling() {
            bind(["F3"], ["__about", "__settings", "__find"], 1, 0)
            for(let i = 0; i < 4; ++i) {
                LMCNotify.keyPress(Qt.Key_F3, 0)
                wait(110)
            }
            compare(shown(), ["About", "SettingsManager", "Find", "About"])
        }

        function test_emptyCycleRunsNothing() {
            bind(["F4"], [], 1, 0)
            LMCNotify.keyPress(Qt.Key_F4, 0)
            compare(shows.count, 0)
        }

        function test_externalCommands() {
            const marker = fixture.folder + "/a.png.ran"
            bind(["F6"], ["/usr/bin/touch:/:/:%f.ran:/:/:1", "__about"], 0, 0)

            // nothing listed: neither the program nor the rest of the binding runs
            LMCFileFolderModel.fileInFolderMainView = ""
            tryCompare(LMCFileFolderModel, "countMainView", 0)
            LMCNotify.keyPress(Qt.Key_F6, 0)
            compare(shows.count, 0)
            compare(closes.count, 0)

            loadFolder()
            compare(LMCFileFolderModel.currentFile, fixture.folder + "/a.png")
            LMCNotify.keyPress(Qt.Key_F6, 0)
            tryVerify(function() { return fixture.exists(marker) }, 5000)
            compare(closes.count, 1, "close flag 1 closes the window")
            compare(shown(), ["About"])

            // a command that is not three fields stops the binding
            wait(110)
            shows.clear()
            bind(["F7"], ["/usr/bin/touch:/:/:x", "__about"], 0, 0)
            LMCNotify.keyPress(Qt.Key_F7, 0)
            compare(shows.count, 0)
        }

        // Escape leaves one special state per press; only then does its binding run.
        function test_escapeChain_data() {
            return [
                { tag: "context menu", set: function() { LMCConstants.addToWhichContextMenusOpen("thumbnailmenu") },
                  reset: function() { LMCConstants.removeFromWhichContextMenusOpen("thumbnailmenu") },
                  target: LMCNotify, signal: "closeAllContextMenus" },
                { tag: "bar codes", set: function() { LMCConstants.barcodeDisplayed = true },
                  reset: function() { LMCConstants.barcodeDisplayed = false },
                  target: LMCNotify, signal: "currentImageDetectBarCodes" },
                { tag: "face tagging", set: function() { LMCConstants.faceTaggingMode = true },
                  reset: function() { LMCConstants.faceTaggingMode = false },
                  target: LMCNotify, signal: "stopFaceTagging" },
                { tag: "sphere entered by hand", set: function() { LMCConstants.showingPhotoSphere = true },
                  reset: function() { LMCConstants.showingPhotoSphere = false },
                  target: LMCNotify, signal: "exitPhotoSphere" },
            ]
        }

        function test_escapeChain(data) {
            const spy = aim(data.target, data.signal)
            data.set()
            LMCNotify.keyPress(Qt.Key_Escape, 0)
            data.reset()
            compare(spy.count, 1)
            compare(shows.count, 0, "the binding of Esc does not run")

            // nothing left to leave: the default binding opens the file dialog
            wait(110)
            LMCNotify.keyPress(Qt.Key_Escape, 0)
            compare(spy.count, 1)
            compare(shown(), ["FileDialog"])
        }

        function test_escapeRemovesFilter() {
            loadFolder()
            LMCFileFolderModel.nameFilters = ["a"]
            verify(LMCFileFolderModel.isUserFilterSet())
            LMCNotify.keyPress(Qt.Key_Escape, 0)
            verify(!LMCFileFolderModel.isUserFilterSet())
            compare(shows.count, 0)

            // a setting that keeps the filter lets Esc through
            wait(110)
            LMCSettings.imageviewEscapeExitFilter = false
            LMCFileFolderModel.nameFilters = ["a"]
            LMCNotify.keyPress(Qt.Key_Escape, 0)
            LMCSettings.imageviewEscapeExitFilter = true
            verify(LMCFileFolderModel.isUserFilterSet())
            LMCFileFolderModel.removeAllUserFilter()
            compare(shown(), ["FileDialog"])
        }

        function test_shownFileClaimsKeys() {
            const spy = aim(LMCNotify, "playPauseAnimationVideo")
            LMCConstants.currentImageIsMotionPhoto = true
            LMCNotify.keyPress(Qt.Key_Space, 0)
            LMCConstants.currentImageIsMotionPhoto = false
            compare(spy.count, 1)

            LMCConstants.showingPhotoSphere = true
            LMCSettings.filetypesPhotoSphereArrowKeys = true
            LMCNotify.keyPress(Qt.Key_Up, 0)
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCSettings.filetypesPhotoSphereArrowKeys = false
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCConstants.showingPhotoSphere = false
            compare(moves.count, 2)
            compare(moves.signalArguments[0][0], "up")
            compare(moves.signalArguments[1][0], "right")
            compare(nexts.count, 1, "with arrow keys off the sphere does not claim them")
        }

        // the suffix of a video counts whatever its case
        function test_videoTakesArrowsAndSpace() {
            LMCFileFolderModel.fileInFolderMainView = fixture.video
            tryCompare(LMCFileFolderModel, "currentFile", fixture.video)
            const jumps = aim(LMCNotify, "currentVideoJump")
            LMCConstants.currentlyShowingVideo = true
            LMCSettings.filetypesVideoLeftRightJumpVideo = true
            LMCNotify.keyPress(Qt.Key_Left, 0)
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCSettings.filetypesVideoLeftRightJumpVideo = false
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCConstants.currentlyShowingVideo = false
            compare(jumps.count, 2)
            compare(jumps.signalArguments[0][0], -5)
            compare(jumps.signalArguments[1][0], 5)
            compare(nexts.count, 1, "with the setting off Right goes to the next file")
        }

        // inside a window whose focus item holds the keyboard, keys are dispatched
        function test_ownWindowHoldsKeys() {
            const own = createTemporaryObject(windowedComp, root)
            compare(own.keyWindow, root.Window.window)
            verify(own.keyWindow.activeFocusItem !== null)
            // the other dispatcher stands for one whose window lost the keyboard
            dispatcher.keyWindow = { "activeFocusItem": null }
            LMCNotify.keyPress(Qt.Key_Right, 0)
            dispatcher.keyWindow = null
            compare(nexts.count, 1, "dispatched by the one in the focused window")
            compare(passOn.count, 1, "passed on by the other")
        }

        function test_globalContextMenuOnlyCloses() {
            LMCConstants.addToWhichContextMenusOpen("globalcontextmenu")
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCConstants.removeFromWhichContextMenusOpen("globalcontextmenu")
            compare(dismiss.count, 1)
            compare(nexts.count, 0)
        }

        // an open menu of the menu bar handles its keys: Escape closes it and nothing else
        function test_menuBarMenuTakesKeys() {
            LMCConstants.addToWhichContextMenusOpen("menubar")
            LMCNotify.keyPress(Qt.Key_Escape, 0)
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCConstants.removeFromWhichContextMenusOpen("menubar")
            compare(nexts.count, 0)
            compare(passOn.count, 0)
            LMCNotify.keyPress(Qt.Key_Right, 0)
            compare(nexts.count, 1)
        }

        function test_archiveListTakesKey() {
            const spy = aim(LMCNotify, "currentArchiveCloseCombo")
            LMCConstants.currentArchiveComboOpen = true
            LMCNotify.keyPress(Qt.Key_Right, 0)
            LMCConstants.currentArchiveComboOpen = false
            compare(spy.count, 1)
            compare(nexts.count, 0)
        }

        // keys go to whatever holds them as "keyEvent"
        function test_keysPassedOn_data() {
            return [
                { tag: "pop-up", set: function(v) { LMCConstants.modalAboutOpen = v } },
                { tag: "message box", set: function(v) { LMCConstants.modalWindowOpen = v } },
                { tag: "slideshow", set: function(v) { LMCConstants.slideshowRunning = v } },
                { tag: "modal extension", set: function(v) { LMCConstants.modalElementOpen = v } },
                { tag: "another window", set: function(v) { dispatcher.keyWindow = v ? { "activeFocusItem": null } : null } },
            ]
        }

        function test_keysPassedOn(data) {
            data.set(true)
            LMCNotify.keyPress(Qt.Key_Right, Qt.ShiftModifier)
            LMCNotify.keyPress(Qt.Key_R, Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier)
            data.set(false)
            compare(nexts.count, 0)
            compare(dispatcher.dialogs.asked, 0, "not even the reset combination")
            compare(dismiss.count, 2)
            compare(passOn.count, 2)
            compare(passOn.signalArguments[0][0], "keyEvent")
            compare(passOn.signalArguments[0][1], [Qt.Key_Right, Qt.ShiftModifier])
        }

        // a message box gets the pointer too; double clicks are dropped meanwhile
        function test_pointerPassedOnToMessageBox() {
            bind(["Double Click", "Left Button"], ["__about"], 0, 0)
            LMCConstants.modalWindowOpen = true
            LMCNotify.mousePressed(0, Qt.LeftButton, Qt.point(1, 2))
            LMCNotify.mouseMove(3, 4)
            LMCNotify.mouseReleased(0, Qt.LeftButton, Qt.point(1, 2))
            LMCNotify.mouseWheel(Qt.point(1, 2), Qt.point(0, 120), 0)
            LMCNotify.mouseDoubleClicked(0, Qt.LeftButton, Qt.point(1, 2))
            LMCConstants.modalWindowOpen = false
            const verbs = []
            for(let i = 0; i < passOn.count; ++i)
                verbs.push(passOn.signalArguments[i][0])
            compare(verbs, ["mousePressed", "mouseMove", "mouseReleased", "mouseWheel"])
            compare(passOn.signalArguments[1][1], [3, 4])
            compare(shows.count, 0)
        }

        function test_modifierKeyFlags() {
            LMCNotify.keyPress(Qt.Key_Shift, Qt.ShiftModifier)
            verify(LMCConstants.shiftKeyPressed)
            LMCNotify.keyPress(Qt.Key_Alt, Qt.AltModifier | Qt.ShiftModifier)
            verify(!LMCConstants.altKeyPressed, "only Alt alone counts")
            LMCNotify.keyRelease(Qt.Key_A, 0)
            verify(!LMCConstants.shiftKeyPressed)
            LMCNotify.keyPress(Qt.Key_Alt, Qt.AltModifier)
            verify(LMCConstants.altKeyPressed)
            LMCNotify.keyRelease(Qt.Key_Alt, 0)
            verify(!LMCConstants.altKeyPressed)
        }

        // Yes: the backup first, and only with a backup the reset; the box after it says
        // what the reset did. The question's note is our own markup, shown formatted.
        function test_resetAccepted_data() {
            return [
                { tag: "no backup", backup: "", failed: [], steps: ["backupConfig", "inform"], title: "Reset cancelled", says: ["nothing was reset"] },
                { tag: "reset", backup: "/b/lumentoconfig_1.lmt", failed: [], steps: ["backupConfig", "callStartupSetupFresh", "inform", "quit"],
                  title: "Restart Lumento", says: ["has been reset", "/b/lumentoconfig_1.lmt"] },
                { tag: "partly reset", backup: "/b/lumentoconfig_2.lmt", failed: ["the shortcuts"],
                  steps: ["backupConfig", "callStartupSetupFresh", "inform", "quit"], title: "Reset incomplete",
                  says: ["the shortcuts stayed as before", "/b/lumentoconfig_2.lmt"] },
            ]
        }
        function test_resetAccepted(data) {
            const d = dispatcher.dialogs
            d.answer = true
            d.backup = data.backup
            d.failed = data.failed
            d.calls = []
            LMCNotify.keyPress(Qt.Key_R, Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier)
            d.answer = false
            // the databases closed for the reset open again for the next tests
            LMCShortcuts.reopenDatabase()
            compare(d.calls[0], ["askForConfirmationFormatted", "<b>Warning: This step cannot be undone!</b>"])
            compare(d.calls.slice(1).map(c => c[0]), data.steps)
            const box = d.calls.filter(c => c[0] === "inform")[0]
            compare(box[1], data.title)
            for (const part of data.says)
                verify(box[2].indexOf(part) !== -1, box[2] + " should say " + part)
            verify(box[2].indexOf("has been reset") === -1 || data.failed.length === 0, "a partial reset is not called done")
            d.asked = 0
        }

        // Cancel leaves everything, even a command bound to the same string.
        function test_resetDeclined() {
            bind(["Ctrl+Alt+Shift+R"], ["__about"], 0, 0)
            LMCNotify.keyPress(Qt.Key_R, Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier)
            compare(dispatcher.dialogs.asked, 1)
            compare(shows.count, 0)
            compare(LMCShortcuts.getCommandsForShortcut("Ctrl+Alt+Shift+R").length, 4)
        }

        // An element the hub does not have: the command answers false, requests
        // nothing and logs it once however often the key is pressed; one it has
        // answers true. The hub itself warns once per unknown name as well.
        function test_missingElementsAnswerFalse() {
            const hub = createTemporaryObject(hubComp, root)
            hub.elementLoaders["About"] = createTemporaryObject(popupLoaderComp, root)
            // the file actions stand for elements the hub does not have
            for (const name of ["FileRename", "FileDelete", "FileCopy", "FileMove"])
                delete hub.elementLoaders[name]
            compare(LMGlobalItems.loaderHub, hub)
            dispatcher.hub = hub
            try {
                missingElementsAnswerFalse(hub)
            } finally {
                dispatcher.hub = everything
            }
        }

        function missingElementsAnswerFalse(hub) {
            LMCShortcuts.saveAllCurrentShortcuts([[["F8"], ["__rename"], 0, 0, 1], [["F9"], ["__about"], 0, 0, 1]])

            ignoreWarning("Not part of the program yet: FileRename")
            LMCNotify.keyPress(Qt.Key_F8, 0)
            failOnWarning(/Not part of the program yet: FileRename|element not found: FileRename/)
            for(let i = 0; i < 2; ++i) {
                wait(110)
                LMCNotify.keyPress(Qt.Key_F8, 0)
            }
            compare(shows.count, 0)
            compare(LMCConstants.lastExecutedShortcutCommand, "__rename")

            wait(110)
            LMCNotify.keyPress(Qt.Key_F9, 0)
            compare(shown(), ["About"])

            const cmds = createTemporaryObject(commandsComp, root, { hub: hub })
            verify(cmds.run("__about", dispatcher.noPos, dispatcher.noWheel))
            for(const cmd of ["__delete", "__copy", "__move"]) {
                ignoreWarning(new RegExp("Not part of the program yet: "))
                verify(!cmds.run(cmd, dispatcher.noPos, dispatcher.noWheel), cmd)
            }

            ignoreWarning("Warning: element not found: Abuot")
            LMCNotify.loaderShow("Abuot")
            LMCNotify.loaderShow("Abuot")
        }

        // "lumento --send-shortcut Right": the back-end hub, the QML hub, the default
        // binding and "__next", even while a pop-up holds the keys
        function test_shortcutFromOtherInstance() {
            LMCConstants.modalAboutOpen = true
            fixture.sendShortcutFromOtherInstance("Right")
            LMCConstants.modalAboutOpen = false
            compare(nexts.count, 1)
            compare(LMCConstants.lastExecutedShortcutCommand, "__next")
        }
    }

    Component {
        id: windowedComp
        LMShortcuts {}
    }

    QtObject {
        id: everything
        function knows(name) { return true }
    }
    Component { id: hubComp; LMLoader {} }
    Component { id: popupLoaderComp; Loader { active: false; sourceComponent: Component { Item {} } } }
    Component { id: commandsComp; LMShortcutsCommands {} }

    // re-aimed per case: a spy created and destroyed per case stays connected to the singletons
    SignalSpy { id: spy }
}
