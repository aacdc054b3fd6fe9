import QtQuick
import Lumento

import "LMShortcutsCombos.js" as Combos

// The one place where input becomes commands. It receives no input events itself:
// the application's event hook hands over every key of every window of the program,
// and the mouse areas hand over buttons, moves, wheels and double clicks, so pop-out
// windows feed the same stream as the main window.
Item {

    id: shortcuts_top

    anchors.fill: parent
    focus: true

    // The window whose focus tells whether the keyboard is ours: while no item of it
    // has the focus, another window of the program holds the keys and gets them as
    // "keyEvent". Outside any window (a bare item) the keyboard counts as ours.
    property var keyWindow: Window.window

    // The modal boxes, the backup and the reset of the reset combination; the boxes
    // block in a nested event loop.
    property var dialogs: LMCScriptsConfig
    // what ends the program after that reset
    property var quit: function() { Qt.quit() }

    // The pop-up hub the commands ask whether an element exists.
    property var hub: LMGlobalItems.loaderHub

    property string mouseButton: ""
    property var mousePath: []
    property bool mouseGesture: false
    property point mousePreviousPos: Qt.point(-1, -1)
    property bool wheelRepeatDelayWait: false

    readonly property point noPos: Qt.point(-1, -1)
    readonly property point noWheel: Qt.point(0, 0)

    // Keys pressed before the start-up folder is listed would step through an empty
    // view and be lost: they are held and run in order once it is there (at the
    // latest when heldKeysLimit has passed, so that a listing that never lands keeps
    // nothing back).
    property bool holdKeys: LMCConstants.startupFilePath !== "" && !LMCFileFolderModel.firstFolderMainViewLoaded
                            && !heldKeysLimit.expired
    property var heldKeys: []

    Timer {
        id: heldKeysLimit
        property bool expired: false
        interval: 5000
        running: true
        onTriggered: expired = true
    }

    // one held key per turn; the rate limit times each by its press, not by this
    // timer, which runs in animation time and fires early or in bursts
    Timer {
        id: replayHeldKeys
        interval: 110
        repeat: true
        running: !shortcuts_top.holdKeys && shortcuts_top.heldKeys.length > 0
        triggeredOnStart: true
        onTriggered: {
            const keys = Array.from(shortcuts_top.heldKeys)
            if(keys.length === 0)
                return
            const next = keys.shift()
            shortcuts_top.heldKeys = keys
            // run now, but pressed then: a key pressed long after it must not look
            // too quick to count
            LMCScriptsShortcuts.setReplayedKeyTimestamp(next[2])
            shortcuts_top.dispatchKey(next[0], next[1])
            LMCScriptsShortcuts.setReplayedKeyTimestamp(0)
        }
    }

    LMShortcutsCommands {
        id: commands
        hub: shortcuts_top.hub
    }

    // after an accepted wheel event, the wheel is ignored for this many milliseconds
    Timer {
        id: resetRepeatDelay
        interval: LMCSettings.imageviewMouseWheelRepeatDelay
        onTriggered: shortcuts_top.wheelRepeatDelayWait = false
    }

    Connections {

        target: LMCScriptsShortcuts

        function onExecuteInternalCommand(cmd) {
            shortcuts_top.executeInternalFunction(cmd, shortcuts_top.noPos, shortcuts_top.noWheel)
        }

        function onExecuteInternalCommandWithMousePos(cmd, pos) {
            shortcuts_top.executeInternalFunction(cmd, pos, shortcuts_top.noWheel)
        }

    }

    Connections {

        target: LMCNotify

        // a combination handed over by another instance goes through even while a pop-up is open
        function onCmdShortcutSequence(seq) {
            shortcuts_top.checkComboForShortcut(seq, shortcuts_top.noPos, shortcuts_top.noWheel)
        }

        function onKeyPress(key, modifiers) {
            shortcuts_top.keyPressed(key, modifiers)
        }

        function onKeyRelease(key, modifiers) {
            LMCConstants.shiftKeyPressed = false
            LMCConstants.altKeyPressed = false
        }

        function onMouseWheel(pos, angleDelta, modifiers) {
            shortcuts_top.wheelTurned(pos, angleDelta, modifiers)
        }

        function onMousePressed(modifiers, button, pos) {
            if(LMCConstants.modalWindowOpen) {
                LMCNotify.loaderPassOn("mousePressed", [modifiers, button, pos])
                return
            }
            shortcuts_top.mouseButton = Combos.buttonCombo(shortcuts_top.modifierNames(modifiers),
                                                           LMCScriptsShortcuts.analyzeMouseButton(button))
            shortcuts_top.mousePath = []
            shortcuts_top.mouseGesture = false
            shortcuts_top.mousePreviousPos = pos
        }

        // moves are recorded with or without a button down; the next press starts afresh
        function onMouseMove(x, y) {
            if(LMCConstants.modalWindowOpen) {
                LMCNotify.loaderPassOn("mouseMove", [x, y])
                return
            }
            const dir = LMCScriptsShortcuts.analyzeMouseDirection(Qt.point(x, y), shortcuts_top.mousePreviousPos)
            if(dir === "")
                return
            shortcuts_top.mouseGesture = true
            shortcuts_top.mousePreviousPos = Qt.point(x, y)
            shortcuts_top.mousePath = Combos.appendStroke(shortcuts_top.mousePath, dir)
        }

        // the modifiers and button of the release itself are not used
        function onMouseReleased(modifiers, button, pos) {
            if(LMCConstants.modalWindowOpen) {
                LMCNotify.loaderPassOn("mouseReleased", [modifiers, button, pos])
                return
            }
            const combo = shortcuts_top.mouseGesture ? Combos.gestureCombo(shortcuts_top.mouseButton, shortcuts_top.mousePath)
                                                     : shortcuts_top.mouseButton
            shortcuts_top.mousePath = []
            shortcuts_top.mouseButton = ""
            shortcuts_top.mouseGesture = false
            shortcuts_top.checkComboForShortcut(combo, pos, shortcuts_top.noWheel)
        }

        function onMouseDoubleClicked(modifiers, button, pos) {
            if(LMCConstants.modalWindowOpen)
                return
            shortcuts_top.checkComboForShortcut(Combos.doubleClickCombo(shortcuts_top.modifierNames(modifiers)),
                                                pos, shortcuts_top.noWheel)
        }

    }

    function modifierNames(modifiers) {
        return LMCScriptsShortcuts.analyzeModifier(modifiers)
    }

    function keyboardIsOurs() {
        return keyWindow === null || keyWindow === undefined || keyWindow.activeFocusItem !== null
    }

    function keyPressed(key, modifiers) {

        if(key === Qt.Key_Shift && modifiers === Qt.ShiftModifier)
            LMCConstants.shiftKeyPressed = true
        else if(key === Qt.Key_Alt && modifiers === Qt.AltModifier)
            LMCConstants.altKeyPressed = true

        // behind keys still held, so that the order stays
        if(holdKeys || heldKeys.length > 0) {
            heldKeys = heldKeys.concat([[key, modifiers, LMCScriptsShortcuts.keyTimestamp()]])
            return
        }

        dispatchKey(key, modifiers)
    }

    function dispatchKey(key, modifiers) {

        // an open pop-up, message box, modal extension or slideshow handles the key itself
        if(LMCConstants.modalWindowOpen || LMCConstants.isModalOpen || LMCConstants.slideshowRunning ||
                LMCConstants.modalElementOpen || !keyboardIsOurs()) {
            LMCScriptsShortcuts.sendShortcutDismissGlobalContextMenu()
            LMCNotify.loaderPassOn("keyEvent", [key, modifiers])
            return
        }

        // an open menu of the menu bar moves and closes itself
        if(LMCConstants.isContextmenuOpen("menubar"))
            return

        if(LMCConstants.currentArchiveComboOpen) {
            LMCNotify.currentArchiveCloseCombo()
            return
        }

        const names = modifierNames(modifiers)
        const keyName = LMCScriptsShortcuts.analyzeKeyPress(key)
        const combo = Combos.keyCombo(names, key, keyName)
        // a binding of the shifted symbol wins; stored "Shift+!" keeps working
        const plain = Combos.withoutShift(names, key, keyName)
        checkComboForShortcut(plain !== "" && !isBound(combo) ? plain : combo, noPos, noWheel)
    }

    function isBound(combo) {
        if(LMCShortcuts.getCommandsForShortcut(combo).length === 4)
            return true
        return typeof LMCExtensionsHandler !== "undefined" && LMCExtensionsHandler.getExtensionForShortcut(combo) !== ""
    }

    function wheelTurned(pos, angleDelta, modifiers) {

        if(LMCConstants.modalWindowOpen) {
            LMCNotify.loaderPassOn("mouseWheel", [pos, angleDelta, modifiers])
            return
        }

        // wheels that report one movement several times; starting a running timer
        // would not extend the window anyway
        if(LMCSettings.imageviewMouseWheelRepeatDelay > 0) {
            if(wheelRepeatDelayWait)
                return
            wheelRepeatDelayWait = true
            resetRepeatDelay.start()
        }

        const mods = modifierNames(modifiers)
        // a plain wheel may move the image instead, which the image view does itself
        if(mods.length === 0 && LMCSettings.imageviewUseMouseWheelForImageMove)
            return

        checkComboForShortcut(Combos.wheelCombo(mods, LMCScriptsShortcuts.analyzeMouseWheel(angleDelta)), pos, angleDelta)
    }

    // Decides what one combination does and does it.
    function checkComboForShortcut(combo, mousePos, wheelDelta) {

        console.debug("args: combo =", combo)
        console.debug("args: mousePos =", mousePos)
        console.debug("args: wheelDelta =", wheelDelta)

        if(combo === "Ctrl+Alt+Shift+R") {
            resetToDefaults()
            return
        }

        // while the global context menu is open, any combination only closes it
        if(LMCConstants.isContextmenuOpen("globalcontextmenu")) {
            LMCScriptsShortcuts.sendShortcutDismissGlobalContextMenu()
            return
        }

        if(combo === "Esc" && leaveSpecialMode())
            return

        if(claimedByShownFile(combo))
            return

        const data = LMCShortcuts.getCommandsForShortcut(combo)
        if(data.length !== 4) {
            showExtensionFor(combo)
            return
        }

        const cmds = data[0]
        if(cmds.length === 0)
            return

        // one rate check for the whole dispatch, so every command of a binding runs
        const throttled = LMCScriptsShortcuts.getCurrentTimestampDiffLessThan(100) === 1

        if(parseInt(data[1]) === 0) {
            for(let i = 0; i < cmds.length; ++i) {
                if(!runCommand(cmds[i], mousePos, wheelDelta, throttled))
                    return
            }
        } else {
            const index = LMCShortcuts.getNextCommandInCycle(combo, parseInt(data[2]), cmds.length)
            runCommand(cmds[index], mousePos, wheelDelta, throttled)
        }
    }

    // false: the rest of the binding is skipped
    function runCommand(cmd, mousePos, wheelDelta, throttled) {
        if(Combos.isInternal(cmd)) {
            runInternal(cmd, mousePos, wheelDelta, throttled)
            return true
        }
        return runExternal(cmd)
    }

    function runExternal(cmd) {
        if(LMCFileFolderModel.countMainView === 0)
            return false
        const ext = Combos.splitExternal(cmd)
        if(ext === null)
            return false
        // split first, then substitute, and no shell: a file name stays one argument
        LMCScriptsShortcuts.executeExternal(ext.program, ext.arguments, LMCFileFolderModel.currentFile)
        if(ext.closeWindow)
            LMCNotify.windowClose()
        return true
    }

    // Runs one internal command by name, at most once per 100 ms.
    function executeInternalFunction(cmd, mousePos, wheelDelta) {
        runInternal(cmd, mousePos, wheelDelta, LMCScriptsShortcuts.getCurrentTimestampDiffLessThan(100) === 1)
    }

    function runInternal(cmd, mousePos, wheelDelta, throttled) {

        if(throttled && !Combos.isRateExempt(cmd))
            return

        LMCScriptsShortcuts.setCurrentTimestamp()

        console.debug("args: cmd =", cmd)
        console.debug("args: mousePos =", mousePos)
        console.debug("args: wheelDelta =", wheelDelta)

        LMCConstants.lastExecutedShortcutCommand = cmd
        commands.run(cmd, mousePos, wheelDelta)
    }

    // Escape first leaves what the user entered; the first match wins.
    function leaveSpecialMode() {

        if(LMCConstants.whichContextMenusOpen.length > 0) {
            LMCNotify.closeAllContextMenus()
            return true
        }

        if(LMCFileFolderModel.isPDF === true && LMCSettings.imageviewEscapeExitDocument) {
            LMCFileFolderModel.disableViewerMode()
            return true
        }
        if(LMCFileFolderModel.isARC === true && LMCSettings.imageviewEscapeExitArchive) {
            LMCFileFolderModel.disableViewerMode()
            return true
        }

        if(LMCConstants.barcodeDisplayed && LMCSettings.imageviewEscapeExitBarcodes) {
            LMCNotify.currentImageDetectBarCodes()
            return true
        }

        if(LMCSettings.imageviewEscapeExitFilter && LMCFileFolderModel.isUserFilterSet()) {
            LMCFileFolderModel.removeAllUserFilter()
            return true
        }

        if(LMCConstants.faceTaggingMode) {
            LMCNotify.stopFaceTagging()
            return true
        }

        return false
    }

    // Arrow keys, Space and Escape may act on what is shown instead of running shortcuts.
    function claimedByShownFile(combo) {

        const leftRight = combo === "Left" || combo === "Right"
        const step = combo === "Left" ? -1 : 1
        const space = combo === "Space"
        const file = LMCFileFolderModel.currentFile

        if(LMCConstants.currentlyShowingVideo &&
                ((leftRight && LMCSettings.filetypesVideoLeftRightJumpVideo) || (space && LMCSettings.filetypesVideoSpacePause)) &&
                isVideo(file)) {
            if(leftRight)
                LMCNotify.currentVideoJump(5*step)
            else
                LMCNotify.playPauseAnimationVideo()
            return true
        }

        if(LMCConstants.currentImageIsAnimated &&
                ((leftRight && LMCSettings.filetypesAnimatedLeftRight) || (space && LMCSettings.filetypesAnimatedSpacePause)) &&
                commands.imageIs("isItAnimated", file)) {
            if(leftRight)
                LMCNotify.currentAnimatedJump(step)
            else
                LMCNotify.playPauseAnimationVideo()
            return true
        }

        if(LMCConstants.currentImageIsMotionPhoto && space && LMCSettings.filetypesMotionSpacePause) {
            LMCNotify.playPauseAnimationVideo()
            return true
        }

        if(LMCConstants.currentImageIsDocument && leftRight && LMCSettings.filetypesDocumentLeftRight &&
                LMCFileFolderModel.isPDF !== true && commands.imageIs("isPDFDocument", file)) {
            LMCNotify.currentDocumentJump(step)
            return true
        }

        if(LMCConstants.currentImageIsArchive && leftRight && LMCSettings.filetypesArchiveLeftRight &&
                LMCFileFolderModel.isARC !== true && commands.imageIs("isArchive", file)) {
            LMCNotify.currentArchiveJump(step)
            return true
        }

        if(LMCConstants.showingPhotoSphere) {
            if(LMCSettings.filetypesPhotoSphereArrowKeys && (leftRight || combo === "Up" || combo === "Down")) {
                LMCNotify.currentViewMove(combo.toLowerCase())
                return true
            }
            // a sphere that opened by itself is left by moving on, not by Escape
            if(combo === "Esc" && LMCSettings.imageviewEscapeExitSphere &&
                    (!commands.imageIs("isPhotoSphere", file) || !LMCSettings.filetypesPhotoSphereAutoLoad)) {
                LMCNotify.exitPhotoSphere()
                return true
            }
        }

        return false
    }

    // Suffixes compare in lower case: the enabled formats are listed that way.
    function isVideo(file) {
        const suffix = LMCScriptsFilesPaths.getSuffixLowerCase(file)
        const complete = LMCScriptsFilesPaths.getCompleteSuffixLowerCase(file)
        const inList = function(key) {
            const list = LMCImageHandler.getEnabledSuffixes(key)
            return list.indexOf(suffix) !== -1 || list.indexOf(complete) !== -1
        }
        return (LMCScriptsConfig.isVideoQtSupportEnabled() && inList("video")) ||
               (LMCScriptsConfig.isMPVSupportEnabled() && inList("libmpv"))
    }

    function showExtensionFor(combo) {
        // extensions are loaded by their own handler, which is not part of the program yet
        if(typeof LMCExtensionsHandler === "undefined")
            return
        const ext = LMCExtensionsHandler.getExtensionForShortcut(combo)
        if(ext !== "")
            LMCNotify.loaderShowExtension(ext)
    }

    // The configuration is backed up first, as the settings manager's reset does; without
    // a backup nothing is reset. What the reset could not do is said, not passed over.
    function resetToDefaults() {

        console.log("Detected shortcut for resetting Lumento")

        // the markup is our own: the note is shown as formatted text
        dialogs.askForConfirmationFormatted(qsTranslate("configuration", "Reset Lumento to its default state."),
                                            qsTranslate("configuration", "Do you want to reset Lumento to its default state? If you encounter any issues with your configuration, you should be able to fix it this way."),
                                            "<b>" + qsTranslate("configuration", "Warning: This step cannot be undone!") + "</b>",
                                            yes => { if (yes) shortcuts_top.resetConfirmed() })
    }

    function resetConfirmed() {
        // the backup holds what is shown: pending changes first
        LMCShortcuts.commitDatabase()
        LMCSettings.commitDatabase()
        const backup = dialogs.backupConfig()
        if(backup === "") {
            dialogs.inform(qsTranslate("configuration", "Reset cancelled"),
                           qsTranslate("configuration", "The current configuration could not be saved as a backup in the folder \"backups\" of the configuration folder, so nothing was reset."))
            return
        }

        LMCSettings.closeDatabase()
        LMCShortcuts.closeDatabase()
        // the location cache has its own service, not part of the program yet
        if(typeof LMCLocation !== "undefined")
            LMCLocation.closeDatabase()
        LMCScriptsContextMenu.closeDatabase()
        const failed = dialogs.callStartupSetupFresh()
        // the program ends once the box is answered
        if(failed.length === 0)
            dialogs.inform(qsTranslate("configuration", "Restart Lumento"),
                           qsTranslate("configuration", "Lumento has been reset to its defaults and will need to be restarted.") + " " +
                           qsTranslate("configuration", "A backup of the previous configuration was saved as %1.").arg(backup),
                           () => shortcuts_top.quit())
        else
            dialogs.inform(qsTranslate("configuration", "Reset incomplete"),
                           qsTranslate("configuration", "Not everything could be reset: %1 stayed as before. Lumento will need to be restarted.").arg(failed.join(", ")) + " " +
                           qsTranslate("configuration", "A backup of the previous configuration was saved as %1.").arg(backup),
                           () => shortcuts_top.quit())
    }

}
