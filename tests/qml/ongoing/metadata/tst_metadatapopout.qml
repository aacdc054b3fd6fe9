import QtQuick
import QtQuick.Window
import QtTest
import Lumento

Item {
    id: root
    width: 400
    height: 300

    Component { id: popoutComp; LMMetaDataModernPopout {} }

    TestCase {
        name: "MetaDataPopout"
        when: windowShown

        function init() {
            LMCSettings.generalDisableAllAnimations = true
            LMCSettings.setDefaultForMetadataElementSize()
            LMCSettings.setDefaultForMetadataElementPosition()
            LMCSettings.interfacePopoutMetadata = true
            LMCConstants.metadataShowWhenReady = 0
            LMCConstants.lumentoShuttingDown = false
            LMCWindowGeometry.metadataMaximized = false
        }
        function cleanup() {
            LMCSettings.interfacePopoutMetadata = false
            LMCConstants.lumentoShuttingDown = false
            LMCConstants.metadataShowWhenReady = 0
        }

        function test_defaultGeometryAndPanel() {
            const w = createTemporaryObject(popoutComp, root)
            tryVerify(() => w.visible)
            compare(Qt.rect(w.x, w.y, w.width, w.height), Qt.rect(100, 100, 400, 700))
            compare(w.title, "Metadata | Lumento")
            compare(w.visibility, Window.Windowed)
            compare(w.panel.state, "popout")
            compare(Qt.size(w.panel.width, w.panel.height), Qt.size(400, 700))
            compare(w.panel.opacity, 1)
        }

        // the window's geometry is the panel's stored one; the panel fills it whatever
        // its own rules, and resetting the size resizes the window
        function test_geometryStoredAndReset() {
            const w = createTemporaryObject(popoutComp, root)
            tryVerify(() => w.visible)
            w.width = 520
            w.height = 640
            w.x = 30
            // the platform reports the new geometry back later
            tryCompare(LMCSettings, "metadataElementSize", Qt.size(520, 640))
            tryCompare(LMCSettings.metadataElementPosition, "x", 30)
            compare(Qt.size(w.panel.width, w.panel.height), Qt.size(520, 640))
            LMCSettings.metadataElementHeightDynamic = false
            compare(w.panel.height, 640)
            w.panel.resetSizeToDefault()
            tryVerify(() => w.width === 400 && w.height === 700)
            tryVerify(() => w.panel.width === 400 && w.panel.height === 700)
        }

        function test_closing_data() {
            return [
                { tag: "by the user", shuttingDown: false, popout: false },
                { tag: "at shut-down", shuttingDown: true, popout: true },
            ]
        }

        function test_closing(data) {
            const w = createTemporaryObject(popoutComp, root)
            tryVerify(() => w.visible)
            LMCConstants.lumentoShuttingDown = data.shuttingDown
            w.close()
            compare(LMCSettings.interfacePopoutMetadata, data.popout)
            verify(LMCConstants.metadataShowWhenReady !== 0)
        }
    }
}
