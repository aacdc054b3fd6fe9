import QtQuick
import QtTest
import Lumento

// What every image view page test shares: the page's settings back at their defaults
// around each test, and one round trip of a setting through a page (load shows it, an
// edit flags, revert restores, apply stores, the section's reset stages the default).
TestCase {
    id: tc

    when: windowShown

    property Item host: null
    // settings the test changes, put back to their defaults around each test
    property var names: []

    function defaultOf(n) {
        return LMCSettings["getDefaultFor" + n.charAt(0).toUpperCase() + n.slice(1)]()
    }
    function restoreDefaults() {
        for (const n of names)
            LMCSettings[n] = defaultOf(n)
    }
    function init() {
        LMCSettings.generalAutoSaveSettings = false
        LMCSettings.generalDisableAllAnimations = false
        LMCConstants.settingsManagerSettingChanged = false
        restoreDefaults()
    }
    function cleanup() { init() }

    function c(page, name) {
        const o = findChild(page, name)
        verify(o !== null, "no " + name)
        return o
    }
    function changed() { return LMCConstants.settingsManagerSettingChanged }
    function apply() { LMCNotify.settingsmanagerSendCommand("applychanges", []) }
    function revert() { LMCNotify.settingsmanagerSendCommand("loadcurrent", []) }
    function reset(page, name) { c(page, name).resetToDefaults() }

    // d: { name, stored, show(p), shown, edit(p), written, reset }
    function roundTrip(comp, d) {
        LMCSettings[d.name] = d.stored
        const p = createTemporaryObject(comp, host)
        compare(d.show(p), d.shown, "load shows the stored value")
        verify(!changed(), "loading flags nothing")
        compare(LMCSettings[d.name], d.stored, "loading writes nothing")
        d.edit(p)
        verify(changed(), "an edit flags")
        revert()
        compare(d.show(p), d.shown, "revert shows the stored value again")
        verify(!changed())
        d.edit(p)
        apply()
        compare(LMCSettings[d.name], d.written, "apply stores the edit")
        verify(!changed())
        const def = defaultOf(d.name)
        reset(p, d.reset)
        compare(LMCSettings[d.name], d.written, "a reset writes nothing")
        verify(changed() === (JSON.stringify(def) !== JSON.stringify(d.written)), "a reset flags what differs from the stored value")
        apply()
        compare(LMCSettings[d.name], def, "the reset staged the default")
        return p
    }
}
