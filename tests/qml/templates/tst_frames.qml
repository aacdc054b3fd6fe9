import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    // A pop-up element that keeps the "About" (or "Find") flag like the real ones:
    // it checks first and sets the flag after the check.
    component TestElement: LMTemplate {
        id: tele
        property var showAnswer: true
        property var hideAnswer: true
        property int showingCalls: 0
        property int hidingCalls: 0
        readonly property string flag: "modal" + elementId + "Open"
        function showing() {
            showingCalls++
            if (showAnswer === false)
                return false
            LMCConstants[flag] = true
            return showAnswer
        }
        function hiding() {
            hidingCalls++
            if (hideAnswer === false)
                return false
            LMCConstants[flag] = false
            return hideAnswer
        }
    }

    // Both frames, set up the way their loaders set them up.
    Component {
        id: modalComp
        LMTemplateModal {
            id: fr
            property var el: null
            property string eid: "About"
            property var showAns: true
            property var hideAns: true
            property bool handleClosing: false
            function isShown() { return opacity > 0 }
            content: Component {
                TestElement {
                    elementId: fr.eid
                    title: "Test"
                    letMeHandleClosing: fr.handleClosing
                    showAnswer: fr.showAns
                    hideAnswer: fr.hideAns
                    button1: fr.button1
                    button2: fr.button2
                    button3: fr.button3
                    availableHeight: fr.contentHeight
                    Component.onCompleted: {
                        fr.el = this
                        fr.elementId = elementId
                        fr.title = title
                        fr.letElementHandleClosing = letMeHandleClosing
                    }
                }
            }
        }
    }
    Component {
        id: popoutComp
        LMTemplateModalPopout {
            id: fr
            property var el: null
            property string eid: "About"
            property var showAns: true
            property var hideAns: true
            property bool handleClosing: false
            function isShown() { return visible }
            content: Component {
                TestElement {
                    elementId: fr.eid
                    title: "Test"
                    letMeHandleClosing: fr.handleClosing
                    showAnswer: fr.showAns
                    hideAnswer: fr.hideAns
                    button1: fr.button1
                    button2: fr.button2
                    button3: fr.button3
                    availableHeight: fr.contentHeight
                    Component.onCompleted: {
                        fr.el = this
                        fr.elementId = elementId
                        fr.title = title
                        fr.letElementHandleClosing = letMeHandleClosing
                    }
                }
            }
        }
    }

    // what lies behind the in-window frame: the image view's wheel handling
    MouseArea {
        id: behind
        anchors.fill: parent
        property int wheels: 0
        onWheel: wheels++
    }

    SignalSpy { id: focusSpy; target: LMCNotify; signalName: "resetActiveFocus" }
    SignalSpy { id: rectSpy; signalName: "rectUpdated" }
    SignalSpy { id: maxSpy; signalName: "maximizedUpdated" }

    TestCase {
        name: "Frames"
        when: windowShown

        property int savedW
        property int savedH

        function init() {
            savedW = LMCConstants.availableWidth
            savedH = LMCConstants.availableHeight
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
            LMCSettings.generalDisableAllAnimations = true
            focusSpy.clear()
            rectSpy.clear()
            maxSpy.clear()
        }

        property var frames: []

        function cleanup() {
            // destroying is deferred: leftovers must neither answer nor block input
            for (const f of frames) {
                if (f) {
                    f.visible = false
                    f.elementId = ""
                }
            }
            frames = []
            LMCConstants.modalCoversWindow = false
            LMCConstants.modalAboutOpen = false
            LMCConstants.modalFindOpen = false
            LMCConstants.availableWidth = savedW
            LMCConstants.availableHeight = savedH
            LMCSettings.generalDisableAllAnimations = false
            LMCSettings.interfacePopoutAbout = false
            LMCSettings.interfacePopoutChromecast = true
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function make(comp, props) {
            const f = createTemporaryObject(comp, root, props || {})
            verify(f && f.el)
            frames.push(f)
            return f
        }

        function bothFrames() {
            return [ { tag: "in window", comp: modalComp }, { tag: "own window", comp: popoutComp } ]
        }

        function test_showAndHide_data() { return bothFrames() }
        function test_showAndHide(data) {
            const f = make(data.comp)
            verify(!f.isShown())
            LMCNotify.loaderPassOn("show", ["About"])
            verify(f.isShown())
            verify(LMCConstants.isModalOpen)
            // a show for another element does not concern this frame
            LMCNotify.loaderPassOn("show", ["Filter"])
            verify(f.isShown())
            // a second show toggles it closed
            LMCNotify.loaderPassOn("show", ["About"])
            tryVerify(() => !f.isShown())
            verify(!LMCConstants.isModalOpen)
            compare(focusSpy.count, 1)
            // the element's own requests
            f.el.show()
            verify(f.isShown())
            f.el.hide()
            tryVerify(() => !f.isShown())
            verify(!LMCConstants.isModalOpen)
            // a hidden frame leaves forceCloseEverything alone
            const calls = f.el.hidingCalls
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            compare(f.el.hidingCalls, calls)
        }

        function test_refusals_data() {
            const rows = []
            for (const fr of bothFrames()) {
                rows.push({ tag: fr.tag + ": showing refuses", comp: fr.comp, showAns: false, hideAns: true, shown: false })
                rows.push({ tag: fr.tag + ": showing answers nothing", comp: fr.comp, showAns: undefined, hideAns: true, shown: true })
                rows.push({ tag: fr.tag + ": hiding refuses", comp: fr.comp, showAns: true, hideAns: false, shown: true })
            }
            return rows
        }
        function test_refusals(data) {
            const f = make(data.comp, { showAns: data.showAns, hideAns: data.hideAns })
            LMCNotify.loaderPassOn("show", ["About"])
            compare(f.isShown(), data.shown)
            compare(LMCConstants.isModalOpen, data.shown)
            if (!data.shown)
                return
            f.el.hide()
            if (data.hideAns === false) {
                // a refusing hiding() keeps it open against every kind of close
                LMCNotify.loaderPassOn("show", ["About"])
                LMCNotify.loaderPassOn("forceCloseEverything", [])
                wait(50)
                verify(f.isShown())
                compare(focusSpy.count, 0)
            } else {
                tryVerify(() => !f.isShown())
                compare(focusSpy.count, 1)
            }
        }

        function test_elementHandlesClosing_data() { return bothFrames() }
        function test_elementHandlesClosing(data) {
            const f = make(data.comp, { eid: "Find", handleClosing: true })
            LMCNotify.loaderPassOn("show", ["Find"])
            verify(f.isShown())
            LMCNotify.loaderPassOn("show", ["Find"])
            LMCNotify.elementSignal("Find", "hide")
            wait(50)
            verify(f.isShown())
            f.el.hide()
            tryVerify(() => !f.isShown())
            verify(!LMCConstants.modalFindOpen)
            // forceCloseEverything does not look at the closing policy
            LMCNotify.loaderPassOn("show", ["Find"])
            verify(f.isShown())
            LMCNotify.loaderPassOn("forceCloseEverything", [])
            tryVerify(() => !f.isShown())
        }

        // a frame made while its element's flag is set (a pop-out switch) opens at once
        function test_createdWhileOpen_data() {
            const rows = []
            for (const fr of bothFrames()) {
                rows.push({ tag: fr.tag + ": agrees", comp: fr.comp, showAns: true })
                rows.push({ tag: fr.tag + ": refuses", comp: fr.comp, showAns: false })
            }
            return rows
        }
        function test_createdWhileOpen(data) {
            LMCConstants.modalAboutOpen = true
            verify(LMCConstants.isModalOpen)
            const f = make(data.comp, { showAns: data.showAns })
            compare(f.el.showingCalls, 1)
            compare(f.isShown(), data.showAns)
            // a refusal must not leave the flag behind with nothing on screen
            compare(LMCConstants.modalAboutOpen, data.showAns)
            compare(LMCConstants.isModalOpen, data.showAns)
        }

        function test_popOutAndIn() {
            let f = make(modalComp)
            LMCNotify.loaderPassOn("show", ["About"])
            verify(f.isShown())
            mouseClick(f.popInOutButton)
            verify(LMCSettings.interfacePopoutAbout)
            // the loader discards the old frame without asking the element
            const calls = f.el.hidingCalls
            f.destroy()
            wait(0)
            verify(LMCConstants.modalAboutOpen)
            f = make(popoutComp)
            verify(f.isShown())
            waitForRendering(f.contentItem)
            mouseClick(f.popInOutButton)
            verify(!LMCSettings.interfacePopoutAbout)
            f.destroy()
            wait(0)
            f = make(modalComp)
            verify(f.isShown())
            verify(LMCConstants.isModalOpen)
        }

        function test_popOutSetting_data() {
            return [
                { tag: "in window, About", comp: modalComp, eid: "About", setting: "interfacePopoutAbout", value: true },
                { tag: "in window, casting", comp: modalComp, eid: "ChromecastManager", setting: "interfacePopoutChromecast", value: true },
                { tag: "own window, casting", comp: popoutComp, eid: "ChromecastManager", setting: "interfacePopoutChromecast", value: false },
            ]
        }
        function test_popOutSetting(data) {
            LMCSettings[data.setting] = !data.value
            const f = make(data.comp, { eid: data.eid })
            LMCNotify.loaderPassOn("show", [data.eid])
            verify(f.isShown())
            mouseClick(f.popInOutButton)
            compare(LMCSettings[data.setting], data.value)
            LMCConstants.modalChromecastManagerOpen = false
        }

        function test_inWindowHeights_data() {
            return [
                { tag: "501", h: 501, top: 55 },
                { tag: "500", h: 500, top: 75 },
                { tag: "490", h: 490, top: 65 },
                { tag: "480", h: 480, top: 55 },
                { tag: "455", h: 455, top: 30 },
                { tag: "300", h: 300, top: 30 },
            ]
        }
        function test_inWindowHeights(data) {
            LMCConstants.availableHeight = data.h
            const f = make(modalComp)
            compare(f.height, data.h)
            compare(f.contentHeight, data.h - data.top - 50)
            compare(f.el.availableHeight, f.contentHeight)
            f.showTopBottom = false
            compare(f.contentHeight, data.h)
        }

        function test_windowHeights_data() {
            return [
                { tag: "400", h: 400, top: 50 },
                { tag: "490", h: 490, top: 65 },
                { tag: "500", h: 500, top: 75 },
                { tag: "501", h: 501, top: 75 },
            ]
        }
        function test_windowHeights(data) {
            const f = make(popoutComp, { defaultPopoutGeometry: Qt.rect(0, 0, 600, data.h) })
            compare(f.height, data.h)
            compare(f.toprowHeight, data.top)
            compare(f.contentHeight, data.h - data.top - 50)
            f.showTopBottom = false
            compare(f.contentHeight, data.h)
        }

        function test_inWindowSize() {
            const f = make(modalComp)
            compare(f.width, 800)
            f.width = 300
            f.height = 200
            compare(f.width, 800)
            compare(f.height, 600)
            // the integrated side bar is covered too, also after a change
            LMCSettings.generalInterfaceVariant = "integrated"
            compare(f.width, 800 + (LMCSettings.metadataSideBar ? LMCSettings.metadataSideBarWidth : 0))
            f.width = 10
            compare(f.width, 800 + (LMCSettings.metadataSideBar ? LMCSettings.metadataSideBarWidth : 0))
            f.customSizeSet = true
            f.width = 300
            compare(f.width, 300)
        }

        // fully shown over the whole window in an opaque colour, and only then
        function test_coversWindow_data() {
            return [
                { tag: "default size", props: {}, covers: true },
                { tag: "own size", props: { customSizeSet: true }, covers: false },
                { tag: "see-through colour", props: { color: Qt.rgba(0, 0, 0, 0.5) }, covers: false }
            ]
        }
        function test_coversWindow(data) {
            const f = make(modalComp, data.props)
            verify(!LMCConstants.modalCoversWindow)
            LMCNotify.loaderPassOn("show", ["About"])
            compare(f.opacity, 1)
            compare(LMCConstants.modalCoversWindow, data.covers)
            LMCNotify.loaderPassOn("show", ["About"])
            tryVerify(() => !f.isShown())
            verify(!LMCConstants.modalCoversWindow)
            // a frame that goes while shown takes its cover along
            LMCNotify.loaderPassOn("show", ["About"])
            f.destroy()
            tryVerify(() => !LMCConstants.modalCoversWindow)
        }

        function test_buttons_data() { return bothFrames() }
        function test_buttons(data) {
            const f = make(data.comp)
            LMCNotify.loaderPassOn("show", ["About"])
            compare(f.button1.text, "Close")
            verify(!f.button2.visible)
            f.el.button2.text = "Apply"
            verify(f.button2.visible)
            f.el.button2.text = ""
            verify(!f.button2.visible)
            const spy = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy { signalName: \"button3Clicked\" }", root)
            spy.target = f
            f.button3.clicked()
            compare(spy.count, 1)
        }

        function test_wheelStopsAtFrame() {
            const f = make(modalComp)
            behind.wheels = 0
            mouseWheel(root, 400, 20, 0, 120)
            compare(behind.wheels, 1)
            LMCNotify.loaderPassOn("show", ["About"])
            // the title row, the content and the bottom row
            mouseWheel(root, 400, 20, 0, 120)
            mouseWheel(root, 400, 300, 0, 120)
            mouseWheel(root, 400, 580, 0, 120)
            compare(behind.wheels, 1)
        }

        function test_firstShowUnanimated() {
            LMCSettings.generalDisableAllAnimations = false
            const f = make(modalComp, { dontAnimateFirstShow: true })
            LMCNotify.loaderPassOn("show", ["About"])
            compare(f.opacity, 1)
            verify(!f.dontAnimateFirstShow)
            LMCNotify.loaderPassOn("show", ["About"])
            verify(f.opacity > 0)
            tryCompare(f, "opacity", 0, 1000)
        }

        // blocks the event loop, so that no timer can fire in between
        function hold(ms) {
            const end = Date.now() + ms
            while (Date.now() < end) {}
        }

        function test_windowGeometry() {
            const f = make(popoutComp, { defaultPopoutGeometry: Qt.rect(20, 30, 150, 150), setupDelay: 150, geometryDelay: 50 })
            compare(f.width, 400)
            compare(f.height, 400)
            rectSpy.target = f
            maxSpy.target = f
            LMCNotify.loaderPassOn("show", ["About"])
            verify(f.visible)
            tryVerify(() => f.setupHasBeenCompleted, 1000)
            wait(150)
            rectSpy.clear()
            // a drag: many changes, one report with the final rect
            for (let i = 1; i <= 5; ++i) {
                f.x = 20 + 10 * i
                hold(10)
            }
            tryCompare(rectSpy, "count", 1, 1000)
            wait(150)
            compare(rectSpy.count, 1)
            compare(rectSpy.signalArguments[0][0], Qt.rect(70, 30, 400, 400))
            compare(maxSpy.count, 0)
            // shown again after a hide: a move within the setup period is not reported
            LMCNotify.loaderPassOn("show", ["About"])
            verify(!f.visible)
            LMCNotify.loaderPassOn("show", ["About"])
            verify(f.visible)
            f.x = 200
            tryVerify(() => f.setupHasBeenCompleted, 1000)
            wait(150)
            compare(rectSpy.count, 1)
        }

        function test_windowMaximized() {
            const f = make(popoutComp, { defaultPopoutGeometry: Qt.rect(10, 10, 500, 450), setupDelay: 150, geometryDelay: 50 })
            rectSpy.target = f
            maxSpy.target = f
            LMCNotify.loaderPassOn("show", ["About"])
            tryVerify(() => f.setupHasBeenCompleted, 1000)
            wait(150)
            rectSpy.clear()
            f.showMaximized()
            tryCompare(maxSpy, "count", 1, 1000)
            compare(maxSpy.signalArguments[0][0], true)
            wait(150)
            compare(rectSpy.count, 0)
            f.showNormal()
            tryCompare(maxSpy, "count", 2, 1000)
            compare(maxSpy.signalArguments[1][0], false)
            compare(rectSpy.count, 1)
            compare(rectSpy.signalArguments[0][0], Qt.rect(10, 10, 500, 450))
            // the next show opens maximized exactly when the store says so
            f.defaultPopoutMaximized = true
            LMCNotify.loaderPassOn("show", ["About"])
            LMCNotify.loaderPassOn("show", ["About"])
            tryCompare(f, "visibility", Window.Maximized)
        }

        function test_windowClosedBySystem() {
            const f = make(popoutComp)
            LMCNotify.loaderPassOn("show", ["About"])
            f.hideAns = false
            f.close()
            wait(50)
            verify(f.visible)
            f.hideAns = true
            f.close()
            tryVerify(() => !f.visible)
            verify(!LMCConstants.modalAboutOpen)
        }
    }
}
