import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component { id: masterComp; LMMasterItem {} }

    SignalSpy { id: showSpy; target: LMCNotify; signalName: "loaderShow" }

    // a hub that has a file dialog, or none
    Item {
        id: hubStub
        property bool haveDialog: true
        function knows(ele) { return haveDialog && ele === "FileDialog" }
    }

    // Shows the start-up image after a given time, as the image view does.
    Timer {
        id: imageShown
        onTriggered: LMCConstants.imageInitiallyLoaded = true
    }

    TestCase {
        name: "MasterItemStages"
        when: windowShown

        property var stamps: []
        property real started: 0

        function init() {
            stamps = []
            showSpy.clear()
            LMCConstants.imageInitiallyLoaded = false
            LMCSettings.filedialogUseNativeFileDialog = false
            hubStub.haveDialog = true
            LMGlobalItems.loaderHub = hubStub
        }

        function cleanup() {
            imageShown.stop()
            LMCConstants.startupFilePath = ""
            LMCConstants.startupFileIsFolder = false
            LMCConstants.imageInitiallyLoaded = false
            LMGlobalItems.loaderHub = null
        }

        // the master item as the window activates it, with the stage times recorded
        function start() {
            const m = createTemporaryObject(masterComp, root)
            m.active = true
            started = Date.now()
            tryVerify(() => m.item !== null, 2000)
            m.item.finishSetupCalledChanged.connect(() => stamps.push([m.item.finishSetupCalled, Date.now() - started]))
            return m
        }

        function test_withoutPathAtOnce_data() {
            return [
                { tag: "own dialog", native: false, folder: false, dialog: true },
                { tag: "native dialog", native: true, folder: false, dialog: false },
                { tag: "own dialog not in the hub", native: false, folder: false, dialog: false, noDialog: true },
            ]
        }

        function test_withoutPathAtOnce(data) {
            LMCSettings.filedialogUseNativeFileDialog = data.native
            hubStub.haveDialog = data.noDialog !== true
            const m = createTemporaryObject(masterComp, root)
            verify(!m.asynchronous)
            m.active = true
            // synchronous: both stages have run when the assignment returns
            compare(m.item.finishSetupCalled, 2)
            verify(m.item.readyToContinueLoading)
            compare(showSpy.count, data.dialog ? 1 : 0)
            if (data.dialog)
                compare(showSpy.signalArguments[0][0], "FileDialog")
        }

        function test_loadingMode_data() {
            return [
                { tag: "file", path: "/pics/a.jpg", folder: false, async: true },
                { tag: "folder", path: "/pics", folder: true, async: false },
            ]
        }

        function test_loadingMode(data) {
            LMCConstants.startupFileIsFolder = data.folder
            LMCConstants.startupFilePath = data.path
            const m = createTemporaryObject(masterComp, root)
            compare(m.asynchronous, data.async)
        }

        // Stage 1 at the first 200 ms check while no image is shown; stage 2 with the
        // image, at the latest at the eleventh check. The upper bounds only tell "with the
        // image" from "at the eleventh check", so that a busy machine's late timers pass.
        function test_stagesWithAStartupFile_data() {
            return [
                { tag: "image after 80 ms", showAt: 80, stage1: [80, 1000], stage2: [80, 2000] },
                { tag: "image after 1 s", showAt: 1000, stage1: [200, 1000], stage2: [1000, 2000] },
                { tag: "image never shown", showAt: -1, stage1: [200, 1000], stage2: [2200, 4000] },
            ]
        }

        function test_stagesWithAStartupFile(data) {
            LMCConstants.startupFilePath = "/pics/a.jpg"
            if (data.showAt >= 0) {
                imageShown.interval = data.showAt
                imageShown.start()
            }
            const m = start()
            tryVerify(() => m.item.finishSetupCalled === 2, 6000)
            compare(stamps.length, 2)
            compare(stamps[0][0], 1)
            compare(stamps[1][0], 2)
            verify(stamps[0][1] >= data.stage1[0] - 20 && stamps[0][1] <= data.stage1[1],
                   "stage 1 at " + stamps[0][1] + " ms")
            verify(stamps[1][1] >= data.stage2[0] - 20 && stamps[1][1] <= data.stage2[1],
                   "stage 2 at " + stamps[1][1] + " ms")
            verify(m.item.readyToContinueLoading)
            // no file dialog at a start with a file
            compare(showSpy.count, 0)
        }

        function test_imageAlreadyShown() {
            LMCConstants.startupFilePath = "/pics/a.jpg"
            LMCConstants.imageInitiallyLoaded = true
            const m = createTemporaryObject(masterComp, root)
            m.active = true
            tryVerify(() => m.item !== null && m.item.finishSetupCalled === 2, 1000)
            // no check runs: stage 2 stays where it is, three times the check's 200 ms later
            wait(600)
            compare(m.item.finishSetupCalled, 2)
        }

        function test_stageOneLoadsTheToolTipDisplay() {
            const m = createTemporaryObject(masterComp, root)
            m.active = true
            let found = false
            const kids = m.item.children
            for (let i = 0; i < kids.length; ++i)
                if (kids[i].item && kids[i].item.showToolTip !== undefined)
                    found = true
            verify(found)
        }

        function test_unknownExtension() {
            const m = createTemporaryObject(masterComp, root)
            m.active = true
            ignoreWarning(new RegExp("Unknown extension requested: Nope"))
            m.showExtension("Nope")
        }
    }
}
