import QtQuick
import QtQuick.Window
import QtTest
import Lumento

// The window of its own that the main menu and the metadata panel share, with an
// element that only follows the size the window gives it.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: windowComp
        LMPopoutWindow {
            id: win
            readonly property alias element: element
            positionSetting: "metadataElementPosition"
            sizeSetting: "metadataElementSize"
            maximizedGeometry: "metadataMaximized"
            popoutSetting: "interfacePopoutMetadata"
            showWhenReadyConstant: "metadataShowWhenReady"
            Item {
                id: element
                width: win.elementWidth
                height: win.elementHeight
            }
        }
    }

    TestCase {
        name: "PopoutWindow"
        when: windowShown

        function init() {
            LMCSettings.metadataElementPosition = Qt.point(60, 70)
            LMCSettings.metadataElementSize = Qt.size(420, 640)
            LMCSettings.interfacePopoutMetadata = true
            LMCWindowGeometry.metadataMaximized = false
            LMCConstants.metadataShowWhenReady = 0
            LMCConstants.lumentoShuttingDown = false
        }
        function cleanup() {
            LMCSettings.interfacePopoutMetadata = false
            LMCSettings.setDefaultForMetadataElementSize()
            LMCSettings.setDefaultForMetadataElementPosition()
            LMCWindowGeometry.metadataMaximized = false
            LMCConstants.metadataShowWhenReady = 0
        }

        // the stored geometry is applied once and the element fills the window; a window
        // without a name is not registered
        function test_placedFromTheStore() {
            const before = Object.keys(LMGlobalItems.allPopouts).length
            const w = createTemporaryObject(windowComp, root)
            tryVerify(() => w.visible)
            compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(60, 70, 420, 640))
            compare(Qt.size(w.element.width, w.element.height), Qt.size(420, 640))
            compare(Object.keys(LMGlobalItems.allPopouts).length, before)
        }

        // a change is stored; the stored size comes back on request; the maximized state
        // goes to the geometry store
        function test_changesStored() {
            const w = createTemporaryObject(windowComp, root)
            tryVerify(() => w.visible)
            w.height = 700
            w.y = 90
            tryCompare(LMCSettings, "metadataElementSize", Qt.size(420, 700))
            tryCompare(LMCSettings, "metadataElementPosition", Qt.point(60, 90))
            compare(w.element.height, 700)
            LMCSettings.metadataElementSize = Qt.size(450, 650)
            w.applyStoredSize()
            tryVerify(() => w.width === 450 && w.height === 650)
            w.showMaximized()
            tryVerify(() => LMCWindowGeometry.metadataMaximized)
            w.showNormal()
            tryVerify(() => !LMCWindowGeometry.metadataMaximized)
        }
    }
}
