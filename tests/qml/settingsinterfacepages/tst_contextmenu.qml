import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 1200
    height: 900

    Component { id: pageComp; LMSettingsInterfaceContextMenu {} }

    // the real service, with the system's applications fixed
    QtObject {
        id: withSystem
        property var found: []
        function getEntries() { return LMCScriptsContextMenu.getEntries() }
        function setEntries(e) { return LMCScriptsContextMenu.setEntries(e) }
        function detectSystemEntries() { return found }
    }

    SignalSpy {
        id: notified
        target: LMCNotify
        signalName: "showNotificationMessage"
    }

    TestCase {
        name: "ContextMenuPage"
        when: windowShown

        readonly property var mark: ["", "touch", "Mark it", "0", "%f"]
        readonly property var view: ["", "/opt/v/view", "View", "1", "--new %f"]

        function init() {
            LMCSettings.generalAutoSaveSettings = false
            LMCSettings.mainmenuShowExternal = false
            LMCConstants.settingsManagerSettingChanged = false
            // the service first: it makes the database from its template
            LMCScriptsContextMenu.getEntries()
            fixtures.setMenuReadOnly(false)
            verify(LMCScriptsContextMenu.setEntries([mark, view]))
            notified.clear()
        }
        function cleanup() { init() }

        function c(page, name) { return findChild(page, name) }
        function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
        function row(p, i) { return c(p, "row_" + i) }
        function field(p, i, name) { return findChild(row(p, i), name) }
        function page(props) {
            const p = createTemporaryObject(pageComp, root, props === undefined ? {} : props)
            tryVerify(() => p.settingsLoaded, 10000)
            // the rows are placed at the next frame: a click before it lands beside them
            waitForRendering(p)
            return p
        }

        function test_load() {
            const p = page()
            compare(p.entries, [mark, view])
            compare(field(p, 1, "name").text, "View")
            compare(field(p, 1, "executable").text, "/opt/v/view")
            compare(field(p, 1, "flags").text, "--new %f")
            verify(field(p, 1, "quit").checked)
            verify(!c(p, "empty").visible)
            // named for assistive technology
            compare(field(p, 0, "icon").accessibleName, "icon")
            compare(field(p, 0, "delete").Accessible.name, "Delete entry")
            compare(field(p, 0, "name").lineedit.Accessible.name, "entry name")
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // nothing staged before the stored entries arrive can be written over them
        function test_editWhileLoading() {
            const p = createTemporaryObject(pageComp, root)
            verify(!p.settingsLoaded)
            p.addNewEntry()
            apply()
            compare(LMCScriptsContextMenu.getEntries(), [mark, view])
            tryVerify(() => p.settingsLoaded, 10000)
            compare(p.entries, [mark, view])
            LMCSettings.generalAutoSaveSettings = true
            LMCNotify.settingsmanagerSendCommand("loadcurrent", [])
            p.addNewEntry()
            compare(LMCScriptsContextMenu.getEntries(), [mark, view])
            tryVerify(() => p.settingsLoaded, 10000)
            compare(p.entries, [mark, view])
        }

        function test_editAndApply() {
            const p = page()
            field(p, 0, "flags").text = "-c %f"
            field(p, 1, "quit").checked = false
            verify(LMCConstants.settingsManagerSettingChanged)
            field(p, 1, "quit").checked = true
            field(p, 0, "flags").text = "%f"
            verify(!LMCConstants.settingsManagerSettingChanged, "back as stored")
            mouseClick(field(p, 0, "delete"))
            compare(p.entries, [view])
            c(p, "addnew").clicked()
            field(p, 1, "name").text = "Copy"
            field(p, 1, "executable").text = "cp"
            apply()
            compare(LMCScriptsContextMenu.getEntries(), [view, ["", "cp", "Copy", "0", ""]])
            verify(!LMCConstants.settingsManagerSettingChanged)
        }

        // a name without a program is marked, kept on the page and not stored
        function test_incomplete() {
            const p = page()
            c(p, "addnew").clicked()
            field(p, 2, "name").text = "Only a name"
            verify(field(p, 2, "executable").warning)
            verify(!field(p, 2, "name").warning)
            apply()
            compare(LMCScriptsContextMenu.getEntries(), [mark, view])
            verify(LMCConstants.settingsManagerSettingChanged, "leaving asks")
            compare(field(p, 2, "name").text, "Only a name")
            field(p, 2, "name").text = ""
            field(p, 2, "executable").text = "ls"
            verify(field(p, 2, "name").warning)
        }

        function test_writeFails() {
            const p = page()
            field(p, 0, "name").text = "Touch it"
            fixtures.setMenuReadOnly(true)
            apply()
            compare(notified.count, 1)
            verify(LMCConstants.settingsManagerSettingChanged)
            compare(field(p, 0, "name").text, "Touch it")
            fixtures.setMenuReadOnly(false)
            compare(LMCScriptsContextMenu.getEntries(), [mark, view])
            apply()
            verify(!LMCConstants.settingsManagerSettingChanged)
            compare(LMCScriptsContextMenu.getEntries()[0][2], "Touch it")
        }

        function test_executable_data() {
            return [
                { tag: "on the search path", chosen: "/usr/bin/touch", field: "touch" },
                { tag: "on the search path, unclean", chosen: "/usr/bin/../bin//touch", field: "touch" },
                { tag: "outside the search path", chosen: "program:lmc-nowhere", field: "program:lmc-nowhere" },
                { tag: "another file of that name", chosen: "program:touch", field: "program:touch" },
            ]
        }
        function test_executable(data) {
            const resolve = s => s.startsWith("program:") ? fixtures.program(s.substring(8)) : s
            const p = page()
            compare(p.executableFor(resolve(data.chosen)), resolve(data.field))
            p.chooseFile = function(start, endings, done) { done(start === "/usr/bin" ? resolve(data.chosen) : "") }
            mouseClick(field(p, 1, "pickexe"))
            compare(field(p, 1, "executable").text, resolve(data.field))
        }

        // a chosen picture becomes the icon; cancelling the dialog keeps it, and the
        // button's menu removes it
        function test_icon() {
            const p = page()
            const picture = fixtures.picture()
            verify(picture !== "")
            p.chooseFile = function(start, endings, done) { done(start === "/usr/share/icons/hicolor/32x32/apps" ? picture : "") }
            mouseClick(field(p, 0, "icon"))
            compare(p.entries[0][0], LMCScriptsImages.loadIconAndConvertToBase64(picture))
            verify(LMCConstants.settingsManagerSettingChanged || p.entries[0][0] === "")

            const stored = "iVBORw0KGgo="
            row(p, 1).set(0, stored)
            compare(p.entries[1][0], stored)
            verify(field(p, 1, "icon").iconSource.startsWith("data:image/png;base64,"))
            p.chooseFile = function(start, endings, done) { done("") }
            mouseClick(field(p, 1, "icon"))
            compare(p.entries[1][0], stored)
            findChild(row(p, 1), "removeicon").triggered()
            compare(p.entries[1][0], "")
        }

        function test_systemApplications() {
            withSystem.found = [["", "touch", "Touch", "0", ""], ["", "gimp", "Edit", "0", "%f"], ["", "gimp", "Edit again", "0", ""]]
            const p = page({ menuService: withSystem })
            c(p, "addsystem").clicked()
            compare(p.entries.map(e => e[2]), ["Mark it", "View", "Edit"])
            c(p, "addsystem").clicked()
            compare(p.entries.length, 3)
        }

        function test_emptyAndDuplicate() {
            verify(LMCScriptsContextMenu.setEntries([]))
            LMCSettings.mainmenuShowExternal = true
            const p = page()
            verify(c(p, "empty").visible)
            c(p, "addnew").clicked()
            verify(!c(p, "empty").visible)
            c(p, "reset").resetToDefaults()
            verify(!c(p, "duplicate").checked)
            verify(LMCSettings.mainmenuShowExternal, "a reset only stages")
            apply()
            verify(!LMCSettings.mainmenuShowExternal)
        }
    }
}
