import QtQuick
import QtQuick.Window
import QtTest
import Lumento

TestCase {
    id: tc
    name: "TrayIcon"

    LMTrayIcon { id: tray }

    Component { id: trayComp; LMTrayIcon {} }

    SignalSpy { id: raiseSpy; target: LMCNotify; signalName: "windowRaiseAndFocus" }

    property var requested: []
    Connections {
        target: LMCNotify
        function onSetWindowState(state) {
            tc.requested.push(state)
        }
    }

    function test_triggerVisibility_data() {
        return [
            { tag: "hidden, last maximized", state: Window.Hidden, max: true, want: Window.Maximized },
            { tag: "hidden, last windowed", state: Window.Hidden, max: false, want: Window.Windowed },
            { tag: "minimized: raised only", state: Window.Minimized, max: true, want: -1 },
            { tag: "windowed", state: Window.Windowed, max: false, want: Window.Hidden },
            { tag: "maximized", state: Window.Maximized, max: true, want: Window.Hidden },
            { tag: "full screen", state: Window.FullScreen, max: false, want: Window.Hidden }
        ]
    }
    function test_triggerVisibility(data) {
        requested = []
        raiseSpy.clear()
        LMCSettings.interfaceTrayIcon = 2
        LMCConstants.windowState = data.state
        LMCConstants.windowMaxAndNotWindowed = data.max
        tray.triggerVisibility()
        compare(LMCSettings.interfaceTrayIcon, 1)
        compare(requested, data.want === -1 ? [] : [data.want])
        compare(raiseSpy.count, data.want === -1 ? 1 : 0)
    }

    // shown with its icon, whether the tray is on from the start or switched on later
    function test_shownWithIcon_data() {
        return [
            { tag: "on when made", onAtStart: true },
            { tag: "switched on later", onAtStart: false }
        ]
    }
    function test_shownWithIcon(data) {
        failOnWarning(/No Icon set/)
        LMCSettings.interfaceTrayIcon = data.onAtStart ? 1 : 0
        const t = createTemporaryObject(trayComp, tc)
        LMCSettings.interfaceTrayIcon = 1
        verify(t.visible)
        compare(String(t.icon.source), LMCSettings.interfaceTrayIconMonochrome ? "image://svg/:/other/logo_white.svg"
                                                                               : "image://svg/:/other/logo.svg")
        LMCSettings.interfaceTrayIcon = 0
        verify(!t.visible)
    }

    function test_visibleAndIcon() {
        LMCSettings.interfaceTrayIcon = 0
        verify(!tray.visible)
        LMCSettings.interfaceTrayIcon = 2
        verify(tray.visible)
        LMCSettings.interfaceTrayIconMonochrome = true
        compare(String(tray.icon.source), "image://svg/:/other/logo_white.svg")
        LMCSettings.interfaceTrayIconMonochrome = false
        compare(String(tray.icon.source), "image://svg/:/other/logo.svg")
        LMCSettings.interfaceTrayIcon = 0
    }
}
