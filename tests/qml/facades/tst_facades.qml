import QtQuick
import QtTest
import Lumento

TestCase {
    name: "Facades"

    SignalSpy {
        id: menuSpy
        target: LMCScriptsShortcuts
        signalName: "sendShortcutShowGlobalContextMenuAt"
    }
    SignalSpy {
        id: commandSpy
        target: LMCScriptsShortcuts
        signalName: "executeInternalCommand"
    }

    function test_filesPaths() {
        compare(LMCScriptsFilesPaths.cleanPath("image://thumb//x/../y.png"), "/y.png")
        compare(LMCScriptsFilesPaths.getCompleteSuffix("/p/a.tar.gz"), "tar.gz")
        compare(LMCScriptsFilesPaths.toPercentEncoding("a b/c"), "a%20b%2Fc")
        compare(LMCScriptsFilesPaths.getFilename("2::PDF::/docs/x.pdf"), "x.pdf")
        compare(LMCScriptsFilesPaths.convertBytesToGB(1610612736), 1.5)
        compare(LMCScriptsFilesPaths.isUrl("https://x"), true)
        compare(LMCScriptsFilesPaths.getHomeDir(), LMCScriptsFilesPaths.getDir(LMCScriptsFilesPaths.getHomeDir() + "/x"))
        verify(LMCScriptsFilesPaths.getApplicationCacheDir().length > 0)
        compare(LMCScriptsFilesPaths.getFoldersIn(""), [])
        compare(LMCScriptsFilesPaths.isOnNetwork("/"), false)
        compare(LMCScriptsFilesPaths.isExcludeDirFromCaching("/nowhere/a.jpg"), false)
        compare(LMCScriptsFilesPaths.getSiblingFile("/usr/x.png", 1, 100, 8, 2), "")
    }

    function test_other() {
        compare(LMCScriptsOther.convertHexToRgba("#80ff0000"), [255, 0, 0, 128])
        compare(LMCScriptsOther.convertRgbaToHex([255, 0, 0, 128]), "#80ff0000")
        compare(LMCScriptsOther.convertRgbToHex([256, 0, 0]), "#000000")
        compare(LMCScriptsOther.addAlphaToColor("#ff0000", 128), "#80ff0000")
        verify(LMCScriptsOther.getTimestamp() > 0)
        compare(LMCScriptsOther.getCurrentScreen(Qt.point(10, 10)), 0)
        compare(LMCScriptsOther.showDesktopNotification("a", "b"), false)
        compare(LMCScriptsOther.convertJSArrayToStringList(["a", 2]), ["a", "2"])
    }

    function test_images() {
        verify(LMCScriptsImages.getPixelDensity("") >= 1.0)
    }

    // called with the text alone, markup stays; with true only the visible text goes
    function test_clipboardText() {
        LMCScriptsClipboard.copyTextToClipboard("<b>f/2.8</b> &amp; more")
        compare(LMCScriptsClipboard.getTextFromClipboard(), "<b>f/2.8</b> &amp; more")
        LMCScriptsClipboard.copyTextToClipboard("<b>f/2.8</b> &amp; more", true)
        compare(LMCScriptsClipboard.getTextFromClipboard(), "f/2.8 & more")
    }

    function test_shortcuts() {
        compare(LMCScriptsShortcuts.analyzeMouseWheel(Qt.point(-120, 0)), "Wheel Left")
        compare(LMCScriptsShortcuts.analyzeMouseWheel(Qt.point(120, 0)), "Wheel Right")
        compare(LMCScriptsShortcuts.translateShortcut(""), "")
    }

    function test_shortcutSignalRelayedOnce() {
        menuSpy.clear()
        tester.emitContextMenuAt(Qt.point(3, 4))
        compare(menuSpy.count, 1)
        compare(menuSpy.signalArguments[0][0], Qt.point(3, 4))
        tester.emitContextMenuAt(Qt.point(5, 6))
        compare(menuSpy.count, 2)
    }

    function test_emitOnFacadeStaysInQml() {
        commandSpy.clear()
        const before = tester.commandsAtService()
        LMCScriptsShortcuts.executeInternalCommand("__next")
        compare(commandSpy.count, 1)
        compare(tester.commandsAtService(), before)
    }

    SignalSpy {
        id: scaleSpy
        target: LMCScriptsFileManagement
        signalName: "scaleCompleted"
    }

    function test_fileManagement() {
        compare(LMCScriptsFileManagement.undoLastAction("copy"), "-Unknown action: copy")
        compare(LMCScriptsFileManagement.undoLastAction("trash"), "")
        compare(LMCScriptsFileManagement.renameFile("/", "a", ".."), false)
        compare(LMCScriptsFileManagement.isSameFile("/", "/tmp/.."), true)
        compare(LMCScriptsFileManagement.isSameFile("/", "/tmp"), false)
        tester.emitScaleCompleted(true)
        compare(scaleSpy.count, 1)
        compare(scaleSpy.signalArguments[0][0], true)
    }

    // casting answers from QML; its properties are the facade's own copies
    function test_chromecast() {
        compare(LMCScriptsChromeCast.connected, false)
        compare(LMCScriptsChromeCast.availableDevices, [])
        compare(LMCScriptsChromeCast.connectToDevice(-1), false)
        compare(LMCScriptsChromeCast.castImage(""), false)
        compare(LMCScriptsChromeCast.disconnect(), true)
        LMCScriptsChromeCast.curDeviceName = "shown only here"
        compare(LMCScriptsChromeCast.curDeviceName, "shown only here")
        compare(LMCScriptsChromeCast.castImage(""), false)
        LMCScriptsChromeCast.curDeviceName = ""
    }
}
