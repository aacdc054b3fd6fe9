import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1400
    height: 900

    Component { id: hubComp; LMLoader {} }
    Component { id: stubComp; StubPage {} }
    Component { id: lookComp; LMSettingsImageViewLook {} }
    // a page whose rows are made over several frames after the page itself
    Component {
        id: slowComp
        StubPage {
            Repeater {
                model: 300
                Text { text: "row " + index }
            }
        }
    }
    // the manager on its own, with the stub standing in for pages still to come
    Component {
        id: managerComp
        LMSettingsManager {
            width: 1000
            height: 700
            availableHeight: 600
            pageComponents: ({ "LMSettingsImageViewLook": lookComp, "LMSettingsImageViewCache": stubComp,
                               "LMSettingsImageViewMetadata": stubComp, "LMSettingsThumbnailsBar": stubComp,
                               "LMSettingsOtherSlideshow": stubComp })
        }
    }
    Item { id: detectStub; visible: false }

    SignalSpy { id: commandSpy; target: LMCNotify; signalName: "settingsmanagerSendCommand" }
    SignalSpy { id: elementSpy; target: LMCNotify; signalName: "elementSignal" }

    TestCase {
        name: "SettingsManager"
        when: windowShown

        property var hub: null

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.interfacePopoutSettingsManager = false
            LMCWindowGeometry.settingsmanagerForcePopout = false
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.generalCompactSettings = false
            LMCSettings.imageviewMargin = 5
            LMCConstants.availableWidth = 1000
            LMCConstants.availableHeight = 700
            LMCConstants.settingsManagerSettingChanged = false
            detectStub.visible = false
            commandSpy.clear()
            elementSpy.clear()
        }
        function cleanup() {
            LMCConstants.modalSettingsManagerOpen = false
            LMCConstants.settingsManagerSettingChanged = false
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.generalCompactSettings = false
            LMCSettings.imageviewMargin = 5
        }

        function sent(what) { return commandSpy.signalArguments.filter(a => a[0] === what).length }
        function closeRequests() { return elementSpy.signalArguments.filter(a => a[0] === "SettingsManager" && a[1] === "forceHide").length }
        function key(k, mods) { LMCNotify.loaderPassOn("keyEvent", [k, mods === undefined ? 0 : mods]) }
        function page(m) { return m.maintabbar.currentIndex + "_" + m.maintabbar.currentComponents[m.maintabbar.currentIndex] }

        // the manager inside the program's hub and frame
        function open() {
            hub = createTemporaryObject(hubComp, root)
            LMCNotify.loaderShow("SettingsManager")
            const m = hub.elementLoaders["SettingsManager"].popup
            verify(m !== null)
            verify(LMCConstants.modalSettingsManagerOpen)
            compare(page(m), "0_ovin", "the first page of the first category")
            // the checks below edit the margin of "Look"
            m.maintabbar.gotoMainCategory(1)
            return m
        }
        // a page after a step is made over frames: wait for it
        function margin(m) {
            tryVerify(() => m.settings_loader.item !== null && findChild(m.settings_loader.item, "marginslider") !== null, 5000)
            return findChild(m.settings_loader.item, "marginslider")
        }
        function isStub(p) { return p !== null && p.loads !== undefined }
        function livePages(m) {
            const live = []
            for (let i = 0; i < m.settings_loader.children.length; ++i)
                if (m.settings_loader.children[i].retired === false)
                    live.push(m.settings_loader.children[i])
            return live
        }
        function frameShown() { return hub.elementLoaders["SettingsManager"].item.opacity > 0 }

        function test_opensAtLook() {
            const m = open()
            compare(m.title, "Settings Manager")
            compare(page(m), "1_look")
            compare(m.button1.text, "Apply changes")
            compare(m.button2.text, "Revert changes")
            compare(m.button3.text, "Close")
            verify(!m.button1.enabled)
            verify(!m.button2.enabled)
            margin(m).setValue(90)
            verify(m.button1.enabled)
            verify(m.button2.enabled)
            verify(!m.popInOutButton.enabled, "no move to a window while edits are pending")
            m.button1.clicked()
            compare(LMCSettings.imageviewMargin, 90)
            verify(!m.button1.enabled)
            verify(m.popInOutButton.enabled)
        }

        function test_tabColumnWidth_data() {
            return [ { tag: "800", w: 800, tabs: 200 }, { tag: "1000", w: 1000, tabs: 250 }, { tag: "1400", w: 1400, tabs: 350 } ]
        }
        function test_tabColumnWidth(data) {
            const m = createTemporaryObject(managerComp, root, { width: data.w })
            compare(m.maintabbar.width, data.tabs)
            compare(m.flickable.width, data.w - data.tabs - 2)
            compare(m.settings_loader.width, m.flickable.width - 20)
            compare(m.settings_loader.item.availableHeight, m.flickable.height)
        }

        // a close with edits pending asks; each answer
        function test_closeWithPendingEdits_data() {
            return [
                { tag: "cancel", answer: "cancelDialog", open: true, stored: 5 },
                { tag: "discard", answer: "discardDialog", open: false, stored: 5 },
                { tag: "apply", answer: "acceptDialog", open: false, stored: 42 },
            ]
        }
        function test_closeWithPendingEdits(data) {
            const m = open()
            margin(m).setValue(42)
            m.button3.clicked()
            verify(frameShown())
            compare(m.confirmUnsaved.opacity, 1)
            compare(m.confirmUnsaved.cat, "-")
            m.confirmUnsaved[data.answer]()
            compare(frameShown(), data.open)
            compare(LMCConstants.modalSettingsManagerOpen, data.open)
            compare(LMCSettings.imageviewMargin, data.stored)
            if (data.open) {
                verify(m.button1.enabled, "the edit stays staged")
                compare(margin(m).value, 42)
            } else {
                LMCNotify.loaderShow("SettingsManager")
                compare(margin(m).value, data.stored, "the next opening shows what is stored")
                verify(!m.button1.enabled)
            }
        }

        function test_newFileClosesWithoutWriting() {
            const m = open()
            margin(m).setValue(33)
            m.button3.clicked()
            compare(m.confirmUnsaved.opacity, 1)
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            verify(!frameShown())
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCSettings.imageviewMargin, 5)
            compare(m.confirmUnsaved.opacity, 0)
            LMCNotify.loaderShow("SettingsManager")
            compare(margin(m).value, 5)
        }

        function test_bottomLeftBoxesWriteAtOnce() {
            const m = open()
            m.compactCheck.toggle()
            m.compactCheck.toggled()
            verify(LMCSettings.generalCompactSettings)
            m.autoSaveCheck.toggle()
            m.autoSaveCheck.toggled()
            verify(LMCSettings.generalAutoSaveSettings)
            margin(m).setValue(12)
            compare(LMCSettings.imageviewMargin, 12)
            verify(!m.button1.enabled)
            LMCSettings.generalAutoSaveSettings = false
            verify(!m.autoSaveCheck.checked, "the box follows the setting again")
        }

        function test_windowFrame_data() {
            return [
                { tag: "in the window", variant: "modern", popout: false, window: false, popin: true },
                { tag: "popped out", variant: "modern", popout: true, window: true, popin: true },
                { tag: "integrated", variant: "integrated", popout: false, window: true, popin: false },
            ]
        }
        function test_windowFrame(data) {
            const before = LMCSettings.generalInterfaceVariant
            try {
                LMCSettings.generalInterfaceVariant = data.variant
                LMCSettings.interfacePopoutSettingsManager = data.popout
                const m = open()
                const ldr = hub.elementLoaders["SettingsManager"]
                compare(ldr.poppedOut, data.window)
                compare(ldr.item.popInOutButton.visible, data.popin)
                compare(ldr.item.title, "Settings Manager")
                verify(ldr.item.visible)
                verify(ldr.item.bottomLeft.children.length > 0, "the check boxes sit in the frame")
                m.button3.clicked()
                verify(!LMCConstants.modalSettingsManagerOpen)
            } finally {
                LMCSettings.generalInterfaceVariant = before
                LMCSettings.interfacePopoutSettingsManager = false
            }
        }

        // The key table, on the manager alone: look, capr and meta in category 1, bar in 2, slsh in 7.
        function test_keys_data() {
            const C = Qt.ControlModifier, S = Qt.ShiftModifier, A = Qt.AltModifier
            const editLook = (m) => { findChild(m.settings_loader.item, "marginslider").setValue(50) }
            const askClose = (m) => { editLook(m); m.hiding() }
            const askTabs = (m) => { editLook(m); m.maintabbar.gotoSubCategory(1) }
            return [
                { tag: "Escape closes the confirmation", pre: askClose, k: Qt.Key_Escape, m: 0, check: (m) => m.confirmUnsaved.opacity === 0 && closeRequests() === 0 && LMCConstants.settingsManagerSettingChanged },
                { tag: "Escape cancels the tabs' confirmation", pre: askTabs, k: Qt.Key_Escape, m: 0, check: (m) => m.maintabbar.confirmation.opacity === 0 && closeRequests() === 0 && page(m) === "1_look" },
                { tag: "Return applies the tabs' confirmation", pre: askTabs, k: Qt.Key_Return, m: 0, check: (m) => page(m) === "1_capr" && LMCSettings.imageviewMargin === 50 },
                { tag: "Enter with any modifier applies", pre: askClose, k: Qt.Key_Enter, m: Qt.KeypadModifier, check: (m) => sent("applychanges") === 1 && closeRequests() === 1 },
                { tag: "Return without confirmation", pre: editLook, k: Qt.Key_Return, m: 0, check: (m) => sent("applychanges") === 0 },
                { tag: "Escape hides the category toggle first", pre: (m) => { m.filetypesToggleCategory.show(); m.filetypesTogglePlugins.show() }, k: Qt.Key_Escape, m: S,
                  check: (m) => !m.filetypesToggleCategory.visible && m.filetypesTogglePlugins.visible && closeRequests() === 0 },
                { tag: "Escape with nothing above closes", pre: (m) => {}, k: Qt.Key_Escape, m: S, check: (m) => closeRequests() === 1 },
                { tag: "Ctrl+S applies", pre: editLook, k: Qt.Key_S, m: C, check: (m) => LMCSettings.imageviewMargin === 50 },
                { tag: "Ctrl+Shift+S does nothing", pre: editLook, k: Qt.Key_S, m: C | S, check: (m) => sent("applychanges") === 0 && LMCSettings.imageviewMargin === 5 },
                { tag: "Ctrl+S under the confirmation", pre: askClose, k: Qt.Key_S, m: C, check: (m) => sent("applychanges") === 0 },
                { tag: "Ctrl+R reverts", pre: editLook, k: Qt.Key_R, m: C, check: (m) => !LMCConstants.settingsManagerSettingChanged && findChild(m.settings_loader.item, "marginslider").value === 5 },
                { tag: "Ctrl+Alt+R does nothing", pre: editLook, k: Qt.Key_R, m: C | A, check: (m) => sent("loadcurrent") === 0 },
                { tag: "Ctrl+Tab", pre: (m) => {}, k: Qt.Key_Tab, m: C, check: (m) => page(m) === "1_capr" },
                { tag: "Alt+Down", pre: (m) => {}, k: Qt.Key_Down, m: A, check: (m) => page(m) === "1_capr" },
                { tag: "Ctrl+Shift+Tab", pre: (m) => {}, k: Qt.Key_Backtab, m: C | S, check: (m) => page(m) === "1_meta" },
                { tag: "Alt+Up", pre: (m) => {}, k: Qt.Key_Up, m: A, check: (m) => page(m) === "1_meta" },
                { tag: "Ctrl+Down", pre: (m) => {}, k: Qt.Key_Down, m: C, check: (m) => page(m) === "2_bar" },
                { tag: "Ctrl+Up wraps", pre: (m) => {}, k: Qt.Key_Up, m: C, check: (m) => page(m) === "7_slsh" },
                { tag: "Tab alone", pre: (m) => {}, k: Qt.Key_Tab, m: 0, check: (m) => page(m) === "1_look" },
                { tag: "Ctrl+Alt+Down", pre: (m) => {}, k: Qt.Key_Down, m: C | A, check: (m) => page(m) === "1_look" },
                { tag: "a category switch with edits asks", pre: editLook, k: Qt.Key_Down, m: C, check: (m) => page(m) === "1_look" && m.maintabbar.confirmation.opacity === 1 },
                { tag: "detection overlay: Escape", pre: (m) => { detectStub.visible = true }, k: Qt.Key_Escape, m: 0, check: (m) => closeRequests() === 0 },
                { tag: "detection overlay: Ctrl+Down", pre: (m) => { detectStub.visible = true }, k: Qt.Key_Down, m: C, check: (m) => page(m) === "1_look" },
                { tag: "hidden: Ctrl+S", pre: (m) => { editLook(m); LMCConstants.modalSettingsManagerOpen = false }, k: Qt.Key_S, m: C, check: (m) => sent("applychanges") === 0 },
                { tag: "hidden: Ctrl+Down", pre: (m) => { LMCConstants.modalSettingsManagerOpen = false }, k: Qt.Key_Down, m: C, check: (m) => page(m) === "1_look" },
            ]
        }
        function test_keys(data) {
            const m = createTemporaryObject(managerComp, root, { detectNew: detectStub })
            m.showing()
            compare(page(m), "1_look")
            data.pre(m)
            commandSpy.clear()
            elementSpy.clear()
            key(data.k, data.m)
            verify(data.check(m))
        }

        // the recording overlay covers the frame, keeps the manager's keys and goes with it
        function test_detectNewOverlay() {
            const m = createTemporaryObject(managerComp, root)
            m.showing()
            verify(m.detectNew !== null)
            compare(m.detectNew.parent, m)
            LMCNotify.settingsmanagerSendCommand("newShortcut", [0])
            verify(m.detectNew.visible)
            commandSpy.clear()
            elementSpy.clear()
            LMCNotify.loaderPassOn("keyEvent", [Qt.Key_Escape, 0])
            compare(m.detectNew.keyComboKey, "Esc")
            compare(closeRequests(), 0)
            m.hiding()
            verify(!m.detectNew.visible)
            compare(commandSpy.count, 0, "a cancelled recording answers nothing")
        }

        // from its hiding on, the fading overlay leaves the keys to the manager
        function test_keysWhileOverlayFades() {
            LMCSettings.generalDisableAllAnimations = false
            const m = createTemporaryObject(managerComp, root)
            m.showing()
            findChild(m.settings_loader.item, "marginslider").setValue(50)
            LMCNotify.settingsmanagerSendCommand("newShortcut", [0])
            tryCompare(m.detectNew, "opacity", 1)
            key(Qt.Key_S, Qt.ControlModifier)
            compare(LMCSettings.imageviewMargin, 5, "recorded, not applied")
            m.detectNew.hide()
            verify(m.detectNew.visible)
            key(Qt.Key_S, Qt.ControlModifier)
            compare(LMCSettings.imageviewMargin, 50)
        }

        function test_toggles() {
            const m = createTemporaryObject(managerComp, root)
            m.showing()
            LMCNotify.settingsmanagerSendCommand("filetypesToggleCategories", [])
            verify(m.filetypesToggleCategory.visible)
            compare(m.filetypesToggleCategory.model, ["images", "archives", "documents", "videos"])
            LMCNotify.settingsmanagerSendCommand("filetypesTogglePlugins", [])
            verify(m.filetypesTogglePlugins.visible)
            compare(m.filetypesTogglePlugins.model, LMCImageHandler.getPluginNames())
            // asking for the page shown changes nothing; another page hides both
            LMCNotify.loaderPassOn("showSettings", [1, "look"])
            verify(m.filetypesToggleCategory.visible)
            LMCNotify.loaderPassOn("showSettings", [1, "meta"])
            verify(!m.filetypesToggleCategory.visible)
            verify(!m.filetypesTogglePlugins.visible)
        }

        // a page id the category lacks, or one not in the program yet, leaves the shown page
        function test_unknownPageKeepsEdits_data() {
            return [ { tag: "unknown id", req: [1, "nope"] }, { tag: "not built yet", req: [1, "fata"] }, { tag: "out of range", req: [9, "look"] } ]
        }
        function test_unknownPageKeepsEdits(data) {
            const m = createTemporaryObject(managerComp, root)
            m.showing()
            const shown = m.settings_loader.item
            findChild(shown, "marginslider").setValue(61)
            LMCNotify.loaderPassOn("showSettings", data.req)
            compare(m.settings_loader.item, shown)
            compare(findChild(shown, "marginslider").value, 61)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(m.maintabbar.confirmation.opacity, 0)
        }
        // Steps faster than pages are made: the page asked for last is shown, alone, and
        // no command reaches a page that is half made or left.
        function test_stepsWhilePageIsMade_data() {
            // +1 from Look to the slow stub page (capr), -1 back
            return [ { tag: "one step", steps: [1], stub: true },
                     { tag: "there and back", steps: [1, -1], stub: false },
                     { tag: "there, back and there", steps: [1, -1, 1], stub: true } ]
        }
        function test_stepsWhilePageIsMade(data) {
            LMCSettings.imageviewMargin = 61
            const m = createTemporaryObject(managerComp, root, { pageComponents: { "LMSettingsImageViewLook": lookComp, "LMSettingsImageViewCache": slowComp } })
            m.showing()
            const first = m.settings_loader.item
            verify(first !== null && !isStub(first), "the first page comes with the manager")
            for (const d of data.steps)
                m.maintabbar.gotoSubCategory(d)
            compare(m.settings_loader.item, null, "nothing shown while the page is made")
            verify(m.settings_loader.making)
            verify(first.retired && !first.visible)
            // applies and reloads meanwhile reach neither the left nor the coming page
            let sentWhileMaking = 0
            tryVerify(() => {
                if (m.settings_loader.item === null) {
                    LMCNotify.settingsmanagerSendCommand("applychanges", [])
                    LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
                    sentWhileMaking++
                }
                return m.settings_loader.item !== null && !m.settings_loader.making
            }, 5000)
            verify(sentWhileMaking > 1, "sent " + sentWhileMaking + " times while the page was made")
            const shown = m.settings_loader.item
            compare(isStub(shown), data.stub)
            compare(m.settings_loader.sourceComponent, data.stub ? slowComp : lookComp)
            verify(shown.visible && !shown.retired)
            if (data.stub)
                compare(shown.applied, 0, "no apply before it was shown")
            compare(LMCSettings.imageviewMargin, 61, "nothing was written by a page not shown")
            compare(livePages(m).length, 1)
            tryVerify(() => m.settings_loader.children.length === 1 && m.settings_loader.children[0] === shown, 2000, "the pages left go")
            // the shown page acts as before
            if (data.stub)
                shown.margin.setValue(42)
            else
                margin(m).setValue(42)
            verify(LMCConstants.settingsManagerSettingChanged)
            key(Qt.Key_S, Qt.ControlModifier)
            compare(LMCSettings.imageviewMargin, 42)
            if (data.stub)
                compare(shown.applied, 1)
        }
    }
}
