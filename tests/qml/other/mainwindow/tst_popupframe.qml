import QtQuick
import QtTest
import Lumento

Item {
    id: root
    width: 800
    height: 600

    // A member as the about box's loader will be: its setting, forcing flag and store entries.
    Component {
        id: memberComp
        LMLoaderPopupFrame {
            id: member
            property int created: 0
            property var el: null
            popoutSetting: LMCSettings.interfacePopoutAbout
            forcePopout: LMCWindowGeometry.aboutForcePopout
            popoutGeometry: LMCWindowGeometry.aboutGeometry
            popoutMaximized: LMCWindowGeometry.aboutMaximized
            onPopoutRectUpdated: (r) => LMCWindowGeometry.aboutGeometry = r
            onPopoutMaximizedUpdated: (m) => LMCWindowGeometry.aboutMaximized = m
            element: Component {
                LMTemplate {
                    elementId: "About"
                    title: "About"
                    property string typed: ""
                    function showing() { LMCConstants.modalAboutOpen = true; return true }
                    function hiding() { LMCConstants.modalAboutOpen = false; return true }
                    Component.onCompleted: {
                        member.created++
                        member.el = this
                        member.adopt(this)
                    }
                }
            }
        }
    }

    // The same member with its element given by file name, as the hub's members are.
    Component {
        id: fileMemberComp
        LMLoaderPopupFrame {
            id: fileMember
            property int created: 0
            property var el: null
            popoutSetting: LMCSettings.interfacePopoutAbout
            forcePopout: LMCWindowGeometry.aboutForcePopout
            elementSource: Qt.resolvedUrl("LMTestPopupElement.qml")
            onElementCompleted: (e) => {
                fileMember.created++
                fileMember.el = e
            }
        }
    }

    Component {
        id: managerComp
        LMLoaderSettingsManager {}
    }

    TestCase {
        name: "PopupFrameChoice"
        when: windowShown

        // The store recomputes the forcing flags 200 ms after a change, from the size of
        // the main window that the tests before left behind; with a large one, a late
        // recomputation forces nothing that a test does not force itself.
        function initTestCase() {
            LMCWindowGeometry.mainWindowGeometry = Qt.rect(0, 0, 1920, 1080)
            wait(600)
        }

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCConstants.availableWidth = 800
            LMCConstants.availableHeight = 600
        }

        function cleanup() {
            LMCConstants.modalAboutOpen = false
            LMCSettings.interfacePopoutAbout = false
            LMCWindowGeometry.aboutForcePopout = false
            LMCSettings.generalInterfaceVariant = "modern"
        }

        function isWindow(ldr) {
            return ldr.item.toString().indexOf("LMTemplateModalPopout") === 0
        }

        function isShown(ldr) {
            return isWindow(ldr) ? ldr.item.visible : ldr.item.opacity > 0
        }

        function test_choice_data() {
            const rows = [
                { tag: "modern, all off", setting: false, force: false, variant: "modern", window: false },
                { tag: "pop-out setting", setting: true, force: false, variant: "modern", window: true },
                { tag: "forcing flag", setting: false, force: true, variant: "modern", window: true },
                { tag: "integrated", setting: false, force: false, variant: "integrated", window: true },
            ]
            const all = []
            for (const r of rows) {
                all.push(Object.assign({ byFile: false }, r))
                all.push(Object.assign({}, r, { tag: r.tag + ", element by file name", byFile: true }))
            }
            return all
        }

        function test_choice(data) {
            LMCSettings.interfacePopoutAbout = data.setting
            LMCWindowGeometry.aboutForcePopout = data.force
            LMCSettings.generalInterfaceVariant = data.variant
            const ldr = createTemporaryObject(data.byFile ? fileMemberComp : memberComp, root)
            verify(ldr.item === null)
            ldr.active = true
            // built at once, closed, with the element's id and title in the frame
            compare(isWindow(ldr), data.window)
            compare(ldr.item.elementId, "About")
            compare(ldr.item.title, "About")
            // a title the element changes later, as a change of language does, reaches the frame
            ldr.el.title = "Info"
            compare(ldr.item.title, "Info")
            verify(!isShown(ldr))
            LMCNotify.loaderPassOn("show", ["About"])
            verify(isShown(ldr))
            verify(LMCConstants.modalAboutOpen)
        }

        function test_integratedCanBeLeftOut() {
            LMCSettings.generalInterfaceVariant = "integrated"
            const ldr = createTemporaryObject(memberComp, root, { popoutWhenIntegrated: false })
            ldr.active = true
            verify(!isWindow(ldr))
        }

        // the frame's buttons and height reach the element
        function test_wiring_data() {
            return [ { tag: "element as a component", comp: memberComp }, { tag: "element by file name", comp: fileMemberComp } ]
        }
        function test_wiring(data) {
            const ldr = createTemporaryObject(data.comp, root)
            ldr.active = true
            const fr = ldr.item
            compare(ldr.el.button1, fr.button1)
            compare(ldr.el.button3, fr.button3)
            compare(ldr.el.popInOutButton, fr.popInOutButton)
            compare(ldr.el.availableHeight, fr.contentHeight)
            verify(ldr.el.availableHeight > 0)
            // an element by file name is the frame's popup, for the hub's users
            if (data.comp === fileMemberComp)
                compare(ldr.popup, ldr.el)
        }

        // every frame makes its element anew and announces it once
        function test_flipWhileOpenShowsAgain_data() {
            return [ { tag: "element as a component", comp: memberComp }, { tag: "element by file name", comp: fileMemberComp } ]
        }
        function test_flipWhileOpenShowsAgain(data) {
            const ldr = createTemporaryObject(data.comp, root)
            ldr.active = true
            LMCNotify.loaderPassOn("show", ["About"])
            compare(ldr.created, 1)
            LMCSettings.interfacePopoutAbout = true
            // a fresh element in the window frame, open at once
            compare(ldr.created, 2)
            verify(isWindow(ldr))
            verify(isShown(ldr))
            verify(LMCConstants.modalAboutOpen)
            LMCSettings.interfacePopoutAbout = false
            compare(ldr.created, 3)
            verify(!isWindow(ldr))
            verify(isShown(ldr))
        }

        function test_flipWhileClosedShowsNothing() {
            const ldr = createTemporaryObject(memberComp, root)
            ldr.active = true
            LMCWindowGeometry.aboutForcePopout = true
            verify(isWindow(ldr))
            verify(!isShown(ldr))
            verify(!LMCConstants.modalAboutOpen)
        }

        // The manager's own pop-out page writes its setting in the middle of an apply:
        // the frame follows only once that script has run, so the page is not torn down
        // under the entries still to be stored.
        function test_managerFrameFollowsAfterTheScript() {
            LMCSettings.interfacePopoutSettingsManager = false
            const ldr = createTemporaryObject(managerComp, root)
            compare(ldr.poppedOut, false)
            LMCSettings.interfacePopoutSettingsManager = true
            compare(ldr.poppedOut, false)
            LMCSettings.interfacePopoutMapExplorer = !LMCSettings.interfacePopoutMapExplorer
            compare(ldr.poppedOut, false)
            tryCompare(ldr, "poppedOut", true)
            LMCSettings.interfacePopoutSettingsManager = false
            LMCSettings.interfacePopoutMapExplorer = !LMCSettings.interfacePopoutMapExplorer
            tryCompare(ldr, "poppedOut", false)
        }

        function test_windowGeometryReachesTheStore() {
            LMCSettings.interfacePopoutAbout = true
            LMCWindowGeometry.aboutGeometry = Qt.rect(40, 50, 640, 480)
            const ldr = createTemporaryObject(memberComp, root)
            ldr.active = true
            compare(ldr.item.defaultPopoutGeometry, Qt.rect(40, 50, 640, 480))
            ldr.item.rectUpdated(Qt.rect(10, 20, 700, 500))
            compare(LMCWindowGeometry.aboutGeometry, Qt.rect(10, 20, 700, 500))
            ldr.item.maximizedUpdated(true)
            verify(LMCWindowGeometry.aboutMaximized)
            LMCWindowGeometry.aboutMaximized = false
        }
    }
}
